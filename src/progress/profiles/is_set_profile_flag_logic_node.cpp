/*
 * Tests the node's flag on the current profile; without a current profile, or with a flag of 0, it
 * takes S2.
 */
#include "progress/profiles/is_set_profile_flag_logic_node.h"

#include "progress/profiles/profile_manager.h"

namespace game {

NodeSlotEnum IsSetProfileFlagLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
    return profile && profile->IsSetProfileDataFlag(_flag) ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
