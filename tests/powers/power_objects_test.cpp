// The world objects of the powers: the time anomaly, time-shifted objects and their material
// controllers, echo-wave objects of interest, special objects and the light-around-point input.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "foundation/helper_functions.h"
#include "logic/values/value_node.h"
#include "player/powers/objects/echo_wave_object_of_interest.h"
#include "player/powers/objects/input_for_light_around_point_shader.h"
#include "player/powers/objects/special_object.h"
#include "player/powers/objects/time_anomaly_object.h"
#include "player/powers/objects/time_shift_object_animated.h"
#include "player/powers/objects/time_shift_object_controler.h"
#include "powers_fixture.h"

namespace {

using powers_test::Lines;
using P = game::PlayerPowersEnum;

// Adds T to a new inactive object, lets setup configure it, then activates it (its wake-up runs then).
template <typename T, typename F>
T* Make(const std::string& name, F&& setup) {
    // Waking must come last, since a component may read its settings or subscribe to events at
    // that moment; settings made after activation could come too late.
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    setup(*component);
    go->SetActive(true);
    return component;
}

// Two linked stages, the hall where play starts and the desk to move to. SetUp() stops short of
// starting, so that a test can place its objects first and let them go through the start-up with
// the stages.
class PowerObjects : public powers_test::PowersTest {
protected:
    void SetUp() override {
        hall = &Room("Hall");
        desk = &Room("Desk");
        // The link is made in both directions because tests go to the desk and come back.
        Link(*hall, *desk);
        Link(*desk, *hall);
        stages()->SetStartingStageControl(hall->control);
    }
    void Begin() {
        // Call this once the objects of the test exist. The lines of the start-up are dropped, so
        // a test's journal begins with its own actions.
        StartUp();
        Take();
    }
    void Enter(progress_test::StageRig& r) {
        // One frame follows the change, so effects spread over frames have taken their first step
        // when this returns.
        stages()->SetNewStage(r.control, true, false, 0.0f, 0.0f);
        rt.Step(0.02f);
    }
    game::TimeAnomalyObject* Anomaly(int windows, float position) {
        return Make<game::TimeAnomalyObject>("Anomaly", [&](game::TimeAnomalyObject& a) {
            a.SetNumberOfTimeWindows(windows);
            a.SetDefaultTimePosition(position);
            // The anomaly lists only the hall, which makes the desk the stage where it does not
            // work.
            a.AnomalyStages().push_back(hall->stage);
        });
    }
    std::shared_ptr<game::ValueNode> Value(float v) {
        auto node = engine::MakeAsset<game::ValueNode>("value");
        node->SetValue(v);
        return node;
    }

    progress_test::StageRig* hall = nullptr;
    progress_test::StageRig* desk = nullptr;
};

// The player asks for the anomaly phase, and the anomaly moves the power on to the spheres phase
// within the same call, bringing its own window count and default position. It records itself as
// the starter, and both leaving its stages and switching the power off clear that record.
TEST_F(PowerObjects, AnomalyStartsTheSpheresPhaseInItsStagesAndLeavingThemReturnsToTheAnomalyPhase) {
    game::TimeAnomalyObject* anomaly = Anomaly(2, 0.75f);
    Begin();
    powers->ChangePower(P::TimeShiftAnomalyPhase, true);
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftSpheresPhase);
    EXPECT_EQ(powers->CurrentMaxNumberOfWindows(), 2);
    EXPECT_EQ(powers->DefaultTimePosition(), 0.75f);
    EXPECT_EQ(game::TimeAnomalyObject::LastStartedTimeAnomalyObject(), anomaly);
    // Leaving the listed stage goes back one phase, not to no power, so the anomaly can start
    // again when the hall is entered once more.
    Enter(*desk);
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftAnomalyPhase);
    EXPECT_EQ(game::TimeAnomalyObject::LastStartedTimeAnomalyObject(), nullptr);
    // Entering a listed stage in the anomaly phase starts it again.
    Enter(*hall);
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftSpheresPhase);
    // Switching the power off clears the starter.
    powers->ChangePower(P::NoneActivated, true);
    EXPECT_EQ(game::TimeAnomalyObject::LastStartedTimeAnomalyObject(), nullptr);
}

// The anomaly works once its start node has a value and as long as its end node has none: 1 and 0
// start the spheres phase, 1 and 1 is already over, and 0 and 0 has not begun.
TEST_F(PowerObjects, AnomalyWorksOnlyInsideItsProgressWindow) {
    struct Case {
        float start, end;
        P expected;
    };
    const Case cases[] = {
        {1.0f, 0.0f, P::TimeShiftSpheresPhase},
        {1.0f, 1.0f, P::TimeShiftAnomalyPhase},
        {0.0f, 0.0f, P::TimeShiftAnomalyPhase},
    };
    game::TimeAnomalyObject* anomaly = Anomaly(1, 0.5f);
    Begin();
    for (const Case& c : cases) {
        anomaly->SetAnomalyStartNode(Value(c.start));
        anomaly->SetAnomalyEndNode(Value(c.end));
        // Going through no power makes the next request a real change; a request for the power
        // already on is ignored and would reach no anomaly.
        powers->ChangePower(P::NoneActivated, false);
        powers->ChangePower(P::TimeShiftAnomalyPhase, false);
        EXPECT_EQ(powers->CurrentPower(), c.expected) << c.start << " " << c.end;
    }
}

// The starter is held in static state that outlasts a single object, so destroying the anomaly has
// to clear it.
TEST_F(PowerObjects, DestroyedStarterIsNoLongerReadAndStageChangesReachNoFreedAnomaly) {
    game::TimeAnomalyObject* anomaly = Anomaly(1, 0.5f);
    Begin();
    powers->ChangePower(P::TimeShiftAnomalyPhase, true);
    ASSERT_EQ(game::TimeAnomalyObject::LastStartedTimeAnomalyObject(), anomaly);
    engine::DestroyImmediate(anomaly->gameObject());
    EXPECT_EQ(game::TimeAnomalyObject::LastStartedTimeAnomalyObject(), nullptr);
    Enter(*desk);
    // With a living anomaly this stage change would return to the anomaly phase. Nobody is left to
    // do that, so the spheres phase stays on.
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftSpheresPhase);
}

TEST_F(PowerObjects, AnomalyDestroyedThisFrameStartsNoSpheresPhase) {
    game::TimeAnomalyObject* anomaly = Anomaly(3, 0.25f);
    Begin();
    // The count is set to 1 so that the anomaly's own 3 would be noticed if it were still handed
    // over.
    powers->SetCurrentMaxNumberOfWindows(1);
    engine::DestroyImmediate(anomaly->gameObject());
    powers->ChangePower(P::TimeShiftAnomalyPhase, true);  // before the frame ends and frees the anomaly
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftAnomalyPhase);
    EXPECT_EQ(powers->CurrentMaxNumberOfWindows(), 1);
    EXPECT_EQ(game::TimeAnomalyObject::LastStartedTimeAnomalyObject(), nullptr);
}

// Objects shown in time windows 1 and 2. The renderer they switch belongs to a separate object, so
// it can still be read after the shifted object is destroyed.
class TimeShifted : public PowerObjects {
protected:
    void SetUp() override {
        PowerObjects::SetUp();
        shown = Make<engine::Renderer>("Shown", [](engine::Renderer&) {});
        interval = std::make_shared<game::TimeWindowInterval>();
        // The maximum goes first, because the minimum is cut down to whatever maximum is set at
        // that time.
        interval->SetMaxValue(2);
        interval->SetMinValue(1);
        interval->SetWindowSignal("inWindow");
        interval->SetSinalLogicReciever(hall->id);
    }
    void Configure(game::TimeShiftObjectBase& o) {
        o.AnomalyRenderers().emplace_back(shown);
        // The empty entry comes first on purpose: the objects must step over it to reach the real
        // interval.
        o.TimeWindows().push_back(nullptr);
        o.TimeWindows().push_back(interval);
    }
    // Only the window signals of the journal.
    Lines Signals() {
        Lines out;
        for (const std::string& l : Take())
            if (l.rfind("inWindow", 0) == 0) out.push_back(l.substr(0, 8));
        return out;
    }
    engine::Renderer* shown = nullptr;
    std::shared_ptr<game::TimeWindowInterval> interval;
};

// The signal repeats on every refresh inside the window, not just on entering it, so a receiver
// must cope with getting it several times.
TEST_F(TimeShifted, RenderersShowAndTheSignalIsSentOnEveryRefreshInsideTheWindow) {
    Make<game::TimeShiftObjectDiscrete>("Shifted", [&](game::TimeShiftObjectDiscrete& o) { Configure(o); });
    Begin();
    // With three windows the handle's range has four parts: 0.6 * 4 = 2.4 is window 2, 0.8 * 4 =
    // 3.2 is window 3, outside the interval, and 0.3 * 4 = 1.2 is window 1.
    powers->SetCurrentMaxNumberOfWindows(3);
    powers->SetCurrentTimeHandlePosition(0.6f);  // window 2, not yet in the window phase
    EXPECT_FALSE(shown->enabled());
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    EXPECT_TRUE(shown->enabled());
    // Once for the handle refresh of the entry, once for the power change.
    EXPECT_EQ(Signals(), (Lines{"inWindow", "inWindow"}));
    powers->SetCurrentTimeHandlePosition(0.7f);  // still window 2
    EXPECT_EQ(Signals(), (Lines{"inWindow"}));
    powers->SetCurrentTimeHandlePosition(0.8f);  // window 3
    EXPECT_FALSE(shown->enabled());
    EXPECT_TRUE(Signals().empty());
    powers->SetCurrentTimeHandlePosition(0.3f);  // window 1
    EXPECT_TRUE(shown->enabled());
    // Leaving the window phase hides the renderer even though the handle still stands in a
    // matching window.
    powers->ChangePower(P::EchoWaves, false);
    EXPECT_FALSE(shown->enabled());
}

// The object is destroyed but the frame has not ended, so the power change may still find its
// listeners. They must do nothing then: neither send the signal nor show the renderer.
TEST_F(TimeShifted, ObjectDestroyedThisFrameSendsNoWindowSignal) {
    auto* shifted = Make<game::TimeShiftObjectDiscrete>("Shifted", [&](game::TimeShiftObjectDiscrete& o) { Configure(o); });
    Begin();
    powers->SetCurrentMaxNumberOfWindows(3);
    powers->SetCurrentTimeHandlePosition(0.6f);  // window 2
    // Handle and window count already match the interval, so the destruction is the one thing that
    // keeps the signal back.
    engine::DestroyImmediate(shifted->gameObject());
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    EXPECT_TRUE(Signals().empty());
    EXPECT_FALSE(shown->enabled());
}

TEST_F(TimeShifted, ObjectOfAClosedAnomalyStaysHidden) {
    game::TimeAnomalyObject* anomaly = Anomaly(1, 0.5f);
    // With both values at 0 the anomaly has not begun. The handle of 0.9 is window 1, inside the
    // interval, so only the anomaly keeps the object hidden.
    anomaly->SetAnomalyStartNode(Value(0.0f));
    anomaly->SetAnomalyEndNode(Value(0.0f));
    Make<game::TimeShiftObjectDiscrete>("Shifted", [&](game::TimeShiftObjectDiscrete& o) {
        Configure(o);
        o.SetTimeAnomalyObject(anomaly);
    });
    Begin();
    powers->SetCurrentTimeHandlePosition(0.9f);
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    EXPECT_FALSE(shown->enabled());
    EXPECT_TRUE(Signals().empty());
}

// Each setter corrects the value it is given and leaves the other bound alone: a minimum of 5
// becomes the maximum 2, -3 becomes 0, and a maximum of 0 becomes the minimum 1. The interval is
// then 1 to 1, and both of its ends count as inside.
TEST_F(TimeShifted, IntervalSettersKeepMinNotAboveMax) {
    game::TimeWindowInterval i;
    i.SetMaxValue(2);
    i.SetMinValue(5);
    EXPECT_EQ(i.MinValue(), 2);
    i.SetMinValue(-3);
    EXPECT_EQ(i.MinValue(), 0);
    i.SetMinValue(1);
    i.SetMaxValue(0);
    EXPECT_EQ(i.MaxValue(), 1);
    EXPECT_TRUE(i.IsInInterval(1));
    EXPECT_FALSE(i.IsInInterval(2));
    i.SetWindowSignal("");
    EXPECT_EQ(i.WindowSignal(), "");
    game::TimeWindowIntervalDiscreteAnimation d;
    d.SetAnimationPhase(3.0f);
    // An animation phase is a share of the clip, so 3.0 is held at 1.0.
    EXPECT_EQ(d.AnimationPhase(), 1.0f);
}

TEST_F(TimeShifted, AnimatedObjectsPoseByTheHandleOrByTheWindow) {
    auto controller = engine::MakeAsset<engine::AnimatorController>("poses");
    // The state "idle" comes first, so finding an animator in "anim" shows that the object put it
    // there.
    controller->layers.push_back({"Base", {{"idle", 1.0f}, {"anim", 1.0f}}, 0, {}});
    auto animatorOf = [&](const char* name) {
        auto* a = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
        a->SetRuntimeAnimatorController(controller);
        return a;
    };
    engine::Animator* byHandle = animatorOf("by handle");
    engine::Animator* byWindow = animatorOf("by window");
    Make<game::TimeShiftObjectAnimated>("Animated", [&](game::TimeShiftObjectAnimated& o) {
        o.SetTimeShifObjectAnimator(byHandle);
        // The curve runs from 1 down to 0, so the pose differs from the handle and the test sees
        // that the curve is applied: 0.75 gives 0.25, and 0.1 gives 0.9.
        o.TransformCurve() = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    });
    auto phase = std::make_shared<game::TimeWindowIntervalDiscreteAnimation>();
    phase->SetMaxValue(1);
    phase->SetMinValue(1);
    phase->SetAnimationPhase(0.25f);
    Make<game::TimeShiftObjectAnimatedDiscrete>("Discrete", [&](game::TimeShiftObjectAnimatedDiscrete& o) {
        o.SetTimeShifObjectAnimator(byWindow);
        o.DiscreteWindowTransormations().push_back(phase);
    });
    // The animator's own speed is 0 after waking. The handle alone decides the pose, and passing
    // frames would otherwise move it on.
    EXPECT_EQ(byHandle->speed(), 0.0f);
    Begin();
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    // 0.75 * 2 = 1.5 is window 1, the one window that has a pose in the discrete object.
    powers->SetCurrentTimeHandlePosition(0.75f);  // one window: window 1
    rt.Step(0.1f);
    const auto anim = engine::Animator::StringToHash("anim");
    EXPECT_EQ(byHandle->GetCurrentAnimatorStateInfo(0).shortNameHash, anim);
    EXPECT_NEAR(byHandle->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    EXPECT_EQ(byWindow->GetCurrentAnimatorStateInfo(0).shortNameHash, anim);
    EXPECT_NEAR(byWindow->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    // Window 0 has no pose: the discrete object keeps its last one.
    powers->SetCurrentTimeHandlePosition(0.1f);
    rt.Step(0.1f);
    EXPECT_NEAR(byHandle->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f, 1e-5f);
    EXPECT_NEAR(byWindow->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

// Three ways to write are compared at the same handle: to a renderer's own copy, to the material
// it shares, and to a list of materials. Outside the window phase none of them may write.
TEST_F(TimeShifted, ControllersWriteFromTheHandleOnlyInTheWindowPhase) {
    auto shared = engine::MakeAsset<engine::Material>("shared");
    shared->SetFloat("_Intensity", 0.0f);
    shared->SetFloat("_Opacity", 0.0f);
    auto* own = Make<engine::Renderer>("Own", [&](engine::Renderer& r) { r.SetSharedMaterial(shared); });
    // The first renderer starts from the same shared material but gets a copy of its own, so its
    // default curves do not disturb the value that the second controller writes to the shared one.
    own->gameObject()->AddComponent<game::TimeShiftObjectControler>()->SetUseSharedMaterial(false);
    auto* other = Make<engine::Renderer>("Other", [&](engine::Renderer& r) { r.SetSharedMaterial(shared); });
    other->gameObject()->AddComponent<game::TimeShiftObjectControler>()->IntensityCurve() =
        engine::AnimationCurve::LinearZeroToOne();
    auto list = engine::MakeAsset<engine::Material>("listed");
    auto* toMaterial = engine::GameObject::Create("List")->AddComponent<game::TimeShiftObjectControlerToMaterial>();
    // The list starts with an empty entry, which has to be skipped for the second material to be
    // written.
    toMaterial->SharedMaterials = {nullptr, list};
    // The curve ends at 2, so handle 0.5 gives an opacity of 1.0, a value the handle itself would
    // not give.
    toMaterial->OpacityCurve() = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    Begin();
    powers->SetCurrentTimeHandlePosition(0.5f);
    rt.Step(0.1f);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 0.0f);
    // This material begins without the property, so its absence proves that nothing was written,
    // not even a 0.
    EXPECT_FALSE(list->HasProperty("_Opacity"));
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    rt.Step(0.1f);
    // The controller with the default curves wrote 0 and 1 to the renderer's own copy.
    EXPECT_EQ(own->material()->GetFloat("_Opacity"), 1.0f);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 0.5f);
    EXPECT_EQ(list->GetFloat("_Opacity"), 1.0f);
    EXPECT_EQ(list->GetFloat("_Intensity"), 0.0f);
    powers->ChangePower(P::NoneActivated, false);
    // The handle moves to 1.0 after the phase has ended. The material keeps 0.5, so the last
    // written value stays and is not reset.
    powers->SetCurrentTimeHandlePosition(1.0f);
    rt.Step(0.1f);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 0.5f);
}

// An object that the pointer can hit: it stands in front of the main camera and has a collider,
// and a press is tested against both. The hall's graph receives its signals under the names that
// begin with "OOf".
class ObjectOfInterest : public PowerObjects {
protected:
    void SetUp() override {
        PowerObjects::SetUp();
        Begin();
        // The tag is what makes Camera::main() find this camera; Press() relies on it.
        rig.camera->gameObject()->SetTag("MainCamera");
        const engine::Transform* eye = rig.camera->transform();
        auto* go = engine::GameObject::Create("Curio");
        go->transform()->SetPosition(eye->position() + eye->forward() * 5.0f);
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::Renderer>(notSelected);
        // The component is added after the collider and the renderer, so both are there when it
        // looks for them.
        object = go->AddComponent<game::EchoWaveObjectOfInterest>();
        object->SetLogicHandlerID(hall->id);
        object->SetMaterialObjSelected(selected);
        object->SetMaterialObjNotSelected(notSelected);
        rt.Step(0.02f);
        Take();
    }
    // Presses the pointer on the object (or next to it) and lets it go.
    void Press(bool onObject = true) {
        // The object's place is projected to the screen, so the press hits wherever the camera
        // stands. The depth in z is cleared because a pointer position has none, and 400 pixels to
        // the side are enough to miss.
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(object->transform()->position());
        s.z = 0.0f;
        if (!onObject) s.x += 400.0f;
        rig.input->SetCurrentScreenPosition(s);
        object->ClickInput(game::InputInfoAdvanced{});
    }
    Lines Signals() {
        Lines out;
        // The name ends at the first space; the rest of the line is dropped.
        for (const std::string& l : Take())
            if (l.rfind("OOf", 0) == 0) out.push_back(l.substr(0, l.find(' ')));
        return out;
    }
    void Seconds(float s) {
        // Adding one half rounds to the nearest number of steps, as 6.9 / 0.1 may come out
        // slightly below 69 and lose a step when it is cut.
        for (int i = 0; i < int(s / 0.1f + 0.5f); ++i) rt.Step(0.1f);
    }

    std::shared_ptr<engine::Material> selected = engine::MakeAsset<engine::Material>("selected");
    std::shared_ptr<engine::Material> notSelected = engine::MakeAsset<engine::Material>("plain");
    game::EchoWaveObjectOfInterest* object = nullptr;
};

// The third press is reported as a click first and as the selection after it. A press beside the
// object sends nothing and does not count.
TEST_F(ObjectOfInterest, ThreeQuickPressesSelectAndTheSelectionExpires) {
    Press(false);
    EXPECT_TRUE(Signals().empty());
    Press();
    Press();
    Press();
    EXPECT_EQ(Signals(), (Lines{"OOfInterestClicked", "OOfInterestClicked", "OOfInterestClicked", "OOfInterestSelected"}));
    EXPECT_TRUE(object->IsSelected());
    // The object shows a copy of the selected material, so the shared one stays unchanged; when
    // the selection ends, the plain shared material itself is back.
    EXPECT_EQ(object->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "selected (Instance)");
    // The two waits enclose the moment of expiry: still selected after 6.9 s, no longer after 7.1
    // s.
    Seconds(6.9f);
    EXPECT_TRUE(Signals().empty());
    Seconds(0.2f);
    EXPECT_EQ(Signals(), (Lines{"OOfInterestNotSelectedAnymore"}));
    EXPECT_EQ(object->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "plain");
}

// After 2 s only one of the two presses has expired. The next press therefore makes two again, not
// three, and selects nothing.
TEST_F(ObjectOfInterest, CountedPressesExpireOneAtATime) {
    Press();
    Press();
    Seconds(2.0f);
    EXPECT_EQ(object->SelectionClickCounter(), 1);
    Press();
    EXPECT_FALSE(object->IsSelected());
    // A disabled collider takes no press.
    object->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Press();
    // Still 2: the press at the disabled collider was not counted.
    EXPECT_EQ(object->SelectionClickCounter(), 2);
}

// The special objects here share one material and one shader, so the tests can read the dissolve
// value and the shader's level of detail directly. An empty stage list means that the object works
// in each stage.
class Special : public PowerObjects {
protected:
    game::SpecialObject* Object(const char* name, std::vector<std::shared_ptr<game::Stage>> stagesList = {}) {
        auto* r = Make<engine::Renderer>(name, [&](engine::Renderer& rr) { rr.SetSharedMaterial(material); });
        // The renderer's object has been activated by Make(), so it is switched off again while
        // the component gets its stage list and then wakes with the list filled.
        r->gameObject()->SetActive(false);
        auto* o = r->gameObject()->AddComponent<game::SpecialObject>();
        o->ActiveInStages() = std::move(stagesList);
        r->gameObject()->SetActive(true);
        return o;
    }
    float Dissolve() const { return material->GetFloat("_Dissolve"); }

    std::shared_ptr<engine::Shader> shader = engine::MakeAsset<engine::Shader>("dissolve");
    // The shader has to be declared first: members are initialised in the order of declaration,
    // and the material takes the shader.
    std::shared_ptr<engine::Material> material = engine::MakeAsset<engine::Material>("special", shader);
};

TEST_F(Special, EchoWavesDissolveObjectsInAtTheGlobalSpeedAndLeavingHidesThemAtOnce) {
    game::SpecialObject* everywhere = Object("Everywhere");
    // The empty entry in the list has to be skipped and must not be taken for a match with the
    // current stage.
    game::SpecialObject* deskOnly = Object("DeskOnly", {nullptr, desk->stage});
    Begin();
    EXPECT_EQ(Dissolve(), 1.0f);
    EXPECT_FALSE(everywhere->GetComponent<engine::Renderer>()->enabled());
    powers->SetEchoGlobalShowSpeed(2.0f);
    // This frame sets the frame time to 0.1, which the step run inside ChangePower() will use: 1 -
    // 2.0 * 0.1 = 0.8.
    rt.Step(0.1f);
    powers->ChangePower(P::EchoWaves, true);
    // The first step runs at once with the last frame time.
    EXPECT_NEAR(everywhere->CurrentDissolveValue(), 0.8f, 1e-5f);
    EXPECT_EQ(shader->maximumLOD(), game::SpecialObject::ShowingLOD);
    EXPECT_TRUE(everywhere->GetComponent<engine::Renderer>()->enabled());
    EXPECT_EQ(deskOnly->CurrentDissolveValue(), 1.0f);
    // Three more steps of 0.2 lead to 0.2. After the next three the value would be below 0, so it
    // is held at exactly 0, and the shader then returns to its resting level of detail.
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    EXPECT_NEAR(everywhere->CurrentDissolveValue(), 0.2f, 1e-5f);
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    EXPECT_EQ(everywhere->CurrentDissolveValue(), 0.0f);
    EXPECT_EQ(shader->maximumLOD(), game::SpecialObject::RestingLOD);
    // Entering the desk dissolves the desk's object in.
    Enter(*desk);
    EXPECT_LT(deskOnly->CurrentDissolveValue(), 1.0f);
    powers->ChangePower(P::NoneActivated, true);
    // No frame has passed since the power was switched off, so the values jump back to 1 and do
    // not dissolve.
    EXPECT_EQ(everywhere->CurrentDissolveValue(), 1.0f);
    EXPECT_EQ(deskOnly->CurrentDissolveValue(), 1.0f);
    EXPECT_FALSE(everywhere->GetComponent<engine::Renderer>()->enabled());
}

// Leaving the stage with the echo waves still on is gradual, unlike switching the power off: the
// renderer has to stay enabled while the object fades.
TEST_F(Special, LeavingAListedStageDissolvesOutWhileStillShown) {
    game::SpecialObject* hallOnly = Object("HallOnly", {hall->stage});
    hallOnly->SetUseGlobalDissolveSpeed(false);
    // At 100 per second one frame of 0.1 s is enough to show the object completely. Hiding at 1
    // per second is slow, so the single short frame of Enter() stops in the middle of the fade.
    hallOnly->SetLocalShowSpeed(100.0f);
    hallOnly->SetLocalHideSpeed(1.0f);
    Begin();
    powers->ChangePower(P::EchoWaves, true);
    rt.Step(0.1f);
    ASSERT_EQ(hallOnly->CurrentDissolveValue(), 0.0f);
    Enter(*desk);
    EXPECT_GT(hallOnly->CurrentDissolveValue(), 0.0f);
    EXPECT_LT(hallOnly->CurrentDissolveValue(), 1.0f);
    EXPECT_TRUE(hallOnly->GetComponent<engine::Renderer>()->enabled());
}

TEST_F(PowerObjects, LightInputPacksItsPositionInTheCubeWhileStageAndPowerAreListed) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
    auto* light = Make<game::InputForLightAroundPointShader>("Light", [&](game::InputForLightAroundPointShader& l) {
        l.SetDataTexture(texture);
        l.AvailableInStages().push_back(hall->stage);
        l.AvailableInPowers().push_back(P::EchoWaves);
    });
    // One coordinate lies at or beyond the upper side of the cube, one at its centre and one at
    // the lower side, which gives 1.0, 0.5 and 0.0 in the first three pixels of column 0.
    light->transform()->SetPosition({30.0f, 0.0f, -25.0f});
    Begin();
    // The mark in an unused pixel shows later that an update clears the rest of the texture. Until
    // then the stage matches but the power does not, so nothing is uploaded.
    texture->SetPixel32(3, 3, engine::Color32(9, 9, 9, 9));
    rt.Step(0.1f);
    EXPECT_EQ(texture->uploadCount(), 0);
    powers->ChangePower(P::EchoWaves, true);
    rt.Step(0.1f);
    EXPECT_TRUE(light->UpdateFlag());
    EXPECT_EQ(texture->uploadCount(), 1);
    // The expected colour comes from the same encoding helper, so the test checks which value goes
    // into which pixel and not the encoding itself.
    const auto encoded = [](float v) { return engine::Color32(game::HelperFunctions::EncodeFloatRGBA(v)); };
    const auto same = [](engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    EXPECT_TRUE(same(texture->GetPixel32(0, 0), encoded(1.0f)));
    EXPECT_TRUE(same(texture->GetPixel32(0, 1), encoded(0.5f)));
    EXPECT_TRUE(same(texture->GetPixel32(0, 2), encoded(0.0f)));
    EXPECT_TRUE(same(texture->GetPixel32(3, 3), engine::Color32(0, 0, 0, 0)));
    Enter(*desk);
    // The echo waves are still on, so leaving the listed stage is enough to stop the updates:
    // stage and power must both match.
    EXPECT_FALSE(light->UpdateFlag());
}

}  // namespace
