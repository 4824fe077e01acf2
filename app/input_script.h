#pragma once
// The headless player's input script: one command a line, expanded into what each frame feeds the
// scripted input source.
//
//   # comment                      wait SECONDS            frames N
//   press X Y [FINGER]             move X Y [FINGER]       release [FINGER]
//   tap X Y                        drag X1 Y1 X2 Y2 SECONDS [FINGER]
//   click X Y                      key NAME   (escape, return, space, backspace, tab, up, down, left, right)
//
// Positions are screen pixels, origin bottom left. Every command but wait and frames takes one frame;
// a drag takes as many as its time needs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/scripted_input_source.h"
#include "engine/math/vector2.h"

namespace app {

class InputScript {
public:
    // Null with error set (line number and reason) for a malformed script.
    static std::optional<InputScript> Parse(std::string_view text, float frameTime, std::string& error);

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Feeds the input of frame index (0-based) to the source; nothing past the end.
    void Apply(int frame, engine::ScriptedInputSource& source) const;

private:
    enum class Kind { Press, Move, Release, ButtonDown, ButtonUp, PointerMove, KeyDown, KeyUp };
    struct Action {
        Kind kind;
        int finger = 0;
        engine::Vector2 position;
        engine::KeyCode key = engine::KeyCode::None;
    };
    std::vector<std::vector<Action>> frames_;
};

}  // namespace app
