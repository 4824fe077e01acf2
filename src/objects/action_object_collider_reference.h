#pragma once
// An extra collider that stands for an action object: a press on it grabs that object, and a contact
// with it counts as a contact with that object.

#include "engine/component.h"

namespace game {

class ActionObject;

class ActionObjectColliderReference : public engine::Script {
public:
    ActionObject* ActionObjectReference() const { return _actionObjectReference.get(); }
    void SetActionObjectReference(ActionObject* object);

private:
    engine::Ref<ActionObject> _actionObjectReference;
};

}  // namespace game
