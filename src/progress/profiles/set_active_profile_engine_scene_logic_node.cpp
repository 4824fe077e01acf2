/*
 * Passes the stored scene name to the profile manager and turns its yes or no into the output
 * slot.
 */
#include "progress/profiles/set_active_profile_engine_scene_logic_node.h"

#include "progress/profiles/profile_manager.h"

namespace game {

NodeSlotEnum SetActiveProfileEngineSceneLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return ProfileManager::Instance()->SetCurrentProfileEngineScene(_levelName) ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
