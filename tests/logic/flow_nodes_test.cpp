// Signal senders, delays, random branches, pass-throughs, removal, the input-kind branch and the
// waiting-for-press node; the list holders nodes keep.

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "logic/list_for_logic_node.h"
#include "logic/nodes/comment_logic_node.h"
#include "logic/nodes/custom_signal_event_sender_logic_node.h"
#include "logic/nodes/delay_anim_clip_length_logic_node.h"
#include "logic/nodes/delay_logic_node.h"
#include "logic/nodes/game_input_query_logic_node.h"
#include "logic/nodes/random2_logic_node.h"
#include "logic/nodes/random4_logic_node.h"
#include "logic/nodes/remove_logic_logic_node.h"
#include "logic/nodes/reroute_logic_node.h"
#include "logic/nodes/waiting_for_click_down_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "player/input/input_info_advanced.h"
#include "player/input/input_manager_advanced.h"
#include "progress/stages/stage_manager.h"
#include "support/logic_fixture.h"

namespace {

using game::NodeSlotEnum;
using logic_test::Lines;

// Nodes under test sit behind a custom signal verifier, so a call to Signal with the matching text
// runs them, and the probes behind them write to the journal what ran and in what order.
class FlowNodes : public logic_test::LogicFixture {
protected:
    // The entry started by signal, leading to node.
    template <typename T>
    std::shared_ptr<T> Entry(std::shared_ptr<T> node, const std::string& signal = "") {
        // A new verifier is added on each call. The default empty text matches Signal(""), and
        // tests with several entries pass different texts to start them separately.
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal(signal);
        Connect(v, node);
        return node;
    }
    int Count(const std::string& line) const {
        int n = 0;
        // Only a whole line counts, so "start after" does not match "finish after". The comparison
        // adds 1 or 0.
        for (const auto& l : *journal) n += l == line;
        return n;
    }
};

TEST_F(FlowNodes, SenderWithoutReceiversSendsNothingAndGoesOn) {
    auto sender = Entry(Add<game::CustomSignalEventSenderLogicNode>(), "go");
    // The sender emits the same text that starts it. A single run of "after" shows that, without
    // receivers, the signal does not come back to its own handler.
    sender->SetCustomSignal("go");
    Connect(sender, Probe("after"));
    Signal("go");
    EXPECT_EQ(Journal(), (Lines{"start after", "finish after"}));
}

TEST_F(FlowNodes, SenderReachesListedHandlersOnlyAndBeforeItsOutput) {
    auto* receiver = MakeHandler("Receiver", MakeID("receiver"));
    auto rg = AddGraph(receiver);
    auto rv = AddVerifierTo<game::CustomSignalEventVerifier>(*rg);
    rv->SetCustomSignal("ping");
    Connect(rv, ProbeIn(*rg, "received"));
    // An identifier registered by a component that is not a handler is skipped.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->SetActive(false);
    auto notHandler = MakeID("plain");
    plain->AddComponent<game::IdentifiableComponent>()->SetCompID(notHandler);
    plain->SetActive(true);

    auto sender = Entry(Add<game::CustomSignalEventSenderLogicNode>(), "go");
    sender->SetCustomSignal("ping");
    // Of the four entries only the last leads to a handler. The others are a component of another
    // type, a null and an identifier that nothing registered, and they must not stop the sender
    // from reaching the last.
    sender->ListOfRecievers()->List() = {notHandler, nullptr, MakeID("nobody"), receiver->CompID()};
    Connect(sender, Probe("after"));
    Signal("go");
    // The receiver's graph has run to its finish before the sender's own output starts, so nodes
    // after a sender can rely on the work it triggered.
    EXPECT_EQ(Journal(), (Lines{"start received", "finish received", "start after", "finish after"}));
}

TEST_F(FlowNodes, SenderToItselfIsSeenByItsGraphsBeforeItsOutput) {
    auto sender = Entry(Add<game::CustomSignalEventSenderLogicNode>(), "go");
    sender->SetCustomSignal("echo");
    // The text "echo" differs from the "go" that starts the sender, so sending to itself reaches
    // the second verifier without starting the sender again.
    sender->SetSendToSelf(true);
    Connect(sender, Probe("after"));
    auto echo = AddVerifier<game::CustomSignalEventVerifier>();
    echo->SetCustomSignal("echo");
    Connect(echo, Probe("echo seen"));
    Signal("go");
    EXPECT_EQ(Journal(), (Lines{"start echo seen", "finish echo seen", "start after", "finish after"}));
}

TEST_F(FlowNodes, DelayStoresNoNegativeTimeAndAtZeroFinishesAtOnce) {
    auto d = Entry(Add<game::DelayLogicNode>());
    d->SetDelay(-3.0f);
    EXPECT_EQ(d->Delay(), 0.0f);
    Connect(d, Probe("after"));
    Signal("");
    EXPECT_EQ(Journal(), (Lines{"start after", "finish after"}));
    // Nothing is left running although no Step was made: a zero delay finishes inside the Signal
    // call.
    EXPECT_TRUE(handler->LogicOrdersList().empty());
}

TEST_F(FlowNodes, DelayLocksStageChangesForItsTimeOfScaledSeconds) {
    auto* stages = game::StageManager::Instance();
    auto d = Entry(Add<game::DelayLogicNode>());
    d->SetDelay(1.5f);
    Connect(d, Probe("after"));
    Signal("");
    // The delay of 1.5 takes six steps of 0.25. After five steps 1.25 has passed and stage changes
    // are still locked; the sixth step reaches 1.5 and frees them. These values are exact in
    // binary, so no rounding shifts the last frame.
    for (int frame = 0; frame < 5; ++frame) {
        Step(0.25f);
        EXPECT_FALSE(stages->CanTransitionStage()) << "frame " << frame;
    }
    Step(0.25f);
    EXPECT_TRUE(stages->CanTransitionStage());
    EXPECT_EQ(Count("start after"), 1);
}

TEST_F(FlowNodes, ClipDelayLastsTheClipAndIsCopiedOnlyWithAClip) {
    auto d = Entry(Add<game::DelayAnimClipLengthLogicNode>());
    Connect(d, Probe("after"));
    Signal("");
    // Without a clip the node has no time to wait, so it goes on at once and leaves no running
    // entry.
    EXPECT_EQ(Count("start after"), 1);
    EXPECT_TRUE(handler->LogicOrdersList().empty());

    d->SetAnimClip(std::make_shared<engine::AnimationClip>("Open", 0.5f));
    Signal("");
    ASSERT_EQ(handler->LogicOrdersList().size(), 1u);
    // The running entry is a separate copy, so the node kept in the graph does not carry the state
    // of a run.
    EXPECT_NE(handler->LogicOrdersList()[0].LogicOrder(), d);
    // Two steps of 0.25 cover the clip's 0.5, which brings the count from 1 to 2.
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(Count("start after"), 2);
}

TEST_F(FlowNodes, RandomBranchesReachEveryOutputAndNoOther) {
    // A fixed seed makes the draws repeatable, so the spread checked below does not vary between
    // runs.
    engine::Random::Global().SetSeed(7);
    struct Case {
        std::shared_ptr<game::BaseGUILogicNode> node;
        int outputs;
    };
    const Case cases[] = {{Add<game::Random2LogicNode>(), 2}, {Add<game::Random4LogicNode>(), 4}};
    for (const Case& c : cases) {
        int seen[4] = {};
        for (int i = 0; i < 400; ++i) {
            const int slot = int(c.node->NodeExecutionFinish());
            // These are assertions that end the test, because a slot outside the range would index
            // past the counters below. Slots count from 1 and the array from 0.
            ASSERT_GE(slot, 1);
            ASSERT_LE(slot, c.outputs);
            ++seen[slot - 1];
        }
        // An output must get more than half of its even share: above 100 of 400 draws with two
        // outputs, above 50 with four.
        for (int s = 0; s < c.outputs; ++s) EXPECT_GT(seen[s], 400 / c.outputs / 2) << "output " << s + 1;
        EXPECT_NE(c.node->SlotOut2(), nullptr);
        EXPECT_EQ(c.node->SlotOut3() != nullptr, c.outputs == 4);
    }
}

TEST_F(FlowNodes, RerouteFollowsItsOutput) {
    auto r = Entry(Add<game::RerouteLogicNode>());
    Connect(r, Probe("after"));
    Signal("");
    EXPECT_EQ(Journal(), (Lines{"start after", "finish after"}));
}

TEST_F(FlowNodes, InputKindBranchReadsOnlyItsSetting) {
    const std::pair<game::GameInputEnum, NodeSlotEnum> cases[] = {
        {game::GameInputEnum::MouseBased, NodeSlotEnum::S1}, {game::GameInputEnum::TouchBased, NodeSlotEnum::S2}};
    for (auto [kind, slot] : cases) {
        game::GameInputQueryLogicNode q;
        q.SetGameInputQuery(kind);
        EXPECT_EQ(q.NodeExecutionFinish(), slot);
    }
}

TEST_F(FlowNodes, RemoveNodeDropsRunningNodesOfItselfOrOfListedHandlers) {
    auto* other = MakeHandler("Other", MakeID("other"));
    auto og = AddGraph(other);
    auto ov = AddVerifierTo<game::CustomSignalEventVerifier>(*og);
    // A length of 5 seconds keeps both probes running through the whole test, so only a removal
    // can take them off the lists. They share the identifier 3, which leaves the choice of handler
    // to decide which of them goes.
    auto far = ProbeIn(*og, "far", 5.0f);
    far->SetLogicNodeID(3);
    Connect(ov, far);
    auto near = Entry(Probe("near", 5.0f), "start");
    near->SetLogicNodeID(3);
    Signal("start");
    Signal("", other);

    auto remover = Entry(Add<game::RemoveLogicLogicNode>(), "remove");
    Connect(remover, Probe("after"));
    // An empty list removes nothing.
    Signal("remove");
    EXPECT_EQ(handler->LogicOrdersList().size(), 1u);

    remover->ListOfLogicIDs()->List() = {3};
    // With sending to itself off, only the listed handler loses its node. The null entry in the
    // list is passed over.
    remover->SetSendToSelf(false);
    remover->ListOfLogicHandlers()->List() = {nullptr, other->CompID()};
    Signal("remove");
    EXPECT_EQ(handler->LogicOrdersList().size(), 1u);
    EXPECT_TRUE(other->LogicOrdersList().empty());

    remover->SetSendToSelf(true);
    Signal("remove");
    EXPECT_TRUE(handler->LogicOrdersList().empty());
    // The remover ran three times and went on to its output each time, whether or not it had
    // anything to remove.
    EXPECT_EQ(Count("start after"), 3);
    Step(0.25f);
    // Removal is not a finish: neither probe writes its finish line.
    EXPECT_EQ(Count("finish near") + Count("finish far"), 0);
}

class WaitingForPress : public FlowNodes {
protected:
    void Press() {
        // The event is raised directly with a default-built info, so no input device has to be
        // simulated.
        game::InputInfoAdvanced info;
        game::InputManagerAdvanced::Instance()->ClickedDown.Raise(info);
    }
};

TEST_F(WaitingForPress, RestrictsControlsUntilAPressReleasesItAtTheNextUpdate) {
    auto* stages = game::StageManager::Instance();
    auto w = Entry(Add<game::WaitingForClickDownLogicNode>());
    Connect(w, Probe("after"));
    Signal("");
    Step(0.25f);
    EXPECT_FALSE(stages->CanUseInputClicksInStage());
    Press();
    // The press alone does not start the output. The node goes on at the next update, which is why
    // a Step follows.
    EXPECT_EQ(Count("start after"), 0);
    Step(0.25f);
    EXPECT_EQ(Count("start after"), 1);
    EXPECT_TRUE(stages->CanUseInputClicksInStage());
    // The node kept in the graph reports no break after the run, so an earlier press does not cut
    // a later wait short.
    EXPECT_FALSE(w->BreakDurationCondition());
}

TEST_F(WaitingForPress, OnePressReleasesEveryWaitingCopy) {
    auto w = Entry(Add<game::WaitingForClickDownLogicNode>());
    Connect(w, Probe("after"));
    Signal("");
    // The second signal comes before any Step, so two waits are open when the single press
    // arrives, and both go on.
    Signal("");
    Press();
    Step(0.25f);
    EXPECT_EQ(Count("start after"), 2);
}

TEST_F(WaitingForPress, DroppedCopiesNoLongerListen) {
    auto w = Entry(Add<game::WaitingForClickDownLogicNode>());
    w->SetLogicNodeID(5);
    Signal("");
    auto& clicked = game::InputManagerAdvanced::Instance()->ClickedDown;
    // The count is compared with itself, not with a fixed number, as others may listen to the same
    // event. It is taken while one wait is open, so dropping that wait must lower it by exactly
    // one.
    const std::size_t listening = clicked.subscriberCount();
    const int ids[] = {5};
    handler->RemoveFromLogicOrderListByLOID(ids);
    EXPECT_EQ(clicked.subscriberCount(), listening - 1);

    // A new wait brings the count back up, and destroying the handler must take it down again. The
    // last press then runs with the handler gone and must not reach its nodes.
    Signal("");
    engine::DestroyImmediate(handler->gameObject());
    EXPECT_EQ(clicked.subscriberCount(), listening - 1);
    Press();
}

TEST(ListForLogicNode, CountResizesTheList) {
    struct Case {
        int from, to;
        std::vector<int> expected;
    };
    // Shrinking from 3 to 1 keeps the first value, growing from 1 to 3 fills up with zeros, and a
    // count of -4 is taken as 0. Each case starts with at least one element, since the loop writes
    // to index 0.
    const Case cases[] = {{3, 1, {10}}, {1, 3, {10, 0, 0}}, {2, -4, {}}};
    for (const Case& c : cases) {
        game::IntListForLogicNode holder;
        holder.SetCount(c.from);
        holder.List()[0] = 10;
        holder.SetCount(c.to);
        EXPECT_EQ(holder.List(), c.expected);
        EXPECT_EQ(holder.Count(), int(c.expected.size()));
    }
    game::ObjectIDListForLogicNode ids;
    ids.SetCount(2);
    EXPECT_EQ(ids.List()[1], nullptr);
    EXPECT_TRUE(ids.Expanded());
}

TEST(CommentNodes, CopiesCarryOnlyTheText) {
    game::SmallNoteLogicNode note;
    note.SetSmallNote("remember");
    note.SetLogicNodeID(4);
    // A word of 0 differs from the default, so finding the default in the copy shows that the
    // flags were not carried over.
    note.SetGameControllingFlags(game::GameControlingFlagsEnum(0));
    auto copy = std::static_pointer_cast<game::SmallNoteLogicNode>(note.MakeCopyOfLogicNode());
    EXPECT_EQ(copy->SmallNote(), "remember");
    EXPECT_EQ(copy->GameControllingFlags(), game::GameControlingLogicNode::DefaultGameControllingFlags);
    EXPECT_EQ(copy->SlotOut1(), nullptr);
    EXPECT_FALSE(copy->SlotIn1());
}

}  // namespace
