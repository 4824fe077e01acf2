#pragma once
// A control that keyboard navigation can select. It registers with its screen's director at its first
// frame; keys reach it through the director while it is selected.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/pointer_handlers.h"

namespace game::Orvik::Veltane::Core::UI {

class NinControllableBaseHighlighter;
class NinControllableDirector;

class NinControllable : public engine::Script {
public:
    // A copy of a template keeps its director when that lies outside the template.
    void RemapReferences(const engine::CloneMap& copies) override;

    virtual void NpadButA_Down_CursorDisabled() {}
    virtual void NpadButA_Released_CursorDisabled() {}
    virtual void NpadButLeft_Down_CursorDisable() {}
    virtual void NpadButRight_Down_CursorDisable() {}
    virtual void NpadButLeft_Hold_CursorDisable() {}
    virtual void NpadButRight_Hold_CursorDisable() {}
    virtual void NpadButLeft_Release_CursorDisable() {}
    virtual void NpadButRight_Release_CursorDisable() {}
    virtual void Enter_Down_CursorDisable() {}
    virtual void Enter_Up_CursorDisable() {}
    // Shows or hides the selection through the highlighter, if any.
    virtual void Highlighting(bool highlighted, bool instant);

    int Order() const { return order; }
    void SetOrder(int value) { order = value; }
    engine::Ref<NinControllableBaseHighlighter> Highlighter;
    engine::Ref<NinControllableDirector> ninControllableDirector;

protected:
    void Start() override;
    // Hover by the pointer: this control alone is highlighted; leaving it keeps it current, unlit.
    void PointerEnter();
    void PointerExit();

private:
    int order = 0;
};

// A control that also reacts to the pointer hovering over it (the event system sends enter and exit).
class NinControllablePointed : public NinControllable, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    void OnPointerEnter(const engine::PointerEventData&) override { PointerEnter(); }
    void OnPointerExit(const engine::PointerEventData&) override { PointerExit(); }
};

}  // namespace game::Orvik::Veltane::Core::UI
