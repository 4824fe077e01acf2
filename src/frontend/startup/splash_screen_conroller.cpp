/*
 * Runs the splash sequence as routines that work side by side and share the flags FadedIn and
 * FadedOut. Start launches the fade-in, the logo scaling and WaitingLogic. WaitingLogic polls the
 * flags, requests the next scene, and lets it take over only after the cover is opaque again. The
 * order matters: fade in, load, minimum wait, fade out, activate.
 */
#include "frontend/startup/splash_screen_conroller.h"

#include "engine/time.h"
#include "foundation/logging.h"

namespace game {

// The names registered here must match those passed to StartRoutine, and the cover is opaque
// before the first fade frame.
void SplashScreenConroller::Awake() {
    SetCover(FadingCoverColorOpaque);
    RegisterRoutine("FadeInRoutine", [this](const std::any&) { return FadeInRoutine(); });
    RegisterRoutine("FadeOutRoutine", [this](const std::any&) { return FadeOutRoutine(); });
    RegisterRoutine("LogoScaling", [this](const std::any&) { return LogoScaling(); });
    RegisterRoutine("WaitingLogic", [this](const std::any&) { return WaitingLogic(); });
}

void SplashScreenConroller::Start() {
    StartRoutine("FadeInRoutine");
    StartRoutine("LogoScaling");
    StartRoutine("WaitingLogic");
}

void SplashScreenConroller::SetCover(const engine::Color& c) {
    if (FadeCover) FadeCover->SetColor(c);
}

// The references curve and done are used across frames, so they must outlive the routine; the
// callers pass members. With time 1.5 and elapsed 0.75 the curve is read at 0.5. A time of 0 skips
// the loop, so nothing is divided by zero.
engine::Routine SplashScreenConroller::Fade(engine::Color from, engine::Color to, float time,
                                            const engine::AnimationCurve& curve, bool& done) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        SetCover(engine::Color::Lerp(from, to, curve.Evaluate(elapsed / time)));
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The last step rarely lands exactly on the end, so the final colour is set outright.
    SetCover(to);
    done = true;
}

engine::Routine SplashScreenConroller::FadeInRoutine() {
    co_await Fade(FadingCoverColorOpaque, FadingCoverColorTransparent, FadeInTime, FadeInCurve, FadedIn);
}

engine::Routine SplashScreenConroller::FadeOutRoutine() {
    co_await Fade(FadingCoverColorTransparent, FadingCoverColorOpaque, FadeOutTime, FadeOutCurve, FadedOut);
}

engine::Routine SplashScreenConroller::LogoScaling() {
    float elapsed = 0.0f;
    auto apply = [this](float s) {
        if (Logo) Logo->SetLocalScale(engine::Vector3(s, s, s));
    };
    while (elapsed < LogoScalingTime) {
        apply(LogoScaleStart + (LogoScaleEnd - LogoScaleStart) * LogoScalingCurve.Evaluate(elapsed / LogoScalingTime));
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
    apply(LogoScaleEnd);
}

engine::Routine SplashScreenConroller::WaitingLogic() {
    while (!FadedIn) co_await engine::WaitForNextFrame();
    Async = engine::SceneManager::LoadSceneAsync(NextEngineSceneName);
    if (!Async) {
        // A next scene that cannot load: stay on the logo rather than fade into nothing.
        Logging::LogBugReportException("SplashScreenConroller: scene \"" + NextEngineSceneName + "\" cannot be loaded");
        // FadeOutRoutine is never started on this path, and the cover stays transparent.
        co_return;
    }
    // Activation is held back, which is why the loop below waits for 0.9 and not for 1.
    Async->SetAllowSceneActivation(false);
    co_await engine::WaitForSeconds(MinimalLogoTime);
    while (Async->progress() < 0.9f) co_await engine::WaitForNextFrame();
    StartRoutine("FadeOutRoutine");
    while (!FadedOut) co_await engine::WaitForNextFrame();
    Async->SetAllowSceneActivation(true);
}

}  // namespace game
