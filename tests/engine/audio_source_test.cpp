/*
 * Steps a runtime by hand and checks what a source reports: its play time, and its started and
 * stopped announcements. The fixture gives each test a fresh runtime, a source with a two-second
 * clip, and a log of the changes announced by the event that all sources share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/time.h"

namespace {

using Playback = engine::AudioSource::Playback;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        source = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
        source->SetClip(std::make_shared<engine::AudioClip>("song", 2.0f));
    }

    // Declared first, so it exists before the constructor body creates the object and outlives the
    // subscription and the log.
    engine::Runtime rt;
    engine::AudioSource* source = nullptr;
    std::vector<std::string> changes;
    engine::Subscription sub = engine::AudioSource::playbackChanged().Subscribe([this](const engine::AudioSource& s, Playback p) {
        changes.push_back((p == Playback::Started ? "started " : "stopped ") + s.clip()->name());
    });
};

TEST_F(AudioSourceTest, PlayTimeRunsInRealTimeWithoutThePausesAndWrapsWhenLooping) {
    source->Play();
    rt.Step(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->Pause();
    rt.Step(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->UnPause();
    engine::Time::SetTimeScale(0.0f);  // the game's pause does not stop sound
    rt.Step(1.0f);
    EXPECT_NEAR(source->time(), 1.5f, 1e-5f);
    rt.Step(1.0f);
    EXPECT_NEAR(source->time(), 2.0f, 1e-5f) << "held at the end without looping";
    source->SetLoop(true);
    // No step lies between, so the time is worked out on reading: 2.5 s have run, held at 2.0
    // without looping and wrapped to 0.5 with it.
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, StartsAndStopsAreAnnouncedAlsoWhenAPlayingSourceIsDestroyed) {
    source->Stop();  // not playing: nothing to announce
    source->Play();
    source->Play();
    source->Pause();
    source->Stop();
    source->Play();
    engine::DestroyImmediate(source->gameObject());
    // A second Play announces a start with no stop between, and Pause announces nothing. At the
    // destroy the handler can still read the clip's name.
    EXPECT_EQ(changes, (std::vector<std::string>{"started song", "started song", "stopped song", "started song", "stopped song"}));

    auto* silent = engine::GameObject::Create("Silent")->AddComponent<engine::AudioSource>();
    silent->Play();  // no clip
    EXPECT_FALSE(silent->IsPlaying());
    EXPECT_EQ(changes.size(), 5u);
}

}  // namespace
