/*
 * Plays a looping effect by evaluating two curves at a phase that runs from 0 to 1 over Duration
 * and writing the results to the renderer's material once per frame. Power changes start and stop
 * the loop together with the particle systems. Awake caches the renderer and the shader property
 * ids that the loop writes through, and it leaves the renderer disabled until a loop enables it.
 */
#include "frontend/powers/time_shift_splatter.h"

#include "engine/particles/particle_system.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "player/powers/player_powers_manager.h"

namespace game {

namespace {
// The effect and every effect below it.
void ForEachParticleSystem(engine::ParticleSystem* root, bool play) {
    if (!root) return;
    for (engine::ParticleSystem* p : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (play) {
            p->Play();
        } else {
            p->Stop();
        }
    }
}
}  // namespace

void TimeShiftSplatter::Awake() {
    SplatterRenderer = GetComponent<engine::Renderer>();
    CashedEffectIntensityProp = engine::Shader::PropertyToID("_EffectIntensity");
    CashedOuterHideProp = engine::Shader::PropertyToID("_OuterHide");
    if (engine::Renderer* r = SplatterRenderer.get()) r->SetEnabled(false);
    _powerChanged = PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe(
        [this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); });
}

void TimeShiftSplatter::Instance_PlayerPowerChanged(PlayerPowersEnum newPower) {
    switch (newPower) {
        case PlayerPowersEnum::NoneActivated:
        case PlayerPowersEnum::EchoWaves:
            StopSplatter();
            break;
        case PlayerPowersEnum::TimeShiftAnomalyPhase:
            StartSplatter();
            break;
        // Other powers change nothing, so a splatter begun in the anomaly phase keeps looping
        // through the later time-shift phases.
        default:
            break;
    }
}

void TimeShiftSplatter::StartSplatter() {
    // A loop already running is replaced, so two loops never write the same values.
    StopAllRoutines();
    // The loop has no end of its own, so this flag stays true until StopSplatter clears it.
    _running = true;
    StartRoutine(SplatterLoop());
    for (const auto& p : SplatterParticles) ForEachParticleSystem(p.get(), true);
}

void TimeShiftSplatter::StopSplatter() {
    StopAllRoutines();
    _running = false;
    if (engine::Renderer* r = SplatterRenderer.get()) r->SetEnabled(false);
    for (const auto& p : SplatterParticles) ForEachParticleSystem(p.get(), false);
}

engine::Routine TimeShiftSplatter::SplatterLoop() {
    if (engine::Renderer* r = SplatterRenderer.get()) r->SetEnabled(true);
    _elapsed = 0.0f;
    Write(0.0f);
    for (;;) {
        _elapsed += engine::Time::deltaTime();
        // Subtracting instead of resetting to zero carries the overshoot into the next round: with
        // Duration 1.25, a time of 1.27 becomes 0.02, which is phase 0.016. A Duration of 0 gives
        // phase 0 below instead of a division by zero.
        if (_elapsed >= Duration) _elapsed -= Duration;
        Write(Duration > 0.0f ? _elapsed / Duration : 0.0f);
        co_await engine::WaitForNextFrame{};
    }
}

void TimeShiftSplatter::Write(float phase) {
    engine::Renderer* r = SplatterRenderer.get();
    if (!r) return;
    if (const std::shared_ptr<engine::Material> m = r->material()) {
        m->SetFloat(CashedEffectIntensityProp, AnimationCurveForIntensity.Evaluate(phase));
        m->SetFloat(CashedOuterHideProp, AnimationCurveForOuterHide.Evaluate(phase));
    }
}

}  // namespace game
