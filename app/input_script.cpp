#include "app/input_script.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/culture.h"
#include "engine/math/vector3.h"

namespace app {

namespace {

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
    return engine::Culture::Current().ParseFloat(word, out) && std::isfinite(out);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, float frameTime, std::string& error) {
    InputScript script;
    if (!(frameTime > 0.0f)) {
        error = "frame time must be positive";
        return std::nullopt;
    }
    std::map<int, engine::Vector2> fingers;  // last position of each finger that is down
    auto frame = [&]() -> std::vector<Action>& { return script.frames_.emplace_back(); };
    auto framesFor = [&](float seconds) { return std::max(1, static_cast<int>(std::lround(seconds / frameTime))); };

    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string cmd;
        if (!(in >> cmd)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        auto optionalFinger = [&](int& finger) {
            finger = 0;
            std::string word;
            if (in >> word) {
                float f = 0;
                if (!engine::Culture::Current().ParseFloat(word, f) || f < 0 || f > 9 || f != std::floor(f)) return false;
                finger = static_cast<int>(f);
            }
            return true;
        };
        float x = 0, y = 0;
        int finger = 0;
        if (cmd == "wait" || cmd == "frames") {
            float n = 0;
            if (!ReadNumber(in, n) || n < 0) return fail("needs a number of " + std::string(cmd == "wait" ? "seconds" : "frames"));
            const int count = cmd == "wait" ? static_cast<int>(std::lround(n / frameTime)) : static_cast<int>(n);
            for (int i = 0; i < count; ++i) frame();
        } else if (cmd == "press" || cmd == "move") {
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail(cmd + " needs X Y");
            if (!optionalFinger(finger)) return fail("bad finger");
            const bool down = fingers.count(finger) != 0;
            if (cmd == "press" && down) return fail("finger " + std::to_string(finger) + " is already down");
            if (cmd == "move" && !down) return fail("finger " + std::to_string(finger) + " is not down");
            fingers[finger] = {x, y};
            frame().push_back({cmd == "press" ? Kind::Press : Kind::Move, finger, {x, y}});
        } else if (cmd == "release") {
            if (!optionalFinger(finger)) return fail("bad finger");
            auto it = fingers.find(finger);
            if (it == fingers.end()) return fail("finger " + std::to_string(finger) + " is not down");
            frame().push_back({Kind::Release, finger, it->second});
            fingers.erase(it);
        } else if (cmd == "tap") {
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail("tap needs X Y");
            if (fingers.count(0)) return fail("finger 0 is already down");
            frame().push_back({Kind::Press, 0, {x, y}});
            frame().push_back({Kind::Release, 0, {x, y}});
        } else if (cmd == "drag") {
            float x2 = 0, y2 = 0, seconds = 0;
            if (!ReadNumber(in, x) || !ReadNumber(in, y) || !ReadNumber(in, x2) || !ReadNumber(in, y2) ||
                !ReadNumber(in, seconds) || seconds < 0)
                return fail("drag needs X1 Y1 X2 Y2 SECONDS");
            if (!optionalFinger(finger)) return fail("bad finger");
            if (fingers.count(finger)) return fail("finger " + std::to_string(finger) + " is already down");
            frame().push_back({Kind::Press, finger, {x, y}});
            const int steps = framesFor(seconds);
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                frame().push_back({Kind::Move, finger, {x + (x2 - x) * t, y + (y2 - y) * t}});
            }
            frame().push_back({Kind::Release, finger, {x2, y2}});
        } else if (cmd == "click") {
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail("click needs X Y");
            auto& f = frame();
            f.push_back({Kind::PointerMove, 0, {x, y}});
            f.push_back({Kind::ButtonDown, 0, {x, y}});
            frame().push_back({Kind::ButtonUp, 0, {x, y}});
        } else if (cmd == "key") {
            std::string name;
            in >> name;
            auto key = KeyByName(name);
            if (!key) return fail("unknown key '" + name + "'");
            frame().push_back({Kind::KeyDown, 0, {}, *key});
            frame().push_back({Kind::KeyUp, 0, {}, *key});
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        std::string rest;
        if (in >> rest) return fail("unexpected '" + rest + "'");
    }
    if (!fingers.empty()) {
        error = "finger " + std::to_string(fingers.begin()->first) + " is still down at the end";
        return std::nullopt;
    }
    return script;
}

void InputScript::Apply(int frame, engine::ScriptedInputSource& source) const {
    if (frame < 0 || frame >= FrameCount()) return;
    for (const Action& a : frames_[static_cast<std::size_t>(frame)]) {
        switch (a.kind) {
            case Kind::Press: source.BeginTouch(a.finger, a.position); break;
            case Kind::Move: source.MoveTouch(a.finger, a.position); break;
            case Kind::Release: source.EndTouch(a.finger, a.position); break;
            case Kind::PointerMove: source.MovePointer(engine::Vector3(a.position.x, a.position.y, 0.0f)); break;
            case Kind::ButtonDown: source.PressButton(0); break;
            case Kind::ButtonUp: source.ReleaseButton(0); break;
            case Kind::KeyDown: source.PressKey(a.key); break;
            case Kind::KeyUp: source.ReleaseKey(a.key); break;
        }
    }
}

}  // namespace app
