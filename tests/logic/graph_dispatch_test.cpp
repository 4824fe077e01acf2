// Events reaching graphs: which entry nodes start, in what order, and how their successors run.

#include <gtest/gtest.h>

#include "logic/events/input_call_event_data.h"
#include "logic/events/internal_call_event_data.h"
#include "logic/logic_handler.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "support/logic_fixture.h"

namespace {

using game::NodeSlotEnum;
using logic_test::Lines;

// The probes write "start X" and "finish X" lines to one journal, so comparing that list once
// checks both which nodes ran and in what order.
class GraphDispatch : public logic_test::LogicFixture {};

// A payload kind derived from the custom signal that reports its own type, as every payload kind does.
class DerivedSignalEventData : public game::CustomSignalEventData {
public:
    using CustomSignalEventData::CustomSignalEventData;
    // Reports this class rather than the base, so the payload carries a type that differs from the
    // plain signal's even though its signal text can be the same.
    const std::type_info& EventType() const override { return typeid(DerivedSignalEventData); }
};

TEST_F(GraphDispatch, StartsEveryVerifierOfTheEventTypeInListOrder) {
    auto first = AddVerifier<game::InputCallEventVerifier>();
    auto other = AddVerifier<game::InternalCallEventVerifier>();
    // A second verifier of the first one's type stands behind one of another type, so the expected
    // order also shows that a mismatch in the middle of the list does not end the search.
    auto third = AddVerifier<game::InputCallEventVerifier>();
    Connect(first, Probe("first"));
    Connect(other, Probe("other"));
    Connect(third, Probe("third"));
    // The internal-call verifier matches a stage enter, but is never started by a click.
    other->SetInternalCall(game::InternalCallEnum::StageEnter);

    game::InputCallEventData click;
    click.inputCall = game::InputCallEnum::Click;
    handler->NewEvent(&click);

    // Each started branch runs to its finish before the next verifier is looked at: "third" does
    // not start between the two lines of "first".
    EXPECT_EQ(Journal(), (Lines{"start first", "finish first", "start third", "finish third"}));
}

TEST_F(GraphDispatch, PayloadTypesMustBeEqualNotDerived) {
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    v->SetCustomSignal("go");
    Connect(v, Probe("A"));

    // The signal text equals the verifier's, so nothing but the payload type can keep A from
    // starting.
    DerivedSignalEventData derived("go");
    handler->NewEvent(&derived);
    EXPECT_TRUE(Journal().empty());

    // The plain payload with the same text does start A, which ties the empty journal above to the
    // type and not to a badly wired graph.
    Signal("go");
    EXPECT_EQ(Journal(), (Lines{"start A", "finish A"}));
}

TEST_F(GraphDispatch, SuccessorsRunDepthFirstInsideTheDeliveringCall) {
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    v->SetCustomSignal("go");
    auto a = Probe("A");
    auto b = Probe("B");
    auto c = Probe("C");
    Connect(v, a);
    Connect(v, b);
    Connect(a, c);

    Signal("go");
    // Output slot S1 of the verifier holds A and then B. C, the successor of A, runs before B
    // because the branch below A is finished before the next transition of the same slot is taken.
    EXPECT_EQ(Journal(), (Lines{"start A", "finish A", "start C", "finish C", "start B", "finish B"}));
}

TEST_F(GraphDispatch, FinishResultChoosesTheOutputSlot) {
    struct Case {
        NodeSlotEnum result;
        Lines expected;
    };
    // All four outputs are wired in each case, so a result that picks the wrong slot shows up as
    // the wrong "out" line. The last three results name no slot: N still finishes, and the run
    // ends there without an error path.
    const Case cases[] = {
        {NodeSlotEnum::S1, {"start N", "finish N", "start out1", "finish out1"}},
        {NodeSlotEnum::S2, {"start N", "finish N", "start out2", "finish out2"}},
        {NodeSlotEnum::S3, {"start N", "finish N", "start out3", "finish out3"}},
        {NodeSlotEnum::S4, {"start N", "finish N", "start out4", "finish out4"}},
        {game::NoNodeSlot, {"start N", "finish N"}},
        {NodeSlotEnum(5), {"start N", "finish N"}},
        {NodeSlotEnum(-1), {"start N", "finish N"}},
    };
    for (const Case& c : cases) {
        // The graph is reused by every case. Without emptying it, the verifier of the previous
        // case would still be there to react to the next signal and would add its own lines to the
        // journal.
        graph->LogicOrders().clear();
        graph->EventVerifiers().clear();
        ClearJournal();
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        auto n = Probe("N", 0.0f, c.result);
        Connect(v, n);
        Connect(n, Probe("out1"), NodeSlotEnum::S1);
        Connect(n, Probe("out2"), NodeSlotEnum::S2);
        Connect(n, Probe("out3"), NodeSlotEnum::S3);
        Connect(n, Probe("out4"), NodeSlotEnum::S4);
        Signal("");
        EXPECT_EQ(Journal(), c.expected) << "result " << int(c.result);
    }
}

TEST_F(GraphDispatch, TransitionEntersTheTargetThroughItsInputSlot) {
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    auto n = Probe("N");
    // The third argument is the slot left on the verifier, the fourth the slot entered on N. They
    // differ here, so mixing them up would make the check below fail.
    Connect(v, n, NodeSlotEnum::S1, NodeSlotEnum::S3);
    Signal("");
    EXPECT_EQ(n->enteredThrough, NodeSlotEnum::S3);
}

TEST_F(GraphDispatch, MissingGraphsVerifiersAndTargetsAreSkipped) {
    // The empty entries go in front of the real graph and the real verifier, so the pass has to
    // step over them to reach "kept".
    handler->LogicGraphs().insert(handler->LogicGraphs().begin(), nullptr);
    graph->EventVerifiers().push_back(nullptr);
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    {
        // A target that only the transition refers to is gone once its last owner lets go.
        auto gone = std::make_shared<logic_test::ProbeLogicNode>("gone", journal);
        // Built directly and not through Probe(), so the graph's node list does not own it. When
        // the block ends, the last shared_ptr goes and the transition is left without a target.
        Connect(v, gone);
    }
    Connect(v, Probe("kept"));
    game::LogicTransition empty;
    v->SlotOut1()->push_back(empty);

    Signal("");
    // A null event must be accepted and start nothing; the journal still holds just the lines of
    // the signal before it.
    handler->NewEvent(nullptr);
    EXPECT_EQ(Journal(), (Lines{"start kept", "finish kept"}));
}

TEST_F(GraphDispatch, GraphsRunInListOrderAndAGraphAddedDuringThePassIsVisited) {
    auto second = AddGraph(handler);
    auto late = engine::MakeAsset<game::LogicGraph>("Late");
    auto v1 = AddVerifier<game::CustomSignalEventVerifier>();
    auto a = Probe("A");
    // The list grows while the handler is walking it. A pass that fixed its end before starting
    // any node would miss the new graph, and C would not appear.
    a->onStart = [&](logic_test::ProbeLogicNode&, game::LogicHandler*) { handler->LogicGraphs().push_back(late); };
    Connect(v1, a);
    auto v2 = AddVerifierTo<game::CustomSignalEventVerifier>(*second);
    Connect(v2, ProbeIn(*second, "B"));
    // The late graph is fully wired before the signal, but no handler lists it until A starts.
    auto v3 = AddVerifierTo<game::CustomSignalEventVerifier>(*late);
    Connect(v3, ProbeIn(*late, "C"));

    Signal("");
    EXPECT_EQ(Journal(), (Lines{"start A", "finish A", "start B", "finish B", "start C", "finish C"}));
}

TEST_F(GraphDispatch, TwoHandlersMayRunTheSameGraph) {
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    // A takes one second, so it is still running when the lists of running nodes are inspected
    // after both signals.
    Connect(v, Probe("A", 1.0f));
    auto* other = MakeHandler("Other");
    other->LogicGraphs().push_back(graph);

    Signal("");
    Signal("", other);
    EXPECT_EQ(handler->LogicOrdersList().size(), 1u);
    EXPECT_EQ(other->LogicOrdersList().size(), 1u);
    // The graph is one shared object, yet the running nodes differ: each handler has a node
    // instance of its own, so progress in one does not disturb the other.
    EXPECT_NE(handler->LogicOrdersList()[0].LogicOrder(), other->LogicOrdersList()[0].LogicOrder());
}

TEST_F(GraphDispatch, PlainHandlerStartsNothingFromEvents) {
    engine::GameObject* go = engine::GameObject::Create("Plain");
    auto* plain = go->AddComponent<game::LogicHandler>();
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    Connect(v, Probe("A"));
    // The signal goes to the plain LogicHandler alone; the fixture's handler, which does hold this
    // graph, does not receive it.
    Signal("", plain);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(GraphDispatch, EventSentFromANodeRunsTheReceiverBeforeTheSenderContinues) {
    auto* other = MakeHandler("Other");
    auto otherGraph = AddGraph(other);
    auto ov = AddVerifierTo<game::CustomSignalEventVerifier>(*otherGraph);
    ov->SetCustomSignal("ping");
    Connect(ov, ProbeIn(*otherGraph, "receiver"));

    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    v->SetCustomSignal("go");
    auto sender = Probe("sender");
    // The signal is sent from inside the start of the sender, so the whole receiving graph runs
    // within that call.
    sender->onStart = [&](logic_test::ProbeLogicNode&, game::LogicHandler*) { Signal("ping", other); };
    Connect(v, sender);
    Connect(sender, Probe("after"));

    Signal("go");
    // Both "receiver" lines fall between the start and the finish of "sender"; its successor
    // "after" waits until the sender has finished.
    EXPECT_EQ(Journal(), (Lines{"start sender", "start receiver", "finish receiver", "finish sender", "start after",
                                "finish after"}));
}

TEST_F(GraphDispatch, InstantiatedHandlerRunsTheSameGraphsWithoutTheRunningNodes) {
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    Connect(v, Probe("D", 1.0f));
    // Leaves D running on the source handler at the moment of the copy, so an empty list on the
    // clone means that running nodes were left behind.
    Signal("");
    engine::GameObject* copy = engine::Instantiate(*handler->gameObject());
    auto* cloned = copy->GetComponent<game::GraphicalLogicHandler>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->LogicGraphs(), handler->LogicGraphs());
    EXPECT_TRUE(cloned->LogicOrdersList().empty());
    Signal("", cloned);
    // The clone starts a run of its own from the shared graphs, so it is a working handler and not
    // merely an empty one.
    EXPECT_EQ(cloned->LogicOrdersList().size(), 1u);
}

}  // namespace
