/*
 * Holds the settings of the splash sequence together with the state its routines share. The fades
 * write the two flags, and the waiting routine reads them and owns the load operation.
 */
#pragma once
// The splash scene: the logo fades in and out while the next scene loads behind it.

#include <memory>
#include <string>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/objects.h"
#include "engine/ui/graphic.h"

namespace game {

class SplashScreenConroller : public engine::Script {
public:
    std::string NextEngineSceneName = "MainMenu";
    engine::Ref<engine::Image> FadeCover;
    engine::Color FadingCoverColorOpaque = engine::Color(0, 0, 0, 1);
    engine::Color FadingCoverColorTransparent = engine::Color(0, 0, 0, 0);
    float FadeInTime = 1.5f;
    engine::AnimationCurve FadeInCurve = engine::AnimationCurve::LinearZeroToOne();
    float FadeOutTime = 1.5f;
    engine::AnimationCurve FadeOutCurve = engine::AnimationCurve::LinearZeroToOne();
    engine::Ref<engine::Transform> Logo;
    float LogoScaleStart = 1.0f;
    float LogoScaleEnd = 1.15f;
    // Longer than the shortest run of 1.5 + 2 + 1.5 = 5 seconds, so the logo can still be growing
    // when the scene changes.
    float LogoScalingTime = 10.0f;
    engine::AnimationCurve LogoScalingCurve = engine::AnimationCurve::LinearZeroToOne();
    // Counted from the load request after the fade-in; a slower load extends the wait.
    float MinimalLogoTime = 2.0f;
    bool FadedIn = false;
    bool FadedOut = false;
    // Null until the fade-in has ended, and still null when the load is refused.
    std::shared_ptr<engine::AsyncOperation> Async;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
    engine::Routine LogoScaling();
    engine::Routine WaitingLogic();
    engine::Routine Fade(engine::Color from, engine::Color to, float time, const engine::AnimationCurve& curve, bool& done);
    void SetCover(const engine::Color& c);
};

}  // namespace game
