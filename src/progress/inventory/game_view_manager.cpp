/*
 * Moves the game between its two views and tells listeners once the move is done. ChangeGameView
 * picks the switch that fits the current and the wanted state. The switch records the new state,
 * sets up the primary camera if there is one, then pauses or resumes the ambient sounds and turns
 * the post effect off or on. The event comes last, so listeners find the cameras and the state
 * already changed.
 */
#include "progress/inventory/game_view_manager.h"

#include <string>

#include "engine/camera/flare_layer.h"
#include "foundation/logging.h"
#include "foundation/quality_settings_manager.h"
#include "frontend/audio/audio_manager.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

const char* InGameViewName(InGameViewEnum view) {
    switch (view) {
        case InGameViewEnum::InventoryView:
            return "InventoryView";
        case InGameViewEnum::GamePlayView:
            return "GamePlayView";
    }
    return "UnknownView";
}

// Asking for the view already active does nothing and raises no event, so callers may repeat a
// request.
void GameViewManager::ChangeGameView(InGameViewEnum targetViewState) {
    if (targetViewState == _currentGameViewState) return;
    if (_currentGameViewState == InGameViewEnum::GamePlayView && targetViewState == InGameViewEnum::InventoryView) {
        switchToInventoryView();
    } else if (_currentGameViewState == InGameViewEnum::InventoryView &&
               targetViewState == InGameViewEnum::GamePlayView) {
        switchToGamePlayView();
    } else {
        Logging::LogWarning(std::string("GameViewManager changing game view to ") + InGameViewName(targetViewState) +
                            " is not implemented!");
        // Leaves before the event: the state has not changed, so listeners must not hear of a
        // change.
        return;
    }
    GameViewChangedEvent.Raise(targetViewState);
}

namespace {

// Sets the background camera and the primary camera alike; either may lack its camera component
// and is then skipped.
void SetOcclusionCulling(CameraPrimary& primary, bool on) {
    if (CameraSecondary* background = primary.CameraForInventoryBck(); background && background->CameraComponent())
        background->CameraComponent()->SetUseOcclusionCulling(on);
    if (engine::Camera* camera = primary.CameraComponent()) camera->SetUseOcclusionCulling(on);
}

}  // namespace

void GameViewManager::switchToInventoryView() {
    // Recorded even when there is no primary camera; the sounds are then still paused and the
    // event still raised.
    _currentGameViewState = InGameViewEnum::InventoryView;
    CameraPrimary* primary = CameraManager::Instance()->CurrentPrimaryCamera();
    if (primary) {
        SetOcclusionCulling(*primary, false);
        primary->SetCamerasParams(_primCamera_InvView_ClearFlags, _primCamera_InvView_ClearFlagsColor,
                                  _primCamera_InvView_CullMask, _secCameraSpecialObjects_InvView_CullMask,
                                  _secCameraTimeShiftObjects_InvView_CullMask);
    }
    AudioManager::Instance()->Pause3DAmbientSounds();
    if (primary) primary->Effect_TheVeltanePostEffect_Disabled();
}

void GameViewManager::switchToGamePlayView() {
    _currentGameViewState = InGameViewEnum::GamePlayView;
    CameraPrimary* primary = CameraManager::Instance()->CurrentPrimaryCamera();
    if (primary) {
        SetOcclusionCulling(*primary, true);
        primary->SetCamerasParams(_primCamera_GameView_ClearFlags, _primCamera_GameView_ClearFlagsColor,
                                  _primCamera_GameView_CullMask, _secCameraSpecialObjects_GameView_CullMask,
                                  _secCameraTimeShiftObjects_GameView_CullMask);
        if (engine::FlareLayer* flare = primary->FlareLayer()) flare->SetEnabled(true);
    }
    AudioManager::Instance()->UnPause3DAmbientSounds();
    const auto* preset = QualitySettingsManager::Instance()->CurrentQualitySettingsPreset();
    // Leaving the inventory does not by itself bring the effect back: the current quality preset
    // must have post-processing on.
    if (preset && preset->PostProcessOn && primary) primary->Effect_TheVeltanePostEffect_Enabled();
}

}  // namespace game
