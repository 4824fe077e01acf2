#pragma once
// One input plane and the action object held through it (none while the record is pooled).

#include "engine/game_object.h"
#include "engine/object.h"

namespace game {

class ActionObject;

class CurrentActionObjectInfo {
public:
    ActionObject* CurrentActionObject() const { return _currentActionObject.get(); }
    void SetCurrentActionObject(ActionObject* object);
    engine::GameObject* ActionObjectInputPlane() const { return _actionObjectInputPlane.get(); }
    void SetActionObjectInputPlane(engine::GameObject* plane) { _actionObjectInputPlane = plane; }

private:
    engine::Ref<ActionObject> _currentActionObject;
    engine::Ref<engine::GameObject> _actionObjectInputPlane;
};

}  // namespace game
