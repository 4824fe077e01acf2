/*
 * Links the collider to its action object; a later call replaces the link.
 */
#include "objects/action_object_collider_reference.h"

#include "objects/action_object.h"

namespace game {

void ActionObjectColliderReference::SetActionObjectReference(ActionObject* object) { _actionObjectReference = object; }

}  // namespace game
