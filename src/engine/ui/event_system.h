#pragma once
// The interface's event system: routes presses and keyboard navigation to widgets. The current one is
// the first that is enabled on an active object. It keeps the selected widget, and its input module
// (the first enabled one on its object) says how the player drives the interface. Each frame the first
// enabled event system sends the pointer's events (enter, exit, drag) to the widgets.

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/pointer_dispatch.h"

namespace engine {

class GameObject;

// How an event system reads the player: the base is a touch-only module, whose pointer is the first
// finger while it is down.
class BaseInputModule : public Behaviour {
public:
    virtual PointerDispatch::Pointer ReadPointer() const;
};
// Keyboard, controller and pointer: the pointer is the first finger while one is down, else the mouse,
// which can hover without a press.
class StandaloneInputModule : public BaseInputModule {
public:
    PointerDispatch::Pointer ReadPointer() const override;
};

class EventSystem : public Script {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }
    BaseInputModule* currentInputModule() const;
    // The pointer's state over the interface; do not store the objects it hands out.
    const PointerDispatch& pointer() const { return pointer_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The enabled event systems in the order they were enabled; only the first sends pointer events.
    static std::vector<Ref<EventSystem>>& Enabled();

    Ref<GameObject> selected_;
    PointerDispatch pointer_;
    // The object's components when its modules were last looked for, and those modules in order: the
    // look is made again only when the components changed (a destroyed one reads as null).
    mutable std::vector<Ref<Component>> seenComponents_;
    mutable std::vector<BaseInputModule*> modules_;
};

}  // namespace engine
