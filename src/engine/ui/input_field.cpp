/*
 * Edits a UTF-8 string from the characters typed in a frame. Text is added, counted and removed by
 * whole code points, so a multi-byte character stays in one piece. Update applies typed text and
 * control characters in order, and ending an entry clears focus before listeners run.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"

namespace engine {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

void RemoveLastCodePoint(std::string& s) {
    while (!s.empty() && IsContinuationByte(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

void InputField::SetText(std::string value) {
    // Going through append applies characterLimit to text set by code too.
    text_.clear();
    append(value);
}

void InputField::append(const std::string& typed) {
    std::size_t count = CodePoints(text_);
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t end = i + 1;
        while (end < typed.size() && IsContinuationByte(typed[end])) ++end;
        // The limit counts code points, not bytes: with a limit of 2, "éab" keeps "éa", which is
        // three bytes.
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        text_.append(typed, i, end - i);
        ++count;
        i = end;
    }
}

void InputField::Update() {
    if (focusPending_) {
        focusPending_ = false;
        focused_ = true;
        return;
    }
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    std::size_t run = 0;  // start of the characters not yet taken
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c != '\b' && c != '\n' && c != '\r') continue;
        // From an empty field, "ab\bc" adds "ab", removes "b", then adds "c", leaving "ac".
        append(typed.substr(run, i - run));
        run = i + 1;
        if (c == '\b') {
            RemoveLastCodePoint(text_);
        } else {
            focused_ = false;
            onEndEdit.Raise(text_);
            // Characters typed after the line break are dropped.
            return;
        }
    }
    append(typed.substr(run));
    if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLastCodePoint(text_);
    if (Input::GetKeyDown(KeyCode::Return)) {
        focused_ = false;
        onEndEdit.Raise(text_);
    }
}

}  // namespace engine
