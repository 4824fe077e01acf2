/*
 * Resolves an object ID to a stage control and asks StageManager to make it current. The lookup is
 * static so that other nodes can share it.
 */
#include "progress/stages/set_stage_logic_node.h"

#include "foundation/components_manager.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"
#include "progress/stages/stage_set_sound.h"

namespace game {

StageControl* SetStageLogicNode::FindStageControl(const std::shared_ptr<ObjectID>& id) {
    if (!id) return nullptr;
    return ComponentsManager::Instance()->TryGetIDComponent<StageControl>(id);
}

NodeSlotEnum SetStageLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    StageControl* control = FindStageControl(_newStageObjectID);
    // The null test comes first, so StageManager is never asked to go to a missing control, and a
    // failed change plays no sound.
    if (!control || !StageManager::Instance()->SetNewStage(control, false, false, 0.0f, 0.0f)) return NodeSlotEnum::S2;
    PlayStageSetSound(_stageSetSoundEffect);
    return NodeSlotEnum::S1;
}

}  // namespace game
