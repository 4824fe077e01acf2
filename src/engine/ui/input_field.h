#pragma once
// A one-line text input. While focused it takes the characters typed each frame (at most
// characterLimit, 0 for no limit), Backspace removes the last one, and Return ends the entry:
// onEndEdit receives the text and the field loses focus. Focus takes effect from the next frame, so
// the key press that focused the field is not taken as input.

#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class InputField : public Script {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value);
    void ActivateInputField() { focusPending_ = true; }
    void DeactivateInputField() { focused_ = focusPending_ = false; }
    bool IsFocused() const { return focused_; }

    int characterLimit = 0;
    Event<const std::string&> onEndEdit;

protected:
    void Update() override;
    void OnDisable() override { focused_ = focusPending_ = false; }

private:
    void append(const std::string& typed);

    std::string text_;
    bool focused_ = false;
    bool focusPending_ = false;
};

}  // namespace engine
