#pragma once
// Hides the system pointer at scene start. The game draws no cursor of its own, so showing one has no
// effect.

#include <memory>

#include "foundation/mono_singleton.h"
#include "player/input/cursor_definition.h"

namespace game {

class CursorManager : public MonoSingleton<CursorManager> {
public:
    const std::shared_ptr<CursorDefinition>& DefaultCursor() const { return _defaultCursor; }
    void SetDefaultCursor(std::shared_ptr<CursorDefinition> cursor) { _defaultCursor = std::move(cursor); }
    const std::shared_ptr<CursorDefinition>& CurrentCursor() const { return _currentCursor; }
    void SetCurrentCursor(std::shared_ptr<CursorDefinition> cursor) { _currentCursor = std::move(cursor); }
    bool SoftwareCursorEnabled() const { return _softwareCursorEnabled; }
    // A change shows the current cursor again.
    void SetSoftwareCursorEnabled(bool value);

    void Cursor_Show(const std::shared_ptr<CursorDefinition>& definition);
    void Cursor_ShowDefault() { Cursor_Show(_defaultCursor); }

protected:
    void Start() override;

private:
    std::shared_ptr<CursorDefinition> _defaultCursor;
    std::shared_ptr<CursorDefinition> _currentCursor;
    bool _softwareCursorEnabled = false;
};

}  // namespace game
