// The cabinet gears, played by finger: rings spin by themselves, a tap stops one for its waiting time,
// and the puzzle is solved when every ring waits inside a correct range at once.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/reflection/reflection_registry.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch2/ch2_cabinet_gears_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH2_CabinetGears_MG_ActionAnimator;
using logic_test::Lines;

// Two looped rings about z, west at (-1,0,10) spinning at 60 degrees a second, east at (1,0,10) at -90.
// West is right at phase 0.25 (90 degrees), east at phase 0.5 (180 degrees), each within 0.05.
class CabinetGearsTest : public puzzles_test::TouchFixture {
protected:
    // Builds both rings and the minigame inside one build scope, which closes before the first
    // frame runs. MinigameEnter comes last, so each test starts with the minigame already entered.
    CabinetGearsTest() {
        {
            engine::BuildScope scope;
            auto done = AddVerifier<game::CustomSignalEventVerifier>();
            done->SetCustomSignal("gears_solved");
            Connect(done, Probe("gears_solved"));
            tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("ring tuning");
            tuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            // A curve flat at zero gives the rings no run-on, so a ring let go outside its ranges
            // stands still.
            tuning->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f), 1.0f, 1.0f));
            tuning->SetMinimalSnappingMovement(0.01f);

            minigame = ObjectWith<CH2_CabinetGears_MG_ActionAnimator>("gears");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("gears_solved");
            // Ring() hands out the tuning asset and registers the minigame as a receiver, so both
            // must be set before this call. The order here fixes the indices that West() and
            // East() use.
            minigame->SetRingDescriptors({Ring("west", {-1, 0, 10}, 60.0f, 0.25f), Ring("east", {1, 0, 10}, -90.0f, 0.5f)});
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    game::CH2_CabinetGears_MG_RingDesc Ring(const std::string& name, engine::Vector3 at, float speed, float correct) {
        engine::BuildScope scope;
        auto* pivot = engine::GameObject::Create(name)->transform();
        pivot->SetPosition(at);
        // The piece sits exactly on the pivot's axis, so turning never moves its position and
        // Press can aim at it at any angle.
        game::ActionObject* piece = MakePiece(name + "Ring", at, 0.8f, pivot);
        auto* animator = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name + "Animator");
        animator->SetAnimationPivot(pivot);
        animator->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        animator->SetLooped(true);
        // A full turn maps phase to angle as phase times 360, so 0.25 is 90 degrees and 0.5 is
        // 180.
        animator->SetEndAngle(360.0f);
        animator->SetAnimatedActionObject(piece);
        animator->SetAnimatorData_MovableAngular(tuning);
        animator->SetAnimatorData_MovableSimple(tuning);
        piece->RecieverAnimators().emplace_back(minigame);
        game::CH2_CabinetGears_MG_RingDesc ring;
        ring.RingActionObjectCollider = piece->GetComponent<engine::Collider>();
        ring.RingActionObject = piece;
        ring.RingAngularAnimator = animator;
        // The sign carries the direction: -90 means 90 degrees a second towards falling angles.
        ring.SpeedAndDirection = speed;
        // For west this spans phases 0.20 to 0.30, or 72 to 108 degrees; for east 0.45 to 0.55, or
        // 162 to 198.
        ring.RingCorrectPositions = {Range(correct, 0.05f, 0.05f)};
        return ring;
    }

    game::CH2_CabinetGears_MG_RingDesc& West() { return minigame->RingDescriptors()[0]; }
    game::CH2_CabinetGears_MG_RingDesc& East() { return minigame->RingDescriptors()[1]; }
    static float Angle(const game::CH2_CabinetGears_MG_RingDesc& r) { return r.RingAngularAnimator->CurrentAngle(); }
    static bool InRange(const game::CH2_CabinetGears_MG_RingDesc& r) {
        return game::PhaseInfo::IsInPhaseRange(r.RingCorrectPositions[0].get(), r.RingAngularAnimator->CurrentPhase());
    }
    // The limit of 400 frames, 20 seconds at 0.05 each, covers several turns of either ring and
    // keeps a condition that never comes true from hanging the run. West moves 3 degrees a frame
    // and east 4.5, so neither can step over its 36-degree range. A failed assertion leaves only
    // this helper, not the calling test.
    void FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) Frames(1);
        ASSERT_TRUE(done());
    }
    // Leaves the button down, so a test can look at the state between grab and release.
    void Press(const game::CH2_CabinetGears_MG_RingDesc& r) {
        pointer.MovePointer(Screen(r.RingActionObject->transform()->position()));
        pointer.PressButton(0);
        Frames(1);
    }
    // Takes two frames, 0.1 seconds, which count towards the ring's wait.
    void Tap(const game::CH2_CabinetGears_MG_RingDesc& r) {
        Press(r);
        pointer.ReleaseButton(0);
        Frames(1);
    }

    std::shared_ptr<game::AnimatorMovableAngularData> tuning;
    CH2_CabinetGears_MG_ActionAnimator* minigame = nullptr;
};

TEST_F(CabinetGearsTest, BothRingsStoppedInTheirRangesSolveItAndReleaseTheFingerAtOnce) {
    Frames(10);  // half a second: west at 30 degrees, east at 315
    EXPECT_NEAR(Angle(West()), 30.0f, 0.01f);
    EXPECT_NEAR(Angle(East()), 315.0f, 0.01f);

    FramesUntil([&] { return InRange(West()); });
    Tap(West());
    EXPECT_TRUE(West().InWaitingState);
    // West is caught as it enters its range, near 72 degrees, so it needs these frames to snap the
    // remaining distance to 90.
    Frames(10);
    EXPECT_NEAR(Angle(West()), 90.0f, 0.01f);  // settled on the range's phase
    EXPECT_EQ(Journal(), Lines{});

    // East comes down to 198 degrees about 36 frames after the start, while west, caught around
    // frame 25, is still waiting.
    FramesUntil([&] { return InRange(East()); });
    Press(East());  // the grab asks for the check; it runs in the next frame
    EXPECT_EQ(Journal(), Lines{});
    Frames(1);
    EXPECT_EQ(Journal(), (Lines{"start gears_solved", "finish gears_solved"}));
    EXPECT_FALSE(East().RingActionObject->InInputManagerInfluence());
    EXPECT_FALSE(game::InputActionManager::Instance()->InActionObjectManipulation());
    pointer.ReleaseButton(0);
    Frames(2);
    // Letting go after the solve must not send the signal a second time.
    EXPECT_EQ(Journal(), (Lines{"start gears_solved", "finish gears_solved"}));
}

TEST_F(CabinetGearsTest, AWaitThatRanOutSpinsTheRingOnAndNothingEnds) {
    FramesUntil([&] { return InRange(West()); });
    Tap(West());
    // The tap's two frames and these 47 make 49, or 2.45 seconds; two more make 2.55, so the wait
    // has to end between those times.
    Frames(47);  // 2.45 seconds since the grab
    EXPECT_TRUE(West().InWaitingState);
    EXPECT_NEAR(Angle(West()), 90.0f, 0.01f);
    Frames(2);
    EXPECT_FALSE(West().InWaitingState);
    // With no snap left, nothing draws the ring back to 90 degrees.
    EXPECT_TRUE(West().RingAngularAnimator->Snaps().empty());
    Frames(1);
    EXPECT_GT(Angle(West()), 90.5f);
    // Leaves room for two frames of spin, 6 degrees, since the wait may end a frame before the
    // check.
    EXPECT_LT(Angle(West()), 96.5f);

    // By now west has spun on out of its range, so east stopping correctly is not enough.
    FramesUntil([&] { return InRange(East()); });
    Tap(East());
    Frames(2);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(CabinetGearsTest, ARingTappedOutsideItsRangesStopsWhereItIsAndWaits) {
    Frames(5);
    // Five frames give 15 degrees and the press frame adds 3 more, well short of the range's start
    // at 72.
    Tap(West());  // at 18 degrees
    const float stopped = Angle(West());
    Frames(20);
    EXPECT_FLOAT_EQ(Angle(West()), stopped);
    EXPECT_FALSE(West().IsInCorrectPosition());
    FramesUntil([&] { return !West().InWaitingState; });
    Frames(1);
    EXPECT_GT(Angle(West()), stopped);
}

TEST_F(CabinetGearsTest, LeavingSwitchesTheRingsOffAndPausesTheWaitButNotTheSpin) {
    Tap(West());
    Frames(10);
    minigame->MinigameExit();
    EXPECT_FALSE(West().RingActionObjectCollider->enabled());
    EXPECT_FALSE(East().RingActionObjectCollider->enabled());
    const float elapsed = West().ElapsedTime;
    const float east = Angle(East());
    // Five seconds is about twice the wait, so a wait still running would have ended. East turns
    // 450 degrees meanwhile, ending a quarter turn away; 80 frames would be a full turn and hide
    // the movement.
    Frames(100);
    EXPECT_FLOAT_EQ(West().ElapsedTime, elapsed);
    EXPECT_TRUE(West().InWaitingState);
    EXPECT_NE(Angle(East()), east);

    minigame->MinigameEnter();  // the waiting ring waits on
    EXPECT_TRUE(West().RingActionObjectCollider->enabled());
    EXPECT_TRUE(West().InWaitingState);
    Frames(1);
    EXPECT_GT(West().ElapsedTime, elapsed);
}

TEST_F(CabinetGearsTest, GraphsSetTheRingsSpinningByName) {
    Tap(West());
    // Both speeds are zeroed by hand so that whatever the reflected call sets shows up, and a ring
    // it skips stays at 0.
    West().RingAngularAnimator->SetSpeedAndDirection(0.0f, 0.0f);
    East().RingAngularAnimator->SetSpeedAndDirection(0.0f, 0.0f);
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*minigame);
    ASSERT_NE(type, nullptr);
    // The method is looked up by its text name with no parameters, so renaming it breaks this test
    // at run time, not at compile time.
    const engine::ReflectedMethod* init = type->FindMethod("REFLNODE_InitAllRings", {});
    ASSERT_NE(init, nullptr);
    std::string error;
    ASSERT_TRUE(init->Invoke(*minigame, {}, error)) << error;
    EXPECT_FLOAT_EQ(West().RingAngularAnimator->AngularSpeedOfActionObject(), 0.0f);  // waiting: left alone
    EXPECT_FLOAT_EQ(East().RingAngularAnimator->AngularSpeedOfActionObject(), 90.0f);
    EXPECT_FLOAT_EQ(East().RingAngularAnimator->DirectionOfMovement(), -1.0f);
}

}  // namespace
