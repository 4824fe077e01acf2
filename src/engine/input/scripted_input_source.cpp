#include "engine/input/scripted_input_source.h"

#include <algorithm>

namespace engine {

namespace {
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

void ScriptedInputSource::PressKey(KeyCode key) { pending_.keysDown.push_back(key); }
void ScriptedInputSource::ReleaseKey(KeyCode key) { pending_.keysUp.push_back(key); }

void ScriptedInputSource::PressButton(int button) {
    if (ValidButton(button)) pending_.buttonsDown[button] = true;
}
void ScriptedInputSource::ReleaseButton(int button) {
    if (ValidButton(button)) pending_.buttonsUp[button] = true;
}
void ScriptedInputSource::MovePointer(Vector3 position) { pending_.pointerPosition = Vector3(position.x, position.y, 0.0f); }

ScriptedInputSource::Finger* ScriptedInputSource::FindFinger(int fingerId) {
    for (auto& f : fingers_)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

void ScriptedInputSource::BeginTouch(int fingerId, Vector2 position, int tapCount) {
    Finger* f = FindFinger(fingerId);
    if (!f) {
        fingers_.push_back(Finger{});
        f = &fingers_.back();
    }
    f->touch = Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began, tapCount};
    f->reportedPosition = position;
    f->phaseSet = true;
}

void ScriptedInputSource::MoveTouch(int fingerId, Vector2 position) {
    if (Finger* f = FindFinger(fingerId)) {
        f->touch.position = position;
        if (!f->phaseSet) f->touch.phase = TouchPhase::Moved;
    }
}

void ScriptedInputSource::EndTouch(int fingerId, Vector2 position, int tapCount) {
    if (Finger* f = FindFinger(fingerId)) {
        f->touch.position = position;
        f->touch.phase = TouchPhase::Ended;
        if (tapCount > 0) f->touch.tapCount = tapCount;
        f->phaseSet = true;
    }
}

void ScriptedInputSource::CancelTouch(int fingerId) {
    if (Finger* f = FindFinger(fingerId)) {
        f->touch.phase = TouchPhase::Canceled;
        f->phaseSet = true;
    }
}

void ScriptedInputSource::ReadFrame(InputFrame& frame) {
    frame.keysDown.assign(pending_.keysDown.begin(), pending_.keysDown.end());
    frame.keysUp.assign(pending_.keysUp.begin(), pending_.keysUp.end());
    frame.buttonsDown = pending_.buttonsDown;
    frame.buttonsUp = pending_.buttonsUp;
    frame.pointerPosition = pending_.pointerPosition;
    frame.inputString = pending_.inputString;
    for (auto& f : fingers_) {
        Touch t = f.touch;
        if (!f.phaseSet && t.phase != TouchPhase::Moved) t.phase = TouchPhase::Stationary;
        t.deltaPosition = t.position - f.reportedPosition;
        f.reportedPosition = t.position;
        frame.touches.push_back(t);
        f.phaseSet = false;
        f.touch.phase = TouchPhase::Stationary;
    }
    std::erase_if(fingers_, [&](const Finger& f) {
        for (const Touch& t : frame.touches)
            if (t.fingerId == f.touch.fingerId) return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return false;
    });
    const Vector3 keep = pending_.pointerPosition;
    pending_.Clear();
    pending_.pointerPosition = keep;
}

}  // namespace engine
