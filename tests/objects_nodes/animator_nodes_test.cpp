// The mechanism nodes run in a graph: a signal starts the node, probes on its outputs show the slot
// it took, and the mechanisms show what it did.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/transform.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/simple_animator_trigger_event_verifier.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/logic_nodes/action_object_edit_reciever_animators_logic_node.h"
#include "objects/logic_nodes/action_object_input_plane_marker_logic_node.h"
#include "objects/logic_nodes/any_phase_eval_on_animator_logic_node.h"
#include "objects/logic_nodes/execute_on_action_animator_logic_node.h"
#include "objects/logic_nodes/init_observer_by_custom_phase_logic_node.h"
#include "objects/logic_nodes/init_observer_triggeralue_logic_node.h"
#include "objects/logic_nodes/observer_state_logic_node.h"
#include "objects/logic_nodes/observer_state_multiple_logic_node.h"
#include "objects/logic_nodes/set_phases_on_action_animator_logic_node.h"
#include "objects/logic_nodes/set_speed_on_angular_animator_logic_node.h"
#include "objects/logic_nodes/simple_phase_eval_on_animator_logic_node.h"
#include "objects/observers/delta_observers.h"
#include "objects/observers/phase_observers.h"
#include "player/input/input_plane_marker.h"
#include "tests/objects/objects_fixture.h"

namespace {

using game::NodeSlotEnum;
using logic_test::Lines;

// Both dials hold the same tuning asset, so a test can tell a change made to the asset, which
// shows on other as well, from one made to a single animator. Tests configure a node, start it
// with Run or Signal, then read the dials. Mechanisms are raw pointers to components on game
// objects, while assets and nodes are held by shared pointers.
class AnimatorNodesTest : public objects_test::ObjectsFixture {
protected:
    AnimatorNodesTest() {
        // The tuning must exist before the first call of Dial, which hands the pointer to the new
        // animator.
        tuning = Tuning<game::AnimatorMovableAngularData>(90.0f, 10.0f);
        dial = Dial("dial");
        other = Dial("other");
    }
    // Makes an animator with its own pivot and wheel. The end angle of 100 lets a phase be read as
    // degrees: phase 0.25 is an angle of 25. The name doubles as the component ID, and nodes find
    // the animator by that ID, so two dials in one test need different names.
    game::ActionAnimatorTriggerMovableAngular* Dial(const std::string& name) {
        engine::BuildScope scope;
        auto* d = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name);
        d->SetCompID(MakeID(name));
        d->SetEndAngle(100.0f);
        auto* pivot = engine::GameObject::Create(name + "Pivot")->transform();
        d->SetAnimationPivot(pivot);
        d->SetAnimatedActionObject(MakeActionObject(name + "Wheel", {0, 0, 1}, pivot));
        // One asset serves both as the angular and as the simple data, so the two views cannot
        // disagree.
        d->SetAnimatorData_MovableAngular(tuning);
        d->SetAnimatorData_MovableSimple(tuning);
        return d;
    }
    // A node reached by the signal "run", with probes "S1" and "S2" on its outputs.
    template <typename T>
    std::shared_ptr<T> Node() {
        // Each node gets a verifier of its own for the same signal. Nodes made earlier in a test
        // therefore start again whenever a later one is signalled.
        auto verifier = AddVerifier<game::CustomSignalEventVerifier>();
        verifier->SetCustomSignal("run");
        auto node = Add<T>();
        Connect(verifier, node);
        Connect(node, Probe("S1"), NodeSlotEnum::S1);
        // Nodes with a single output get no second probe, so for them Run can answer just "S1" or
        // "none".
        if (node->SlotOut2()) Connect(node, Probe("S2"), NodeSlotEnum::S2);
        return node;
    }
    // Sends the signal and returns the output the node took, read from the journal of the probes.
    // The journal is cleared first so that lines of an earlier run do not count. With several
    // nodes in the graph the first finished probe wins, so tests that add a second node call
    // Signal themselves and look at the mechanisms.
    std::string Run() {
        ClearJournal();
        Signal("run");
        const Lines lines = Journal();
        // "finish " has 7 characters, so "finish S2" gives "S2".
        for (const std::string& l : lines)
            if (l == "finish S1" || l == "finish S2") return l.substr(7);
        return "none";
    }
    // Sets the count along with the vector. The two are separate values for the node, as a later
    // test shows by lowering the count to cut a list short.
    static std::shared_ptr<game::PhaseInfoListForLogicNode> Phases(std::vector<std::shared_ptr<game::PhaseInfo>> ranges) {
        auto list = std::make_shared<game::PhaseInfoListForLogicNode>();
        list->SetCount(static_cast<int>(ranges.size()));
        list->List() = std::move(ranges);
        return list;
    }
    static std::shared_ptr<game::ObjectIDListForLogicNode> IDs(std::vector<std::shared_ptr<game::ObjectID>> ids) {
        auto list = std::make_shared<game::ObjectIDListForLogicNode>();
        list->SetCount(static_cast<int>(ids.size()));
        list->List() = std::move(ids);
        return list;
    }

    std::shared_ptr<game::AnimatorMovableAngularData> tuning;
    game::ActionAnimatorTriggerMovableAngular* dial = nullptr;
    game::ActionAnimatorTriggerMovableAngular* other = nullptr;
};

TEST_F(AnimatorNodesTest, ThePhaseTestsTakeTheSecondOutputWhenTheRangeDoesNotHold) {
    auto simple = Node<game::SimplePhaseEvalOnAnimatorLogicNode>();
    simple->SetAnimatorID(dial->CompID());
    // A phase of 0.5 with a margin of 0.1 on either side holds from 0.4 to 0.6.
    simple->SetEvalPhaseInfo(Range(0.5f, 0.1f, 0.1f));
    struct Case {
        float phase;
        const char* slot;
    };
    // The ends belong to the range: 0.4 and 0.6 still take S1, and 0.61 is the first case outside.
    for (const Case& c : {Case{0.4f, "S1"}, Case{0.6f, "S1"}, Case{0.61f, "S2"}}) {
        dial->SetCurrentAngleByPhase(c.phase);
        EXPECT_EQ(Run(), c.slot) << c.phase;
    }
    simple->SetEvalPhaseInfo(nullptr);
    EXPECT_EQ(Run(), "S2");
    // Margins of 1 around 0.5 cover every phase from 0 to 1, so S2 can now come only from the ID
    // that no animator bears.
    simple->SetEvalPhaseInfo(Range(0.5f, 1, 1));
    simple->SetAnimatorID(MakeID("nobody"));
    EXPECT_EQ(Run(), "S2");
}

TEST_F(AnimatorNodesTest, AnyPhaseTakesTheFirstOutputForAnyHoldingRange) {
    auto any = Node<game::AnyPhaseEvalOnAnimatorLogicNode>();
    any->SetAnimatorID(dial->CompID());
    dial->SetCurrentAngleByPhase(0.7f);
    EXPECT_EQ(Run(), "S2");  // empty list
    // Neither the null entry nor the range at 0.2 ends the search; the third range, reaching 0.05
    // to one side of 0.7, holds at the current phase.
    any->SetEvalPhaseInfos(Phases({nullptr, Range(0.2f, 0, 0), Range(0.7f, 0.05f, 0)}));
    EXPECT_EQ(Run(), "S1");
    dial->SetCurrentAngleByPhase(0.9f);
    EXPECT_EQ(Run(), "S2");
    any->SetEvalPhaseInfos(nullptr);
    EXPECT_EQ(Run(), "S2");
    any->SetAnimatorID(MakeID("nobody"));
    EXPECT_EQ(Run(), "S2");
}

TEST_F(AnimatorNodesTest, SetPhasesReplacesTheChosenListWithTheNodesOwnRanges) {
    auto node = Node<game::SetPhasesOnActionAnimatorLogicNode>();
    node->SetActionAnimatorID(dial->CompID());
    // Kept in variables because the lists are later compared by pointer: the animator must receive
    // these very assets, not copies.
    auto a = Range(0.2f, 0.1f, 0.1f);
    auto b = Range(0.8f, 0.1f, 0.1f);
    // The null in the middle is dropped, so three entries arrive as {a, b}, in their order.
    node->SetPhaseInfoList(Phases({a, nullptr, b}));
    using Base = game::ActionAnimatorTriggerMovableSimpleBase;
    // Returns a reference, since the loop both fills the list through it and reads the result
    // back.
    auto listOf = [this](game::SetPhasesOnActionAnimatorEnum op) -> Base::PhaseList& {
        if (op == game::SetPhasesOnActionAnimatorEnum::SetSnaps) return dial->Snaps();
        if (op == game::SetPhasesOnActionAnimatorEnum::SetImmediateTriggers) return dial->ImmediateTriggers();
        return dial->OrdinaryTriggers();
    };
    for (auto op : {game::SetPhasesOnActionAnimatorEnum::SetSnaps, game::SetPhasesOnActionAnimatorEnum::SetImmediateTriggers,
                    game::SetPhasesOnActionAnimatorEnum::SetOrdinaryTriggers}) {
        node->SetExecuteOperation(op);
        // Starting from a foreign range shows that the node replaces the list; appending would
        // leave three entries.
        listOf(op) = {Range(0.5f, 0, 0)};
        EXPECT_EQ(Run(), "S1");
        EXPECT_EQ(listOf(op), (Base::PhaseList{a, b})) << int(op);  // the same assets
    }
    // The loop ended with SetOrdinaryTriggers, so the node still writes that list. A count of 1
    // makes it stop after a, although it was given three entries.
    node->PhaseInfoList()->SetCount(1);
    Run();
    EXPECT_EQ(dial->OrdinaryTriggers(), Base::PhaseList{a});
    // An empty list is a valid order to clear: the snaps held {a, b} from the loop and must end up
    // empty.
    node->SetPhaseInfoList(Phases({}));
    node->SetExecuteOperation(game::SetPhasesOnActionAnimatorEnum::SetSnaps);
    Run();
    EXPECT_TRUE(dial->Snaps().empty());
}

TEST_F(AnimatorNodesTest, ClearingTheTriggersFromInsideTheirOwnCheckFinishesThatWalk) {
    dial->SetIgnoreCurrentStageCheck(true);
    dial->SetLogicHandlerID(handler->CompID());
    // Two triggers are needed here: the first one already starts the node that empties the list,
    // and the second must still fire in the same walk.
    dial->SetImmediateTriggers({Range(0.0f, 1, 0), Range(0.0f, 1, 0)});
    auto verifier = AddVerifier<game::SimpleAnimatorTriggerEventVerifier>();
    verifier->SetTriggerType(game::AnimatorTriggerTypeEnum::ImmediateTrigger);
    // The verifier is given neither a source nor a phase to compare with, so both checks are
    // switched off.
    verifier->SetCheckFrom(false);
    verifier->SetCheckPhase(false);
    // This node is left without a phase list, and so writes an empty one.
    auto clear = Add<game::SetPhasesOnActionAnimatorLogicNode>();
    clear->SetActionAnimatorID(dial->CompID());
    clear->SetExecuteOperation(game::SetPhasesOnActionAnimatorEnum::SetImmediateTriggers);
    Connect(verifier, clear);
    Record(dial);
    dial->SetUpdateCurrentAngleByPhase(5.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "immediate"), 2);  // the walk runs over its copy
    // Empties the recorded events, so that the next count covers the second update alone, in which
    // the cleared list has nothing left to fire.
    Take();
    dial->SetUpdateCurrentAngleByPhase(5.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "immediate"), 0);
}

TEST_F(AnimatorNodesTest, TheAcceptedDirectionGoesToTheSharedAssetAndTheSpeedToTheAnimator) {
    auto node = Node<game::SetSpeedOnAngularAnimatorLogicNode>();
    node->SetActionAnimatorID(dial->CompID());
    // Only the sign of a direction is kept: -4 becomes -1 here, and 0.5 becomes 1 further down.
    node->SetDirection(-4.0f);
    EXPECT_EQ(node->Direction(), -1.0f);
    node->SetSpeed(30.0f);
    node->SetSetOnlyAcceptedDirection(true);
    Run();
    // Read through the other dial, which the node was never pointed at, to prove that the
    // direction went into the shared asset. The speed of 30 must not reach the dial in this mode.
    EXPECT_EQ(other->AnimatorData_MovableAngular()->AcceptedDirectionParam(), -1.0f);
    EXPECT_EQ(dial->AngularSpeedOfActionObject(), 0.0f);
    node->SetSetOnlyAcceptedDirection(false);
    node->SetDirection(0.5f);
    EXPECT_EQ(Run(), "S1");
    EXPECT_EQ(dial->AngularSpeedOfActionObject(), 30.0f);
    EXPECT_EQ(dial->DirectionOfMovement(), 1.0f);
}

TEST_F(AnimatorNodesTest, ExecuteInitialisesOrStepsTheAnimator) {
    // No operation is set at first, so this run uses the node's default, which initialises: the
    // angle goes from 80 to the initial phase, 0.25 of 100 degrees.
    auto node = Node<game::ExecuteOnActionAnimatorLogicNode>();
    node->SetActionAnimatorID(dial->CompID());
    dial->SetInitPhase(0.25f);
    dial->SetCurrentAngle(80.0f);
    Run();
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), 25.0f);
    node->SetExecuteOperation(game::ExecuteOnActionAnimatorOperationEnum::ForceUpdate);
    Step(dt);
    // Set after the frame step, so the movement measured below comes from the node's forced update
    // alone. Inertia takes 0.05 off the speed first: 19.95 times 0.05 s is 0.9975 degrees instead
    // of 1.
    dial->SetSpeedAndDirection(20.0f, 1.0f);  // a glide of 1 degree in a frame of 0.05 s
    const float before = dial->CurrentAngle();
    Run();
    EXPECT_NEAR(dial->CurrentAngle(), before + (20.0f - dt) * dt, 1e-4f);  // less the default inertia
}

TEST_F(AnimatorNodesTest, ReceiversAreEditedUntilAnUnresolvedEntry) {
    auto* box = MakeActionObject("box", {0, 0, 0});
    const auto boxId = MakeID("box");
    // The component is added and given its ID while the object is inactive, so the ID is already
    // in place when the object is activated.
    box->gameObject()->SetActive(false);
    box->gameObject()->AddComponent<game::IdentifiableComponent>()->SetCompID(boxId);
    box->gameObject()->SetActive(true);
    auto node = Node<game::ActionObjectEditRecieverAnimatorsLogicNode>();
    node->SetActionObjectID(boxId);
    // Raw pointers in list order, so that a comparison checks the order and finds duplicates too.
    auto receivers = [box] {
        std::vector<game::ActionAnimatorBase*> out;
        for (const auto& r : box->RecieverAnimators()) out.push_back(r.get());
        return out;
    };
    // An ID without an animator ends the edit at that point: dial, before it, is added, and other,
    // after it, is not.
    node->SetAnimatorsIDs(IDs({dial->CompID(), MakeID("nobody"), other->CompID()}));
    Run();
    EXPECT_EQ(receivers(), (std::vector<game::ActionAnimatorBase*>{dial}));
    // A null entry is merely skipped, unlike an unknown ID, so other is reached this time. The
    // second run shows that receivers already in the list are not added again.
    node->SetAnimatorsIDs(IDs({dial->CompID(), nullptr, other->CompID()}));
    Run();
    Run();
    EXPECT_EQ(receivers(), (std::vector<game::ActionAnimatorBase*>{dial, other}));
    node->SetEditOption(game::EditRecieverTypeEnum::RemoveReciever);
    node->SetAnimatorsIDs(IDs({other->CompID()}));
    Run();
    EXPECT_EQ(receivers(), (std::vector<game::ActionAnimatorBase*>{dial}));
    node->SetEditOption(game::EditRecieverTypeEnum::ClearRecievers);
    // Clearing does not depend on the IDs: the list is emptied although the single entry resolves
    // to nothing.
    node->SetAnimatorsIDs(IDs({MakeID("nobody")}));
    Run();
    EXPECT_TRUE(receivers().empty());

    // The input plane of the same object.
    auto marker = Node<game::ActionObjectInputPlaneMarkerLogicNode>();
    // The marker shares its object with the component that carries the ID, since the node is given
    // an ID and not the marker itself.
    auto* planeMarker = engine::Built([] {
        auto* markerObject = ObjectWith<game::IdentifiableComponent>("marker");
        markerObject->SetCompID(MakeID("marker"));
        return markerObject->gameObject()->AddComponent<game::InputPlaneMarker>();
    });
    marker->SetActionObjectID(boxId);
    marker->SetInputPlaneMarkerObjectID(MakeID("marker"));
    ClearJournal();
    // The receivers node hears this signal as well and clears its empty list again, which does not
    // touch the input plane.
    Signal("run");
    EXPECT_EQ(box->DefinedInputPlane(), planeMarker);
    marker->SetEditOption(game::EditInputPlaneMarkerEnum::ClearInputPlaneMarker);
    Signal("run");
    EXPECT_EQ(box->DefinedInputPlane(), nullptr);
}

TEST_F(AnimatorNodesTest, ObserverNodesSwitchAndForceObservers) {
    game::ObserveDeltaAndAnimateState* delta = nullptr;
    game::ObserveAndSetAngleValueLinear* angle = nullptr;
    auto* flap = engine::GameObject::Create("flap")->transform();
    {
        engine::BuildScope scope;
        auto* deltaHost = ObjectWith<game::IdentifiableComponent>("deltaHost");
        deltaHost->SetCompID(MakeID("delta"));
        delta = deltaHost->gameObject()->AddComponent<game::ObserveDeltaAndAnimateState>();
        delta->SetSimpleAnimator(dial);
        auto* angleHost = ObjectWith<game::IdentifiableComponent>("angleHost");
        angleHost->SetCompID(MakeID("angle"));
        angle = angleHost->gameObject()->AddComponent<game::ObserveAndSetAngleValueLinear>();
        angle->SetObjectsToSet({flap});
        angle->SetEndingAngles({0, 0, 50});
    }
    Step(dt);

    auto state = Node<game::ObserverStateLogicNode>();
    state->SetObserverObjectID(MakeID("delta"));
    state->SetObserverActive(true);
    Run();
    EXPECT_TRUE(delta->ObserverActive());

    auto many = Node<game::ObserverStateMultipleLogicNode>();
    // The null and the unknown ID come before "angle" to show that this node passes over both,
    // where the receivers node stops at an unknown ID. "dial" names an object with an animator in
    // place of an observer.
    many->SetListOfIDObjects(IDs({nullptr, MakeID("nobody"), MakeID("angle"), MakeID("dial")}));
    many->SetListOfIDObjects(nullptr);  // ignored
    many->SetObserverActive(true);
    ClearJournal();
    Signal("run");
    EXPECT_TRUE(angle->ObserverActive());

    auto custom = Node<game::InitObserverByCustomPhaseLogicNode>();
    custom->SetObserverID(MakeID("angle"));
    // The flap's ending angle is 50 about z, so phase 0.4 turns it to 20 degrees.
    custom->SetNewPhase(0.4f);
    Signal("run");
    EXPECT_NEAR(flap->localEulerAngles().z, 20.0f, 1e-3f);

    auto sum = Node<game::InitObserverTriggeralueLogicNode>();
    sum->SetObserverID(MakeID("delta"));
    // The value is forced into the observer directly, without moving the dial it watches.
    sum->SetTriggerValue(0.7f);
    Signal("run");
    EXPECT_FLOAT_EQ(delta->CurrentValue(), 0.7f);
}

}  // namespace
