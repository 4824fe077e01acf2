// Designer data whose nodes that take no time form a cycle is stopped with a logged error.

#include <gtest/gtest.h>

#include "logic/logic_handler.h"
#include "logic/nodes/custom_signal_event_sender_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/log_capture.h"
#include "support/logic_fixture.h"

namespace {

using logic_test::ProbeLogicNode;

class RunDepth : public logic_test::LogicFixture {
protected:
    // Matches whole journal lines, so "finish" lines and other labels are not counted.
    int Starts(const std::string& label) const {
        int n = 0;
        for (const auto& l : *journal) n += l == "start " + label;
        return n;
    }
};

TEST_F(RunDepth, CycleOfNodesThatTakeNoTimeStopsWithOneError) {
    testing_support::LogCapture log;
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    auto a = Probe("A");
    auto b = Probe("B");
    Connect(v, a);
    Connect(a, b);
    Connect(b, a);

    Signal("");
    // A and B share the limit: it bounds the length of the whole run, not how often one node
    // repeats.
    EXPECT_EQ(Starts("A") + Starts("B"), game::LogicHandler::MaxRunDepth - 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    // The next event runs normally again.
    ClearJournal();
    // Cuts the edge from A to B, so the cycle is gone. A starting once, with the error count
    // unchanged, shows that the stop does not outlast its run.
    a->SlotOut1()->clear();
    Signal("");
    EXPECT_EQ(Starts("A"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(RunDepth, BranchingCycleEndsWithoutExploring) {
    testing_support::LogCapture log;
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    auto a = Probe("A");
    Connect(v, a);
    // Two edges back to itself: without a stop for the whole run this would grow without bound.
    Connect(a, a);
    Connect(a, a);
    Signal("");
    // The same count as for a single cycle: once the limit is hit, the second edges of the levels
    // being unwound are not followed either.
    EXPECT_EQ(Starts("A"), game::LogicHandler::MaxRunDepth - 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(RunDepth, SignalSentToItselfInACycleIsStoppedToo) {
    testing_support::LogCapture log;
    auto v = AddVerifier<game::CustomSignalEventVerifier>();
    v->SetCustomSignal("again");
    auto sender = Add<game::CustomSignalEventSenderLogicNode>();
    sender->SetCustomSignal("again");
    sender->SetSendToSelf(true);
    // No transition leads back here. The cycle closes through the event that the sender delivers
    // to its own handler, so depth must be counted across nested events.
    Connect(v, sender);
    Signal("again");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(RunDepth, LongAcyclicChainRunsToItsEnd) {
    testing_support::LogCapture log;
    std::shared_ptr<game::BaseGUILogicNode> previous = AddVerifier<game::CustomSignalEventVerifier>();
    // Long but without a repeat: 500 nodes in a row must stay below the limit and log nothing.
    for (int i = 0; i < 500; ++i) {
        auto p = Probe("P");
        Connect(previous, p);
        previous = p;
    }
    Signal("");
    EXPECT_EQ(Starts("P"), 500);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
