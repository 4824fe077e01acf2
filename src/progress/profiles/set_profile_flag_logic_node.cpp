/*
 * Applies one flag change to the current profile when the node finishes.
 */
#include "progress/profiles/set_profile_flag_logic_node.h"

#include "progress/profiles/profile_manager.h"

namespace game {

NodeSlotEnum SetProfileFlagLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ProfileManager* profiles = ProfileManager::Instance();
    // A zero flag or a missing profile changes nothing and writes nothing.
    if (static_cast<std::int32_t>(_flag) != 0 && profiles->CurrentProfile()) {
        profiles->CurrentProfile()->SetBitOnProfileDataFlag(_flag, _value);
        profiles->saveProfile();
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
