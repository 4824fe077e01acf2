/*
 * Resolves the listed identifiers to registered groups, then works through those groups in two
 * passes and leaves through slot S1.
 */
#include "services/lighting/refresh_specific_renderer_optimisation_logic_node.h"

#include <vector>

#include "foundation/identifiable_opt_component.h"

namespace game {

NodeSlotEnum RefreshSpecificRendererOptimisationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ComponentsManager* registry = ComponentsManager::Instance();
    std::vector<engine::Ref<IdentifiableOptComponent>> groups;
    for (const std::shared_ptr<ObjectID>& id : _listOfIDObjects->List()) {
        // Null identifiers and those without a registered group are skipped; an identifier listed
        // twice is processed twice.
        if (IdentifiableOptComponent* group = id ? registry->TryGetIDOptComponent(id) : nullptr) groups.emplace_back(group);
    }
    // Both passes test each reference again, so a group whose reference has become empty meanwhile
    // is passed over.
    for (const auto& group : groups)
        if (group) group->EvaluateGameProgress();
    for (const auto& group : groups)
        if (group) group->Apply();
    return NodeSlotEnum::S1;
}

}  // namespace game
