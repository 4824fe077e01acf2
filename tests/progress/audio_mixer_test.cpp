/*
 * Drives the volume settings through the mixer manager and checks what reaches the engine mixer
 * and the disk. A setter turns a setting into a level on an exposed parameter and, unless stored
 * settings are being loaded, saves the profile list at once and again after a short delay. The
 * last test follows the pause menu event to a change of mixer snapshot.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "frontend/menus/pause_menu_manager.h"
#include "progress_fixture.h"

namespace {

class AudioMixerTest : public progress_test::DataFolderTest {
protected:
    AudioMixerTest() {
        for (const char* p : {"masterVol", "musicVol", "ambientVol", "sfxVol"}) mixer->ExposeParameter(p);
        Profiles();
        Mixer()->masterMixer = mixer;
        // With the loading flag set the setters would not save, and the save test depends on them
        // doing so.
        Mixer()->SetLoadingAudio(false);
    }
    float Level(const char* parameter) const {
        // Starts at 1, above the highest level expected here, so a failed read cannot pass for a
        // real one.
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }
    std::shared_ptr<engine::AudioMixer> mixer = engine::MakeAsset<engine::AudioMixer>("Master");
};

TEST_F(AudioMixerTest, SettingsBecomeLevelsThroughTheCurve) {
    struct Case {
        // The levels fit 80 x value - 80 with the value held to 0 to 1, so 0.5 gives -40. The
        // setting itself is not held: after 2.0 the getter still returns 2.0.
        float value;
        float level;
    } cases[] = {{0.5f, -40.0f}, {1.0f, 0.0f}, {0.0f, -80.0f}, {2.0f, 0.0f}, {-1.0f, -80.0f}};
    for (const Case& c : cases) {
        Mixer()->setMusicVol(c.value);
        EXPECT_FLOAT_EQ(Level("musicVol"), c.level) << c.value;
        EXPECT_FLOAT_EQ(Mixer()->getMusicVol(), c.value);
    }
    Mixer()->setMasterVol(game::AudioMixerManager::MasterSoundEnabled::OFF);
    EXPECT_FLOAT_EQ(Level("masterVol"), -80.0f);
    EXPECT_FALSE(Mixer()->getMasterVol());
}

TEST_F(AudioMixerTest, EachChangeSavesAndOneMoreSaveFollowsTheLastAfterADelay) {
    Mixer()->setSFXVol(0.3f);
    EXPECT_TRUE(std::filesystem::exists(ListFile()));
    std::filesystem::remove(ListFile());
    rt.Step(0.1f);
    Mixer()->setSFXVol(0.4f);
    EXPECT_TRUE(std::filesystem::exists(ListFile()));
    std::filesystem::remove(ListFile());
    // Now 0.25 s after the first change but only 0.15 s after the second. The next step makes it
    // 0.25 s after the second, and the file appears.
    rt.Step(0.15f);  // the first change's delayed save was dropped
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
    rt.Step(0.1f);
    EXPECT_TRUE(std::filesystem::exists(ListFile()));
    std::filesystem::remove(ListFile());
    Mixer()->SetLoadingAudio(true);
    Mixer()->setSFXVol(0.5f);  // applying stored settings saves nothing
    rt.Step(0.3f);
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

TEST(AudioMixerSnapshotTest, ThePauseMenuBlendsToThePausedSnapshot) {
    engine::Runtime rt;
    auto mixer = engine::MakeAsset<engine::AudioMixer>("Master");
    auto game = std::make_shared<engine::AudioMixerSnapshot>(mixer);
    auto paused = std::make_shared<engine::AudioMixerSnapshot>(mixer);
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<game::PauseMenuManager>();
    auto* go = engine::GameObject::Create("Mixer");
    // Kept inactive until both snapshots are set, because the manager applies the game snapshot as
    // soon as it wakes.
    go->SetActive(false);
    auto* manager = go->AddComponent<game::AudioMixerManager>();
    manager->GameAudioSnapshot = game;
    manager->GamePausedAudioSnapshot = paused;
    go->SetActive(true);
    EXPECT_EQ(mixer->currentSnapshot(), game.get());
    EXPECT_FLOAT_EQ(mixer->lastTransitionTime(), 0.0f);
    pause->PauseMenuChangedEvent.Raise(true);
    EXPECT_EQ(mixer->currentSnapshot(), paused.get());
    EXPECT_FLOAT_EQ(mixer->lastTransitionTime(), 0.2f);
    pause->PauseMenuChangedEvent.Raise(false);
    EXPECT_EQ(mixer->currentSnapshot(), game.get());
}

}  // namespace
