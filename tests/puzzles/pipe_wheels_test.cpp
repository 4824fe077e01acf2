// The pipe with wheels, played by finger: the selector picks the group, a wheel turned through its
// phase range turns the group's segments through a full turn.

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/ch6/ch6_pipe3_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH6_Pipe3MGActionAnimator;
using Selector = CH6_Pipe3MGActionAnimator::SelectorStatusEnum;
using logic_test::Lines;

// Distance of a knob from its wheel's axis. Turn() draws its arc with the same radius, so the
// finger stays on the knob's circle.
constexpr float kKnob = 0.8f;

// Two wheels at x = +-1.5 (right and left), each turned by a knob at its top, looped over a full turn
// and snapping to the quarters. Segment 0 belongs to the right position, 1 to the middle, 2 to the
// left; a selector at phase 0, 0.5 or 1 stands right, middle or left.
class PipeWheelsTest : public puzzles_test::TouchFixture {
protected:
    // Each test starts with the minigame entered, the selector at phase 0 (right), both wheels at
    // 0 and an empty journal.
    PipeWheelsTest() {
        {
            engine::BuildScope scope;
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal("wheels_solved");
            Connect(v, Probe("wheels_solved"));
            data = engine::MakeAsset<game::AnimatorMovableAngularData>("wheel tuning");
            data->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            data->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            data->SetMinimalMovement(0.01f);
            data->SetMinimalSnappingMovement(0.01f);
            // The tuning and these ranges must be filled in before the Wheel() calls below, which
            // pass them to the animators. Each quarter takes in 45 degrees on either side: 0.25
            // covers 45 to 135.
            quarters = {Range(0.0f, 0.125f), Range(0.25f, 0.125f, 0.125f), Range(0.5f, 0.125f, 0.125f),
                        Range(0.75f, 0.125f, 0.125f), Range(1.0f, 0.0f, 0.125f)};

            rightKnob = Wheel("right", {1.5f, 0, 10}, right);
            leftKnob = Wheel("left", {-1.5f, 0, 10}, left);
            auto* selectorPivot = engine::GameObject::Create("selector")->transform();
            selectorPivot->SetPosition({0, 2, 10});
            selectorKnob = MakePiece("selectorKnob", {0, 2.5f, 10}, 0.2f, selectorPivot);
            selector = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("selectorAnimator");
            selector->SetAnimationPivot(selectorPivot);
            selector->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
            selector->SetAnimatedActionObject(selectorKnob);
            // Phase 0.5, the middle position, is therefore 45 degrees. The selector gets no tuning
            // data and no snaps, since the tests set it by Select() instead of dragging it.
            selector->SetEndAngle(90.0f);

            std::vector<CH6_Pipe3MGActionAnimator::PipeSegment> list;
            for (int i = 0; i < 3; ++i) {
                CH6_Pipe3MGActionAnimator::PipeSegment s;
                // The IDs differ from the indices on purpose of the lookup: the controlling lists
                // below hold 10, 11 and 12, while the tests reach segments by 0, 1 and 2.
                s.ID = 10 + i;
                s.SegmentGameObject = segments[i] = engine::GameObject::Create("segment" + std::to_string(i));
                // Zero is also where the segments start, so the pipe counts as solved until a test
                // turns one or changes this angle.
                s.CorrectZAngle = 0.0f;
                list.push_back(s);
            }
            minigame = ObjectWith<CH6_Pipe3MGActionAnimator>("wheels");
            minigame->SetCompID(MakeID("wheels_1"));
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("wheels_solved");
            minigame->SetPipeSelector(selectorKnob);
            minigame->SetPipeSelectorAnimator(selector);
            // The three ranges leave gaps: right is 0 to 0.1, middle 0.4 to 0.6 and left 0.9 to 1.
            // Select() is given the exact centres.
            minigame->SetSelectorRight(Range(0.0f, 0.1f));
            minigame->SetSelectorMid(Range(0.5f, 0.1f, 0.1f));
            minigame->SetSelectorLeft(Range(1.0f, 0.0f, 0.1f));
            minigame->SetRightWhellActionObject(rightKnob);
            minigame->SetRightWhellAnimator(right);
            minigame->SetLeftWhellActionObject(leftKnob);
            minigame->SetLeftWhellAnimator(left);
            minigame->SetPipeSegments(list);
            minigame->SetSelectorRightControllingIDs({10});
            minigame->SetSelectorMidControllingIDs({11});
            minigame->SetSelectorLeftControllingIDs({12});
            // The minigame's own list, from which a wheel gets its ranges back after it has
            // mirrored the other one.
            minigame->SetAllWheelSnappings(quarters);
            // Both knobs report to the one minigame, which decides whether a grab turns a wheel at
            // all.
            rightKnob->RecieverAnimators().emplace_back(minigame);
            leftKnob->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);  // both wheels end their snaps at rest: already solved, as nothing is turned yet
        minigame->MinigameEnter();
        // Drops any solved signal written during that first frame, so a journal checked later
        // holds only what the test caused.
        ClearJournal();
    }

    // Returns the knob and hands the animator back through the reference. The knob is a child of
    // the pivot, so it goes round with the wheel, and Turn() relies on that parent to find the
    // centre.
    game::ActionObject* Wheel(const std::string& name, engine::Vector3 at, game::ActionAnimatorTriggerMovableAngular*& wheel) {
        engine::BuildScope scope;
        auto* pivot = engine::GameObject::Create(name)->transform();
        pivot->SetPosition(at);
        game::ActionObject* knob = MakePiece(name + "Knob", at + engine::Vector3(0, kKnob, 0), 0.2f, pivot);
        wheel = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name + "Wheel");
        wheel->SetAnimationPivot(pivot);
        wheel->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        wheel->SetAnimatedActionObject(knob);
        wheel->SetAnimatorData_MovableAngular(data);
        wheel->SetAnimatorData_MovableSimple(data);
        wheel->SetLooped(true);
        wheel->SetEndAngle(360.0f);
        wheel->SetSnaps(quarters);
        return knob;
    }

    // Puts the selector in place without a finger: 0 is right, 0.5 middle, 1 left.
    void Select(float phase) { selector->SetCurrentAngleByPhase(phase); }
    // The knob turned round its wheel by half a turn or a quarter, onwards from where it stands.
    void Turn(game::ActionObject* knob, bool half = true, int settle = 20) {
        const engine::Transform* pivot = knob->transform()->parent();
        const float a = pivot->localEulerAngles().z;
        // Angle 0 is the top and angles grow towards the left: at 90 degrees the point is 0.8 left
        // of the axis.
        const auto at = [pivot](float degrees) {
            const float r = degrees * engine::Mathf::Deg2Rad;
            return pivot->position() + engine::Vector3(-std::sin(r), std::cos(r), 0) * kKnob;
        };
        // The point halfway keeps the drag on the circle; a straight line to the far side would
        // run through the axis, where a finger has no angle.
        if (half) DragPath({at(a), at(a + 90.0f), at(a + 180.0f)}, 15, settle);
        else DragPath({at(a), at(a + 45.0f), at(a + 85.0f)}, 15, settle);
    }
    // Read within one turn, so a quarter backwards shows as 270.
    float Z(int i) const { return segments[i]->transform()->localEulerAngles().z; }
    bool StageChangesAllowed() { return game::StageManager::Instance()->CanTransitionStage(); }

    std::shared_ptr<game::AnimatorMovableAngularData> data;
    game::ActionAnimatorTriggerMovableSimpleBase::PhaseList quarters;
    game::ActionAnimatorTriggerMovableAngular* right = nullptr;
    game::ActionAnimatorTriggerMovableAngular* left = nullptr;
    game::ActionAnimatorTriggerMovableAngular* selector = nullptr;
    game::ActionObject* rightKnob = nullptr;
    game::ActionObject* leftKnob = nullptr;
    game::ActionObject* selectorKnob = nullptr;
    engine::GameObject* segments[3] = {};
    CH6_Pipe3MGActionAnimator* minigame = nullptr;
};

// The selector already stands right, so the right wheel controls segment 0 alone. The correct
// angle is moved to 180 first; otherwise the pipe would count as solved before the turn.
TEST_F(PipeWheelsTest, HalfATurnOfAWheelTurnsItsGroupByHalfATurnAndTwoSolveIt) {
    minigame->PipeSegments()[0].CorrectZAngle = 180.0f;
    minigame->PipeSegments()[2].RightWheelInvert = true;  // not in the right group: untouched
    Turn(rightKnob);
    Frames(20);
    EXPECT_NEAR(right->CurrentAngle(), 180.0f, 0.01f);
    EXPECT_NEAR(Z(0), 180.0f, 0.05f);
    EXPECT_FLOAT_EQ(Z(1), 0.0f);
    EXPECT_FLOAT_EQ(Z(2), 0.0f);
    EXPECT_TRUE(minigame->CurrentSegments().empty());
    EXPECT_TRUE(StageChangesAllowed());
    EXPECT_EQ(Journal(), (Lines{"start wheels_solved", "finish wheels_solved"}));

    // No latch: the next turn's snap end asks again, and half a turn more puts it out of place.
    ClearJournal();
    // The wheel goes on from 180 to a full turn, which brings the segment back to 0 while 180 is
    // wanted.
    Turn(rightKnob);
    Frames(20);
    EXPECT_NEAR(Z(0), 0.0f, 0.05f);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(PipeWheelsTest, AQuarterTurnsEachSegmentOfTheGroupForwardsOrBackwardsAsItsInvertFlagSays) {
    struct Case {
        float selector;
        bool rightWheel, invert;
        int segment;
        float expected;
    };
    // Right and left positions are tried with their own wheel and the middle with both. An
    // inverted quarter ends at 270, a plain one at 90.
    const Case cases[] = {{0.0f, true, false, 0, 90.0f}, {0.0f, true, true, 0, 270.0f}, {1.0f, false, false, 2, 90.0f},
                          {1.0f, false, true, 2, 270.0f}, {0.5f, true, true, 1, 270.0f}, {0.5f, false, false, 1, 90.0f}};
    for (const Case& c : cases) {
        // Only the segments go back to 0. The wheels keep their angles from case to case, which is
        // why Turn() starts from where the knob stands.
        for (int i = 0; i < 3; ++i) segments[i]->transform()->SetLocalRotation(engine::Quaternion::Identity());
        auto& s = minigame->PipeSegments()[c.segment];
        s.RightWheelInvert = c.rightWheel && c.invert;
        s.LeftWheelInvert = !c.rightWheel && c.invert;
        Select(c.selector);
        Turn(c.rightWheel ? rightKnob : leftKnob, false);
        Frames(20);
        // Compared round the circle, so a tiny error across 0 would not look like a whole turn.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(Z(c.segment), c.expected), 0.0f, 0.05f) << c.selector << c.rightWheel << c.invert;
        // The flags are cleared because the middle segment is used by two cases, and a flag left
        // over would reverse the later one.
        s.RightWheelInvert = s.LeftWheelInvert = false;
    }
}

TEST_F(PipeWheelsTest, InTheMiddleTheOtherWheelMirrorsTheOneInUse) {
    Select(0.5f);
    const float leftBefore = left->CurrentAngle();
    Turn(rightKnob, false);
    Frames(20);
    EXPECT_NEAR(right->CurrentAngle(), 90.0f, 0.01f);
    // The signed difference the short way round: the left wheel goes from 0 to 270, which counts
    // as -90.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(leftBefore, left->CurrentAngle()), -90.0f, 0.05f);
    EXPECT_NEAR(Z(1), 90.0f, 0.05f);
    EXPECT_EQ(left->Snaps().size(), quarters.size());  // given back at the end of the turn
    // The wheel has a list of its own, so changing its ranges during a mirrored turn leaves the
    // minigame's list whole.
    EXPECT_NE(&left->Snaps(), &minigame->AllWheelSnappings());
}

TEST_F(PipeWheelsTest, AWheelOutsideItsPositionsTurnsNothingButHoldsTheStageUntilItsSnapEnds) {
    Select(0.0f);  // right side: the left wheel moves no segment
    pointer.MovePointer(Screen(leftKnob->transform()->position()));
    pointer.PressButton(0);
    Frames(1);
    EXPECT_FALSE(StageChangesAllowed());
    // The grab still collects the group of the selector's position, segment 0, although this wheel
    // cannot move it. A collected group goes with the hold on the stage.
    EXPECT_EQ(minigame->CurrentSegments().size(), 1u);
    // About 83 degrees round from the top, so the release falls into the 90 degree range and a
    // snap has to run before the stage is free.
    pointer.MovePointer(Screen({-1.5f - kKnob, 0.1f, 10}));
    Frames(20);
    EXPECT_GT(left->CurrentAngle(), 45.0f);
    EXPECT_FLOAT_EQ(Z(0), 0.0f);
    pointer.ReleaseButton(0);
    Frames(1);
    EXPECT_FALSE(StageChangesAllowed());
    Frames(30);
    EXPECT_TRUE(StageChangesAllowed());
    EXPECT_FLOAT_EQ(Z(0), 0.0f);
}

// The opposite of the test before: with an empty group there is nothing to collect, so the grab is
// dropped before the wheel gets the input and no snap is needed to undo a hold.
TEST_F(PipeWheelsTest, AGrabThatCollectsNoSegmentLocksNothingAndTurnsNoWheel) {
    minigame->SetSelectorRightControllingIDs({});
    Turn(rightKnob, false);
    EXPECT_TRUE(StageChangesAllowed());
    EXPECT_FLOAT_EQ(right->CurrentAngle(), 0.0f);
    EXPECT_FALSE(right->InInputManagerInfluence());
    EXPECT_TRUE(minigame->CurrentSegments().empty());
}

TEST_F(PipeWheelsTest, AGrabDuringTheSnapOfATurnReachesNeitherWheel) {
    // The trigger spans the whole phase, so a release that reaches the wheel is counted wherever
    // the wheel stands.
    right->SetOrdinaryTriggers({Range(0.0f, 1.0f)});
    int releases = 0;
    engine::Subscription counted = right->OrdinaryTriggerEvent.Subscribe([&releases](game::ActionAnimatorTriggerBase*) { ++releases; });
    const engine::Vector3 pivot = rightKnob->transform()->parent()->position();
    pointer.MovePointer(Screen(rightKnob->transform()->position()));
    pointer.PressButton(0);
    Frames(1);
    // About 69 degrees round, which leaves some 20 for the snap. That keeps it running one frame
    // after the release, as the assertion below requires.
    pointer.MovePointer(Screen(pivot + engine::Vector3(-kKnob, 0.3f, 0)));
    Frames(15);
    pointer.ReleaseButton(0);
    Frames(1);
    ASSERT_FALSE(minigame->CurrentSegments().empty());  // still snapping: the turn goes on
    EXPECT_EQ(releases, 1);

    // Grabbed again before the snap ends: ignored, its drag and its release included.
    pointer.MovePointer(Screen(rightKnob->transform()->position()));
    pointer.PressButton(0);
    Frames(1);
    // The bottom of the wheel. Had the grab been taken, the wheel would have been drawn on towards
    // 180 instead of settling at 90.
    pointer.MovePointer(Screen(pivot + engine::Vector3(0, -kKnob, 0)));
    Frames(3);
    EXPECT_FALSE(right->InInputManagerInfluence());
    pointer.ReleaseButton(0);
    Frames(30);
    EXPECT_EQ(releases, 1);
    EXPECT_NEAR(right->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_NEAR(Z(0), 90.0f, 0.05f);
    EXPECT_TRUE(StageChangesAllowed());
}

TEST_F(PipeWheelsTest, DestroyedItNoLongerListensToItsWheels) {
    engine::DestroyImmediate(minigame->gameObject());
    // With every segment at its correct angle, a snap end that still reached the minigame would
    // write the solved signal, so the empty journal shows it did not.
    right->FireAnimatorSnapEndEvent(false);
    right->AddAngleToCurrentDeltaEvent(10.0f);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
