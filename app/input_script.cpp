/*
 * Compiles the script text into timed actions and replays them into the input source frame by
 * frame. While parsing, frameCount_ is the cursor: a command's actions are placed relative to it,
 * and it moves on by the command's length once the line is accepted. Parsing also follows which
 * fingers are down, so a script that passes releases each finger it presses. Replay keeps no state
 * of its own, so the caller has to go through the frames in rising order, once each, for a press
 * to reach the source before its release.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/culture.h"
#include "engine/math/vector3.h"

namespace app {

namespace {

// Names must match exactly, in lower case: "Escape" is unknown. "back" and "enter" are second
// names for escape and return.
std::optional<engine::KeyCode> KeyByName(const std::string& name) {
    static const std::map<std::string, engine::KeyCode> keys = {
        {"escape", engine::KeyCode::Escape}, {"back", engine::KeyCode::Escape},
        {"return", engine::KeyCode::Return}, {"enter", engine::KeyCode::Return},
        {"space", engine::KeyCode::Space},   {"backspace", engine::KeyCode::Backspace},
        {"tab", engine::KeyCode::Tab},       {"up", engine::KeyCode::UpArrow},
        {"down", engine::KeyCode::DownArrow}, {"left", engine::KeyCode::LeftArrow},
        {"right", engine::KeyCode::RightArrow},
    };
    auto it = keys.find(name);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

bool ReadNumber(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    // Infinity and NaN are refused here because the callers' tests would let NaN through: NaN < 0
    // is false.
    return engine::Culture::Current().ParseFloat(word, out) && std::isfinite(out);
}

// The line without its comment and surrounding blanks.
std::string_view Trimmed(std::string_view line) {
    // Without a '#', find gives npos and the whole line stays. The cut is made before the command
    // is known, so it holds for typed text too: "type a#b" types "a".
    line = line.substr(0, line.find('#'));
    // '\r' counts as a blank because scripts are read in binary, which leaves it at the end of
    // lines with Windows line ends.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, float frameTime, std::string& error) {
    InputScript script;
    // Written as a negation so that NaN fails as well; seconds are divided by this value below.
    if (!(frameTime > 0.0f)) {
        error = "frame time must be positive";
        return std::nullopt;
    }
    // Left in place, the mark would stick to the first word and make it an unknown command.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::map<int, engine::Vector2> fingers;  // last position of each finger that is down

    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in a message matches the one in an
        // editor.
        ++number;
        const std::string_view command = Trimmed(line);
        std::istringstream in{std::string(command)};
        std::string cmd;
        if (!(in >> cmd)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        // Never negative, since a command longer than this is refused before the cursor moves.
        const int left = MaxFrames - script.frameCount_;
        // Appended step by step: GCC 12 wrongly warns about a literal + string chain here.
        std::string tooLong = "the script would run past ";
        tooLong += std::to_string(MaxFrames);
        tooLong += " frames";
        // Frames a span of seconds takes; nothing when it is more than the frames left.
        auto framesFor = [&](float seconds, int reserved) -> std::optional<int> {
            const float frames = seconds / frameTime;
            // `reserved` holds back frames the command needs besides the span. The test comes
            // before the conversion, so a huge span never reaches the cast to int. At 60 frames a
            // second, 0.5 seconds gives 30.
            if (!std::isfinite(frames) || frames > static_cast<float>(left - reserved)) return std::nullopt;
            return static_cast<int>(std::lround(frames));
        };
        // An input `offset` frames after the command's first frame.
        auto add = [&](int offset, Action action) {
            action.frame = script.frameCount_ + offset;
            script.actions_.push_back(action);
        };
        auto optionalFinger = [&](int& finger) {
            finger = 0;
            std::string word;
            if (in >> word) {
                float f = 0;
                // The range is tested before the cast, and in a form that NaN fails. "10", "1.5"
                // and "x" are all bad fingers, while a missing word means finger 0.
                if (!engine::Culture::Current().ParseFloat(word, f) || !(f >= 0 && f <= 9) || f != std::floor(f)) return false;
                finger = static_cast<int>(f);
            }
            return true;
        };
        // Lets the end of the loop tell whether this command added input, and find its first
        // action.
        const std::size_t actionsBefore = script.actions_.size();
        float x = 0, y = 0;
        int finger = 0;
        int length = 0;  // frames the command takes
        if (cmd == "wait" || cmd == "frames") {
            float n = 0;
            const bool wait = cmd == "wait";
            if (!ReadNumber(in, n) || n < 0) return fail("needs a number of " + std::string(wait ? "seconds" : "frames"));
            if (!wait && n != std::floor(n)) return fail("needs a whole number of frames");
            if (wait) {
                const std::optional<int> count = framesFor(n, 0);
                if (!count) return fail(tooLong);
                length = *count;
            } else {
                // Both sides are exact here: a float holds whole numbers up to 16,777,216, well
                // above MaxFrames.
                if (n > static_cast<float>(left)) return fail(tooLong);
                length = static_cast<int>(n);
            }
        } else if (cmd == "press" || cmd == "move") {
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail(cmd + " needs X Y");
            if (!optionalFinger(finger)) return fail("bad finger");
            const bool down = fingers.count(finger) != 0;
            if (cmd == "press" && down) return fail("finger " + std::to_string(finger) + " is already down");
            if (cmd == "move" && !down) return fail("finger " + std::to_string(finger) + " is not down");
            // Kept for the release, which has no position of its own: press 10 20, move 30 40,
            // release lets go at 30 40.
            fingers[finger] = {x, y};
            add(0, Touch(cmd == "press" ? Kind::Press : Kind::Move, finger, {x, y}));
            length = 1;
        } else if (cmd == "release") {
            if (!optionalFinger(finger)) return fail("bad finger");
            auto it = fingers.find(finger);
            if (it == fingers.end()) return fail("finger " + std::to_string(finger) + " is not down");
            add(0, Touch(Kind::Release, finger, it->second));
            // Erased only after the position has been read through the iterator, which is invalid
            // from here on.
            fingers.erase(it);
            length = 1;
        } else if (cmd == "tap") {
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail("tap needs X Y");
            if (fingers.count(0)) return fail("finger 0 is already down");
            add(0, Touch(Kind::Press, 0, {x, y}));
            add(1, Touch(Kind::Release, 0, {x, y}));
            length = 2;
        } else if (cmd == "drag") {
            float x2 = 0, y2 = 0, seconds = 0;
            if (!ReadNumber(in, x) || !ReadNumber(in, y) || !ReadNumber(in, x2) || !ReadNumber(in, y2) ||
                !ReadNumber(in, seconds) || seconds < 0)
                return fail("drag needs X1 Y1 X2 Y2 SECONDS");
            if (!optionalFinger(finger)) return fail("bad finger");
            if (fingers.count(finger)) return fail("finger " + std::to_string(finger) + " is already down");
            // Two frames are held back for the press and the release.
            const std::optional<int> frames = framesFor(seconds, 2);
            if (!frames) return fail(tooLong);
            // A drag of 0 seconds still gets one move, so that it reaches its end point before the
            // release.
            const int steps = std::max(1, *frames);
            add(0, Touch(Kind::Press, finger, {x, y}));
            Action moves = Touch(Kind::MoveAlong, finger, {x, y});
            moves.frames = steps;
            moves.to = {x2, y2};
            add(1, moves);
            // For 30 steps the press is at frame 0, the moves at 1 to 30 and the release at 31, 32
            // frames in all.
            add(1 + steps, Touch(Kind::Release, finger, {x2, y2}));
            length = steps + 2;
        } else if (cmd == "click") {
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail("click needs X Y");
            // Added before the button, in the same frame: Apply keeps this order, so the pointer
            // is in place when the button goes down.
            add(0, Touch(Kind::PointerMove, 0, {x, y}));
            add(0, Touch(Kind::ButtonDown, 0, {x, y}));
            add(1, Touch(Kind::ButtonUp, 0, {x, y}));
            length = 2;
        } else if (cmd == "hover") {
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail("hover needs X Y");
            add(0, Touch(Kind::PointerMove, 0, {x, y}));
            length = 1;
        } else if (cmd == "key" || cmd == "hold") {
            std::string name;
            in >> name;
            // A missing name leaves the string empty, which is no key either and ends in the same
            // message.
            auto key = KeyByName(name);
            if (!key) return fail("unknown key '" + name + "'");
            int held = 1;  // frames the key is down
            if (cmd == "hold") {
                float seconds = 0;
                if (!ReadNumber(in, seconds) || seconds < 0) return fail("hold needs a key and SECONDS");
                const std::optional<int> frames = framesFor(seconds, 1);
                if (!frames) return fail(tooLong);
                held = std::max(1, *frames);
            }
            add(0, Key(Kind::KeyDown, *key));
            // For 30 held frames the key goes down at frame 0 and up at 30, which makes the length
            // 31.
            add(held, Key(Kind::KeyUp, *key));
            length = held + 1;
        } else if (cmd == "type") {
            std::string typed;
            // Skips the blanks after the command word and takes all the rest, so the check for
            // leftover words finds nothing.
            std::getline(in >> std::ws, typed);
            std::string text;  // "\n" in the line ends a line
            for (std::size_t i = 0; i < typed.size(); ++i) {
                // A backslash before another character, or at the end of the line, is typed as it
                // stands.
                const bool lineEnd = typed[i] == '\\' && i + 1 < typed.size() && typed[i + 1] == 'n';
                text += lineEnd ? '\n' : typed[i];
                i += lineEnd ? 1 : 0;
            }
            typed = std::move(text);
            if (typed.empty()) return fail("type needs a text");
            Action action;
            action.kind = Kind::Type;
            action.text = typed;
            add(0, action);
            length = 1;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        std::string rest;
        if (in >> rest) return fail("unexpected '" + rest + "'");
        // Still needed after framesFor, because of the minimum of one step: with 2 frames left, a
        // drag of 0 seconds passes there but takes 3. It also covers the commands of fixed length.
        if (length > left) return fail(tooLong);
        if (script.actions_.size() != actionsBefore) {
            const Action& first = script.actions_[actionsBefore];
            // A click starts with a pointer move, just as a hover does, so the command word has to
            // tell them apart.
            const bool presses = first.kind == Kind::Press || (first.kind == Kind::PointerMove && cmd == "click");
            script.commands_.push_back({script.frameCount_, number, std::string(command),
                                        presses ? std::optional<engine::Vector2>(first.position) : std::nullopt});
        }
        // Moved last, as the actions and the command entry above take their first frame from the
        // old value.
        script.frameCount_ += length;
    }
    // The map is sorted, so the lowest finger still down is the one named.
    if (!fingers.empty()) {
        error = "finger " + std::to_string(fingers.begin()->first) + " is still down at the end";
        return std::nullopt;
    }
    return script;
}

void InputScript::Apply(int frame, engine::ScriptedInputSource& source) const {
    if (frame < 0 || frame >= FrameCount()) return;
    // Actions end in frame order too, so the first one still running at this frame is found by halving.
    auto it = std::partition_point(actions_.begin(), actions_.end(),
                                   [frame](const Action& a) { return a.frame + a.frames <= frame; });
    // Starts at the first action that has not ended and stops at the first that begins later. At
    // frame 5 of a long drag the press is behind, the moves are fed and the release is not
    // reached.
    for (; it != actions_.end() && it->frame <= frame; ++it) {
        const Action& a = *it;
        switch (a.kind) {
            case Kind::Press: source.BeginTouch(a.finger, a.position); break;
            case Kind::Move: source.MoveTouch(a.finger, a.position); break;
            case Kind::MoveAlong: {
                // The + 1 makes the first frame a step already: over 30 frames t goes from 1/30 to
                // 30/30. The parser gives at least one frame, so this never divides by zero.
                const float t = static_cast<float>(frame - a.frame + 1) / static_cast<float>(a.frames);
                source.MoveTouch(a.finger, {a.position.x + (a.to.x - a.position.x) * t, a.position.y + (a.to.y - a.position.y) * t});
                break;
            }
            case Kind::Release: source.EndTouch(a.finger, a.position); break;
            case Kind::PointerMove: source.MovePointer(engine::Vector3(a.position.x, a.position.y, 0.0f)); break;
            case Kind::ButtonDown: source.PressButton(0); break;
            case Kind::ButtonUp: source.ReleaseButton(0); break;
            case Kind::KeyDown: source.PressKey(a.key); break;
            case Kind::KeyUp: source.ReleaseKey(a.key); break;
            case Kind::Type: source.TypeText(a.text); break;
        }
    }
}

}  // namespace app
