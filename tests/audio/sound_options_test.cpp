/*
 * Checks the sound options panel: sliders and an on/off switch that show the stored settings, pass
 * changes on to the mixer and save them. The fixture stores known settings, Build creates the
 * controls and connects them through the handler, and the tests then change the controls and read
 * the mixer levels and the number of profile list writes. Saving has two parts, one write at the
 * change and one delayed write after the last change, so the tests depend on how much time they
 * step.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/file_system.h"
#include "engine/ui/graphic.h"
#include "frontend/audio/ui_switchers_sound_handler.h"
#include "frontend/menus/ui_switcher.h"
#include "frontend/texts/localisation_key.h"
#include "progress/progress_fixture.h"

namespace {

using Master = game::AudioMixerManager::MasterSoundEnabled;

// The options panel over stored settings, counting the writes of the profile list.
class SoundOptionsTest : public progress_test::DataFolderTest {
protected:
    SoundOptionsTest() {
        // The parameters are exposed before any volume is set, since a mixer accepts and returns
        // values for exposed parameters only.
        for (const char* p : {"masterVol", "musicVol", "ambientVol", "sfxVol"}) mixer->ExposeParameter(p);
        Profiles();
        Mixer()->masterMixer = mixer;
        Mixer()->SetLoadingAudio(true);  // as the profile manager applies stored settings
        Mixer()->setMasterVol(Master::OFF);
        Mixer()->setAmbientVol(0.25f);
        Mixer()->setMusicVol(0.5f);
        Mixer()->setSFXVol(0.75f);
        Mixer()->SetLoadingAudio(false);
    }
    // Builds the panel over the settings stored by the constructor. The order of the keys matters:
    // index 0 is Off and index 1 is On. The handler gets its controls after it was added, and the
    // step at the end lets it fill them and start listening.
    void Build() {
        auto* panel = engine::GameObject::Create("SoundOptions");
        switcher = engine::GameObject::Create("SoundSwitch")->AddComponent<game::UISwitcher>();
        for (const char* k : {"Off", "On"}) {
            auto key = engine::MakeAsset<game::LocalisationKey>(k);
            key->SetLocalKey(k);
            switcher->PossibleQuality().push_back(key);
        }
        ambient = panel->AddComponent<engine::Slider>();
        music = engine::GameObject::Create("Music")->AddComponent<engine::Slider>();
        sfx = engine::GameObject::Create("SFX")->AddComponent<engine::Slider>();
        handler = panel->AddComponent<game::UISwitchersSoundHandler>();
        handler->SetSwitcherSoundEnable(switcher);
        handler->SetSliderAmbient(ambient);
        handler->SetSliderMusic(music);
        handler->SetSliderSFX(sfx);
        rt.Step(0.05f);
    }
    // Reads a level in decibels. The start value of 1 matches none of the expected levels, so a
    // failed read cannot pass for a real one.
    float Level(const char* parameter) const {
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }

    std::shared_ptr<engine::AudioMixer> mixer = engine::MakeAsset<engine::AudioMixer>("Master");
    int listWrites = 0;
    // Member initialisers run before the constructor's body, so list writes made while storing the
    // settings would be counted too. Files with other names add 0.
    engine::Subscription written = engine::FileSystem::written().Subscribe([this](const engine::FileSystem::Path& p) {
        listWrites += p.filename() == "plist";
    });
    game::UISwitcher* switcher = nullptr;
    engine::Slider *ambient = nullptr, *music = nullptr, *sfx = nullptr;
    game::UISwitchersSoundHandler* handler = nullptr;
};

TEST_F(SoundOptionsTest, TheControlsShowTheSettingsWithoutSaving) {
    Build();
    EXPECT_FLOAT_EQ(ambient->value(), 0.25f);
    EXPECT_FLOAT_EQ(music->value(), 0.5f);
    EXPECT_FLOAT_EQ(sfx->value(), 0.75f);
    EXPECT_EQ(switcher->Index(), 0);
    // The wait is longer than the delay of a late save, so a save set off by filling in the
    // controls would show up here.
    rt.Step(0.3f);
    EXPECT_EQ(listWrites, 0);
    EXPECT_FALSE(Mixer()->LoadingAudio());
}

TEST_F(SoundOptionsTest, EveryChangeSavesAndOnceMoreAfterTheLast) {
    Build();
    music->SetValue(0.6f);
    EXPECT_EQ(listWrites, 1);
    rt.Step(0.1f);
    music->SetValue(0.5f);  // 0.5 is -40 dB on the straight curve between -80 and 0
    EXPECT_EQ(listWrites, 2);
    EXPECT_FLOAT_EQ(Level("musicVol"), -40.0f);
    EXPECT_FLOAT_EQ(Mixer()->getMusicVol(), 0.5f);
    // This is 0.25 s after the first change but 0.15 s after the second. The second change started
    // the delay again, so nothing is written yet; 0.1 s later the one late save arrives.
    rt.Step(0.15f);
    EXPECT_EQ(listWrites, 2) << "the first change's delayed save was dropped";
    rt.Step(0.1f);
    EXPECT_EQ(listWrites, 3);
    rt.Step(0.5f);
    EXPECT_EQ(listWrites, 3);

    // Two changes in the same frame write twice at once and share one late save, so the count goes
    // from 3 to 5 and then to 6.
    sfx->SetValue(0.2f);
    ambient->SetValue(1.0f);
    EXPECT_FLOAT_EQ(Mixer()->getSFXVol(), 0.2f);
    EXPECT_FLOAT_EQ(Level("ambientVol"), 0.0f);
    rt.Step(0.3f);
    EXPECT_EQ(listWrites, 6);
}

// The setting starts as Off at index 0. One step to the right selects On, which is 0 dB, and the
// next wraps round to Off, which is -80 dB. No frame is stepped, so the late save is not in the
// counts.
TEST_F(SoundOptionsTest, TheSwitchTurnsTheMasterOnAndOff) {
    Build();
    switcher->switchGraphicQualityRight();
    EXPECT_TRUE(Mixer()->getMasterVol());
    EXPECT_FLOAT_EQ(Level("masterVol"), 0.0f);
    EXPECT_EQ(listWrites, 1);
    switcher->switchGraphicQualityRight();
    EXPECT_FALSE(Mixer()->getMasterVol());
    EXPECT_FLOAT_EQ(Level("masterVol"), -80.0f);
    // The values 2 and -1 lie outside the two positions and are ignored, without even a write.
    handler->changeValue(2);
    handler->changeValue(-1);
    EXPECT_FALSE(Mixer()->getMasterVol());
    EXPECT_EQ(listWrites, 2);
}

TEST_F(SoundOptionsTest, ADestroyedPanelNoLongerChangesTheSettings) {
    Build();
    EXPECT_EQ(music->onValueChanged.subscriberCount(), 1u);
    // The handler alone is destroyed. The sliders and the switch live on and can still be
    // operated, which is why its subscriptions to them have to end with it.
    engine::DestroyImmediate(handler);
    EXPECT_EQ(music->onValueChanged.subscriberCount(), 0u);
    EXPECT_EQ(switcher->DelegateChangeSwitcherValue.subscriberCount(), 0u);
    music->SetValue(0.9f);
    switcher->switchGraphicQualityRight();
    // These are the values stored by the constructor: neither the slider at 0.9 nor the switch
    // reached the mixer.
    EXPECT_FLOAT_EQ(Mixer()->getMusicVol(), 0.5f);
    EXPECT_FALSE(Mixer()->getMasterVol());
    EXPECT_EQ(listWrites, 0);
}

}  // namespace
