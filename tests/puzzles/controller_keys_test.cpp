// The instrument keys: a press on a key tilts it about its local X axis and back, and the current
// stage's graph hears the push start, end and the pedal check.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/ui/rect_transform.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "puzzles/props/controller_keys.h"
#include "support/log_capture.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::ControllerKeys;
using logic_test::Lines;

// Keys stand in a row at z = 10; each key's collider sits on a child of the object that turns.
class ControllerKeysTest : public puzzles_test::TouchFixture {
protected:
    ControllerKeysTest() {
        ProbeSignals({"StartPushKey", "EndPushKey", "CheckPedalReady"});
        RecordSounds();
        // A press needs a current stage with a handler; without one it is skipped, as a later test
        // shows.
        EnterHandlersStage();
        longKey = Key("long", {-2, 0, 10});
        shortKey = Key("short", {0, 0, 10});
        otherKey = Key("other", {2, 0, 10});
        keys = engine::GameObject::Create("Viola")->AddComponent<ControllerKeys>();
        keys->SetLongKeys({longKey});
        keys->SetShortKeys({shortKey});
        keys->SetDurationRotation(0.2f);
        keys->SetInitSound("viola_key_S");
        // Presses are ignored until this switch is on.
        keys->REFLNODE_inControlKeysStage(true);
        Frames(1);
        // Clearing comes last, so nothing written during the setup counts in a test's journal.
        ClearJournal();
    }

    // The collider and the object that turns share one position, so the tilt does not depend on an
    // offset between them. Without a parent the collider can still be hit, but there is nothing to
    // tilt.
    static engine::Collider* Key(const std::string& name, engine::Vector3 at, bool withParent = true) {
        auto* turning = engine::GameObject::Create(name + " key")->transform();
        turning->SetPosition(at);
        auto* go = engine::GameObject::Create(name + " collider");
        go->transform()->SetPosition(at);
        if (withParent) go->transform()->SetParent(turning, true);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({0.5f, 0.5f, 0.5f});
        return box;
    }
    // The result is null for a key made without a parent, so TiltOf must not be called on such a
    // key.
    static engine::Transform* Turning(engine::Collider* key) { return key->transform()->parent(); }
    // The angle has no sign and is measured from the identity rotation. It equals the tilt only
    // for a key that rests unrotated; the test with a turned key reads Euler angles instead.
    static float TiltOf(engine::Collider* key) {
        return engine::Quaternion::Angle(Turning(key)->localRotation(), engine::Quaternion::Identity());
    }

    // One frame sees the button go down. The release is set afterwards without a frame of its own,
    // so a test can look at the push just after it began.
    void Press(engine::Vector3 at) {
        pointer.MovePointer(Screen(at));
        pointer.PressButton(0);
        Frames(1);
        pointer.ReleaseButton(0);
    }
    // The largest tilt of the key over n frames.
    float WatchTilt(engine::Collider* key, int frames) {
        // The present tilt counts too, because the frame inside Press may already have moved the
        // key.
        float most = TiltOf(key);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            most = std::max(most, TiltOf(key));
        }
        return most;
    }

    // The signals of one undisturbed push in order: the start comes with the press, the end and
    // the pedal check once the key is back.
    static Lines Push() {
        return {"start StartPushKey", "finish StartPushKey", "start EndPushKey", "finish EndPushKey",
                "start CheckPedalReady", "finish CheckPedalReady"};
    }

    engine::Collider* longKey = nullptr;
    engine::Collider* shortKey = nullptr;
    engine::Collider* otherKey = nullptr;
    ControllerKeys* keys = nullptr;
};

TEST_F(ControllerKeysTest, APressTiltsTheHitKeyAndReportsThePush) {
    engine::Collider* orphan = Key("orphan", {4, 0, 10}, false);
    // It stands at z = 60, past the 50-unit reach, and is raised to y = 2 so that it is not
    // straight behind the short key, which has the same x.
    engine::Collider* far = Key("far", {0, 2, 60});
    engine::Collider* bbt = Key("bbt", {-4, 0, 10});
    bbt->gameObject()->SetLayer(engine::LayerMask::NameToLayer("BBT"));
    const Lines pushed = Push();
    const std::vector<std::string> sound{"viola_key_S"}, silence;
    struct Case {
        const char* what;
        bool enabled;
        engine::Collider* target;
        float tilt;
        Lines journal;
        std::vector<std::string> sounds;
    } cases[] = {
        {"long key", true, longKey, 5.0f, pushed, sound},
        {"short key", true, shortKey, 3.0f, pushed, sound},
        {"any other hit object", true, otherKey, 3.0f, pushed, sound},
        {"switched off", false, longKey, 0.0f, {}, silence},
        {"a hit object without a parent", true, orphan, 0.0f, {}, sound},
        {"beyond 50 units", true, far, 0.0f, {}, silence},
        {"on the BBT layer", true, bbt, 0.0f, {}, silence},
    };
    // A long key tilts 5 degrees and anything else that is hit tilts 3, even a key in neither
    // list. The orphan plays the sound but sends no signals, so the sound does not depend on
    // having a parent to turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keys->REFLNODE_inControlKeysStage(c.enabled);
        // The cases share one journal and one sound list; leftovers of the case before would be
        // counted again.
        ClearJournal();
        audio->played.clear();
        Press(c.target->transform()->position());
        // Both branches run the same 12 frames. For the orphan the comma expression yields 0, as
        // there is no parent whose tilt could be watched.
        const float most = Turning(c.target) ? WatchTilt(c.target, 12) : (Frames(12), 0.0f);
        EXPECT_NEAR(most, c.tilt, 0.01f);
        if (Turning(c.target)) {
            EXPECT_EQ(Turning(c.target)->localRotation(), engine::Quaternion::Identity()) << "back where it started";
        }
        EXPECT_EQ(Journal(), c.journal);
        EXPECT_EQ(audio->played, c.sounds);
    }
}

TEST_F(ControllerKeysTest, TheKeyTurnsAboutItsLocalXAxisAndTheCameraWaitsForThePush) {
    // With a quarter turn about y, the key's local X axis no longer matches the world's. A tilt
    // about the local axis gives Euler angles (x, 90, 0), so y has to stay at 90.
    Turning(longKey)->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    Press(longKey->transform()->position());
    EXPECT_FALSE(game::InputActionManager::Instance()->CanManipulteCamera());
    Frames(2);  // the down half is past its middle
    const engine::Vector3 euler = Turning(longKey)->localEulerAngles();
    // Past the middle of the way down, the tilt lies between half of the 5 degrees and all of
    // them, with 0.01 to spare for rounding.
    EXPECT_GT(euler.x, 2.5f);
    EXPECT_LT(euler.x, 5.01f);
    EXPECT_NEAR(euler.y, 90.0f, 0.01f);
    EXPECT_EQ(Journal(), (Lines{"start StartPushKey", "finish StartPushKey"}));
    Frames(10);
    EXPECT_TRUE(game::InputActionManager::Instance()->CanManipulteCamera());
    // The key returns to the rotation it had before the press, not to identity.
    EXPECT_EQ(Turning(longKey)->localRotation(), engine::Quaternion::Euler(0, 90, 0));
}

TEST_F(ControllerKeysTest, WithoutADurationTheWholePushHappensInThePress) {
    keys->SetDurationRotation(0.0f);
    Press(longKey->transform()->position());
    // No frames follow the press, so its single frame must hold the start, the end and the pedal
    // check, and also free the camera.
    EXPECT_EQ(Journal(), (Lines{"start StartPushKey", "finish StartPushKey", "start EndPushKey",
                                "finish EndPushKey", "start CheckPedalReady", "finish CheckPedalReady"}));
    EXPECT_EQ(Turning(longKey)->localRotation(), engine::Quaternion::Identity());
    EXPECT_TRUE(game::InputActionManager::Instance()->CanManipulteCamera());
}

TEST_F(ControllerKeysTest, ASecondPressOnAMovingKeyEndsItWhereTheLastPushBegan) {
    Press(longKey->transform()->position());
    Frames(1);
    // This rotation is taken just before the second press, because the second push treats it as
    // its starting point and returns to it.
    const engine::Quaternion partly = Turning(longKey)->localRotation();
    ASSERT_GT(TiltOf(longKey), 1.0f);
    // The second press does not cancel the first push; both run to their end on the same key.
    Press(longKey->transform()->position());
    const float most = WatchTilt(longKey, 14);
    EXPECT_GT(most, 5.5f) << "the second push adds its 5 degrees to the partly turned key";
    EXPECT_EQ(Turning(longKey)->localRotation(), partly);
    EXPECT_TRUE(game::InputActionManager::Instance()->CanManipulteCamera());
    // Each push sends its own end and pedal check, so the two starts are followed by two full
    // endings. The camera is free again only after both.
    EXPECT_EQ(Journal(), (Lines{"start StartPushKey", "finish StartPushKey",
                                "start StartPushKey", "finish StartPushKey", "start EndPushKey", "finish EndPushKey",
                                "start CheckPedalReady", "finish CheckPedalReady", "start EndPushKey",
                                "finish EndPushKey", "start CheckPedalReady", "finish CheckPedalReady"}));
}

TEST_F(ControllerKeysTest, APressOnAnOnScreenControlAboveAKeyPushesIt) {
    auto* button = engine::GameObject::Create("button");
    // The button is placed by screen coordinates, exactly over the short key's picture.
    button->transform()->SetPosition(Screen(shortKey->transform()->position()));
    game::InputManagerAdvanced::Instance()->RegisterNewGameZone(game::GameZoneType::PauseButton,
                                                                button->AddComponent<engine::RectTransform>());
    Press(shortKey->transform()->position());
    EXPECT_NEAR(WatchTilt(shortKey, 12), 3.0f, 0.01f);
}

TEST_F(ControllerKeysTest, WithoutAStageHandlerAPressIsSkippedAndReported) {
    testing_support::LogCapture log;
    engine::DestroyImmediate(handler);
    Press(longKey->transform()->position());
    EXPECT_NEAR(WatchTilt(longKey, 12), 0.0f, 1e-4f);
    EXPECT_EQ(Journal(), Lines{});
    // The silence shows that the handler is checked before the sound is played, unlike the missing
    // parent.
    EXPECT_TRUE(audio->played.empty());
    EXPECT_TRUE(log.Contains("no current stage or handler"));
}

TEST_F(ControllerKeysTest, GraphsSwitchItByNameAndItStopsListeningWhenDestroyed) {
    // Switching off first means that the true read below can only come from the call by name.
    keys->REFLNODE_inControlKeysStage(false);
    CallByName(*keys, "REFLNODE_inControlKeysStage", {"enabled"}, true);
    EXPECT_TRUE(keys->isInControlStageKeys());

    auto& pressed = game::InputManagerAdvanced::Instance()->ClickedDown;
    const std::size_t listeners = pressed.subscriberCount();
    engine::Destroy(keys->gameObject());
    // Destroy takes effect with the frame, so the listeners are counted after it. Exactly one must
    // be gone, and the press that follows must find nobody listening.
    Frames(1);
    EXPECT_EQ(pressed.subscriberCount(), listeners - 1);
    Press(longKey->transform()->position());
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
