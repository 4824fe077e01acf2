// The custom, input and internal call verifiers, and sending signals by identifier.

#include <gtest/gtest.h>

#include "foundation/components_manager.h"
#include "logic/events/input_call_event_data.h"
#include "logic/events/internal_call_event_data.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "support/log_capture.h"
#include "support/logic_fixture.h"

namespace {

using game::NodeSlotEnum;
using logic_test::Lines;

// The verifiers here stand on their own, outside any graph, and are called directly.
class Verifiers : public logic_test::LogicFixture {};

// Runs a verifier on its own as the handler does: event start, then finish.
template <typename V>
NodeSlotEnum Verify(V& verifier, game::BaseEventData& event) {
    // The event must outlive both calls: the start keeps a pointer to it and the finish tests it,
    // returning S1 for a match and NoNodeSlot otherwise.
    verifier.EventExecutionStart(0.0f, &event, nullptr);
    return verifier.NodeExecutionFinish();
}

TEST_F(Verifiers, CustomSignalMatchesExactly) {
    struct Case {
        const char* expected;
        const char* sent;
        bool match;
    };
    // The near misses differ by case or by one blank before or after, so trimming or case folding
    // would show.
    const Case cases[] = {
        {"door_open", "door_open", true}, {"door_open", "Door_open", false}, {"door_open", "door_open ", false},
        {"door_open", " door_open", false}, {"", "", true},                  {"", "x", false},
    };
    for (const Case& c : cases) {
        game::CustomSignalEventVerifier v;
        v.SetCustomSignal(c.expected);
        game::CustomSignalEventData e(c.sent);
        EXPECT_EQ(Verify(v, e), c.match ? NodeSlotEnum::S1 : game::NoNodeSlot) << '"' << c.expected << "\" vs \"" << c.sent << '"';
    }
}

TEST_F(Verifiers, InputCallVerifierAtItsDefaultReactsToClicksOnly) {
    const std::pair<game::InputCallEnum, bool> cases[] = {{game::InputCallEnum::Click, true},
                                                          {game::InputCallEnum::DoubleClick, false},
                                                          {game::InputCallEnum::RightClick, false},
                                                          {game::InputCallEnum::ClickDown, false}};
    // One verifier serves all cases; Click coming first shows that a match does not stick to later
    // calls.
    game::InputCallEventVerifier v;
    for (auto [call, match] : cases) {
        game::InputCallEventData e;
        e.inputCall = call;
        EXPECT_EQ(Verify(v, e), match ? NodeSlotEnum::S1 : game::NoNodeSlot) << int(call);
    }
}

TEST_F(Verifiers, InternalCallVerifierComparesItsCall) {
    game::InternalCallEventVerifier v;
    game::InternalCallEventData e;
    e.internalCall = game::InternalCallEnum::StageLeave;
    // The untouched verifier does not expect StageLeave, so S1 below is due to the setter alone.
    EXPECT_EQ(Verify(v, e), game::NoNodeSlot);
    v.SetInternalCall(game::InternalCallEnum::StageLeave);
    EXPECT_EQ(Verify(v, e), NodeSlotEnum::S1);
}

TEST_F(Verifiers, EventOfAnotherKindIsNotKeptAndMatchesNothing) {
    game::InputCallEventVerifier v;
    game::CustomSignalEventData other("x");
    // Start and finish are called separately, since Data must be read in between. An event of a
    // foreign kind leaves Data null from the start, and the finish must cope with that.
    v.EventExecutionStart(0.0f, &other, nullptr);
    EXPECT_EQ(v.Data(), nullptr);
    EXPECT_EQ(v.NodeExecutionFinish(), game::NoNodeSlot);
}

TEST_F(Verifiers, PayloadIsHeldOnlyUntilTheFinish) {
    game::CustomSignalEventVerifier v;
    game::CustomSignalEventData e("x");
    v.EventExecutionStart(0.0f, &e, nullptr);
    // The verifier holds the sender's own object, not a copy, and lets go at the finish; a pointer
    // kept longer could outlive an event that lives on the sender's stack.
    EXPECT_EQ(v.Data(), &e);
    v.NodeExecutionFinish();
    EXPECT_EQ(v.Data(), nullptr);
}

TEST_F(Verifiers, TakeNoTimeAndShowNoInput) {
    game::CustomSignalEventVerifier v;
    EXPECT_EQ(v.NodeDuration(), 0.0f);
    EXPECT_FALSE(v.SlotIn1());
    EXPECT_NE(v.SlotOut1(), nullptr);
    EXPECT_EQ(v.SlotOut2(), nullptr);
    EXPECT_EQ(*v.TypeOfEvent(), typeid(game::CustomSignalEventData));
}

TEST_F(Verifiers, CopiesCarryListAndSettingsButNotTheFlagWord) {
    game::CustomSignalEventVerifier v;
    v.SetCustomSignal("s");
    v.SetGameControllingFlags(game::GameControlingFlagsEnum(0));
    auto copy = std::static_pointer_cast<game::CustomSignalEventVerifier>(v.MakeCopyOfLogicNode());
    // Equal pointers mean that the output list is shared and not duplicated, so a connection added
    // to it later is seen by both.
    EXPECT_EQ(copy->SlotOut1(), v.SlotOut1());
    EXPECT_EQ(copy->CustomSignal(), "s");
    // The 0 set on the original is dropped; a copy starts from the default flags.
    EXPECT_EQ(copy->GameControllingFlags(), game::GameControlingLogicNode::DefaultGameControllingFlags);
}

class SendSignal : public logic_test::LogicFixture {
protected:
    // This can run in the constructor because the base, and with it the handler, is complete by
    // then. The verifier answers only to "hello", so "received" in the journal proves delivery.
    SendSignal() {
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal("hello");
        Connect(v, Probe("received"));
    }
};

TEST_F(SendSignal, ReachesTheHandlerRegisteredUnderTheIdentifier) {
    game::LogicHandler::SendSignalToLogicHandler(handler->CompID(), std::string("hello"));
    EXPECT_EQ(Journal(), (Lines{"start received", "finish received"}));
}

TEST_F(SendSignal, ReachesAHandlerFoundThroughAnotherComponentOfItsObject) {
    // The identifier may belong to another identifiable component of the handler's object.
    auto* h = MakeHandler("Target");
    auto g = AddGraph(h);
    auto v = AddVerifierTo<game::CustomSignalEventVerifier>(*g);
    v->SetCustomSignal("hello");
    Connect(v, ProbeIn(*g, "target"));
    engine::GameObject* go = h->gameObject();
    // The object is off while the component gets its identifier, so it goes live with the
    // identifier in place.
    go->SetActive(false);
    auto* tag = go->AddComponent<game::IdentifiableComponent>();
    auto id = MakeID("tag");
    tag->SetCompID(id);
    go->SetActive(true);
    game::LogicHandler::SendSignalToLogicHandler(id, std::string("hello"));
    // The fixture's own handler would answer "hello" too; the absence of "received" shows that the
    // signal went to one handler and was not broadcast.
    EXPECT_EQ(Journal(), (Lines{"start target", "finish target"}));
}

TEST_F(SendSignal, NothingHappensAndNothingIsLogged) {
    testing_support::LogCapture log;
    engine::GameObject* plain = engine::GameObject::Create("NoHandler");
    plain->SetActive(false);
    auto* tag = plain->AddComponent<game::IdentifiableComponent>();
    auto plainID = MakeID("plain");
    tag->SetCompID(plainID);
    plain->SetActive(true);

    // The cases in turn: an empty signal, an unregistered identifier, no identifier, an object
    // without a handler, a payload with no signal set and a null payload.
    game::LogicHandler::SendSignalToLogicHandler(handler->CompID(), std::string());
    game::LogicHandler::SendSignalToLogicHandler(MakeID("nobody"), std::string("hello"));
    game::LogicHandler::SendSignalToLogicHandler(nullptr, std::string("hello"));
    game::LogicHandler::SendSignalToLogicHandler(plainID, std::string("hello"));
    game::CustomSignalEventData empty;
    game::LogicHandler::SendSignalToLogicHandler(handler->CompID(), &empty);
    game::LogicHandler::SendSignalToLogicHandler(handler->CompID(), static_cast<game::CustomSignalEventData*>(nullptr));
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(log.messages.empty());
}

// Records the payload it tests.
class RecordingSignalVerifier : public game::CustomSignalEventVerifier {
public:
    // Mutable because Matches is const. It serves only to compare addresses, not to read the
    // payload.
    mutable const game::CustomSignalEventData* tested = nullptr;

protected:
    bool Matches(const game::CustomSignalEventData& event) const override {
        tested = &event;
        return CustomSignalEventVerifier::Matches(event);
    }
};

TEST_F(SendSignal, CallersPayloadIsPassedItself) {
    // Nothing is connected to this verifier, so the journal lines come from the fixture's own one.
    auto v = AddVerifier<RecordingSignalVerifier>();
    game::CustomSignalEventData payload("hello");
    game::LogicHandler::SendSignalToLogicHandler(handler->CompID(), &payload);
    EXPECT_EQ(v->tested, &payload);
    EXPECT_EQ(Journal(), (Lines{"start received", "finish received"}));
}

}  // namespace
