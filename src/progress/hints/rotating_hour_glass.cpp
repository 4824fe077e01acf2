/*
 * Turns the hint manager's elapsed and total time into one progress value from 0 to 1 and poses
 * the sand parts and the arrow from it. A part whose reference is empty is skipped.
 */
#include "progress/hints/rotating_hour_glass.h"

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/transform.h"
#include "progress/hints/hint_manager.h"

namespace game {

RotatingHourGlass::RotatingHourGlass() : animationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

void RotatingHourGlass::UpdateHourGlass() {
    const HintManager* hints = HintManager::Instance();
    const float duration = hints->hourGlassDurationTime;
    // A duration of zero or less counts as finished, t = 1, and is never divided by. With 30 of
    // 120 elapsed t is 0.25: top sand 0.75, bottom 0.4, arrow at -90 degrees.
    const float t = engine::Mathf::Clamp01(duration > 0.0f ? hints->hourGlassElapsedTime / duration : 1.0f);
    namespace Mathf = engine::Mathf;
    if (engine::Transform* top = sandTop.get()) top->SetLocalScale({1.0f, Mathf::Lerp(sandTopStart, sandTopEnd, t), 1.0f});
    if (engine::Transform* bottom = sandBottom.get())
        bottom->SetLocalScale({1.0f, Mathf::Lerp(sandBottomStart, sandBottomEnd, t), 1.0f});
    if (engine::Transform* middle = sandMiddle.get())
        middle->SetLocalScale({Mathf::Lerp(sandMiddleStartX, sandMiddleEndX, animationCurve.Evaluate(t)),
                               Mathf::Lerp(sandMiddleStart, sandMiddleEnd, t), 1.0f});
    if (engine::Transform* arrow = helpArrow.get())
        arrow->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, Mathf::Lerp(helpArrowRotationStart, helpArrowRotationEnd, t)));
}

}  // namespace game
