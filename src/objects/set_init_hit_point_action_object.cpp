/*
 * Awake finds the action object beside this script, so that Start can give it the marker's world
 * position once, or do nothing if either is missing.
 */
#include "objects/set_init_hit_point_action_object.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "objects/action_object.h"

namespace game {

void SetInitHitPointActionObject::Awake() { actionObject = GetComponent<ActionObject>(); }

void SetInitHitPointActionObject::Start() {
    if (!actionObject || !initPositionGO) return;
    actionObject->SetActionHitPointPosition(initPositionGO->transform()->position());
}

}  // namespace game
