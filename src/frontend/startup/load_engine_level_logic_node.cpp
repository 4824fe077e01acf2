/*
 * Picks a scene when the node starts and loads it either at once or asynchronously. In the
 * asynchronous case the start holds back scene activation, and the updates then report progress,
 * wait for the load, time the fade and finally release the scene. The phase moves on by at most
 * one step per update, so the switch always comes on a later update than the end of the fade.
 */
#include "frontend/startup/load_engine_level_logic_node.h"

#include <algorithm>

#include "foundation/components_manager.h"
#include "foundation/identifiable_component.h"
#include "foundation/logging.h"
#include "frontend/startup/base_load_state_implementator.h"
#include "progress/profiles/profile_manager.h"

namespace game {

// Copies the settings only. The load operation, progress display, phase and elapsed time keep
// their defaults, so a copy starts its own load from the beginning.
LoadEngineLevelLogicNode::LoadEngineLevelLogicNode(const LoadEngineLevelLogicNode& other)
    : LogicNode(other),
      _levelToLoad(other._levelToLoad),
      _asyncLoad(other._asyncLoad),
      _additiveLoad(other._additiveLoad),
      _loadSceneFromCurrentProfile(other._loadSceneFromCurrentProfile),
      _fadeOutDuration(other._fadeOutDuration),
      _fadeOutFinalColor(other._fadeOutFinalColor),
      _fadeOutCurve(other._fadeOutCurve),
      _loadStateImplementatorID(other._loadStateImplementatorID) {}

std::string LoadEngineLevelLogicNode::ChooseScene() {
    using Flags = ProfileData::ProfileDataFlagsEnum;
    ProfileManager* profiles = ProfileManager::Instance();
    ProfileData* profile = profiles ? profiles->CurrentProfile() : nullptr;
    if (!profile) {
        // Without a profile only the node's own scene can be loaded.
        return _levelToLoad.empty() ? mainMenuLevel : _levelToLoad;
    }
    // Tested first, so it wins when both requests are set; the achievement flag then stays for the
    // next choice. Each request is cleared and saved before returning, otherwise every later
    // choice would end in the same scene.
    if (profile->LoadMainMenu()) {
        profile->SetLoadMainMenu(false);
        profiles->saveProfile();
        return mainMenuLevel;
    }
    if (profile->IsSetProfileDataFlag(Flags::LoadAchievementScene)) {
        profile->SetBitOnProfileDataFlag(Flags::LoadAchievementScene, false);
        profiles->saveProfile();
        return achievementLevel;
    }
    if (_loadSceneFromCurrentProfile) {
        // The profile names the achievements scene although no request for it is pending. The
        // stored scene is replaced with the introduction and saved, so the return below gives the
        // new value.
        if (profile->EngineScene() == achievementLevel) {
            profiles->SetCurrentProfileEngineScene("Introduction");
            profile->SetBitOnProfileDataFlag(Flags::ResetAchievementInconsistencyFix, true);
            profiles->saveProfile();
        }
        return profile->EngineScene();
    }
    return _levelToLoad;
}

void LoadEngineLevelLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    const std::string scene = ChooseScene();
    if (!_asyncLoad) {
        engine::SceneManager::LoadScene(scene, _additiveLoad ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        return;
    }
    _async = engine::SceneManager::LoadSceneAsync(scene);
    if (!_async) {
        // A loading scene must not wait for ever on a scene that cannot load.
        Logging::LogBugReportException("LoadEngineLevelLogicNode: scene \"" + scene + "\" cannot be loaded, loading \"" +
                                       mainMenuLevel + "\" instead");
        _async = engine::SceneManager::LoadSceneAsync(mainMenuLevel);
        // If the main menu cannot be loaded either, the operation stays null and the updates do
        // nothing.
        if (!_async) return;
    }
    // With activation held back, progress stops at 0.9, the value the Loading phase waits for.
    _async->SetAllowSceneActivation(false);
    if (ComponentsManager* registry = ComponentsManager::Instance()) {
        // The display is optional: without a registry, a matching component or an implementator on
        // it, the load runs without progress reports.
        if (IdentifiableComponent* holder = registry->TryGetIDComponent(_loadStateImplementatorID)) {
            LSI = holder->GetComponent<BaseLoadStateImplementator>();
        }
    }
}

void LoadEngineLevelLogicNode::NodeExecutionUpdate(float deltaTime) {
    if (!_async) return;
    if (LSI) LSI->UpdateLoadProgress(_async->progress());
    switch (LoadingPhase) {
        case LoadingPhaseEnum::Loading:
            if (_async->progress() >= 0.9f) {
                ElapsedTime = 0.0f;
                LoadingPhase = LoadingPhaseEnum::FadingOut;
            }
            break;
        case LoadingPhaseEnum::FadingOut:
            if (_fadeOutDuration != 0.0f) {
                ElapsedTime += deltaTime;
                // This break leaves the switch, so the phase stays at FadingOut. With a 1 s fade
                // and 0.25 s updates, the fourth update reaches 1 and moves on; a zero duration
                // moves on at the first.
                if (std::clamp(ElapsedTime / _fadeOutDuration, 0.0f, 1.0f) < 1.0f) break;
            }
            LoadingPhase = LoadingPhaseEnum::Finished;
            break;
        case LoadingPhaseEnum::Finished:
            _async->SetAllowSceneActivation(true);
            LoadingPhase = LoadingPhaseEnum::WaitingForTransition;
            break;
        case LoadingPhaseEnum::WaitingForTransition: break;
    }
}

NodeSlotEnum LoadEngineLevelLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NoNodeSlot;
}

}  // namespace game
