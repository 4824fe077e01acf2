/*
 * Moves a stored phase by the pointer's vertical travel while a press that began outside the UI
 * zone is held, and poses the target from it in the late update.
 */
#include "objects/observers/scrolling_list_observer.h"

#include "engine/math/mathf.h"
#include "engine/rendering/screen.h"
#include "player/input/input_manager_advanced.h"

namespace game {

void ScrollingListObserver::SetInternalPhase(float v) { _internalPhase = engine::Mathf::Clamp01(v); }

void ScrollingListObserver::Awake() {
    SetInternalPhase(_startingPhase);
    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    _subscriptions.Add(input->ClickedDown.Subscribe([this](const InputInfoAdvanced& info) {
        if (!info.ZoneFlags().ContainsUIZone()) holding = true;
    }));
    _subscriptions.Add(input->ClickedUp.Subscribe([this](const InputInfoAdvanced&) { holding = false; }));
}

void ScrollingListObserver::LateUpdate() {
    if (!ObserverActive() || !holding) return;
    const int height = engine::Screen::height();
    if (height > 0) {
        const float dy = InputManagerAdvanced::Instance()->DeltaScreenPosition().y;
        // With a height of 1000 and a factor of 0.3, a move of 500 pixels adds 0.15. Inversion
        // below affects the pose and leaves the stored phase alone.
        SetInternalPhase(_internalPhase + dy * _heightEqualsThisMuchPhase / static_cast<float>(height));
    }
    ApplyPose(_invertSourcePhase ? 1.0f - _internalPhase : _internalPhase);
}

}  // namespace game
