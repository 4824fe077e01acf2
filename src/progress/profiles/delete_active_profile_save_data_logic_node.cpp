/*
 * Runs the base finish step, has the manager delete the current profile's folder if a profile is
 * current, and leaves by S1 either way.
 */
#include "progress/profiles/delete_active_profile_save_data_logic_node.h"

#include "progress/profiles/profile_manager.h"

namespace game {

NodeSlotEnum DeleteActiveProfileSaveDataLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ProfileManager* profiles = ProfileManager::Instance();
    if (const ProfileData* profile = profiles->CurrentProfile())
        profiles->DeletePlayerProfileFolderIfExist(profile->FolderName());
    return NodeSlotEnum::S1;
}

}  // namespace game
