/*
 * Feeds animator event payloads to the trigger and movement verifiers and checks which of them
 * match. Most cases call a verifier directly through the fixture, with the drawer's linear
 * animator as the sender and its phase set by hand. A match needs the right kind of event and,
 * where those checks are on, a listed sender and a phase inside one of the ranges. The last test
 * goes the long way instead, from a grab on the drawer through the logic handler to a connected
 * probe.
 */
#include "logic/verifiers/simple_animator_movement_event_verifier.h"
#include "logic/verifiers/simple_animator_trigger_event_verifier.h"
#include "tests/input/drawer_fixture.h"

namespace {

using game::AnimatorMovementTypeEnum;
using game::AnimatorTriggerTypeEnum;
using input_test::DrawerFixture;

class VerifierFixture : public DrawerFixture {
protected:
    // Runs the verifier on one payload and answers whether it matched.
    template <typename V, typename P>
    bool Run(V& verifier, P& payload) {
        // The start call hands over the payload and the finish call gives the verdict, so the
        // order matters. Leaving through S1 counts as a match, and any other slot as none.
        verifier.EventExecutionStart(0.0f, &payload, handler);
        return verifier.NodeExecutionFinish() == game::NodeSlotEnum::S1;
    }
    game::AnimatorTriggerEventData Trigger(AnimatorTriggerTypeEnum type) {
        game::AnimatorTriggerEventData e;
        e.ActionAnimator = linear;
        e.TriggerType = type;
        return e;
    }
    // Phase is the share of the way from start to end, so on this path of length 2 a phase of 0.4
    // is a distance of 0.8.
    void PlaceAtPhase(float phase) { linear->SetCurrentDistanceByPhase(phase); }
};

TEST_F(VerifierFixture, TriggerVerifierMatchesKindSenderAndPhase) {
    PlaceAtPhase(0.4f);  // 0.8 of 2: exactly 0.4f in single precision
    auto listed = std::make_shared<game::ObjectIDListForLogicNode>();
    listed->List().push_back(linear->CompID());
    auto ranges = std::make_shared<game::PhaseInfoListForLogicNode>();
    // The null entry must be skipped. The second range covers 0.05 to 0.15 and misses, the third
    // covers 0.3 to 0.4 and hits, so one fitting range is enough and its upper end belongs to it.
    ranges->List() = {nullptr, Range(0.1f, 0.05f, 0.05f), Range(0.3f, 0.1f, 0.0f)};  // 0.4 is the upper end
    auto sameTextOtherAsset = std::make_shared<game::ObjectIDListForLogicNode>();
    // Carries the same text as the animator's own ID but is a separate asset. The row that uses it
    // expects no match, so senders are compared by asset and not by text.
    sameTextOtherAsset->List().push_back(MakeID("drawerAnimator"));
    // Each row sets one verifier against one sent event. The phase check stays on throughout, and
    // the last row turns the sender check off to show that the wrong list then no longer matters.
    struct Case {
        const char* what;
        AnimatorTriggerTypeEnum setting;
        AnimatorTriggerTypeEnum sent;
        bool checkFrom;
        bool useListed;
        bool checkPhase;
        bool match;
    } cases[] = {
        {"ordinary by default", AnimatorTriggerTypeEnum::OrdinaryTrigger, AnimatorTriggerTypeEnum::OrdinaryTrigger, true, true, true, true},
        {"immediate setting ignores ordinary", AnimatorTriggerTypeEnum::ImmediateTrigger, AnimatorTriggerTypeEnum::OrdinaryTrigger, true, true, true, false},
        {"any takes immediate", AnimatorTriggerTypeEnum::AnyTrigger, AnimatorTriggerTypeEnum::ImmediateTrigger, true, true, true, true},
        {"any takes ordinary", AnimatorTriggerTypeEnum::AnyTrigger, AnimatorTriggerTypeEnum::OrdinaryTrigger, true, true, true, true},
        {"same text, other asset", AnimatorTriggerTypeEnum::AnyTrigger, AnimatorTriggerTypeEnum::OrdinaryTrigger, true, false, true, false},
        {"sender not checked", AnimatorTriggerTypeEnum::AnyTrigger, AnimatorTriggerTypeEnum::OrdinaryTrigger, false, false, true, true},
    };
    for (const auto& c : cases) {
        // A new verifier for each row, so no setting carries over from the row before.
        game::SimpleAnimatorTriggerEventVerifier v;
        v.SetTriggerType(c.setting);
        v.SetCheckFrom(c.checkFrom);
        v.SetCheckPhase(c.checkPhase);
        v.SetIDList(c.useListed ? listed : sameTextOtherAsset);
        v.SetPhaseList(ranges);
        auto e = Trigger(c.sent);
        EXPECT_EQ(Run(v, e), c.match) << c.what;
    }
    game::SimpleAnimatorTriggerEventVerifier outside;
    outside.SetCheckFrom(false);
    outside.SetPhaseList(ranges);
    // Just past the upper end of 0.4, so no range holds it. With the sender check off, the phase
    // check alone decides the two results below.
    PlaceAtPhase(0.41f);
    auto e = Trigger(AnimatorTriggerTypeEnum::OrdinaryTrigger);
    EXPECT_FALSE(Run(outside, e));
    outside.SetCheckPhase(false);
    EXPECT_TRUE(Run(outside, e));
}

TEST_F(VerifierFixture, EmptyListsAndForeignSendersMatchNothing) {
    game::SimpleAnimatorTriggerEventVerifier v;  // sender and phase checked, both lists empty
    // Passing null keeps the list the verifier already has, as the assertion after it shows.
    v.SetIDList(nullptr);                        // ignored
    ASSERT_NE(v.IDList(), nullptr);
    auto e = Trigger(AnimatorTriggerTypeEnum::OrdinaryTrigger);
    // An empty list lets nobody through; it does not mean that every sender is welcome. The same
    // goes for the empty phase list two lines on.
    EXPECT_FALSE(Run(v, e));
    v.SetCheckFrom(false);
    EXPECT_FALSE(Run(v, e));  // no phase range
    v.SetCheckPhase(false);
    EXPECT_TRUE(Run(v, e));
    // A trigger animator that is not a one-axis animator.
    class Plain : public game::ActionAnimatorTriggerBase {};
    auto* plain = engine::GameObject::Create("plain")->AddComponent<Plain>();
    game::AnimatorTriggerEventData foreign;
    foreign.ActionAnimator = plain;
    // Both checks are off by now, yet a sender of another animator type still fails, and so does a
    // payload that was given no sender.
    EXPECT_FALSE(Run(v, foreign));
    game::AnimatorTriggerEventData none;
    EXPECT_FALSE(Run(v, none));
}

TEST_F(VerifierFixture, MovementVerifierReactsToItsKindOnlyAndCopiesCarrySettings) {
    game::SimpleAnimatorMovementEventVerifier v;
    v.SetCheckFrom(false);
    v.SetCheckPhase(false);
    // The kind is never set on this verifier, so the loop also pins its default, StartedMoving.
    for (auto [kind, match] : {std::pair{AnimatorMovementTypeEnum::StartedMoving, true},
                               std::pair{AnimatorMovementTypeEnum::EndedMoving, false},
                               std::pair{AnimatorMovementTypeEnum::DeltaMoving, false}}) {
        game::AnimatorMovementEventData e;
        e.ActionAnimator = linear;
        e.MovementType = kind;
        EXPECT_EQ(Run(v, e), match) << int(kind);
    }
    v.SetMovementType(AnimatorMovementTypeEnum::EndedMoving);
    auto copy = std::dynamic_pointer_cast<game::SimpleAnimatorMovementEventVerifier>(v.MakeCopyOfLogicNode());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MovementType(), AnimatorMovementTypeEnum::EndedMoving);
    // The copy refers to the same list object as the original, so a change to the list through one
    // is seen by the other.
    EXPECT_EQ(copy->IDList(), v.IDList());
    EXPECT_EQ(copy->SlotOut1(), v.SlotOut1());
}

TEST_F(VerifierFixture, TriggerPayloadStartsNoMovementVerifier) {
    linear->SetIgnoreCurrentStageCheck(true);
    // The range runs from 0 to 0.5 and so holds the drawer's resting phase of 0.
    linear->SetOrdinaryTriggers({Range(0.0f, 0.5f, 0.0f)});
    auto movement = AddVerifier<game::SimpleAnimatorMovementEventVerifier>();
    // With the sender and phase checks off, only the kind of payload can keep this verifier from
    // matching.
    movement->SetCheckFrom(false);
    movement->SetCheckPhase(false);
    movement->SetMovementType(AnimatorMovementTypeEnum::EndedMoving);
    Connect(movement, Probe("moved"));
    // No drag or step lies between grab and release, so the drawer is never asked to travel and
    // the probe must stay silent.
    Grab();
    Release();
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
