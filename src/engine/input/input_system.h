#pragma once
// The input module of a runtime: reads its source once per frame, before any callback, and answers
// the frame's questions (keys, pointer buttons, touches) until the next frame.

#include <array>
#include <vector>

#include "engine/engine_module.h"
#include "engine/input/input_source.h"
#include "engine/input/scripted_input_source.h"

namespace engine {

class InputSystem final : public EngineModule {
public:
    void BeginFrame() override;

    // The source read each frame; null restores the built-in scripted source.
    void SetSource(InputSource* source) { source_ = source ? source : &scripted_; }
    ScriptedInputSource& scripted() { return scripted_; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // A key is held, or went down or up, in this frame.
    bool anyKeyActivity() const { return !held_.empty() || !frame_.keysDown.empty() || !frame_.keysUp.empty(); }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const;
    const std::string& inputString() const { return frame_.inputString; }
    int touchCount() const;
    // The touch at index (0 .. touchCount-1); a default touch outside that range.
    Touch GetTouch(int index) const;

    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool value) { multiTouchEnabled_ = value; }
    // While true the first finger also counts as the left pointer button.
    bool simulateMouseWithTouches() const { return simulateMouseWithTouches_; }
    // Whether the system pointer cursor is drawn (recorded for tests).
    bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool value) { cursorVisible_ = value; }
    void SetSimulateMouseWithTouches(bool value) { simulateMouseWithTouches_ = value; }

private:
    static bool Contains(const std::vector<KeyCode>& keys, KeyCode key);
    // The first finger, when it stands in for the left button; null otherwise.
    const Touch* SimulatingTouch(int button) const;

    ScriptedInputSource scripted_;
    InputSource* source_ = &scripted_;
    InputFrame frame_;
    std::vector<KeyCode> held_;
    std::array<bool, 3> buttonsHeld_{};
    bool multiTouchEnabled_ = true;
    bool simulateMouseWithTouches_ = true;
    bool cursorVisible_ = true;
};

}  // namespace engine
