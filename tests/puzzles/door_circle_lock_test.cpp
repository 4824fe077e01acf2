// The door circle lock, played by finger: small locks riding on a base disc exchange the shapes of
// their position, and a base turn carries the small locks with their outside shapes one position on.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "puzzles/ch4/ch4_door_circle_lock_puzzle_mini_game_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::Ch4_BaseMovingMechanism;
using game::Ch4_DoorCircleLockPuzzleMiniGameActionAnimator;
using game::Ch4_DoorLock;
using logic_test::Lines;
using Shape = Ch4_DoorLock::Shapes;

const Lines kOpen{"start door_open", "finish door_open"};

// The base turns endlessly about its centre at (0,0,10) and rests every third of a turn: X at 0, Y at
// 120 and C at 240 degrees; its knob is at the top. The small locks ride on it 1.2 from the centre:
// UD at the top, RD and LD a third and two thirds of a turn on (counter-clockwise), so a base turn to
// a higher phase takes the lock at UD to RD. Each small lock turns from 0 to 240 degrees and rests at
// X (0), Y (120) or C (240). Shapes (inside / outside): UD Hexagon / Circle, RD Square / Star,
// LD SquareWithLines / Triangle.
class DoorCircleLockTest : public puzzles_test::TouchFixture {
protected:
    DoorCircleLockTest() {
        ProbeSignals({"door_open"});
        auto tuning = TurnTuning();
        {
            engine::BuildScope scope;
            base = MakeTurnable("base", {0, 0, 10}, 0.0f, 360.0f, tuning, 2.4f);
            base.animator->SetLooped(true);
            base.animator->SetSnaps({Range(0.0f, 1.0f / 6.0f), Range(1.0f / 3.0f, 1.0f / 6.0f, 1.0f / 6.0f),
                                     Range(2.0f / 3.0f, 1.0f / 6.0f, 1.0f / 6.0f), Range(1.0f, 0.0f, 1.0f / 6.0f)});
        }
        door = engine::GameObject::Create("door")->transform();

        // The lock records are filled first and the minigame made after the locks, so that it wakes and
        // updates after them.
        Ch4_DoorLock ud, rd, ld;
        const struct {
            const char* name;
            float angle;
            Ch4_DoorLock* record;
            Shape inside, outside;
        } positions[] = {{"UD", 90.0f, &ud, Shape::Hexagon, Shape::Circle},
                         {"RD", 210.0f, &rd, Shape::Square, Shape::Star},
                         {"LD", 330.0f, &ld, Shape::SquareWithLines, Shape::Triangle}};
        for (const auto& p : positions) {
            const float a = p.angle * 3.14159265f / 180.0f;
            const engine::Vector3 at{1.2f * std::cos(a), 1.2f * std::sin(a), 10.0f};
            Turnable lock = engine::Built([&] {
                Turnable t = MakeTurnable(p.name, at, 0.0f, 240.0f, tuning, 0.4f, base.pivot);
                t.animator->SetSnaps({Range(0.0f, 0.25f), Range(0.5f, 0.25f, 0.25f), Range(1.0f, 0.0f, 0.25f)});
                return t;
            });
            locks[p.name] = lock;
            auto* inside = engine::GameObject::Create(std::string(p.name) + "Inside")->transform();
            inside->SetPosition(at + engine::Vector3(0.1f, 0, 0));
            auto* outside = engine::GameObject::Create(std::string(p.name) + "Outside")->transform();
            outside->SetPosition(at - engine::Vector3(0.1f, 0, 0));
            outside->SetParent(lock.pivot, true);
            p.record->Arrange(p.inside, p.outside, inside, outside);
            p.record->SetPhasesX({Range(0.0f, 0.02f)});
            p.record->SetPhasesY({Range(0.5f, 0.02f, 0.02f)});
            p.record->SetPhasesC({Range(1.0f, 0.0f, 0.02f)});
            p.record->SetAngularAnimator(lock.animator);
        }
        minigame = engine::Built([&] {
            auto* mg = ObjectWith<Ch4_DoorCircleLockPuzzleMiniGameActionAnimator>("doorLock");
            mg->SetMgEndLogicHandlerID(handler->CompID());
            mg->SetMgEndSignalValue("door_open");
            mg->doorUDLock = ud;
            mg->doorRDLock = rd;
            mg->doorLDLock = ld;
            mg->baseLock.SetPhasesX({Range(0.0f, 0.01f), Range(1.0f, 0.0f, 0.01f)});
            mg->baseLock.SetPhasesY({Range(1.0f / 3.0f, 0.01f, 0.01f)});
            mg->baseLock.SetPhasesC({Range(2.0f / 3.0f, 0.01f, 0.01f)});
            mg->baseLock.SetAngularAnimator(base.animator);
            mg->basePhases = {Range(0.0f, 0.01f), Range(1.0f / 3.0f, 0.01f, 0.01f), Range(2.0f / 3.0f, 0.01f, 0.01f),
                              Range(1.0f, 0.0f, 0.01f)};
            mg->lockPhases = {Range(0.0f, 0.02f), Range(0.5f, 0.02f, 0.02f), Range(1.0f, 0.0f, 0.02f)};
            mg->angularAnimatorDLBase = base.animator;
            mg->actionObjectBase = base.knob;
            mg->angularAnimatorUDLock = locks["UD"].animator;
            mg->actionObjectUDLock = locks["UD"].knob;
            mg->angularAnimatorRDLock = locks["RD"].animator;
            mg->actionObjectRDLock = locks["RD"].knob;
            mg->angularAnimatorLDLock = locks["LD"].animator;
            mg->actionObjectLDLock = locks["LD"].knob;
            mg->tempBaseTransform = door;
            return mg;
        });
        base.knob->RecieverAnimators().emplace_back(minigame);
        for (auto& [name, lock] : locks) lock.knob->RecieverAnimators().emplace_back(minigame);
        Frames(1);
        minigame->MinigameEnter();
    }

    // Inside / outside shapes at LD, RD and UD.
    struct Arrangement {
        Shape ldIn, ldOut, rdIn, rdOut, udIn, udOut;
    };
    void ExpectArrangement(const Arrangement& a) const {
        EXPECT_EQ(minigame->doorLDLock.ShapeInside(), a.ldIn);
        EXPECT_EQ(minigame->doorLDLock.ShapeOutSide(), a.ldOut);
        EXPECT_EQ(minigame->doorRDLock.ShapeInside(), a.rdIn);
        EXPECT_EQ(minigame->doorRDLock.ShapeOutSide(), a.rdOut);
        EXPECT_EQ(minigame->doorUDLock.ShapeInside(), a.udIn);
        EXPECT_EQ(minigame->doorUDLock.ShapeOutSide(), a.udOut);
    }
    // Every record's outside shape rides on the small lock of its animator, which stands at the record's
    // position, and every inside shape rests on the door.
    void ExpectRecordsMatchTheScene() const {
        for (const Ch4_DoorLock* record : {&minigame->doorLDLock, &minigame->doorRDLock, &minigame->doorUDLock}) {
            const engine::Transform* lockPivot = record->AngularAnimator()->AnimationPivot();
            EXPECT_TRUE(record->ObjectOutSide()->IsChildOf(lockPivot));
            EXPECT_EQ(record->ObjectInside()->parent(), door);
            EXPECT_LT((record->ObjectInside()->position() - lockPivot->position()).Magnitude(), 0.2f);
        }
    }

    Turnable base;
    std::map<std::string, Turnable> locks;
    engine::Transform* door = nullptr;
    Ch4_DoorCircleLockPuzzleMiniGameActionAnimator* minigame = nullptr;
};

TEST_F(DoorCircleLockTest, ABaseTurnRightAndATurnOfTheLockItBroughtToRdOpenTheDoor) {
    Turn(base, 120.0f);
    EXPECT_NEAR(base.animator->CurrentAngle(), 120.0f, 0.01f);
    // RD took UD's outside shape and lock, LD took RD's, UD took LD's.
    ExpectArrangement({Shape::SquareWithLines, Shape::Star, Shape::Square, Shape::Circle, Shape::Hexagon, Shape::Triangle});
    EXPECT_EQ(minigame->doorRDLock.AngularAnimator(), locks["UD"].animator);
    EXPECT_EQ(minigame->doorLDLock.AngularAnimator(), locks["RD"].animator);
    EXPECT_EQ(minigame->doorUDLock.AngularAnimator(), locks["LD"].animator);
    EXPECT_EQ(minigame->baseLock.LastUsedPhase(), Ch4_BaseMovingMechanism::Phase::Y);
    ExpectRecordsMatchTheScene();
    EXPECT_EQ(Journal(), Lines{});

    Turn(locks["UD"], 120.0f);  // the lock that now stands at RD
    EXPECT_NEAR(locks["UD"].animator->CurrentAngle(), 120.0f, 0.01f);
    ExpectArrangement({Shape::SquareWithLines, Shape::Star, Shape::Circle, Shape::Square, Shape::Hexagon, Shape::Triangle});
    EXPECT_EQ(minigame->doorRDLock.LastUsedPhase(), Ch4_BaseMovingMechanism::Phase::Y);
    ExpectRecordsMatchTheScene();
    EXPECT_EQ(Journal(), kOpen);

    // No latch: a turn away and back within one drag changes nothing and finds the door open again.
    ClearJournal();
    const engine::Vector3 knob = KnobOf(locks["UD"]), centre = locks["UD"].pivot->position();
    const engine::Vector3 away = centre + (engine::Vector3(-0.3f, -0.25f, 0.0f));
    DragPath({knob, away, knob});
    Frames(40);
    ExpectArrangement({Shape::SquareWithLines, Shape::Star, Shape::Circle, Shape::Square, Shape::Hexagon, Shape::Triangle});
    EXPECT_EQ(Journal(), kOpen);
}

TEST_F(DoorCircleLockTest, ABaseTurnFromXToCCountsAsLeftAndKeepsTheDoorShut) {
    Turn(base, -120.0f);
    EXPECT_NEAR(base.animator->CurrentAngle(), 240.0f, 0.01f);
    EXPECT_EQ(minigame->baseLock.LastUsedPhase(), Ch4_BaseMovingMechanism::Phase::C);
    // LD took UD's, RD took LD's, UD took RD's.
    ExpectArrangement({Shape::SquareWithLines, Shape::Circle, Shape::Square, Shape::Triangle, Shape::Hexagon, Shape::Star});
    EXPECT_EQ(minigame->doorRDLock.AngularAnimator(), locks["LD"].animator);
    ExpectRecordsMatchTheScene();
    Turn(locks["LD"], 120.0f);  // the lock now at RD: Triangle comes inside
    EXPECT_EQ(minigame->doorRDLock.ShapeInside(), Shape::Triangle);
    Turn(base, 120.0f);  // back to X: every lock home, RD's turned
    ExpectArrangement({Shape::SquareWithLines, Shape::Square, Shape::Triangle, Shape::Star, Shape::Hexagon, Shape::Circle});
    EXPECT_EQ(minigame->doorRDLock.AngularAnimator(), locks["RD"].animator);
    ExpectRecordsMatchTheScene();
    EXPECT_EQ(Journal(), Lines{});
}

// Turns of the lock at RD from X, and what they do to RD's shapes.
struct LockTurnCase {
    const char* name;
    float degrees;
    float restAngle;
    bool exchanged;
    Ch4_BaseMovingMechanism::Phase last;
};

class DoorCircleLockTurns : public DoorCircleLockTest, public ::testing::WithParamInterface<LockTurnCase> {};

TEST_P(DoorCircleLockTurns, ALockExchangesItsPositionsShapesOnlyWhenItRestsInANewPosition) {
    const LockTurnCase& c = GetParam();
    Turn(locks["RD"], c.degrees);
    EXPECT_NEAR(locks["RD"].animator->CurrentAngle(), c.restAngle, 0.01f);
    EXPECT_EQ(minigame->doorRDLock.ShapeInside(), c.exchanged ? Shape::Star : Shape::Square);
    EXPECT_EQ(minigame->doorRDLock.ShapeOutSide(), c.exchanged ? Shape::Square : Shape::Star);
    EXPECT_EQ(minigame->doorRDLock.LastUsedPhase(), c.last);
    EXPECT_EQ(minigame->doorUDLock.ShapeInside(), Shape::Hexagon);
    ExpectRecordsMatchTheScene();
    EXPECT_EQ(Journal(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(, DoorCircleLockTurns,
                         ::testing::Values(LockTurnCase{"one_step", 120.0f, 120.0f, true, Ch4_BaseMovingMechanism::Phase::Y},
                                           LockTurnCase{"two_steps_at_once", 240.0f, 240.0f, true, Ch4_BaseMovingMechanism::Phase::C},
                                           LockTurnCase{"short_and_back_home", 50.0f, 0.0f, false, Ch4_BaseMovingMechanism::Phase::X}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoorCircleLockTest, OverlappingRangesAreTestedXThenYThenC) {
    // At 0 the lock is in X and in Y.
    minigame->doorRDLock.SetPhasesY({Range(0.5f, 0.02f, 0.02f), Range(0.0f, 0.02f)});
    Turn(locks["RD"], 240.0f);  // to C
    EXPECT_EQ(minigame->doorRDLock.LastUsedPhase(), Ch4_BaseMovingMechanism::Phase::C);
    Turn(locks["RD"], -240.0f);  // home: X wins over Y
    EXPECT_EQ(minigame->doorRDLock.LastUsedPhase(), Ch4_BaseMovingMechanism::Phase::X);
    EXPECT_EQ(minigame->doorRDLock.ShapeInside(), Shape::Square);  // exchanged twice
}

TEST_F(DoorCircleLockTest, TheCollidersFollowTheRestingPiecesAndAreOffWhileATurnSettles) {
    for (auto& [name, lock] : locks) EXPECT_TRUE(lock.knob->ActionObjectCollider()->enabled()) << name;
    EXPECT_TRUE(base.knob->ActionObjectCollider()->enabled());

    // Settling: from the release until the lock rests, nothing can be touched.
    const engine::Vector3 knob = KnobOf(locks["LD"]);
    DragAlong({knob, locks["LD"].pivot->position() + engine::Vector3(-0.4f, 0, 0)}, 8, 0);  // released at 90: snaps on
    EXPECT_FALSE(minigame->FinishMovement());
    EXPECT_FALSE(base.knob->ActionObjectCollider()->enabled());
    EXPECT_FALSE(locks["RD"].knob->ActionObjectCollider()->enabled());
    Frames(40);
    EXPECT_TRUE(minigame->FinishMovement());
    EXPECT_TRUE(locks["RD"].knob->ActionObjectCollider()->enabled());

    // After a lock turn only the base collider is worked out again; after a base turn only the locks'.
    minigame->lockPhases.clear();
    locks["UD"].knob->ActionObjectCollider()->SetEnabled(false);
    Turn(locks["RD"], 120.0f);
    EXPECT_FALSE(base.knob->ActionObjectCollider()->enabled());
    EXPECT_FALSE(locks["UD"].knob->ActionObjectCollider()->enabled());  // kept as saved
    base.knob->ActionObjectCollider()->SetEnabled(true);
    Turn(base, 120.0f);
    EXPECT_TRUE(base.knob->ActionObjectCollider()->enabled());            // kept as saved
    EXPECT_TRUE(locks["UD"].knob->ActionObjectCollider()->enabled());     // the base rests in a lock phase

    minigame->MinigameExit();
    for (auto& [name, lock] : locks) EXPECT_FALSE(lock.knob->ActionObjectCollider()->enabled()) << name;
    EXPECT_FALSE(base.knob->ActionObjectCollider()->enabled());
}

TEST_F(DoorCircleLockTest, ABaseReleasedShortOfARestGoesBackAndChangesNothing) {
    DragAlong({KnobOf(base), {-2.4f * 0.7071f, 2.4f * 0.7071f, 10.0f}}, 8, 0);  // an eighth of a turn
    Frames(40);
    EXPECT_NEAR(base.animator->CurrentAngle(), 0.0f, 0.01f);  // released at 45 degrees: back home to X
    for (auto& [name, lock] : locks) EXPECT_TRUE(lock.knob->ActionObjectCollider()->enabled()) << name;
    ExpectArrangement({Shape::SquareWithLines, Shape::Triangle, Shape::Square, Shape::Star, Shape::Hexagon, Shape::Circle});
}

}  // namespace
