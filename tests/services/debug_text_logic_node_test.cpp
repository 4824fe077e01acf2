/*
 * Runs a DebugTextLogicNode in a small graph and checks what it logs, that it passes control on,
 * and what a copy carries. A verifier waiting for the signal "go" starts the node, and the node
 * leads to a probe whose start and finish land in the journal. The report flag decides only
 * whether the text is logged; the output is taken either way.
 */
#include "services/reports/debug_text_logic_node.h"

#include <gtest/gtest.h>

#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/log_capture.h"
#include "support/logic_fixture.h"

namespace {

using logic_test::Lines;

class DebugTextNodeTest : public logic_test::LogicFixture {
protected:
    // Nothing runs until the signal is sent, so a test sets text and flag on the returned node
    // first.
    std::shared_ptr<game::DebugTextLogicNode> EntryNode() {
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal("go");
        auto node = Add<game::DebugTextLogicNode>();
        Connect(v, node);
        Connect(node, Probe("after"));
        return node;
    }
};

TEST_F(DebugTextNodeTest, ReportedTextIsALogicNodeLineAtDebugLevelThenOutputOne) {
    auto node = EntryNode();
    node->SetDebugText("door | opened");
    node->SetReportToBugReport(true);
    testing_support::LogCapture log;
    Signal("go");
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "LOGICNODE | door | opened");
    EXPECT_EQ(log.messages[0].type, engine::LogType::Log);
    EXPECT_EQ(Journal(), (Lines{"start after", "finish after"})) << "no time taken";
}

TEST_F(DebugTextNodeTest, UnreportedTextWritesNothingAndStillGoesOn) {
    auto node = EntryNode();
    EXPECT_EQ(node->DebugText(), "DebugText");
    EXPECT_FALSE(node->ReportToBugReport());
    testing_support::LogCapture log;
    Signal("go");
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(Journal(), (Lines{"start after", "finish after"}));
}

TEST_F(DebugTextNodeTest, CopyCarriesTextFlagSlotsAndControlFlags) {
    auto node = EntryNode();
    node->SetDebugText("t");
    node->SetReportToBugReport(true);
    // 5 is binary 101, two bits at once, so a copy that kept just one of them would differ.
    node->SetGameControllingFlags(game::GameControlingFlagsEnum(5u));
    auto copy = std::dynamic_pointer_cast<game::DebugTextLogicNode>(node->MakeCopyOfLogicNode());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->DebugText(), "t");
    EXPECT_TRUE(copy->ReportToBugReport());
    EXPECT_EQ(copy->SlotOut1(), node->SlotOut1());
    EXPECT_EQ(copy->GameControllingFlags(), game::GameControlingFlagsEnum(5u));
}

}  // namespace
