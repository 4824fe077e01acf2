#pragma once
// The headless player's input script: one command a line, each turned into the input it feeds the
// scripted input source at its frames.
//
//   # comment                      wait SECONDS            frames N
//   press X Y [FINGER]             move X Y [FINGER]       release [FINGER]
//   tap X Y                        drag X1 Y1 X2 Y2 SECONDS [FINGER]
//   click X Y                      key NAME   (escape, return, space, backspace, tab, up, down, left, right)
//   hover X Y                      moves the mouse pointer there without a press
//   hold NAME SECONDS              the key held down for that long, then released
//   type TEXT                      the rest of the line as typed text; "\n" in it is a line end
//
// Positions are screen pixels, origin bottom left; fingers are 0 to 9 (0 when left out). Every command
// but wait and frames takes one frame (tap, click and key two: down, then up); a drag presses, moves
// over as many frames as its time needs, then releases; a hold is down for as many frames as its time
// needs (at least one), then up. A script runs at most MaxFrames frames: a line
// that would pass them is refused with its number. A UTF-8 byte-order mark at the start is skipped.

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
    // About four and a half hours at 60 frames a second.
    static constexpr int MaxFrames = 1'000'000;

    // A command that feeds input, for the trace: its first frame, its line number, its text and, for a
    // command that presses (press, tap, drag, click), the point it presses.
    struct Command {
        int frame;
        int line;
        std::string text;
        std::optional<engine::Vector2> press;
    };

    // Null with error set (line number and reason) for a malformed script.
    static std::optional<InputScript> Parse(std::string_view text, float frameTime, std::string& error);

    int FrameCount() const { return frameCount_; }
    // Feeds the input of frame index (0-based) to the source; nothing past the end.
    void Apply(int frame, engine::ScriptedInputSource& source) const;
    // The input commands in frame order (waits left out).
    const std::vector<Command>& Commands() const { return commands_; }

private:
    enum class Kind { Press, Move, MoveAlong, Release, ButtonDown, ButtonUp, PointerMove, KeyDown, KeyUp, Type };
    // One input over frames [frame, frame + frames): a single frame, or the moves of a drag, which go
    // in equal steps from `position` to `to` and reach it at the last frame.
    struct Action {
        int frame = 0;
        int frames = 1;
        Kind kind = Kind::Press;
        int finger = 0;
        engine::Vector2 position;
        engine::Vector2 to;
        engine::KeyCode key = engine::KeyCode::None;
        std::string text;
    };
    static Action Touch(Kind kind, int finger, engine::Vector2 position) {
        Action action;
        action.kind = kind;
        action.finger = finger;
        action.position = position;
        return action;
    }
    static Action Key(Kind kind, engine::KeyCode key) {
        Action action;
        action.kind = kind;
        action.key = key;
        return action;
    }

    std::vector<Action> actions_;  // in frame order; waits are only gaps between them
    std::vector<Command> commands_;
    int frameCount_ = 0;
};

}  // namespace app
