// The cannon, played by finger: gunpowder and then a ball dragged onto the cannon's mouth slide into the
// cannon; every other drop sends its signal and the pieces go back.

#include <gtest/gtest.h>

#include "engine/rendering/renderer.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/ch4/ch4_cannons_mini_game_action_animator.h"
#include "support/log_capture.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using logic_test::Lines;

// All four points lie on the plane z = 10, so a drag between them changes only x and y. kAside is
// over two units from kMouth, so a drop there counts as a miss.
const engine::Vector3 kPowderHome{-1, 0, 10};
const engine::Vector3 kBallHome{-1, -1, 10};
const engine::Vector3 kMouth{1, 0, 10};
const engine::Vector3 kAside{0, 2, 10};

// Each test gets a fresh cannon that is already entered, with gunpowder and ball at home and
// nothing loaded. Signals show up in Journal() and sounds in audio->played, so a test can check
// what was sent as well as where the pieces went.
class CannonTest : public puzzles_test::TouchFixture {
protected:
    CannonTest() {
        {
            engine::BuildScope scope;
            ProbeSignals({"takeBall", "cannonLoaded", "cannonAlreadyLoaded", "dontNeedMoreGunpowder", "missingGunpowder"});
            RecordSounds();
            stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
            powder = MakePiece("gunpowder", kPowderHome);
            ball = MakePiece("ball", kBallHome);
            ball->gameObject()->AddComponent<engine::Renderer>();
            mouth = MakeBox("mouth", kMouth, {0.4f, 0.4f, 0.4f});
            // The mouth starts switched off. The cool-down test expects it on while the minigame
            // is entered and off after MinigameExit, so the cannon has to do the switching.
            mouth->SetEnabled(false);
            rotator = MakeBox("rotator", {0, -3, 10}, {0.2f, 0.2f, 0.2f});
            auto* start = engine::GameObject::Create("loadStart");
            // The loading path starts at the mouth and ends one unit to the right, at x = 2. The
            // slide test derives its halfway point, 1.5, from these two objects.
            start->transform()->SetPosition(kMouth);
            auto* end = engine::GameObject::Create("loadEnd");
            end->transform()->SetPosition({2, 0, 10});

            cannon = ObjectWith<game::CH4_CannonsMiniGameActionAnimator>("cannon");
            cannon->SetLogicHandlerIDForCustomSignals(handler->CompID());
            cannon->GunPowderAO = powder;
            cannon->GunPowderParticle = engine::GameObject::Create("powderDust")->AddComponent<engine::ParticleSystem>();
            cannon->CannonBallAO = ball;
            // This clip and LoadingDuration below are both half a second. The waits of 12 frames,
            // about three quarters of a second, outlast either one.
            cannon->CannonBallLoadAnimationClip = std::make_shared<engine::AnimationClip>("load ball", 0.5f);
            cannon->PlaceForParts = mouth;
            cannon->LoadingCannonMAS = start;
            cannon->LoadingCannonMAE = end;
            cannon->LoadingDuration = 0.5f;
            cannon->CannonRotator = rotator;
            // Both pieces name the cannon as a receiver, which is how a finger's drag on a piece
            // reaches it.
            for (game::ActionObject* piece : {powder, ball}) piece->RecieverAnimators().emplace_back(cannon);
        }
        Frames(1);
        cannon->MinigameEnter();
    }

    // The drag starts where the piece stands now, not at its home. A ball hidden during its
    // cool-down is therefore out of reach, and callers must let that pass first.
    void Carry(game::ActionObject* piece, engine::Vector3 to) { Drag(piece->transform()->position(), to, 5, 2); }
    // The loaded flag is already set at the drop. The extra frames let the slide end, so the
    // gunpowder is home and touchable again for the next drag.
    void LoadPowder() {
        Carry(powder, kMouth);
        Frames(12);
    }
    // Being back means more than the position: a drag also switches the layer, and colliders go
    // off while a piece is held or loading.
    void ExpectBack(game::ActionObject* piece, engine::Vector3 home) {
        EXPECT_EQ(piece->transform()->position(), home) << piece->name();
        EXPECT_TRUE(piece->ActionObjectCollider()->enabled()) << piece->name();
        EXPECT_EQ(piece->gameObject()->layer(), engine::LayerMask::NameToLayer("ActionObjects")) << piece->name();
    }

    game::StageManager* stages = nullptr;
    game::ActionObject* powder = nullptr;
    game::ActionObject* ball = nullptr;
    engine::BoxCollider* mouth = nullptr;
    engine::BoxCollider* rotator = nullptr;
    game::CH4_CannonsMiniGameActionAnimator* cannon = nullptr;
};

TEST_F(CannonTest, GunpowderAndThenTheBallSlideIntoTheCannon) {
    // The drag is split into press, glide and lift so that the state in mid-drag can be checked,
    // which Carry would pass over.
    Press(kPowderHome);
    Glide(kPowderHome, kMouth, 5);
    EXPECT_TRUE(cannon->GunPowderParticle->IsPlaying());
    EXPECT_EQ(powder->gameObject()->layer(), engine::LayerMask::NameToLayer("InvObj3DDragObject"));
    EXPECT_FALSE(ball->ActionObjectCollider()->enabled());
    Lift();
    // The flag is set at the drop, before the slide has run. Until the slide ends, the stage may
    // not change and the cannon may not be rotated.
    EXPECT_TRUE(cannon->GunPowderLoaded());
    EXPECT_FALSE(stages->CanTransitionStage());
    EXPECT_FALSE(rotator->enabled());
    Frames(4);  // a quarter of a second: halfway along the loading path
    // The path runs from x = 1 to x = 2 in half a second, so a frame covers about 0.125. The
    // tolerance is about half of that.
    EXPECT_NEAR(powder->transform()->position().x, 1.5f, 0.06f);
    Frames(8);
    EXPECT_TRUE(stages->CanTransitionStage());
    EXPECT_TRUE(rotator->enabled());
    ExpectBack(powder, kPowderHome);
    ExpectBack(ball, kBallHome);
    EXPECT_FALSE(cannon->GunPowderParticle->IsPlaying());
    EXPECT_EQ(audio->played, (Lines{"Pick gunpowder (S)", "Drop gunpowder (S)"}));
    // A correct gunpowder drop sends no signal; only the flag and the slide show it.
    EXPECT_EQ(Journal(), Lines{});

    Carry(ball, kMouth);
    EXPECT_TRUE(cannon->CannonBallLoaded());
    // takeBall belongs to the pick-up and cannonLoaded to the drop, so a ball that is refused
    // still sends the first.
    EXPECT_EQ(Journal(), (Lines{"start takeBall", "finish takeBall", "start cannonLoaded", "finish cannonLoaded"}));
    Frames(12);
    ExpectBack(ball, kBallHome);

    ClearJournal();
    Carry(powder, kMouth);
    // With both pieces loaded the answer is cannonAlreadyLoaded; dontNeedMoreGunpowder is for a
    // cannon that holds gunpowder alone.
    EXPECT_EQ(Journal(), (Lines{"start cannonAlreadyLoaded", "finish cannonAlreadyLoaded"}));
    ExpectBack(powder, kPowderHome);
    CallByName(*cannon, "REFLNODE_EmptyCanon", {});
    EXPECT_FALSE(cannon->GunPowderLoaded());
    EXPECT_FALSE(cannon->CannonBallLoaded());
}

TEST_F(CannonTest, ALoadingDurationOfZeroLoadsAtOnceAndIsReported) {
    testing_support::LogCapture log;
    cannon->LoadingDuration = 0.0f;
    Carry(powder, kMouth);
    EXPECT_TRUE(cannon->GunPowderLoaded());
    EXPECT_TRUE(stages->CanTransitionStage());
    ExpectBack(powder, kPowderHome);
    // Exactly one line is expected, so a report repeated in each frame would fail.
    EXPECT_EQ(log.Count("loading duration is 0"), 1);
}

TEST_F(CannonTest, WrongDropsSendTheirSignalAndPutThePiecesBack) {
    enum class Before { Nothing, Gunpowder };
    struct Case {
        const char* name;
        Before before;
        bool dropBall;
        engine::Vector3 at;
        bool blackBarAtRelease;
        Lines signals;
    };
    const Case cases[] = {
        {"gunpowder twice", Before::Gunpowder, false, kMouth, false, {"start dontNeedMoreGunpowder", "finish dontNeedMoreGunpowder"}},
        {"ball first", Before::Nothing, true, kMouth, false, {"start takeBall", "finish takeBall", "start missingGunpowder", "finish missingGunpowder"}},
        {"beside the mouth", Before::Nothing, false, kAside, false, {}},
        {"over a black-bar object only", Before::Nothing, false, kAside, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one cannon. Without emptying it, the gunpowder of the first case would
        // remain and "ball first" would load the ball.
        cannon->REFLNODE_EmptyCanon();
        if (c.before == Before::Gunpowder) LoadPowder();
        engine::Collider* bar = c.blackBarAtRelease ? MakeBox("bar", c.at, {1, 1, 0.1f}, "BBT") : nullptr;
        ClearJournal();
        Carry(c.dropBall ? ball : powder, c.at);
        Frames(12);  // past the ball's cool-down
        EXPECT_EQ(Journal(), c.signals);
        EXPECT_FALSE(cannon->CannonBallLoaded());
        ExpectBack(powder, kPowderHome);
        ExpectBack(ball, kBallHome);
        if (bar) engine::DestroyImmediate(bar->gameObject());
    }
}

TEST_F(CannonTest, ABallLetGoDuringItsCoolDownWaitsOutOfSightAndComesBackTouchableOnlyWhileEntered) {
    for (bool leaveFirst : {false, true}) {
        SCOPED_TRACE(leaveFirst);
        // The minigame is already entered in both rounds, so this also requires a repeated entry
        // to do no harm.
        cannon->MinigameEnter();
        Press(kBallHome);
        Glide(kBallHome, kAside, 2);
        Lift();  // a fifth of a second into the half-second cool-down
        EXPECT_TRUE(cannon->TakeBallOnCooldown());
        EXPECT_EQ(ball->transform()->position(), engine::Vector3(0, -100, 0));
        EXPECT_FALSE(ball->GetComponent<engine::Renderer>()->enabled());
        if (leaveFirst) cannon->MinigameExit();
        // The cool-down has to run out even after the exit: the ball returns home and is visible,
        // but its collider and the mouth stay off.
        Frames(8);
        EXPECT_FALSE(cannon->TakeBallOnCooldown());
        EXPECT_EQ(ball->transform()->position(), kBallHome);
        EXPECT_TRUE(ball->GetComponent<engine::Renderer>()->enabled());
        EXPECT_EQ(ball->ActionObjectCollider()->enabled(), !leaveFirst);
        EXPECT_EQ(mouth->enabled(), !leaveFirst);
        Frames(10);
    }
}

}  // namespace
