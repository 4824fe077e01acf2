#pragma once
// The game's trace: one line, of a kind and a text, for each behaviour a script writer should see,
// raised where the behaviour happens; the headless player prints it. A shipped game has no listener,
// so a line costs one check there: Write takes a function that builds the text and calls it only
// while someone listens.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/event.h"

namespace game {

class GameTrace {
public:
    // What a line is about. Report lines are the bug-report lines as the game writes them (tag and
    // text); a Press line is only the name of the interface element a press lands on; every other
    // kind is a behaviour of the game.
    enum class Kind { Scene, Stage, Signal, Panel, Dialog, Audio, Inventory, Hint, Mechanism, Progress, Power, Language,
                      Selection, Pause, Input, Press, Profile, Report };

    using Listener = std::function<void(Kind kind, std::string_view text)>;

    [[nodiscard]] static engine::Subscription Listen(Listener listener);
    static bool Listening();

    // Raises the line that build() returns (anything convertible to std::string_view), unless nobody
    // listens or the text is empty.
    template <typename BuildText>
    static void Write(Kind kind, BuildText&& build) {
        if (!Listening()) return;
        const auto text = std::forward<BuildText>(build)();
        Raise(kind, text);
    }

    // A bug-report line: raised as a Report, then copied by `copyToLog` (the engine log) while
    // WritingReport() holds, so a listener of both tells the copy by how it was made, not by its text.
    template <typename CopyToLog>
    static void Report(std::string_view line, CopyToLog&& copyToLog) {
        Raise(Kind::Report, line);
        ++reportDepth_;
        std::forward<CopyToLog>(copyToLog)();
        --reportDepth_;
    }
    static bool WritingReport() { return reportDepth_ > 0; }

private:
    static void Raise(Kind kind, std::string_view text);

    static inline int reportDepth_ = 0;
};

}  // namespace game
