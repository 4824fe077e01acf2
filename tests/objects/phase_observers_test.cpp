// Phase observers: how each maps the observed phase (the inversion before or after the curve), what
// it writes, and the scrolling observer's own phase.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "foundation/game_trace.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/observers/phase_observers.h"
#include "objects/observers/scrolling_list_observer.h"
#include "tests/input/input_fixture.h"
#include "tests/objects/objects_fixture.h"

namespace {

using engine::AnimationCurve;

// A dial from 0 to 100 degrees whose phase the tests set, and the targets the observers write.
class PhaseObserverFixture : public objects_test::ObjectsFixture {
protected:
    // The scope lets the dial wake with its end angle set. The start transform stays at the origin
    // and the end transform goes to x 1 with a turn of 90 degrees about y, so the x of a moved
    // object reads directly as the mapped phase.
    PhaseObserverFixture() {
        engine::BuildScope scope;
        dial = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("dial");
        dial->SetEndAngle(100.0f);
        auto controller = engine::MakeAsset<engine::AnimatorController>("c");
        // "anim" is the state that a state observer drives unless told otherwise. Its length of 1
        // makes seconds and normalized time the same number.
        controller->layers = {{"Base", {{"Idle", 1.0f}, {"anim", 1.0f}}, 0, {}}};
        stateMachine = engine::GameObject::Create("lid")->AddComponent<engine::Animator>();
        stateMachine->SetRuntimeAnimatorController(controller);
        material = std::make_shared<engine::Material>(nullptr, "glow");
        renderer = engine::GameObject::Create("lamp")->AddComponent<engine::Renderer>();
        renderer->SetSharedMaterial(material);
        target = engine::GameObject::Create("target")->transform();
        start = engine::GameObject::Create("start")->transform();
        end = engine::GameObject::Create("end")->transform();
        end->SetPosition({1, 0, 0});
        end->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    }
    // Observers are built inside a scope, so that they wake with their fields set.
    template <typename T>
    static T* Observer() {
        return ObjectWith<T>("observer");
    }
    // Phase 0.2 is 20 degrees, because the dial ends at 100. This moves the dial alone; an active
    // observer writes its target in the next Step.
    void Phase(float p) { dial->SetCurrentAngle(100.0f * p); }
    float StateTime() const { return stateMachine->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    game::ActionAnimatorTriggerMovableAngular* dial = nullptr;
    engine::Animator* stateMachine = nullptr;
    std::shared_ptr<engine::Material> material;
    engine::Renderer* renderer = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
};

TEST_F(PhaseObserverFixture, EachObserverMapsThePhaseAsItsKindSays) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const float p = 0.2f;
    game::ObserveAndAnimateState* state = nullptr;
    game::ObserveAndSetAngleValueLinear* angle = nullptr;
    game::ObserveAndSetColorRenderParam* colour = nullptr;
    game::ObserveAndSetPositionObjectLinear* position = nullptr;
    {
        engine::BuildScope scope;
        state = Observer<game::ObserveAndAnimateState>();
        state->SetSimpleAnimator(dial);
        state->SetObservingAnimator(stateMachine);
        state->SetModificationCurve(curve);
        angle = Observer<game::ObserveAndSetAngleValueLinear>();
        angle->SetSimpleAnimator(dial);
        angle->SetObjectsToSet({target});
        angle->SetEndingAngles({80, 0, 0});
        angle->SetModificationCurve(curve);
        colour = Observer<game::ObserveAndSetColorRenderParam>();
        colour->SimpleAnimator = dial;
        colour->RendererToSet = renderer;
        colour->MinColor = engine::Color::Black();
        colour->ModificationCurve = curve;
        position = Observer<game::ObserveAndSetPositionObjectLinear>();
        position->SetSimpleAnimator(dial);
        position->SetObjectToSet(engine::GameObject::Create("slider")->transform());
        position->SetStartTransform(start);
        position->SetEndTransform(end);
        position->SetModificationCurve(curve);
    }
    for (game::BaseObserver* o : std::initializer_list<game::BaseObserver*>{state, angle, colour, position}) {
        o->SetObserverActive(true);
    }
    Phase(p);
    for (bool inverted : {false, true}) {
        state->SetInvertShourcePhase(inverted);
        angle->SetInvertShourcePhase(inverted);
        colour->InvertShourcePhase = inverted;
        position->SetInvertShourcePhase(inverted);
        Step(dt);
        const float before = curve.Evaluate(inverted ? 1 - p : p);  // inverted before the curve
        const float after = inverted ? 1 - curve.Evaluate(p) : curve.Evaluate(p);  // inverted after it
        // The state observer runs its result through the curve a second time: 0.104 becomes about
        // 0.030.
        EXPECT_NEAR(StateTime(), curve.Evaluate(before), 1e-5f) << inverted;  // the curve twice
        EXPECT_NEAR(target->localEulerAngles().x, 80 * before, 1e-3f) << inverted;
        EXPECT_NEAR(material->GetColor("_Color").r, after, 1e-5f) << inverted;
        EXPECT_NEAR(position->ObjectToSet()->position().x, after, 1e-5f) << inverted;
    }
    // A guard on the inputs: at a phase that the curve maps to itself, such as 0, 0.5 or 1, the
    // check on the state time could not show the second pass.
    EXPECT_NE(curve.Evaluate(curve.Evaluate(p)), curve.Evaluate(p));  // the case tells the two apart
}

// The curve is 1.2 at any phase, so the dial is left alone. The float runs past its maximum, 2 +
// (4 - 2) * 1.2 = 4.4, while position and rotation stop at the end transform: x 1 and not 1.2, 90
// degrees and not 108.
TEST_F(PhaseObserverFixture, OnlyTheFloatObserverGoesBeyondItsEndValue) {
    const AnimationCurve overshoot = AnimationCurve::Constant(0, 1, 1.2f);
    {
        engine::BuildScope scope;
        auto* value = Observer<game::ObserveAndSetFloatRenderParam>();
        value->SimpleAnimator = dial;
        value->RendererToSet = renderer;
        value->MinValue = 2.0f;
        value->MaxValue = 4.0f;
        value->ModificationCurve = overshoot;
        value->SetStartObserverOnStart(true);
        auto* position = Observer<game::ObserveAndSetPositionObjectLinear>();
        position->SetSimpleAnimator(dial);
        position->SetObjectToSet(target);
        position->SetStartTransform(start);
        position->SetEndTransform(end);
        position->SetAngle(true);
        position->SetModificationCurve(overshoot);
        position->SetStartObserverOnStart(true);
    }
    Step(dt);
    EXPECT_NEAR(material->GetFloat("_Boost"), 4.4f, 1e-5f);
    EXPECT_NEAR(target->position().x, 1.0f, 1e-6f);
    EXPECT_NEAR(target->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PhaseObserverFixture, ASnapTracesThePosesOfTheObserversOfTheSnappedAnimatorOnly) {
    std::vector<std::string> poses;
    const engine::Subscription listening = game::GameTrace::Listen([&](game::GameTrace::Kind, std::string_view text) {
        if (text.starts_with("pose ")) poses.emplace_back(text);
    });
    game::ActionAnimatorTriggerMovableAngular* other = nullptr;
    game::ObserveAndSetAngleValueLinear* angle = nullptr;
    {
        engine::BuildScope scope;
        other = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("other");
        angle = Observer<game::ObserveAndSetAngleValueLinear>();
        angle->SetSimpleAnimator(dial);
        angle->SetObjectsToSet({target});
    }
    // Empties the list before each trace, so that the result belongs to this snap alone.
    // TracePoses is static and is given no observer, so it has to find those bound to the snapped
    // animator itself.
    const auto posesAfterSnapOf = [&](const game::ActionAnimatorTriggerMovableSimpleBase& snapped) {
        poses.clear();
        game::ObserveAndSetAngleValueLinear::TracePoses(snapped);
        return poses;
    };
    const std::vector<std::string> one = {"pose target 0.0 0.0 0.0"};
    EXPECT_EQ(posesAfterSnapOf(*dial), one);
    EXPECT_TRUE(posesAfterSnapOf(*other).empty());
    // Given another animator, it is traced with that one's snaps.
    angle->SetSimpleAnimator(other);
    EXPECT_TRUE(posesAfterSnapOf(*dial).empty());
    EXPECT_EQ(posesAfterSnapOf(*other), one);
    // DestroyImmediate removes the observer within the call, so the very next trace must already
    // find none.
    engine::DestroyImmediate(angle->gameObject());
    EXPECT_TRUE(posesAfterSnapOf(*other).empty());
}

TEST_F(PhaseObserverFixture, AnAxisThatIsNotDrivenKeepsItsAngle) {
    target->SetLocalEulerAngles({0, 30, 0});
    game::ObserveAndSetAngleValueLinear* angle = nullptr;
    {
        engine::BuildScope scope;
        angle = Observer<game::ObserveAndSetAngleValueLinear>();
        angle->SetSimpleAnimator(dial);
        // The null entry must be skipped without keeping the real target from being turned.
        angle->SetObjectsToSet({target, nullptr});
        // At phase 0.5 these give 20 on x and 10 on z. Y would become 35 but is switched off, so
        // it keeps the 30 set above.
        angle->SetEndingAngles({40, 70, 20});
        angle->SetUseY(false);
    }
    angle->SetObserverActive(true);
    Phase(0.5f);
    Step(dt);
    const engine::Vector3 e = target->localEulerAngles();
    EXPECT_NEAR(e.x, 20.0f, 1e-3f);
    EXPECT_NEAR(e.y, 30.0f, 1e-3f);
    EXPECT_NEAR(e.z, 10.0f, 1e-3f);
    // An unchanged output writes nothing, a custom phase included.
    target->SetLocalEulerAngles({0, 0, 0});
    // The last output was also for phase 0.5, so this call is skipped and the zeroed angles stay.
    // A write would bring back 20 and 10.
    angle->setObserverByCustomPhase(0.5f);
    EXPECT_EQ(target->localEulerAngles(), engine::Vector3::Zero());
}

TEST_F(PhaseObserverFixture, TheStateMachineStandsStillWhileDrivenAndACustomPhaseLetsItPlay) {
    game::ObserveAndAnimateState* state = nullptr;
    {
        engine::BuildScope scope;
        state = Observer<game::ObserveAndAnimateState>();
        state->SetSimpleAnimator(dial);
        state->SetObservingAnimator(stateMachine);
        state->SetStartObserverOnStart(true);
        state->SetStateName("");
        EXPECT_EQ(state->StateName(), "anim");
    }
    Step(dt);
    // While driven, the state machine has speed 0, so it does not run on by itself between the
    // observer's writes.
    EXPECT_EQ(stateMachine->speed(), 0.0f);
    state->SetObserverActive(false);
    EXPECT_EQ(stateMachine->speed(), 1.0f);
    // The observer was switched off first, so the speed is back at 1. The custom phase sets where
    // the state stands, and 0.1 s of play then moves it from 0.3 to 0.4.
    state->setObserverByCustomPhase(0.3f);
    EXPECT_NEAR(StateTime(), 0.3f, 1e-6f);
    Step(0.1f);
    EXPECT_NEAR(StateTime(), 0.4f, 1e-5f);  // plays on
}

TEST_F(PhaseObserverFixture, TheOwnCopyLeavesTheSharedMaterialAlone) {
    game::ObserveAndSetColorRenderParam* colour = nullptr;
    {
        engine::BuildScope scope;
        colour = Observer<game::ObserveAndSetColorRenderParam>();
        // No animator is given: the phase comes from setObserverByCustomPhase, which has to work
        // without one.
        colour->RendererToSet = renderer;
        colour->UseSharedMaterial = false;
        colour->MinColor = engine::Color::Black();
    }
    Step(dt);
    colour->setObserverByCustomPhase(0.25f);
    EXPECT_TRUE(renderer->HasOwnCopy(0));
    EXPECT_NEAR(renderer->material()->GetColor("_Color").g, 0.25f, 1e-6f);
    // Stronger than comparing colours: the property is missing altogether, so nothing was written
    // to the shared material even once.
    EXPECT_FALSE(material->HasProperty("_Color"));
}

TEST_F(PhaseObserverFixture, TwoAnimatorsColourOnlyInsideAModifierWhoseObjectIsActive) {
    game::ActionAnimatorTriggerMovableAngular* second = nullptr;
    game::ObserveTwoAnimAndSetColorRenderParam* colour = nullptr;
    {
        engine::BuildScope scope;
        second = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("second");
        second->SetEndAngle(100.0f);
        colour = Observer<game::ObserveTwoAnimAndSetColorRenderParam>();
        colour->FirstSimpleAnimator = dial;
        colour->SecondSimpleAnimator = second;
        colour->RendererToSet = renderer;
        colour->MinColor = engine::Color::Black();
        colour->SetStartObserverOnStart(true);
    }
    auto* go = engine::GameObject::Create("enabler");
    Phase(0.5f);
    struct Case {
        float p2;
        bool withModifier, active;
        float red;
    };
    // The first phase is 0.5 throughout. Inside the modifier's range of 0.2 to 0.6 red is the
    // product of both phases, 0.5 * 0.4 = 0.2. It is 0 without a modifier, with the modifier's
    // object inactive, and at 0.6, so the upper end does not count as inside.
    const Case cases[] = {{0.8f, false, true, 0.0f}, {0.4f, true, true, 0.2f}, {0.4f, true, false, 0.0f}, {0.6f, true, true, 0.0f}};
    for (const Case& c : cases) {
        colour->GOModificatorsForSecondCurve.clear();
        if (c.withModifier) colour->GOModificatorsForSecondCurve.push_back({0.2f, 0.6f, go});
        go->SetActive(c.active);
        second->SetCurrentAngle(100.0f * c.p2);
        Step(dt);
        EXPECT_NEAR(material->GetColor("_Color").r, c.red, 1e-5f) << c.p2 << c.withModifier << c.active;
    }
}

// The scrolling observer reads the pointer through the input manager.
class ScrollingListTest : public input_test::InputFixture {};

TEST_F(ScrollingListTest, AHeldDragOverTheScreenHeightMovesThePhaseByItsShare) {
    auto* go = engine::GameObject::Create("list");
    // Kept inactive until the fields are set, because a component added to an active object would
    // wake without them.
    go->SetActive(false);
    auto* list = go->AddComponent<game::ScrollingListObserver>();
    auto* start = engine::GameObject::Create("top")->transform();
    auto* end = engine::GameObject::Create("bottom")->transform();
    end->SetPosition({0, 10, 0});
    auto* content = engine::GameObject::Create("content")->transform();
    list->SetObjectToSet(content);
    list->SetStartTransform(start);
    list->SetEndTransform(end);
    list->SetStartObserverOnStart(true);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(list->InternalPhase(), 0.5f);
    Frame();
    // The phase already starts at 0.5, which would be y 5, yet the content stays at 0.
    EXPECT_EQ(content->position().y, 0.0f);  // nothing before a held press
    const float height = static_cast<float>(engine::Screen::height());
    in.MovePointer({100, 100, 0});
    in.PressButton(0);
    // This frame takes in the press at y 100, and the drag is measured from there.
    Frame();
    in.MovePointer({100, 100 + height, 0});
    Frame();
    // One screen height of travel adds 0.3, from 0.5 to 0.8, and 0.8 of the way to y 10 is 8.
    EXPECT_NEAR(list->InternalPhase(), 0.8f, 1e-5f);
    EXPECT_NEAR(content->position().y, 8.0f, 1e-4f);
    in.MovePointer({100, 100 + 2 * height, 0});
    Frame();
    // A second height would make 1.1; the phase is held at 1.
    EXPECT_FLOAT_EQ(list->InternalPhase(), 1.0f);
    in.ReleaseButton(0);
    // The release gets a frame of its own before the pointer moves back, so that the move cannot
    // be taken as part of the drag.
    Frame();
    in.MovePointer({100, 100, 0});
    Frame();
    EXPECT_FLOAT_EQ(list->InternalPhase(), 1.0f);
    EXPECT_FALSE(list->Holding());
}

}  // namespace
