// The obscura's interior light: two knobs move the riders at the speeds of the selector's position.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch2/ch2_obscura_interior_light_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH2_ObscuraInteriorLight_MG_ActionAnimator;
using logic_test::Lines;

// The selector slides from x = -1 to 1 below the knobs, which turn about z at (-2,0,10) and (2,0,10).
// Rider A has speed 1 for both knobs on the selector's first half and 2 (right) or 0 (left) on the
// second; rider B has -1 for the right knob on the first half only. A is solved above 0.6, B below 0.4.
class ObscuraLightTest : public puzzles_test::TouchFixture {
protected:
    ObscuraLightTest() {
        {
            engine::BuildScope scope;
            auto done = AddVerifier<game::CustomSignalEventVerifier>();
            done->SetCustomSignal("light_solved");
            Connect(done, Probe("light_solved"));
            tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("knob tuning");
            tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            tuning->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 1.0f, 100000.0f));
            tuning->SetMinimalMovement(0.5f);

            auto* start = engine::GameObject::Create("selectorStart")->transform();
            auto* end = engine::GameObject::Create("selectorEnd")->transform();
            start->SetPosition({-1, -1, 10});
            end->SetPosition({1, -1, 10});
            selectorPiece = MakePiece("selector", {-1, -1, 10});
            selector = ObjectWith<game::ActionAnimatorTriggerMovableLinear>("selectorAnimator");
            selector->SetStartObject(start);
            selector->SetEndObject(end);
            selector->SetAnimatedActionObject(selectorPiece);
            selectorTuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("selector tuning");
            selectorTuning->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            selectorTuning->SetMinimalMovement(0.001f);
            selector->SetAnimatorData_MovableSimple(selectorTuning);

            controller = engine::MakeAsset<engine::AnimatorController>("rider states");
            controller->layers = {{"Base", {{"Idle", 1.0f}, {"slide", 1.0f}}, 0, {}}};
            riderAnimator = engine::GameObject::Create("riderA")->AddComponent<engine::Animator>();
            riderAnimator->SetRuntimeAnimatorController(controller);

            minigame = ObjectWith<CH2_ObscuraInteriorLight_MG_ActionAnimator>("obscura");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("light_solved");
            minigame->SetSelectorLinearAnimator(selector);
            minigame->SetSelectorActionObject(selectorPiece);
            leftKnob = Knob("left", -2.0f, leftPiece);
            rightKnob = Knob("right", 2.0f, rightPiece);
            minigame->SetKnobLeftAnimator(leftKnob);
            minigame->SetKnobLeftActionObject(leftPiece);
            minigame->SetKnobRightAnimator(rightKnob);
            minigame->SetKnobRightActionObject(rightPiece);
            minigame->SetKnobTurningConstant(0.1f);
            game::CH2_ObscuraInteriorLight_MG_RiderDesc a;
            a.PhaseSpeeds = {{Range(0.25f, 0.25f, 0.25f), 1.0f, 1.0f}, {Range(0.75f, 0.25f, 0.25f), 2.0f, 0.0f}};
            a.RidersAnimator = riderAnimator;
            a.StateName = "slide";
            a.CorrectSolution = Range(0.8f, 0.2f, 0.2f);
            game::CH2_ObscuraInteriorLight_MG_RiderDesc b;
            b.PhaseSpeeds = {{Range(0.25f, 0.25f, 0.25f), -1.0f, 0.0f}};
            b.CorrectSolution = Range(0.2f, 0.2f, 0.2f);
            minigame->SetRiders({a, b});
            for (game::ActionObject* piece : {selectorPiece, leftPiece, rightPiece}) piece->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);
    }

    game::ActionAnimatorTriggerMovableAngular* Knob(const std::string& name, float x, game::ActionObject*& piece) {
        engine::BuildScope scope;
        auto* pivot = engine::GameObject::Create(name)->transform();
        pivot->SetPosition({x, 0, 10});
        piece = MakePiece(name + "Grip", {x, 0.5f, 10}, 0.2f, pivot);
        auto* knob = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name + "Animator");
        knob->SetAnimationPivot(pivot);
        knob->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        knob->SetStartAngle(-180.0f);
        knob->SetEndAngle(180.0f);
        knob->SetInitPhase(0.5f);
        knob->SetAnimatedActionObject(piece);
        knob->SetAnimatorData_MovableAngular(tuning);
        knob->SetAnimatorData_MovableSimple(tuning);
        return knob;
    }

    float A() { return minigame->Riders()[0].CurrentPhase; }
    float B() { return minigame->Riders()[1].CurrentPhase; }
    // A quarter turn of a knob by its grip: counter-clockwise from the top to the side away from x = 0.
    void TurnKnob(float x, float side) { DragPath({{x, 0.5f, 10}, {x + side * 0.35f, 0.35f, 10}, {x + side * 0.5f, 0, 10}}, 10, 10); }

    std::shared_ptr<game::AnimatorMovableAngularData> tuning;
    std::shared_ptr<game::AnimatorMovableSimpleData> selectorTuning;
    std::shared_ptr<engine::AnimatorController> controller;
    engine::Animator* riderAnimator = nullptr;
    game::ActionObject* selectorPiece = nullptr;
    game::ActionObject* leftPiece = nullptr;
    game::ActionObject* rightPiece = nullptr;
    game::ActionAnimatorTriggerMovableLinear* selector = nullptr;
    game::ActionAnimatorTriggerMovableAngular* leftKnob = nullptr;
    game::ActionAnimatorTriggerMovableAngular* rightKnob = nullptr;
    CH2_ObscuraInteriorLight_MG_ActionAnimator* minigame = nullptr;
};

TEST_F(ObscuraLightTest, TheRightKnobTurnedFarEnoughSolvesItWhenItStops) {
    TurnKnob(2.0f, -1.0f);  // towards the middle: the angle goes up
    EXPECT_GT(rightKnob->CurrentAngle(), 60.0f);
    EXPECT_GE(A(), 0.6f);
    EXPECT_LE(B(), 0.4f);
    EXPECT_FLOAT_EQ(A() - 0.5f, 0.5f - B());
    EXPECT_EQ(Journal(), (Lines{"start light_solved", "finish light_solved"}));
    EXPECT_EQ(minigame->CurrentAnimator(), nullptr);
}

TEST_F(ObscuraLightTest, TheLeftKnobMovesTheRidersTheOtherWayAndSolvesNothing) {
    TurnKnob(-2.0f, 1.0f);  // towards the middle: the angle goes down
    EXPECT_LT(leftKnob->CurrentAngle(), -60.0f);
    EXPECT_GT(A(), 0.55f);  // minus a negative delta
    EXPECT_FLOAT_EQ(B(), 0.5f);  // no left speed
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(ObscuraLightTest, RidersMoveAtTheirSpeedForTheSelectorPosition) {
    struct Case {
        float selector;
        bool right;
        float angle;
        float a, b;
    };
    // Each step: delta = 0.1 x angle (negated for the left knob), times speed, times the 0.05 s frame.
    const Case cases[] = {
        {0.25f, true, 10.0f, 0.55f, 0.45f},  {0.25f, false, 10.0f, 0.45f, 0.5f}, {0.75f, true, 10.0f, 0.6f, 0.5f},
        {0.75f, false, 10.0f, 0.5f, 0.5f},   {0.5f, true, 10.0f, 0.55f, 0.45f},  // the first row holding 0.5
        {0.25f, true, 1000.0f, 1.0f, 0.0f},  {0.25f, true, -1000.0f, 0.0f, 1.0f},  // stopped at the ends
    };
    for (const Case& c : cases) {
        minigame->Riders()[0].CurrentPhase = 0.5f;
        minigame->Riders()[1].CurrentPhase = 0.5f;
        selector->SetCurrentDistanceByPhase(c.selector);
        (c.right ? rightKnob : leftKnob)->AddAngleToCurrentDeltaEvent(c.angle);
        EXPECT_NEAR(A(), c.a, 1e-5f) << c.selector << " " << c.right << " " << c.angle;
        EXPECT_NEAR(B(), c.b, 1e-5f) << c.selector << " " << c.right << " " << c.angle;
        // Rider A scrubs its state to its phase; B has no state machine.
        EXPECT_TRUE(riderAnimator->GetCurrentAnimatorStateInfo(0).IsName("slide"));
        EXPECT_NEAR(riderAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, A(), 1e-5f);
    }
}

TEST_F(ObscuraLightTest, TheSelectorAloneNeverChecksAndAnOtherGrabKeepsTheKnobsDrag) {
    minigame->Riders()[0].CurrentPhase = 0.9f;
    minigame->Riders()[1].CurrentPhase = 0.1f;
    Drag({-1, -1, 10}, {0.5f, -1, 10});
    EXPECT_GT(selector->CurrentPhase(), 0.6f);
    EXPECT_EQ(Journal(), Lines{});

    // Another object's release while the right knob is held: the knob keeps its finger.
    pointer.BeginTouch(1, engine::Vector2(Screen({2, 0.5f, 10}).x, Screen({2, 0.5f, 10}).y));
    Frames(1);
    EXPECT_EQ(minigame->CurrentAnimator(), rightKnob);
    minigame->FinishingActionAnimation(selectorPiece);
    EXPECT_EQ(minigame->CurrentAnimator(), rightKnob);
    EXPECT_TRUE(rightKnob->InInputManagerInfluence());
    pointer.EndTouch(1, engine::Vector2(Screen({2, 0.5f, 10}).x, Screen({2, 0.5f, 10}).y));
    Frames(2);
    EXPECT_FALSE(rightKnob->InInputManagerInfluence());
    EXPECT_EQ(minigame->CurrentAnimator(), nullptr);
}

TEST_F(ObscuraLightTest, ADestroyedMinigameNoLongerListensToItsKnobs) {
    selector->SetCurrentDistanceByPhase(0.25f);
    engine::DestroyImmediate(minigame->gameObject());  // kept until the frame ends, but destroyed
    rightKnob->AddAngleToCurrentDeltaEvent(10.0f);
    EXPECT_FLOAT_EQ(A(), 0.5f);
    Frames(1);
    TurnKnob(2.0f, -1.0f);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
