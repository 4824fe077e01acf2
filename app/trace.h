#pragma once
// The headless player's readable trace: one line per event worth seeing, each with its frame. The
// game's own lines come through its trace channel; the engine's (scene loads, saved files, urls, log
// messages) and the headless phone's (analytics, achievements) are read here.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/input_script.h"
#include "engine/event.h"
#include "engine/objects.h"

namespace app {

class Trace {
public:
    Trace(std::ostream& out, engine::Runtime& runtime, bool verbose);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    void Line(std::string_view text);
    // Echoes a script command at the frame about to run. A command that presses also says what the
    // press hits: the interface element the game finds under it, else the nearest collider under the
    // point seen from the main camera, else nothing. The game names the element only once the frame
    // runs, so that echo waits for the frame's first line.
    void Command(const InputScript::Command& command);

private:
    struct Echo {
        int frame;
        std::string text;
        std::string hit;  // what the camera's ray hits, until the game names an interface element
    };

    void LineAt(int frame, std::string_view text);
    void FlushEcho();
    void WatchPlatform(bool watch);

    std::ostream& out_;
    engine::Runtime& runtime_;
    std::optional<Echo> echo_;
    engine::SubscriptionSet hooks_;
};

}  // namespace app
