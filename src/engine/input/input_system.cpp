/*
 * Turns the events a source reports for one frame into answers about keys, pointer buttons and
 * touches. BeginFrame has to run once before the frame's questions: it refills frame_ and updates
 * the held state, which lasts across frames. The queries only read these, letting the first finger
 * stand in for the left button when simulation is on.
 */
#include "engine/input/input_system.h"

#include <algorithm>

namespace engine {

bool InputSystem::Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void InputSystem::BeginFrame() {
    frame_.Clear();
    source_->ReadFrame(frame_);
    // Presses are applied before releases, so a key tapped within one frame shows in both
    // GetKeyDown and GetKeyUp but is not left held. The check keeps a repeated press from entering
    // held_ twice.
    for (KeyCode k : frame_.keysDown)
        if (!Contains(held_, k)) held_.push_back(k);
    for (KeyCode k : frame_.keysUp) std::erase(held_, k);
    for (int b = 0; b < 3; ++b) {
        if (frame_.buttonsDown[b]) buttonsHeld_[b] = true;
        if (frame_.buttonsUp[b]) buttonsHeld_[b] = false;
    }
}

// Decided at each question, so switching the simulation off takes effect within the frame.
const Touch* InputSystem::SimulatingTouch(int button) const {
    // With a finger present, the real left button is not consulted; buttons 1 and 2 still are.
    if (!simulateMouseWithTouches_ || button != 0 || frame_.touches.empty()) return nullptr;
    return &frame_.touches.front();
}

Vector3 InputSystem::mousePosition() const {
    if (const Touch* t = SimulatingTouch(0)) return Vector3(t->position.x, t->position.y, 0.0f);
    return frame_.pointerPosition;
}

bool InputSystem::GetKey(KeyCode key) const { return Contains(held_, key); }
bool InputSystem::GetKeyDown(KeyCode key) const { return Contains(frame_.keysDown, key); }
bool InputSystem::GetKeyUp(KeyCode key) const { return Contains(frame_.keysUp, key); }

bool InputSystem::GetMouseButton(int button) const {
    // The touch is still listed in the frame it ends, so its phase must be checked to report the
    // release.
    if (const Touch* t = SimulatingTouch(button)) return t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
    return button >= 0 && button < 3 && buttonsHeld_[button];
}
bool InputSystem::GetMouseButtonDown(int button) const {
    if (const Touch* t = SimulatingTouch(button)) return t->phase == TouchPhase::Began;
    return button >= 0 && button < 3 && frame_.buttonsDown[button];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    if (const Touch* t = SimulatingTouch(button)) return t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    return button >= 0 && button < 3 && frame_.buttonsUp[button];
}

int InputSystem::touchCount() const {
    const int n = static_cast<int>(frame_.touches.size());
    return multiTouchEnabled_ ? n : std::min(n, 1);
}

Touch InputSystem::GetTouch(int index) const {
    // Checked against touchCount, not the list: with three fingers and multi-touch off, only index
    // 0 is valid.
    if (index < 0 || index >= touchCount()) return Touch{};
    return frame_.touches[static_cast<std::size_t>(index)];
}

}  // namespace engine
