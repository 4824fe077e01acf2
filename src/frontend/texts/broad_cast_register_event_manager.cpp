/*
 * On Awake, asks each RegisterEventInterface found from the root's game object downwards to
 * register its events; without a root it does nothing.
 */
#include "frontend/texts/broad_cast_register_event_manager.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "frontend/texts/register_event_interface.h"

namespace game {

void BroadCastRegisterEventManager::Awake() {
    engine::Transform* root = rootBroadcaster.get();
    if (!root) return;
    for (RegisterEventInterface* listener : root->gameObject()->GetComponentsInChildren<RegisterEventInterface>(true))
        listener->RegisterEvents();
}

}  // namespace game
