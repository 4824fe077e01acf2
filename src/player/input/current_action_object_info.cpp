/*
 * Assigns the held object here, where ActionObject's full type is known; the header only
 * forward-declares it.
 */
#include "player/input/current_action_object_info.h"

#include "objects/action_object.h"

namespace game {

void CurrentActionObjectInfo::SetCurrentActionObject(ActionObject* object) { _currentActionObject = object; }

}  // namespace game
