/*
 * Gives callbacks static access to input by forwarding each call to the InputSystem of the current
 * runtime. It keeps no state of its own, so settings made here, such as touch simulation, belong
 * to that runtime's module.
 */
#pragma once
// The current runtime's input, as the frame's callbacks see it.

#include "engine/input/input_system.h"

namespace engine {

class Input {
public:
    static InputSystem& System();
    // The built-in scripted source that tests and the headless app drive.
    static ScriptedInputSource& scripted() { return System().scripted(); }

    static bool GetKey(KeyCode key) { return System().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
    // Buttons are 0 left, 1 right and 2 middle; other numbers give false. While touches are
    // simulated as the mouse, the first finger answers for button 0.
    static bool GetMouseButton(int button) { return System().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }
    static Vector3 mousePosition() { return System().mousePosition(); }
    // The characters typed this frame.
    static const std::string& inputString() { return System().inputString(); }
    static int touchCount() { return System().touchCount(); }
    static Touch GetTouch(int index) { return System().GetTouch(index); }
    static bool multiTouchEnabled() { return System().multiTouchEnabled(); }
    // Switched off, touchCount reports at most one touch and GetTouch(1) returns a default one.
    static void SetMultiTouchEnabled(bool value) { System().SetMultiTouchEnabled(value); }
    static bool simulateMouseWithTouches() { return System().simulateMouseWithTouches(); }
    static void SetSimulateMouseWithTouches(bool value) { System().SetSimulateMouseWithTouches(value); }
    static bool cursorVisible() { return System().cursorVisible(); }
    static void SetCursorVisible(bool value) { System().SetCursorVisible(value); }
};

}  // namespace engine
