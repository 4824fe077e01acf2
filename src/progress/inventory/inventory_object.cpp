/*
 * Defines the prefab setter where engine::GameObject is a complete type; the header only
 * forward-declares it.
 */
#include "progress/inventory/inventory_object.h"

#include "engine/game_object.h"

namespace game {

void InventoryObject::SetObjectPrefab(engine::GameObject* value) { _objectPrefab = value; }

}  // namespace game
