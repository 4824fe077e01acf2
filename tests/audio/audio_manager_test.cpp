/*
 * Checks how the audio manager starts, limits, fades, pauses and removes sounds, and how
 * components that sound on movement or start music by themselves behave. Most tests use the
 * fixture's manager: they ask it to play an item by name, step the runtime, then read the sound
 * slots or the music and ambient objects. Time advances through rt.Step alone, so lengths, fades
 * and delays are proved by adding up steps. A played object's state is therefore read between
 * steps, and an engine::Ref shows by turning false that the object was destroyed.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "frontend/audio/audible_object.h"
#include "frontend/audio/audible_object_single_sound.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/music_automatic_starter.h"
#include "progress/stages/stage_manager.h"
#include "frontend/audio/audio_object.h"

namespace {

using AudioManagerTest = audio_test::AudioFixture;
using audio_test::Item;

// Names are matched exactly: the empty name and the wrong case start nothing. The third door_S is
// refused because the item allows two at once, while click_S has a limit of 0, which means no
// limit.
TEST_F(AudioManagerTest, SoundsPlayByExactNameWithinTheirInstanceLimitAndAreRemovedWhenDone) {
    audio->PlayAudioSound("");
    audio->PlayAudioSound("Click_S");
    EXPECT_EQ(Playing("click_S"), 0);
    for (int i = 0; i < 3; ++i) audio->PlayAudioSound("door_S");
    EXPECT_EQ(Playing("door_S"), 2);
    game::AudioObject* first = audio->CurrentSoundAudioObjects()[0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "AudioObject: I: door_S , SI: door_S.wav");
    EXPECT_TRUE(first->ObjectAudioSource()->IsPlaying());
    // Five clicks join the two doors still playing, so 2 + 5 = 7 slots are needed.
    for (int i = 0; i < 5; ++i) audio->PlayAudioSound("click_S");
    EXPECT_EQ(audio->CurrentSoundAudioObjects().size(), 7u);  // grown, never shrunk
    // Twelve steps of 0.25 s make 3 s, past the 2 s of door_S. The finished sounds leave empty
    // slots behind, and they no longer count against the limit, so another door_S can play.
    for (int i = 0; i < 12; ++i) rt.Step(0.25f);
    EXPECT_EQ(Playing("door_S"), 0);
    EXPECT_EQ(audio->CurrentSoundAudioObjects().size(), 7u);
    audio->PlayAudioSound("door_S");
    EXPECT_EQ(Playing("door_S"), 1);
}

// Starting music reports the clip's length through MusicStarted, 10 s for theme and then 2 s for
// door_S. Only one piece is current, so the second start also sends the first one off.
TEST_F(AudioManagerTest, MusicReplacesMusicAndCountsAgainstTheSoundLimit) {
    std::vector<float> started;
    auto sub = audio->MusicStarted.Subscribe([&](float length) { started.push_back(length); });
    audio->PlayAudioMusic("theme");
    engine::Ref<game::AudioObject> theme = audio->CurrentMusicAudioObject();
    audio->PlayAudioSound("theme");  // limit 1, and the music plays it
    // Playing counts the sound slots and not the music object, so 0 here means the request was
    // refused.
    EXPECT_EQ(Playing("theme"), 0);
    audio->PlayAudioMusic("door_S");
    EXPECT_EQ(started, (std::vector<float>{10.0f, 2.0f}));
    // The replaced music is destroyed during a frame and not inside PlayAudioMusic, so one step
    // must pass before the reference is checked.
    rt.Step(0.1f);
    EXPECT_FALSE(theme);  // faded out (no fade time) and destroyed
    audio->StopAudioMusic();
    EXPECT_EQ(audio->CurrentMusicAudioObject(), nullptr);
}

// Both instances must react to one stop call. They stay unfinished during their half-second fade,
// so Playing goes on counting them until it is over.
TEST_F(AudioManagerTest, StopFadesOutEveryUnfinishedSoundOfTheItem) {
    audio->SetAudioItems({Item("loop_S", 1.0f, 0, 0.5f)});
    audio->PlayAudioSound("loop_S");
    audio->PlayAudioSound("loop_S");
    audio->StopAudioSound("loop_S");
    rt.Step(0.25f);
    rt.Step(0.25f);
    EXPECT_EQ(Playing("loop_S"), 2);  // still fading
    // Two steps of 0.25 s have passed, yet the volume is 0.5 and not 0: the fade has advanced by
    // one step so far. The two further steps below bring it to silence and let the sounds finish.
    EXPECT_FLOAT_EQ(audio->CurrentSoundAudioObjects()[0]->GetCurrentVolume(), 0.5f);
    rt.Step(0.25f);
    rt.Step(0.25f);
    EXPECT_EQ(Playing("loop_S"), 0);
}

// The argument true exempts the ambience from the pause. The same value goes to UnPauseAll, after
// which the paused sound plays on in its slot.
TEST_F(AudioManagerTest, PauseKeepsTheAmbienceWhenAsked) {
    audio->PlayAudioAmbient("theme");
    audio->PlayAudioSound("click_S");
    audio->PauseAll(true);
    EXPECT_TRUE(audio->CurrentAmbientAudioObject()->ObjectAudioSource()->IsPlaying());
    EXPECT_FALSE(audio->CurrentSoundAudioObjects()[0]->ObjectAudioSource()->IsPlaying());
    audio->UnPauseAll(true);
    EXPECT_TRUE(audio->CurrentSoundAudioObjects()[0]->ObjectAudioSource()->IsPlaying());
}

// The clip lasts 1 s and the fade 0.5 s, so the object must live for about 1.5 s. The fade starts
// after the clip's length and does not eat into it: after ten steps of 0.1 s the volume is still
// 1.
TEST_F(AudioManagerTest, ANonLoopingSoundEndsAtItsLengthThenFadesOutBeforeItIsRemoved) {
    audio->SetAudioItems({Item("bell_S", 1.0f, 0, 0.5f)});
    audio->PlayAudioSound("bell_S");
    engine::Ref<game::AudioObject> bell = audio->CurrentSoundAudioObjects()[0];
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    ASSERT_TRUE(bell);
    EXPECT_FLOAT_EQ(bell->GetCurrentVolume(), 1.0f);
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    EXPECT_LT(bell->GetCurrentVolume(), 1.0f);
    EXPECT_GT(bell->GetCurrentVolume(), 0.0f);
    // A fading object is not yet finished, so it keeps its slot and still counts as playing.
    EXPECT_FALSE(bell->AudioFinished());
    for (int i = 0; i < 4; ++i) rt.Step(0.1f);
    EXPECT_FALSE(bell) << "finished after half a second of fading and removed";
}

// The flag on the object decides, not the item: slot 1, the door, is marked by hand and is the one
// that pauses.
TEST_F(AudioManagerTest, TheInventoryViewPausesOnlyTheSpatialAmbience) {
    audio->PlayAudioSound("click_S");
    audio->PlayAudioSound("door_S");
    audio->CurrentSoundAudioObjects()[1]->Is3DAmbientSound = true;
    audio->Pause3DAmbientSounds();
    EXPECT_TRUE(audio->CurrentSoundAudioObjects()[0]->ObjectAudioSource()->IsPlaying());
    EXPECT_FALSE(audio->CurrentSoundAudioObjects()[1]->ObjectAudioSource()->IsPlaying());
    audio->UnPause3DAmbientSounds();
    EXPECT_TRUE(audio->CurrentSoundAudioObjects()[1]->ObjectAudioSource()->IsPlaying());
}

// The manager gets no default template here, and the item has no sub-items either. Slots may exist
// afterwards, but none may hold an object.
TEST(AudioManagerWithoutTemplate, PlaysNothing) {
    engine::Runtime rt;
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    game::AudioItem item;
    item.audioItemName = "x";
    audio->SetAudioItems({item});
    audio->PlayAudioSound("x");
    for (const auto& slot : audio->CurrentSoundAudioObjects()) EXPECT_FALSE(slot);
}

}  // namespace

namespace {

TEST(AudibleObjectTest, LoudnessFollowsMovementFadesAndStopsASecondAfterSilence) {
    engine::Runtime rt;
    auto* drawer = engine::GameObject::Create("Drawer");
    // The object stays inactive until the clip, the trigger and the curve are set, so the
    // component wakes with its settings complete.
    drawer->SetActive(false);
    auto* source = drawer->AddComponent<engine::AudioSource>();
    auto* audible = drawer->AddComponent<game::AudibleObject>();
    audible->Clip = engine::MakeAsset<engine::AudioClip>("drawer_loop");
    audible->AudioOnPositionChange = true;
    // The curve reaches volume 1 at a movement of 0.1, which is the distance moved in each frame
    // of the loop below.
    audible->SetPositionVolumeCurve(game::NormalizedXYCurve(0.1f, 1.0f));
    drawer->SetActive(true);
    drawer->transform()->SetLocalPosition({5, 0, 0});  // settling moves make no sound
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    EXPECT_TRUE(audible->readyToUse);
    EXPECT_FALSE(source->IsPlaying());

    float x = 5.0f;
    for (int i = 0; i < 10; ++i) {
        drawer->transform()->SetLocalPosition({x += 0.1f, 0, 0});
        rt.Step(0.1f);
    }
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->volume(), 1.0f, 1e-4f);
    // The volume falls by 0.2 in a step of 0.1 s, a rate of 2 a second, so 1.0 becomes 0.8 here
    // and 0 after four more steps.
    drawer->transform()->SetLocalPosition({x += 0.00005f, 0, 0});  // below the least distance: silence
    rt.Step(0.1f);
    EXPECT_NEAR(source->volume(), 0.8f, 1e-4f);
    for (int i = 0; i < 4; ++i) rt.Step(0.1f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // Silence does not stop the source at once. It runs on for about a second, and the twelve
    // steps that follow (1.2 s) cover that wait.
    EXPECT_TRUE(source->IsPlaying());
    for (int i = 0; i < 12; ++i) rt.Step(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    audible->AudibleObjectEnabled = false;
    drawer->transform()->SetLocalPosition({x + 1.0f, 0, 0});
    rt.Step(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace

namespace {

// The component becomes ready after loading has finished, so the event is raised before any
// movement is tried.
TEST_F(AudioManagerTest, SingleSoundPlaysOncePerDelayWhileItsObjectMoves) {
    auto* stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
    auto* wheel = engine::GameObject::Create("Wheel");
    auto* single = wheel->AddComponent<game::AudibleObjectSingleSound>();
    single->AudioOnPositionChange = true;
    single->itemName = "click_S";
    stages->LoadingFinishedEvent.Raise();
    rt.Step(0.1f);
    rt.Step(0.1f);
    ASSERT_TRUE(single->readyToUse);
    int plays = 0;
    bool ready = true;
    float x = 0.0f;
    for (int i = 0; i < 25; ++i) {
        wheel->transform()->SetLocalPosition({x += 0.1f, 0, 0});
        rt.Step(0.1f);
        // A play is seen as readyForNextSound turning from true to false between two frames.
        // Counting the frames in which it is false would count one sound many times.
        if (ready && !single->readyForNextSound) ++plays;
        ready = single->readyForNextSound;
    }
    // Moving for 2.5 s with a delay of 1 s: a sound at the start and one after each second.
    EXPECT_EQ(plays, 3);
    EXPECT_GE(Playing("click_S"), 1);
    // Setting the same position again is no movement. The 1.5 s that follow outlast both the delay
    // and the 1 s clip.
    wheel->transform()->SetLocalPosition({x, 0, 0});
    for (int i = 0; i < 15; ++i) rt.Step(0.1f);  // standing still: no sound
    EXPECT_TRUE(single->readyForNextSound);
    EXPECT_EQ(Playing("click_S"), 0);
}

// The first pause is drawn from 30 to 180 s. When music starts, its length is added to a pause
// from that range, so the 10 s theme gives 40 to 190 s.
TEST_F(AudioManagerTest, AutomaticMusicWaitsForTheMusicThatStartedAndARandomPause) {
    auto* starter = engine::GameObject::Create("Music")->AddComponent<game::MusicAutomaticStarter>();
    EXPECT_GE(starter->PlayNextMusicIn, 30.0f);
    EXPECT_LE(starter->PlayNextMusicIn, 180.0f);
    audio->PlayAudioMusic("theme");  // 10 s
    EXPECT_GE(starter->PlayNextMusicIn, 40.0f);
    EXPECT_LE(starter->PlayNextMusicIn, 190.0f);
    starter->MusicAudioItems = {"door_S"};
    // The wait is shorter than one step, so the next frame starts the single listed item. Its 2 s
    // clip then gives a new wait of at least 2 + 30 = 32 s.
    starter->PlayNextMusicIn = 0.05f;
    rt.Step(0.1f);
    ASSERT_NE(audio->CurrentMusicAudioObject(), nullptr);
    EXPECT_EQ(audio->CurrentMusicAudioObject()->AudioItemName(), "door_S");
    EXPECT_GE(starter->PlayNextMusicIn, 32.0f);
}

}  // namespace
