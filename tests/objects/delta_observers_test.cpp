// Delta observers: sums of movement steps, signals at the trigger value, the wing's spring-back,
// the belt's wrap, turning objects by the steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/objects.h"
#include "engine/rendering/renderer.h"
#include "engine/transform.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/observers/delta_observers.h"
#include "tests/objects/objects_fixture.h"

namespace {

using game::ObserverDeltaCumulation;

// A dial whose steps the tests raise directly, and a graph that counts the signal "turned".
class DeltaObserverFixture : public objects_test::ObjectsFixture {
protected:
    // Connects the signal "turned" to a probe, so each signal an observer sends ends up as a line
    // in the journal. The dial and the animator are shared by all the cases of a test.
    DeltaObserverFixture() {
        engine::BuildScope scope;
        dial = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("dial");
        dial->SetStartAngle(-100.0f);
        dial->SetEndAngle(100.0f);
        auto verifier = AddVerifier<game::CustomSignalEventVerifier>();
        verifier->SetCustomSignal("turned");
        Connect(verifier, Probe("signal"));
        auto controller = engine::MakeAsset<engine::AnimatorController>("c");
        controller->layers = {{"Base", {{"Idle", 1.0f}, {"anim", 1.0f}}, 0, {}}};
        stateMachine = engine::GameObject::Create("wing")->AddComponent<engine::Animator>();
        stateMachine->SetRuntimeAnimatorController(controller);
    }
    // Creates an observer that sends "turned" to the fixture's logic handler and starts observing
    // by itself. The caller still has to give it the dial and take one step before raising
    // movement, so that it is listening.
    template <typename T>
    T* Signalling() {
        auto* o = ObjectWith<T>("observer");
        o->SetLogicHandlerID(handler->CompID());
        o->SetSignalValue("turned");
        o->SetStartObserverOnStart(true);
        return o;
    }
    void Steps(std::initializer_list<float> steps) {
        // Raises each delta on the dial directly, without a drag, so the observers see exactly the
        // numbers written in the test.
        for (float s : steps) dial->AddAngleToCurrentDeltaEvent(s);
    }
    int Signals() {
        // The lines are copied before the journal is cleared, so each call returns only the
        // signals sent since the previous call.
        const auto lines = Journal();
        ClearJournal();
        return static_cast<int>(std::count(lines.begin(), lines.end(), "finish signal"));
    }
    float StateTime() const { return stateMachine->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    game::ActionAnimatorTriggerMovableAngular* dial = nullptr;
    engine::Animator* stateMachine = nullptr;
};

TEST_F(DeltaObserverFixture, TheSumSignalsFromTheStepThatReachesTheTriggerValue) {
    struct Case {
        bool forward;
        std::initializer_list<float> steps;
        std::vector<int> signalsPerStep;
    };
    // Steps against the chosen direction are ignored, not subtracted. In the first row the sums
    // are 0.1, 0.2, 0.2, 0.3 and 0.4, and signals start at 0.3; had -0.2 been counted, the sum
    // would never pass 0.2. In the last row the zero step adds nothing and stays silent although
    // the sum is already past the trigger, while 0.01 signals again.
    const Case cases[] = {
        {true, {0.1f, 0.1f, -0.2f, 0.1f, 0.1f}, {0, 0, 0, 1, 1}},
        {false, {-0.1f, -0.1f, 0.5f, -0.1f, -0.1f}, {0, 0, 0, 1, 1}},
        {true, {0.3f, 0.0f, 0.01f}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        auto* observer = engine::Built([&] {
            auto* o = Signalling<game::DeltaAnimatorObserver>();
            o->SetLinearAnimator(dial);
            o->SetPositiveCumulation(c.forward);
            return o;
        });
        Step(dt);
        std::size_t i = 0;
        for (float s : c.steps) {
            Steps({s});
            EXPECT_EQ(Signals(), c.signalsPerStep[i]) << c.forward << " step " << i;
            ++i;
        }
        // Switched on again, the sum starts from 0.
        observer->SetObserverActive(true);
        EXPECT_EQ(observer->CurrentValue(), 0.0f);
        // Removed before the next case, since observers left on the shared dial would add their
        // own signals to the count.
        engine::DestroyImmediate(observer->gameObject());
    }
    // Each destroyed observer must have unsubscribed, otherwise the dial would go on calling
    // objects that no longer exist.
    EXPECT_EQ(dial->AnimatorMovementDelta.subscriberCount(), 0u);
}

TEST_F(DeltaObserverFixture, TheRotatingObserverReachesItsEndAnglesAtTheTriggerValue) {
    struct Case {
        float trigger;
        std::initializer_list<float> steps;
        float expectedX;
    };
    // The angle is the reached share of the trigger value times 60 degrees, and that share stops
    // at 1. A sum of 0.125 against 0.25 gives 30, and a sum of 0.5 still gives 60.
    const Case cases[] = {
        {0.25f, {}, 0.0f}, {0.25f, {0.125f}, 30.0f}, {0.25f, {0.25f, 0.25f}, 60.0f},
        {0.0f, {}, 0.0f},  {0.0f, {0.01f}, 60.0f},  // no trigger value: reached as soon as anything counted
    };
    for (const Case& c : cases) {
        auto* target = engine::GameObject::Create("flap")->transform();
        auto* observer = engine::Built([&] {
            auto* o = ObjectWith<game::DeltaAnimatorObserverAndObjectRotation>("rotating");
            o->SetLinearAnimator(dial);
            o->SetTriggerValue(c.trigger);
            o->SetObjectsToSet({target});
            o->SetEndingAngles({60, 0, 0});
            o->SetStartObserverOnStart(true);
            return o;
        });
        Step(dt);
        Steps(c.steps);
        // The target is read one step after the deltas were raised, so an observer that applies
        // its rotation during the update has had the chance to do so.
        Step(dt);
        EXPECT_NEAR(target->localEulerAngles().x, c.expectedX, 1e-3f) << c.trigger;
        // With a trigger of 0 and no movement, a plain division would be 0 by 0 and spoil the
        // rotation. Comparing the angle alone would not name that cause.
        EXPECT_FALSE(std::isnan(target->localRotation().w));
        engine::DestroyImmediate(observer->gameObject());
    }
}

TEST_F(DeltaObserverFixture, TheStateObserverPlaysItsSignedSumAndSignalsPastTheTrigger) {
    struct Case {
        ObserverDeltaCumulation mode;
        float step;
        float time;  // |sum| after one step, with 10 sum units per unit of step
        int signals;
    };
    // The sum is ten times the step, so -0.03 plays the state at 0.3 and signals, while 0.02
    // reaches 0.2 and stays silent. The second row also needs the animator back at 0, because the
    // case before it left the shared animator at 0.3.
    const Case cases[] = {
        {ObserverDeltaCumulation::Negative, -0.03f, 0.3f, 1},
        {ObserverDeltaCumulation::Negative, 0.03f, 0.0f, 0},
        {ObserverDeltaCumulation::Positive, 0.02f, 0.2f, 0},
        {ObserverDeltaCumulation::PositiveNegativeToPositive, -0.03f, 0.3f, 1},
        {ObserverDeltaCumulation::Both, -0.2f, 2.0f, 1},  // not clamped
    };
    for (const Case& c : cases) {
        auto* observer = engine::Built([&] {
            auto* o = Signalling<game::ObserveDeltaAndAnimateState>();
            o->SetSimpleAnimator(dial);
            o->SetObservingAnimator(stateMachine);
            o->SetCumulationObserver(c.mode);
            return o;
        });
        Step(dt);
        // While it observes, the observer holds the animator's own speed at 0, so the state time
        // follows the sum and does not run on by itself. Switching the observer off has to give
        // the speed back.
        EXPECT_EQ(stateMachine->speed(), 0.0f);
        Steps({c.step});
        EXPECT_NEAR(StateTime(), c.time, 1e-5f) << int(c.mode);
        EXPECT_EQ(Signals(), c.signals) << int(c.mode);
        observer->SetObserverActive(false);
        EXPECT_EQ(stateMachine->speed(), 1.0f);
        engine::DestroyImmediate(observer->gameObject());
    }
}

TEST_F(DeltaObserverFixture, TheWingSpringsBackToTheMiddleWithoutOvershoot) {
    auto* wing = engine::Built([&] {
        auto* o = ObjectWith<game::ObserveAndAnimateStateByPhaseSpecialWing>("wing observer");
        o->SetSimpleAnimator(dial);
        o->SetObservingAnimator(stateMachine);
        o->SetStartObserverOnStart(true);
        return o;
    });
    Step(dt);
    // The wing rests at 0.5, the middle of its range. Thirty degrees lift it to 0.8, which leaves
    // 0.3 to fall back.
    Steps({30.0f});  // 0.01 per degree: 0.5 + 0.3
    EXPECT_NEAR(wing->CurrentValue(), 0.8f, 1e-5f);
    // Twelve steps make up the 0.6 s, so each lasts 0.05 s and takes off 0.025. After eleven the
    // value is 0.525, and the twelfth lands on the middle.
    for (int i = 0; i < 11; ++i) Step(dt);
    EXPECT_GT(wing->CurrentValue(), 0.5f);
    Step(dt);  // 0.6 s at 0.5 per second
    EXPECT_FLOAT_EQ(wing->CurrentValue(), 0.5f);
    // Further frames must leave the value where it is. A spring that stepped past the middle would
    // swing around it here.
    Frames(5);
    EXPECT_FLOAT_EQ(wing->CurrentValue(), 0.5f);
    EXPECT_NEAR(StateTime(), 0.5f, 1e-6f);
    // A hundred degrees back would give 0.5 - 1.0 = -0.5, so the value is held at the lower limit
    // of 0.
    Steps({-100.0f});
    EXPECT_EQ(wing->CurrentValue(), 0.0f);
}

TEST_F(DeltaObserverFixture, TheBeltOffsetWrapsIntoOne) {
    auto material = std::make_shared<engine::Material>(nullptr, "belt");
    auto* renderer = engine::GameObject::Create("belt")->AddComponent<engine::Renderer>();
    // The renderer shares this material, so the test can read the values the observer writes
    // straight from it.
    renderer->SetSharedMaterial(material);
    auto* belt = engine::Built([&] {
        auto* o = ObjectWith<game::ObserveShiftingBelt>("belt observer");
        o->SimpleAnimator = dial;
        o->RendererToSet = renderer;
        o->SetStartObserverOnStart(true);
        return o;
    });
    Step(dt);
    EXPECT_EQ(material->GetFloat("_TimeProp"), 0.0f);
    // A value of 0 alone would not prove that the observer had written anything, so the presence
    // of the property is checked as well.
    EXPECT_TRUE(material->HasProperty("_TimeProp"));  // written once at start
    // Starting at 0.95, a step of 0.1 gives 1.05 and wraps to 0.05. The later step of -0.2 gives
    // -0.15 and wraps upwards to 0.85, so both ends of the range are covered.
    belt->SetCurrentVal(0.95f);
    Steps({0.1f});
    EXPECT_NEAR(material->GetFloat("_TimeProp"), 0.05f, 1e-5f);
    Steps({-0.2f});
    EXPECT_NEAR(belt->CurrentVal(), 0.85f, 1e-5f);
}

TEST_F(DeltaObserverFixture, TheTurningObserverTurnsAboutItsOwnAxis) {
    auto* gear = engine::GameObject::Create("gear");
    // The gear is tilted so that its own Y axis differs from the world's. Without the tilt,
    // turning about either axis would give the same result.
    gear->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* observer = engine::Built([&] {
        auto* o = ObjectWith<game::DeltaAnimatorRotatesObjectObserver>("turner");
        o->SetLinearAnimator(dial);
        o->ObjectToRotate = gear;
        o->AxisOfRotation = game::DeltaAnimatorRotatesObjectObserver::Axis::Y;
        o->Modificator = 2.0f;
        o->SetStartObserverOnStart(true);
        return o;
    });
    Step(dt);
    Steps({10.0f, 5.0f});
    // The steps add up to 15 degrees and the factor of 2 makes it 30. The turn is multiplied on
    // the right, which applies it about the gear's own axis; on the left it would be about the
    // world's.
    const engine::Quaternion expected = engine::Quaternion::Euler(90, 0, 0) * engine::Quaternion::AngleAxis(30.0f, engine::Vector3::Up());
    EXPECT_LT(engine::Quaternion::Angle(gear->transform()->rotation(), expected), 0.01f);
    // The value 5 names none of the axes. The step of 10 would otherwise turn the gear by another
    // 20 degrees, so an unchanged rotation shows that it was ignored.
    observer->AxisOfRotation = static_cast<game::DeltaAnimatorRotatesObjectObserver::Axis>(5);
    Steps({10.0f});
    EXPECT_LT(engine::Quaternion::Angle(gear->transform()->rotation(), expected), 0.01f);
}

}  // namespace
