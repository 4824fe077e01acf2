/*
 * Hides the system pointer and keeps the software-cursor flag; setting that flag to the value it
 * already has does nothing.
 */
#include "player/input/cursor_manager.h"

#include "engine/input/input.h"

namespace game {

void CursorManager::Start() { engine::Input::SetCursorVisible(false); }

void CursorManager::SetSoftwareCursorEnabled(bool value) {
    if (value == _softwareCursorEnabled) return;
    _softwareCursorEnabled = value;
    Cursor_Show(_currentCursor);
}

void CursorManager::Cursor_Show(const std::shared_ptr<CursorDefinition>&) {}

}  // namespace game
