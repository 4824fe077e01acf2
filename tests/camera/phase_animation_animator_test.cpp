/*
 * Tests the animator that turns elapsed time into a phase by reading a curve. Data() builds the
 * settings, a start or reset call sets the animator running, and UpdateThis() moves it on by the
 * seconds given. The phase is the curve's value at elapsed time divided by animation time, which
 * is why the curves used here often do not start at 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/data_asset.h"
#include "player/camera/phase_animation_animator.h"

namespace {

using game::PhaseAnimationAnimator;
using game::PhaseAnimationData;

std::shared_ptr<PhaseAnimationData> Data(float time, bool loop, engine::AnimationCurve curve) {
    auto data = engine::MakeAsset<PhaseAnimationData>("phase");
    data->SetAnimationTime(time);
    data->SetLoop(loop);
    data->SetPhaseModificatorCurve(curve);
    return data;
}

// Half of 2 seconds reads the line from 0.2 to 0.8 in its middle, 0.5. The next 5 seconds
// overshoot, so elapsed time is held at 2 and the phase at 0.8; the phase does not fall back when
// the animation ends.
TEST(PhaseAnimationAnimator, RunsOnceThenHoldsTheCurveAtItsEnd) {
    PhaseAnimationAnimator animator;
    animator.SetAnimationData(Data(2.0f, false, engine::AnimationCurve::Linear(0, 0.2f, 1, 0.8f)));
    animator.StartAnimation();
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 0.2f);
    animator.UpdateThis(1.0f);
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 0.5f);
    animator.UpdateThis(5.0f);
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 0.8f);
    EXPECT_FLOAT_EQ(animator.ElapsedTime(), 2.0f);
    EXPECT_FALSE(animator.CurrentlyAnimating());
    animator.UpdateThis(1.0f);
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 0.8f);
}

// The overshoot is carried into the next round: 0.75 + 0.5 is 1.25, less one length of 1 leaves
// 0.25. Time passed during the pause is not made up afterwards, so 0.5 more gives 0.75.
TEST(PhaseAnimationAnimator, LoopingTakesOneLengthOffAndPauseFreezes) {
    PhaseAnimationAnimator animator;
    animator.SetAnimationData(Data(1.0f, true, engine::AnimationCurve::LinearZeroToOne()));
    animator.StartAnimation();
    animator.UpdateThis(0.75f);
    animator.UpdateThis(0.5f);
    EXPECT_NEAR(animator.ElapsedTime(), 0.25f, 1e-6f);
    EXPECT_NEAR(animator.AnimationPhase(), 0.25f, 1e-6f);
    EXPECT_TRUE(animator.CurrentlyAnimating());
    animator.PauseAnimation();
    animator.UpdateThis(0.5f);
    EXPECT_NEAR(animator.AnimationPhase(), 0.25f, 1e-6f);
    animator.UnPauseAnimation();
    animator.UpdateThis(0.5f);
    EXPECT_NEAR(animator.AnimationPhase(), 0.75f, 1e-6f);
}

// Stopping also clears the pause, and the phase returns to the curve's first value, 0.3, not to 0.
TEST(PhaseAnimationAnimator, StopAndResetGoBackToTheCurveStart) {
    PhaseAnimationAnimator animator;
    animator.SetAnimationData(Data(1.0f, false, engine::AnimationCurve::Linear(0, 0.3f, 1, 1)));
    animator.StartAnimation();
    animator.UpdateThis(0.5f);
    animator.PauseAnimation();
    animator.StopAnimation();
    EXPECT_FALSE(animator.CurrentlyAnimating());
    EXPECT_FALSE(animator.CurrentlyPaused());
    EXPECT_FLOAT_EQ(animator.ElapsedTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 0.3f);
    animator.UpdateThis(0.5f);
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 0.3f);
    // Reset differs from stop in that it leaves the animator running. Half-way along the curve the
    // phase is 0.3 + 0.5 * 0.7 = 0.65.
    animator.ResetAnimation();
    EXPECT_TRUE(animator.CurrentlyAnimating());
    animator.UpdateThis(0.5f);
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 0.65f);
}

// Starting without data is allowed and has no effect on time. A phase set by hand is limited to at
// most 1.
TEST(PhaseAnimationAnimator, WithoutDataNothingMovesAndPhaseIsClamped) {
    PhaseAnimationAnimator animator;
    animator.StartAnimation();
    animator.UpdateThis(1.0f);
    EXPECT_FLOAT_EQ(animator.ElapsedTime(), 0.0f);
    animator.SetAnimationPhase(3.0f);
    EXPECT_FLOAT_EQ(animator.AnimationPhase(), 1.0f);
    PhaseAnimationData data;
    // A length of 0 is raised to 0.001, so elapsed time divided by the length stays finite.
    data.SetAnimationTime(0.0f);
    EXPECT_FLOAT_EQ(data.AnimationTime(), 0.001f);
}

}  // namespace
