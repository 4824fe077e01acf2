/*
 * Checks the components that turn events in the scene into sound: particle collisions, movement
 * and turning. The fixtures create the managers first and the emitting object after them, then let
 * a few frames pass where the emitter has to settle. Tests cause a collision or change the
 * transform, step the runtime and read the source, the slots or the component's flags. The last
 * test covers lifetime, since several of these components listen to managers that outlive them.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/particles/particle_system.h"
#include "engine/transform.h"
#include "frontend/audio/audible_object.h"
#include "frontend/audio/audible_object_single_sound.h"
#include "frontend/audio/music_automatic_starter.h"
#include "frontend/menus/pause_menu_manager.h"
#include "progress/stages/stage_manager.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "frontend/audio/sound_on_particle_collision.h"
#include "support/log_capture.h"

namespace {

using audio_test::Item;

// Sparks carries the effect and the sound component, while the sound's parent is a separate object
// away from the origin. The item name is left unset, so a test can also try a collision without
// one.
class SoundOnParticleCollisionTest : public audio_test::AudioFixture {
protected:
    SoundOnParticleCollisionTest() {
        auto* go = engine::GameObject::Create("Sparks");
        effect = go->AddComponent<engine::ParticleSystem>();
        sound = go->AddComponent<game::SoundOnParticleCollision>();
        spout = engine::GameObject::Create("Spout")->transform();
        spout->SetPosition({2, 1, 0});
        sound->parent = spout;
    }
    engine::ParticleSystem* effect = nullptr;
    game::SoundOnParticleCollision* sound = nullptr;
    engine::Transform* spout = nullptr;
};

// The component asks for a sound at each collision and the manager's limit decides, so three
// collisions give two doors.
TEST_F(SoundOnParticleCollisionTest, EachCollisionPlaysTheItemAtTheParentWithinItsLimit) {
    effect->ReportCollision(nullptr);  // no item: nothing
    EXPECT_EQ(Playing(""), 0);
    sound->AudioItem = "door_S";  // at most two at once
    for (int i = 0; i < 3; ++i) effect->ReportCollision(nullptr);
    EXPECT_EQ(Playing("door_S"), 2);
    game::AudioObject* played = audio->CurrentSoundAudioObjects()[0].get();
    // The sound hangs under the spout and not under the effect, so it follows the spout.
    EXPECT_EQ(played->transform()->parent(), spout);
    EXPECT_NEAR(engine::Vector3::Distance(played->transform()->position(), {2, 1, 0}), 0.0f, 1e-5f);

    effect->gameObject()->SetActive(false);  // an inactive effect reports nothing
    // Three seconds outlast the 2 s doors from before. Without this wait they would still be
    // counted and hide whether the last collision was ignored.
    for (int i = 0; i < 30; ++i) rt.Step(0.1f);
    effect->ReportCollision(nullptr);
    EXPECT_EQ(Playing("door_S"), 0);
}

// The item is valid here, so the missing parent is what keeps it silent. Two collisions must give
// one message, otherwise a busy effect would fill the log.
TEST_F(SoundOnParticleCollisionTest, WithoutAParentItSaysSoOnceAndPlaysNothing) {
    testing_support::LogCapture log;
    sound->AudioItem = "click_S";
    sound->parent = nullptr;
    effect->ReportCollision(nullptr);
    effect->ReportCollision(nullptr);
    int reports = 0;
    // The comparison adds 1 for a message that contains the text and 0 for any other, so unrelated
    // messages do not matter.
    for (const auto& m : log.messages) reports += m.text.find("SoundOnParticleCollision on Sparks has no parent") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Playing("click_S"), 0);
}

// A drawer with a looping movement sound, past its settling frames and at rest. The mixer manager
// comes to life first, with its effects group already set, because the drawer's source is routed
// to that group.
class MovementSoundTest : public ::testing::Test {
protected:
    MovementSoundTest() {
        auto* mixerObject = engine::GameObject::Create("Mixer");
        mixerObject->SetActive(false);
        mixerObject->AddComponent<game::AudioMixerManager>()->soundEffectsMixerGroup = effects;
        mixerObject->SetActive(true);
        drawer = engine::GameObject::Create("Drawer");
        drawer->SetActive(false);
        source = drawer->AddComponent<engine::AudioSource>();
        audible = drawer->AddComponent<game::AudibleObject>();
        audible->Clip = std::make_shared<engine::AudioClip>("drawer_loop", 10.0f);
        audible->AudioOnPositionChange = true;
        audible->SetPositionVolumeCurve(game::NormalizedXYCurve(0.1f, 1.0f));
        drawer->SetActive(true);
        for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    }
    // Moves by dx and runs one frame of 0.1 s. A dx of 0 is a frame of standing still, and 0.1 is
    // the distance at which the curve gives full volume.
    void Move(float dx) {
        x += dx;
        drawer->transform()->SetLocalPosition({x, 0, 0});
        rt.Step(0.1f);
    }

    engine::Runtime rt;
    std::shared_ptr<engine::AudioMixerGroup> effects = engine::MakeAsset<engine::AudioMixerGroup>("SFX");
    engine::GameObject* drawer = nullptr;
    engine::AudioSource* source = nullptr;
    game::AudibleObject* audible = nullptr;
    float x = 0.0f;
};

// The component prepares the source before anything moves: it assigns the clip, the group and
// looping, and holds the volume at 0 without starting playback.
TEST_F(MovementSoundTest, TheLoopGoesToTheEffectsGroupSilentAndLooping) {
    EXPECT_EQ(source->outputAudioMixerGroup(), effects);
    EXPECT_EQ(source->clip(), audible->Clip);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->IsPlaying());
}

// Once a stop is pending it runs to its end even if the drawer moves again. The clip starts anew
// in the frame after the stop.
TEST_F(MovementSoundTest, MovingAgainWhileAStopIsPendingRestartsTheClipAfterTheStop) {
    for (int i = 0; i < 3; ++i) Move(0.1f);
    ASSERT_TRUE(source->IsPlaying());
    for (int i = 0; i < 4; ++i) Move(0.0f);  // fades at 2 a second: silent after 0.3 s, stop pending
    ASSERT_TRUE(audible->WaitingToStopAudio);
    const float before = source->time();
    // The value -1 means not seen yet, so each variable keeps the first frame in which its event
    // showed.
    int stoppedAt = -1, restartedAt = -1;
    // Twelve moves make 1.2 s, enough for the one-second wait before the stop to run out and for
    // the restart to follow.
    for (int i = 0; i < 12; ++i) {
        Move(0.1f);
        if (stoppedAt < 0 && !source->IsPlaying()) stoppedAt = i;
        if (stoppedAt >= 0 && restartedAt < 0 && source->IsPlaying()) restartedAt = i;
    }
    EXPECT_GE(stoppedAt, 0) << "the pending stop is not cancelled by new movement";
    EXPECT_EQ(restartedAt, stoppedAt + 1);
    EXPECT_TRUE(source->IsPlaying());
    // Had the clip played on, its time would be before + 1.2 s. The clip is 10 s long, so a lower
    // value cannot come from looping round.
    EXPECT_LT(source->time(), before + 1.0f) << "restarted from the beginning of the clip";
}

// A turn of 1 degree a frame or less counts as none, for the looping sound and the single one; a turn
// just above it sounds. The object rocks between two poses, so every frame turns by the same angle.
class TurnSoundTest : public audio_test::AudioFixture {
protected:
    // Whether the single sound and the loop reacted at any time during one rocking run.
    struct Heard {
        bool single = false;
        bool loop = false;
    };
    TurnSoundTest() {
        engine::GameObject::Create("Mixer")->AddComponent<game::AudioMixerManager>();
        stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
    }
    // Rocks a new wheel by the given angle for ten frames. The wheel is active before loading is
    // reported finished, so its single sound gets the event, and three frames then let both
    // components settle.
    Heard Rock(float degrees) {
        auto* wheel = engine::GameObject::Create("Wheel");
        wheel->SetActive(false);
        wheel->AddComponent<engine::AudioSource>();
        auto* loop = wheel->AddComponent<game::AudibleObject>();
        loop->Clip = std::make_shared<engine::AudioClip>("wheel_loop", 10.0f);
        loop->AudioOnRotationChange = true;
        auto* single = wheel->AddComponent<game::AudibleObjectSingleSound>();
        single->AudioOnRotationChange = true;
        single->itemName = "click_S";
        wheel->SetActive(true);
        stages->LoadingFinishedEvent.Raise();
        for (int i = 0; i < 3; ++i) rt.Step(0.1f);
        // The wheel rests at identity, so the first frame turns it by the angle, the second turns
        // it back, and so on. For 3 degrees the turn is 3 degrees in each frame and does not add
        // up.
        const engine::Quaternion poses[] = {engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()),
                                            engine::Quaternion::Identity()};
        Heard heard;
        for (int i = 0; i < 10; ++i) {
            wheel->transform()->SetLocalRotation(poses[i % 2]);
            rt.Step(0.1f);
            // One reaction is enough and must not be lost when the component becomes ready again,
            // so the flags stay set. The loop is judged by its target volume, which does not
            // depend on how far the fade has come.
            heard.single = heard.single || !single->readyForNextSound;
            heard.loop = heard.loop || loop->VolumeTarget > 0.0f;
        }
        // The wheel is removed at once, so the next angle is tried without an earlier wheel
        // reacting to the same stage event.
        engine::DestroyImmediate(wheel);
        return heard;
    }
    game::StageManager* stages = nullptr;
};

// The angles 1.0 and 1.001 lie on either side of the limit, which shows that exactly one degree
// still counts as no turn.
TEST_F(TurnSoundTest, ATurnOfOneDegreeAFrameIsSilentAndOneJustAboveSounds) {
    const struct {
        float degrees;
        bool heard;
    } cases[] = {{0.5f, false}, {1.0f, false}, {1.001f, true}, {3.0f, true}};
    for (const auto& c : cases) {
        const Heard heard = Rock(c.degrees);
        EXPECT_EQ(heard.single, c.heard) << c.degrees << " degrees, single sound";
        EXPECT_EQ(heard.loop, c.heard) << c.degrees << " degrees, loop";
    }
}

TEST(AudioListenersTest, UnsubscribeWhenDestroyed) {
    engine::Runtime rt;
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<game::PauseMenuManager>();
    auto* stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
    auto* audio = audio_test::MakeAudioManager();
    // The managers may already have listeners of their own, so the counts are compared with those
    // from before the three components were added.
    const std::size_t pauseBefore = pause->PauseMenuChangedEvent.subscriberCount();
    const std::size_t loadingBefore = stages->LoadingFinishedEvent.subscriberCount();
    auto* go = engine::GameObject::Create("Listeners");
    go->AddComponent<game::AudioMixerManager>();
    go->AddComponent<game::MusicAutomaticStarter>();
    go->AddComponent<game::AudibleObjectSingleSound>();
    EXPECT_EQ(pause->PauseMenuChangedEvent.subscriberCount(), pauseBefore + 1);
    EXPECT_EQ(stages->LoadingFinishedEvent.subscriberCount(), loadingBefore + 1);
    EXPECT_EQ(audio->MusicStarted.subscriberCount(), 1u);
    // Destroying the object must take its subscriptions with it, which brings the counts back to
    // where they were.
    engine::DestroyImmediate(go);
    EXPECT_EQ(pause->PauseMenuChangedEvent.subscriberCount(), pauseBefore);
    EXPECT_EQ(stages->LoadingFinishedEvent.subscriberCount(), loadingBefore);
    EXPECT_EQ(audio->MusicStarted.subscriberCount(), 0u);
    // The events are raised once more with the listeners gone. A handler left behind would now run
    // on a destroyed component.
    stages->LoadingFinishedEvent.Raise();
    audio->PlayAudioMusic("theme");
    pause->PauseMenuChangedEvent.Raise(true);
}

}  // namespace
