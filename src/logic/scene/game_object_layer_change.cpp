/*
 * Sets the layer when the node starts, not when it finishes; the helper is also used by the node
 * that handles a list of objects.
 */
#include "logic/scene/game_object_layer_change.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "logic/scene/scene_targets.h"

namespace game {

namespace {

void SetLayerOfActiveHierarchy(engine::Transform& t, int layer) {
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform* child = t.GetChild(i);
        // An inactive child is skipped with its whole subtree, so an active grandchild below it
        // keeps its layer. The root object itself is not tested for being active.
        if (!child || !child->gameObject()->activeSelf()) continue;
        child->gameObject()->SetLayer(layer);
        SetLayerOfActiveHierarchy(*child, layer);
    }
}

}  // namespace

void ChangeObjectLayer(engine::GameObject& go, std::uint32_t layer, bool includeChildren) {
    if (layer >= 32u) {
        // The signed cast keeps a stored negative readable: 4294967295 is logged as -1. Layer 31
        // is still accepted, 32 is not.
        engine::Log::Warning("Layer " + std::to_string(static_cast<std::int32_t>(layer)) + " for '" + go.name() +
                             "' is not a layer (0..31); the layer is left unchanged.");
        return;
    }
    go.SetLayer(static_cast<int>(layer));
    if (includeChildren) SetLayerOfActiveHierarchy(*go.transform(), static_cast<int>(layer));
}

void GameObjectLayerChange::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    if (engine::GameObject* go = TargetObject(_objectToChange)) ChangeObjectLayer(*go, _layer, _includeChildren);
}

NodeSlotEnum GameObjectLayerChange::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
