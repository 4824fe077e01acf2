#pragma once
// The splatter over the screen in the time shift's anomaly phase: a looping fade of two material
// values with its particle effects, running until the power goes off or to echo waves.

#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "player/powers/player_powers_enum.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class TimeShiftSplatter : public engine::Script {
public:
    engine::AnimationCurve AnimationCurveForIntensity = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    engine::AnimationCurve AnimationCurveForOuterHide = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    std::vector<engine::Ref<engine::ParticleSystem>> SplatterParticles;
    float Duration = 1.25f;

    bool IsRunning() const { return _running; }

protected:
    void Awake() override;

private:
    void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);
    void StartSplatter();
    void StopSplatter();
    engine::Routine SplatterLoop();
    void Write(float phase);

    engine::Ref<engine::Renderer> SplatterRenderer;
    int CashedEffectIntensityProp = 0;
    int CashedOuterHideProp = 0;
    float _elapsed = 0.0f;
    bool _running = false;
    engine::Subscription _powerChanged;
};

}  // namespace game
