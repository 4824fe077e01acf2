// Nodes that take time: copies parked in the handler, advanced by its frame update, finished on expiry.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/time.h"
#include "logic/nodes/delay_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/logic_fixture.h"

namespace {

using game::NodeSlotEnum;
using logic_test::Lines;
using logic_test::ProbeLogicNode;

class TimedNodes : public logic_test::LogicFixture {
protected:
    // verifier -> node, started by the empty signal.
    std::shared_ptr<ProbeLogicNode> Entry(std::shared_ptr<ProbeLogicNode> node) {
        Connect(AddVerifier<game::CustomSignalEventVerifier>(), node);
        return node;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : *journal) n += l == line;
        return n;
    }
};

TEST_F(TimedNodes, RunsAsACopyCarryingTheGraphNodesIdentifier) {
    auto d = Entry(Probe("D", 1.0f));
    d->SetLogicNodeID(42);
    Signal("");
    Signal("");
    ASSERT_EQ(handler->LogicOrdersList().size(), 2u);
    for (const auto& entry : handler->LogicOrdersList()) {
        EXPECT_NE(entry.LogicOrder(), d);
        EXPECT_EQ(entry.LogicOrder()->LogicNodeID(), 42);
        EXPECT_EQ(entry.LogicOrderDuration(), 1.0f);
    }
    EXPECT_NE(handler->LogicOrdersList()[0].LogicOrder(), handler->LogicOrdersList()[1].LogicOrder());
    // The graph's node itself never ran.
    EXPECT_EQ(d->enteredThrough, game::NoNodeSlot);
}

TEST_F(TimedNodes, CopySharesTheOutputListsOfTheGraphNode) {
    auto d = Entry(Probe("D", 0.25f));
    Signal("");
    // A transition added to the graph's node after the copy was made is followed by the copy.
    Connect(d, Probe("after"));
    Step(0.25f);
    EXPECT_EQ(Count("start after"), 1);
}

TEST_F(TimedNodes, FinishesInTheFrameWhereElapsedTimeReachesTheDuration) {
    Entry(Probe("D", 1.0f));
    Signal("");
    for (int frame = 1; frame <= 3; ++frame) {
        Step(0.25f);
        EXPECT_EQ(Count("finish D"), 0) << "frame " << frame;
    }
    Step(0.25f);
    EXPECT_EQ(Count("update D"), 4);
    EXPECT_EQ(Count("finish D"), 1);
    EXPECT_TRUE(handler->LogicOrdersList().empty());
}

// Delays only wait: frames in which none is due skip them, yet each finishes in the frame where its
// elapsed time (the sum of the frames' times, in single precision) reaches its delay, in start order
// within a frame, and the list shows the elapsed times as they are.
TEST_F(TimedNodes, WaitingNodesFinishInTheirFrameAndOrderWhenFramesSkipThem) {
    struct Wait {
        const char* name;
        float delay;
        int startFrame;
    };
    const Wait waits[] = {{"a", 0.35f, 0}, {"b", 0.2f, 0}, {"c", 0.3f, 2}, {"d", 0.05f, 3}, {"e", 0.45f, 1}, {"f", 0.35f, 0}};
    for (const Wait& w : waits) {
        auto verifier = AddVerifier<game::CustomSignalEventVerifier>();
        verifier->SetCustomSignal(w.name);
        auto delay = Add<game::DelayLogicNode>();
        delay->SetDelay(w.delay);
        Connect(verifier, delay);
        Connect(delay, Probe(w.name));
    }
    const float dt = 0.07f;
    // Expected: per frame, the delays that finish, in start order.
    std::vector<std::string> expected;
    std::vector<std::pair<int, float>> started;  // wait index, elapsed
    for (int frame = 0; frame < 12; ++frame) {
        for (int i = 0; i < 6; ++i)
            if (waits[i].startFrame == frame) {
                Signal(waits[i].name);
                started.emplace_back(i, 0.0f);
            }
        Step(dt);
        std::vector<std::pair<int, float>> left;
        for (auto [i, elapsed] : started) {
            elapsed += dt;
            if (waits[i].delay <= elapsed) {
                expected.push_back(std::string("start ") + waits[i].name);
                expected.push_back(std::string("finish ") + waits[i].name);
            } else {
                left.emplace_back(i, elapsed);
            }
        }
        started = left;
        EXPECT_EQ(Journal(), expected) << "frame " << frame;
        if (frame % 3 != 2) continue;  // reading the list wakes the delays: let some frames pass unread
        ASSERT_EQ(handler->LogicOrdersList().size(), started.size()) << "frame " << frame;
        for (std::size_t k = 0; k < started.size(); ++k)
            EXPECT_EQ(handler->LogicOrdersList()[k].LogicOrderElapsedTime(), started[k].second) << "frame " << frame;
    }
    EXPECT_EQ(expected.size(), 12u);
}

TEST_F(TimedNodes, WaitingNodeWhoseDurationDropsToZeroFinishesAtTheNextUpdate) {
    auto w = Entry(Probe("W", 99999.0f));
    Signal("");
    Step(0.1f);
    auto copy = std::static_pointer_cast<ProbeLogicNode>(handler->LogicOrdersList().at(0).LogicOrder());
    copy->duration = 0.0f;
    EXPECT_EQ(Count("finish W"), 0);
    Step(0.1f);
    EXPECT_EQ(Count("finish W"), 1);
    EXPECT_EQ(w->duration, 99999.0f);
}

TEST_F(TimedNodes, NodeStartedByAFinishIsUpdatedInTheSamePassWithThatFramesTime) {
    auto first = Entry(Probe("first", 0.25f));
    auto second = Probe("second", 1.0f);
    Connect(first, second);
    Signal("");
    Step(0.25f);
    EXPECT_EQ(Journal(), (Lines{"start first", "update first", "finish first", "start second", "update second"}));
    EXPECT_FLOAT_EQ(handler->LogicOrdersList().at(0).LogicOrderElapsedTime(), 0.25f);
    auto copy = std::static_pointer_cast<ProbeLogicNode>(handler->LogicOrdersList().at(0).LogicOrder());
    EXPECT_FLOAT_EQ(copy->lastDeltaTime, 0.25f);
}

TEST_F(TimedNodes, LoopThroughATimedNodeShorterThanTheFrameEndsEachFrame) {
    // A -> D -> A: a node parked by a finish in this pass is advanced once more in this pass, the
    // one it parks in turn waits for the next frame.
    auto a = Entry(Probe("A"));
    auto d = Probe("D", 0.25f);
    Connect(a, d);
    Connect(d, a);
    Signal("");
    for (int frame = 0; frame < 3; ++frame) {
        Step(0.25f);
        EXPECT_EQ(handler->LogicOrdersList().size(), 1u);
    }
    EXPECT_EQ(Count("start A"), 1 + 2 * 3);
}

TEST_F(TimedNodes, TimeScaleZeroHoldsThemButStillCallsTheirUpdate) {
    Entry(Probe("D", 0.25f));
    Signal("");
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) Step(0.25f);
    EXPECT_EQ(Count("update D"), 5);
    EXPECT_EQ(Count("finish D"), 0);
    EXPECT_EQ(handler->LogicOrdersList().at(0).LogicOrderElapsedTime(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    Step(0.25f);
    EXPECT_EQ(Count("finish D"), 1);
}

TEST_F(TimedNodes, StartTimeIsTheScaledGameTime) {
    Step(0.25f);
    Step(0.25f);
    Entry(Probe("D", 1.0f));
    Signal("");
    EXPECT_FLOAT_EQ(handler->LogicOrdersList().at(0).LogicOrderStartTime(), engine::Time::time());
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.5f);
}

TEST_F(TimedNodes, TimesNeverGoBelowZero) {
    game::LogicOrderTimes entry(nullptr, -1.0f, -2.0f);
    EXPECT_EQ(entry.LogicOrderStartTime(), 0.0f);
    EXPECT_EQ(entry.LogicOrderDuration(), 0.0f);
    entry.SetLogicOrderElapsedTime(-3.0f);
    EXPECT_EQ(entry.LogicOrderElapsedTime(), 0.0f);
}

TEST_F(TimedNodes, RemovedByIdentifierTheyNeverFinishNorFollowTheirOutputs) {
    auto keep = Entry(Probe("keep", 0.25f));
    auto drop = Entry(Probe("drop", 0.25f));
    keep->SetLogicNodeID(1);
    drop->SetLogicNodeID(2);
    Connect(drop, Probe("after drop"));
    Signal("");
    const int ids[] = {2, 7};
    handler->RemoveFromLogicOrderListByLOID(ids);
    ASSERT_EQ(handler->LogicOrdersList().size(), 1u);
    Step(0.25f);
    EXPECT_EQ(Count("finish keep"), 1);
    EXPECT_EQ(Count("finish drop"), 0);
    EXPECT_EQ(Count("start after drop"), 0);
}

TEST_F(TimedNodes, RemovalDuringThePassFromAFinishingNode) {
    // first expires and removes second and third, which are parked behind it; fourth still runs.
    auto first = Entry(Probe("first", 0.25f));
    auto second = Entry(Probe("second", 5.0f));
    auto third = Entry(Probe("third", 5.0f));
    auto fourth = Entry(Probe("fourth", 0.5f));
    second->SetLogicNodeID(2);
    third->SetLogicNodeID(3);
    first->onFinish = [&](ProbeLogicNode&) {
        const int ids[] = {2, 3};
        handler->RemoveFromLogicOrderListByLOID(ids);
    };
    Signal("");
    Step(0.25f);
    EXPECT_EQ(Count("finish first"), 1);
    EXPECT_EQ(Count("finish second") + Count("finish third"), 0);
    EXPECT_EQ(Count("update fourth"), 1);
    Step(0.25f);
    EXPECT_EQ(Count("finish fourth"), 1);
    EXPECT_TRUE(handler->LogicOrdersList().empty());
}

TEST_F(TimedNodes, NodeThatRemovesItselfDuringItsOwnUpdate) {
    auto self = Entry(Probe("self", 5.0f));
    auto next = Entry(Probe("next", 0.25f));
    self->SetLogicNodeID(9);
    self->onUpdate = [&](ProbeLogicNode&) {
        const int ids[] = {9};
        handler->RemoveFromLogicOrderListByLOID(ids);
    };
    Signal("");
    Step(0.25f);
    EXPECT_EQ(Count("finish self"), 0);
    EXPECT_EQ(Count("finish next"), 1);
    EXPECT_TRUE(handler->LogicOrdersList().empty());
}

TEST_F(TimedNodes, LostWithTheirHandlerWithoutFinishing) {
    Entry(Probe("D", 1.0f));
    Signal("");
    std::weak_ptr<game::BaseLogicNode> copy = handler->LogicOrdersList().at(0).LogicOrder();
    engine::DestroyImmediate(handler->gameObject());
    EXPECT_TRUE(copy.expired());
    Step(1.0f);
    EXPECT_EQ(Count("finish D"), 0);
}

TEST_F(TimedNodes, HandlerDestroyedByOneOfItsNodesMidPassAdvancesNothingMore) {
    // A's update destroys the handler's object; B, parked behind A, would have expired in this frame.
    auto a = Entry(Probe("A", 5.0f));
    auto b = Entry(Probe("B", 0.25f));
    Connect(b, Probe("C"));
    a->onUpdate = [&](ProbeLogicNode& running) {
        engine::DestroyImmediate(handler->gameObject());
        running.lastDeltaTime = 0.0f;  // the running copy must outlive its own update
    };
    Signal("");
    std::weak_ptr<game::BaseLogicNode> copyOfA = handler->LogicOrdersList().at(0).LogicOrder();
    Step(0.5f);
    EXPECT_TRUE(copyOfA.expired());
    Step(0.5f);
    EXPECT_EQ(Count("update A"), 1);
    EXPECT_EQ(Count("update B") + Count("finish B") + Count("start C"), 0);
}

}  // namespace
