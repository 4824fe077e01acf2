#pragma once
// Keyboard keys. The values are the usual key codes; a device may report any other value, so the
// enumeration is open (static_cast<KeyCode>(10) is a valid key).

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

}  // namespace engine
