#pragma once
// The interface's event system: routes presses and keyboard navigation to widgets. The current one is
// the first that is enabled on an active object. It keeps the selected widget, and its input module
// (the first enabled one on its object) says how the player drives the interface.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class GameObject;

// How an event system reads the player: the base is a touch-only module.
class BaseInputModule : public Behaviour {};
// Keyboard, controller and pointer.
class StandaloneInputModule : public BaseInputModule {};

class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }
    BaseInputModule* currentInputModule() const;

private:
    Ref<GameObject> selected_;
};

}  // namespace engine
