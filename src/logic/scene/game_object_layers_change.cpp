/*
 * Applies the single-object layer change to each target in the list as the node starts.
 */
#include "logic/scene/game_object_layers_change.h"

#include "logic/scene/game_object_layer_change.h"

namespace game {

void GameObjectLayersChange::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    // An invalid layer is checked per object, so it logs one warning for each.
    ForEachTargetObject(_objectsToChange.get(),
                        [this](engine::GameObject& go) { ChangeObjectLayer(go, _layer, _includeChildren); });
}

NodeSlotEnum GameObjectLayersChange::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
