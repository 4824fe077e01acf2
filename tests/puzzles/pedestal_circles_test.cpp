// The pedestal's circles, played by finger: four small locks turned to their unlocking phase free the
// main lock, whose quarter turns carry the small locks to other seats.

#include <gtest/gtest.h>

#include <array>

#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/action_object_collider_reference.h"
#include "puzzles/ch3/ch3_pedestal_circles_mini_game.h"
#include "tests/puzzles/line_network_fixture.h"

namespace {

using game::CH3_Pedestal_Circles_MiniGame;
using logic_test::Lines;

// The main lock turns about (0,0,10) by its grip 0.7 above; its seats sit at (-+0.3, +-0.3) and each
// carries an action object. A small lock is a dial turned a quarter to unlock, whose ring carries a
// collider reference and sits in a seat; its trigger range is the way off its unlocking end.
class CirclesTest : public puzzles_test::LineNetworkFixture {
protected:
    // Index of a corner in seats, rings and locks. It must match the order of the positions in the
    // constructor: LT is (-0.3, 0.3) and RB is (0.3, -0.3).
    enum { LT, RT, LB, RB };

    CirclesTest() {
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal("circles_open");
        Connect(v, Probe("circles_open"));
        main = Dial("main", {0, 0, 10}, 360.0f, 0.7f);
        // The windows reach 0.125 to each side and so meet halfway between quarters: a stop at 108
        // degrees, phase 0.3, falls in 0.175 to 0.375 around 0.25 and snaps to 90 degrees.
        for (float p : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) main->Snaps().push_back(Range(p, 0.125f, 0.125f));
        // The main lock starts out untouchable; the minigame has to enable this collider once all
        // four small locks are unlocked.
        main->AnimatedActionObject()->ActionObjectCollider()->SetEnabled(false);
        auto* tmp = engine::GameObject::Create("turning")->transform();
        tmp->SetPosition({0, 0, 10});
        // Hangs on the main lock's pivot, so rings parented to it while the lock turns are carried
        // round.
        tmp->SetParent(main->AnimationPivot(), true);

        const std::array<engine::Vector3, 4> at{{{-0.3f, 0.3f, 10}, {0.3f, 0.3f, 10}, {-0.3f, -0.3f, 10}, {0.3f, -0.3f, 10}}};
        std::vector<engine::Ref<engine::Collider>> colliders;
        for (int i = 0; i < 4; ++i) {
            auto* seatObject = engine::GameObject::Create("seat" + std::to_string(i));
            seatObject->transform()->SetPosition(at[static_cast<std::size_t>(i)]);
            seatObject->AddComponent<game::ActionObject>();
            seats[i] = seatObject->transform();
            auto* ring = engine::GameObject::Create("ring" + std::to_string(i));
            ring->transform()->SetPosition(at[static_cast<std::size_t>(i)]);
            ring->transform()->SetParent(seats[i], true);
            ring->AddComponent<game::ActionObjectColliderReference>()->SetActionObjectReference(seatObject->GetComponent<game::ActionObject>());
            rings[i] = ring->transform();
            auto* lock = Dial("lock" + std::to_string(i), at[static_cast<std::size_t>(i)], 90.0f, 0.1f);
            // Each end draws in its half of the 90 degrees: a dial left at 75 degrees, phase 0.83,
            // goes on to 1, and one left at 30 goes back to 0.
            lock->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});
            lock->SetImmediateTriggers({Range(0.4f, 0.4f, 0.4f)});  // away from the unlocking end
            // The dial hangs on its ring, so moving the ring to another seat takes the whole small
            // lock along.
            lock->AnimationPivot()->SetParent(ring->transform(), true);
            locks[i] = lock;
            colliders.emplace_back(lock->AnimatedActionObject()->ActionObjectCollider());
        }

        {
            engine::BuildScope scope;
            minigame = ObjectWith<CH3_Pedestal_Circles_MiniGame>("circles");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("circles_open");
            minigame->SetLocks({locks[0], locks[1], locks[2], locks[3]});
            minigame->SetMainLock(main);
            // Unlocked means phase 0.98 to 1, which is at least 88.2 of the dial's 90 degrees.
            minigame->SetUnlockMainLockPhase(Range(1.0f, 0.0f, 0.02f));
            minigame->SetSeats({rings[LT], seats[LT]}, {rings[RT], seats[RT]}, {rings[LB], seats[LB]}, {rings[RB], seats[RB]});
            minigame->SetTmpTransform(tmp);
            minigame->SetCollidersLocks(colliders);
            // These windows are much narrower than the snaps, 0.02 or 7.2 degrees to a side, so a
            // stop at 45 degrees, phase 0.125, counts as no quarter. Phases 0 and 1 are the same
            // position and open to one side only.
            minigame->SetQuarterPhases(Range(0.0f, 0.02f, 0.0f), Range(0.25f, 0.02f, 0.02f), Range(0.5f, 0.02f, 0.02f),
                                       Range(0.75f, 0.02f, 0.02f), Range(1.0f, 0.0f, 0.02f));
        }
        // Only the main lock's grip reports to the minigame this way; the small locks are followed
        // through their snap and trigger events.
        main->AnimatedActionObject()->RecieverAnimators().emplace_back(minigame);
        Frames(1);
    }

    // Turns are relative, so this expects each dial to be at its start.
    void UnlockAll() {
        for (auto* lock : locks) Turn(lock, 90.0f);
    }
    bool SmallLocksTouchable() const {
        for (auto* lock : locks)
            if (!Touchable(lock)) return false;
        return true;
    }
    // Ring i sits in seat s, and a press on it stands for that seat.
    void ExpectSeated(int ring, int seat) {
        EXPECT_EQ(rings[ring]->parent(), seats[seat]) << ring;
        EXPECT_EQ(rings[ring]->gameObject()->GetComponent<game::ActionObjectColliderReference>()->ActionObjectReference(),
                  seats[seat]->gameObject()->GetComponent<game::ActionObject>())
            << ring;
        // The parent alone does not prove the place: a ring could hang on the right seat and still
        // lie where the turn left it.
        EXPECT_NEAR((rings[ring]->position() - seats[seat]->position()).Magnitude(), 0.0f, 0.01f) << ring;
    }

    game::ActionAnimatorTriggerMovableAngular* main = nullptr;
    // Index i means the same starting corner in all three arrays. Seats stay put while rings
    // wander, so after a turn rings[i] may sit in another seat.
    std::array<game::ActionAnimatorTriggerMovableAngular*, 4> locks{};
    std::array<engine::Transform*, 4> seats{};
    std::array<engine::Transform*, 4> rings{};
    CH3_Pedestal_Circles_MiniGame* minigame = nullptr;
};

TEST_F(CirclesTest, FourUnlockedRingsFreeTheMainLockWhoseHalfTurnOpensIt) {
    for (int i = 0; i < 3; ++i) Turn(locks[static_cast<std::size_t>(i)], 90.0f);
    EXPECT_FALSE(Touchable(main));
    // With one lock still closed the drag must find nothing to grab, and the angle stays 0.
    Turn(main, 180.0f);
    EXPECT_FLOAT_EQ(main->CurrentAngle(), 0.0f);
    Turn(locks[3], 90.0f);
    EXPECT_TRUE(Touchable(main));

    // Half a turn is phase 0.5 and takes each ring to the seat diagonally opposite: (-0.3, 0.3)
    // becomes (0.3, -0.3).
    Turn(main, 180.0f);
    EXPECT_NEAR(main->CurrentAngle(), 180.0f, 0.01f);
    ExpectSeated(LT, RB);
    ExpectSeated(RT, LB);
    ExpectSeated(LB, RT);
    ExpectSeated(RB, LT);
    EXPECT_TRUE(SmallLocksTouchable());
    EXPECT_EQ(Journal(), (Lines{"start circles_open", "finish circles_open"}));
}

TEST_F(CirclesTest, AQuarterTurnReseatsTheRingsAndOpensNothing) {
    UnlockAll();
    // Positive angles turn counter-clockwise, so the ring at (-0.3, 0.3) arrives at (-0.3, -0.3),
    // from LT to LB.
    Turn(main, 90.0f);
    EXPECT_NEAR(main->CurrentAngle(), 90.0f, 0.01f);
    ExpectSeated(LT, LB);
    ExpectSeated(RT, LT);
    ExpectSeated(LB, RB);
    ExpectSeated(RB, RT);
    Turn(main, -90.0f);  // back to 0: each ring in its own seat again
    for (int i = 0; i < 4; ++i) ExpectSeated(i, i);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(CirclesTest, AStopBetweenQuartersMovesNoRingAndFreesTheSmallLocks) {
    // Goes in front because phase 0.125 is also the edge of the windows around 0 and 0.25, and
    // this one has to win for the lock to rest at 45 degrees.
    main->Snaps().insert(main->Snaps().begin(), Range(0.125f, 0.02f, 0.02f));
    UnlockAll();
    Turn(main, 45.0f);
    EXPECT_NEAR(main->CurrentAngle(), 45.0f, 0.01f);
    EXPECT_EQ(rings[LT]->parent(), minigame->TmpTransform());  // still riding with the main lock
    // A press on the ring still stands for its old seat, since only a stop at a quarter phase
    // reseats it.
    EXPECT_EQ(rings[LT]->gameObject()->GetComponent<game::ActionObjectColliderReference>()->ActionObjectReference(),
              seats[LT]->gameObject()->GetComponent<game::ActionObject>());
    EXPECT_TRUE(SmallLocksTouchable());
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(CirclesTest, AnyRingTurnLocksTheMainLockUntilAllFourAreUnlockedAgain) {
    UnlockAll();
    ASSERT_TRUE(Touchable(main));
    Turn(locks[1], -90.0f);
    EXPECT_FALSE(Touchable(main));
    // The dial goes from 90 to 75 degrees, phase 0.83, and returns to 1. The main lock stays shut
    // because of lock 1 alone, so freeing that one is enough below.
    Turn(locks[2], -15.0f);  // off the end, but it snaps back
    EXPECT_FALSE(Touchable(main));
    Turn(locks[1], 90.0f);
    EXPECT_TRUE(Touchable(main));
}

}  // namespace

namespace {

TEST_F(CirclesTest, ItStopsListeningWhenDestroyed) {
    // Counts are taken beforehand and compared by difference, since others may listen to the same
    // events. Destroy takes effect with the frame that follows, so the new counts are read after
    // it.
    const std::size_t ends = locks[0]->AnimatorSnapEnd.subscriberCount(), triggers = locks[0]->ImmediateTriggerEvent.subscriberCount();
    const std::size_t mainEnds = main->AnimatorSnapEnd.subscriberCount();
    engine::Destroy(minigame->gameObject());
    Frames(1);
    EXPECT_EQ(locks[0]->AnimatorSnapEnd.subscriberCount(), ends - 1);
    EXPECT_EQ(locks[0]->ImmediateTriggerEvent.subscriberCount(), triggers - 1);
    EXPECT_EQ(main->AnimatorSnapEnd.subscriberCount(), mainEnds - 1);
}

}  // namespace
