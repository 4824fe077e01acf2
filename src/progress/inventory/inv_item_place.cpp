/*
 * Warns at Awake when the object is not on the layer the item ray is cast against, and fetches its
 * collider at Start, until when InvItemPlaceCollider is empty.
 */
#include "progress/inventory/inv_item_place.h"

#include "engine/game_object.h"
#include "engine/layer_mask.h"
#include "engine/physics/collider.h"
#include "foundation/logging.h"

namespace game {

void InvItemPlace::Awake() {
    if (gameObject()->layer() != engine::LayerMask::NameToLayer(InvItemPlaceLayerName))
        Logging::LogWarning("Inv Item Place " + gameObject()->name() + " ma pravdepodobne zle priradeny layer!");
}

void InvItemPlace::Start() { _invItemPlaceCollider = GetComponent<engine::Collider>(); }

}  // namespace game
