#pragma once
// The credits over the main menu: they fade in, scroll for a fixed time and fade out, then remove
// themselves with their canvas. A press anywhere ends them early.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "frontend/credits/screen_fade.h"

namespace engine {
class RectTransform;
}

namespace game {

class CreditsSceneControl : public engine::Script {
public:
    CreditsSceneControl();

    // Ends the credits: fades out from where the fade got to, then removes them. Only the first call acts.
    void CancelCredits();

    engine::Ref<engine::GameObject> CreditsCanvas;
    engine::Ref<engine::RectTransform> AnimatedCreditsPanel;
    float StartPosY = 0.0f;
    float EndPosY = 0.0f;
    engine::AnimationCurve PositionModificator = engine::AnimationCurve::LinearZeroToOne();
    ScreenFade fade;
    float CreditsDuration = 10.0f;
    bool CancelingCredits() const { return cancelingCredits; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { pressed_.Reset(); }

private:
    engine::Routine creditsRoutine();
    engine::Routine fadeOutRoutine();

    bool cancelingCredits = false;
    engine::Subscription pressed_;
};

}  // namespace game
