/*
 * When the node finishes, asks the shared Votilo for the in-game prompt and leaves by S1 whether
 * or not it appeared.
 */
#include "services/outreach/votilo_logic_node.h"

#include "services/outreach/votilo.h"

namespace game {

NodeSlotEnum VotiloLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (_operation == VotiloOperationEnum::ShowVotilo) Votilo::Instance().Show(Votilo::ShowType::InGame);
    return NodeSlotEnum::S1;
}

}  // namespace game
