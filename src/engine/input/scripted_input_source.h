#pragma once
// An input source driven by calls: what is called between two frames is what the next frame sees.
// Fingers stay down from BeginTouch to EndTouch/CancelTouch and report Stationary (or Moved) between.

#include <vector>

#include "engine/input/input_source.h"

namespace engine {

class ScriptedInputSource final : public InputSource {
public:
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Buttons: 0 left, 1 right, 2 middle.
    void PressButton(int button);
    void ReleaseButton(int button);
    void MovePointer(Vector3 position);
    // Characters typed in the next frame.
    void TypeText(const std::string& text) { pending_.inputString += text; }

    void BeginTouch(int fingerId, Vector2 position, int tapCount = 1);
    void MoveTouch(int fingerId, Vector2 position);
    // A tapCount of 0 keeps the count given at BeginTouch.
    void EndTouch(int fingerId, Vector2 position, int tapCount = 0);
    void CancelTouch(int fingerId);
    // Fingers that are down (ended ones still count until their last frame has been read).
    int fingerCount() const { return static_cast<int>(fingers_.size()); }

    void ReadFrame(InputFrame& frame) override;

private:
    struct Finger {
        Touch touch;
        Vector2 reportedPosition;
        bool phaseSet = false;
    };
    Finger* FindFinger(int fingerId);

    InputFrame pending_;
    std::vector<Finger> fingers_;
};

}  // namespace engine
