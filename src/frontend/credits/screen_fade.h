#pragma once
// The fade of the closing screens: a full-screen image blended from opaque black (phase 0) to fully
// transparent (phase 1) at a curve's value of the phase.

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"

namespace game {

struct ScreenFade {
    engine::Ref<engine::Image> FadePanel;
    float FadeInDuration = 1.0f;
    engine::AnimationCurve FadeInCurve = engine::AnimationCurve::LinearZeroToOne();
    float FadeOutDuration = 1.0f;
    engine::AnimationCurve FadeOutCurve = engine::AnimationCurve::LinearZeroToOne();
    float fadePhase = 0.0f;

    void Show(const engine::AnimationCurve& curve) const {
        if (engine::Image* panel = FadePanel.get())
            panel->SetColor(engine::Color::Lerp(engine::Color(0, 0, 0, 1), engine::Color(0, 0, 0, 0), curve.Evaluate(fadePhase)));
    }

    // Phase 0 to 1 over FadeInDuration of game time.
    engine::Routine FadeIn() {
        float elapsed = 0.0f;
        while (elapsed < FadeInDuration) {
            elapsed += engine::Time::deltaTime();
            fadePhase = elapsed / FadeInDuration;
            Show(FadeInCurve);
            co_await engine::WaitForNextFrame();
        }
    }

    // From the phase reached down to 0 over FadeOutDuration of game time.
    engine::Routine FadeOut() {
        const float start = fadePhase;
        float elapsed = 0.0f;
        while (elapsed < FadeOutDuration) {
            elapsed += engine::Time::deltaTime();
            fadePhase = start + (0.0f - start) * engine::Mathf::Clamp01(elapsed / FadeOutDuration);
            Show(FadeOutCurve);
            co_await engine::WaitForNextFrame();
        }
    }
};

}  // namespace game
