/*
 * Runs the credits as named routines that share the fade and the cancelingCredits flag: one
 * scrolls the panel, one fades in, one fades out and destroys the canvas and this object. The end
 * of the scroll and a press both go through CancelCredits, so whichever comes first starts the
 * fade-out.
 */
#include "frontend/credits/credits_scene_control.h"

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "player/input/input_manager_advanced.h"

namespace game {

CreditsSceneControl::CreditsSceneControl() {
    RegisterRoutine("CreditsRoutine", [this](const std::any&) { return creditsRoutine(); });
    RegisterRoutine("FadeInRoutine", [this](const std::any&) { return fade.FadeIn(); });
    RegisterRoutine("FadeOutRoutine", [this](const std::any&) { return fadeOutRoutine(); });
}

void CreditsSceneControl::Awake() {
    pressed_ = InputManagerAdvanced::Instance()->ClickedDown.Subscribe([this](const InputInfoAdvanced&) { CancelCredits(); });
}

void CreditsSceneControl::Start() {
    cancelingCredits = false;
    StartRoutine("CreditsRoutine");
}

engine::Routine CreditsSceneControl::creditsRoutine() {
    StartRoutine("FadeInRoutine");
    float elapsed = 0.0f;
    while (elapsed < CreditsDuration) {
        elapsed += engine::Time::deltaTime();
        const float t = CreditsDuration > 0.0f ? elapsed / CreditsDuration : 1.0f;
        // With StartPosY -500, EndPosY 1500 and a linear curve, t = 0.25 puts the panel at 0.
        if (engine::RectTransform* panel = AnimatedCreditsPanel.get())
            panel->SetAnchoredPosition(engine::Vector2(0.0f, StartPosY + (EndPosY - StartPosY) * PositionModificator.Evaluate(t)));
        // Starts the fade-out early so that it ends with the scroll: 10 s of credits with a 1 s
        // fade start it at 9 s. The test stays true on later frames, where CancelCredits returns
        // at once.
        if (elapsed >= CreditsDuration - fade.FadeOutDuration) CancelCredits();
        co_await engine::WaitForNextFrame();
    }
}

void CreditsSceneControl::CancelCredits() {
    if (cancelingCredits) return;
    cancelingCredits = true;
    StartRoutine("FadeOutRoutine");
}

engine::Routine CreditsSceneControl::fadeOutRoutine() {
    // Both fades write fadePhase, so the fade-in has to stop before the fade-out reads its
    // starting phase.
    StopRoutine("FadeInRoutine");
    co_await fade.FadeOut();
    if (engine::GameObject* canvas = CreditsCanvas.get()) engine::Destroy(canvas);
    engine::Destroy(gameObject());
}

}  // namespace game
