/*
 * Binds the sound controls to the mixer in two phases: Start first subscribes to the controls,
 * then fills them from the mixer's current values. After that a moved slider or a turned switch
 * writes straight to the mixer, until the component is destroyed. Controls that are not set are
 * skipped.
 */
#include "frontend/audio/ui_switchers_sound_handler.h"

#include "engine/ui/graphic.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "frontend/menus/ui_switcher.h"

namespace game {

namespace {
constexpr int SoundOffPosition = 0;
constexpr int SoundOnPosition = 1;
}  // namespace

void UISwitchersSoundHandler::Start() {
    if (UISwitcher* master = switcherSoundEnable.get())
        subscriptions_.Add(master->DelegateChangeSwitcherValue.Subscribe([this](int v) { changeValue(v); }));
    // Each slider sets its own setting.
    if (engine::Slider* s = sliderAmbient.get())
        subscriptions_.Add(s->onValueChanged.Subscribe([](float v) { AudioMixerManager::Instance()->setAmbientVol(v); }));
    if (engine::Slider* s = sliderMusic.get())
        subscriptions_.Add(s->onValueChanged.Subscribe([](float v) { AudioMixerManager::Instance()->setMusicVol(v); }));
    if (engine::Slider* s = sliderSFX.get())
        subscriptions_.Add(s->onValueChanged.Subscribe([](float v) { AudioMixerManager::Instance()->setSFXVol(v); }));

    AudioMixerManager* mixer = AudioMixerManager::Instance();
    // The slider subscriptions are already live here, so SetValue can call back into the mixer's
    // setters. The loading mark spans the three fills to tell them apart from the player's
    // changes, and has to be lifted afterwards.
    mixer->SetLoadingAudio(true);
    if (engine::Slider* s = sliderMusic.get()) s->SetValue(mixer->getMusicVol());
    if (engine::Slider* s = sliderSFX.get()) s->SetValue(mixer->getSFXVol());
    if (engine::Slider* s = sliderAmbient.get()) s->SetValue(mixer->getAmbientVol());
    mixer->SetLoadingAudio(false);
    if (UISwitcher* master = switcherSoundEnable.get()) master->initIndex(mixer->getMasterVol() ? SoundOnPosition : SoundOffPosition);
}

void UISwitchersSoundHandler::changeValue(int value) {
    if (value == SoundOnPosition) AudioMixerManager::Instance()->setMasterVol(AudioMixerManager::MasterSoundEnabled::ON);
    else if (value == SoundOffPosition) AudioMixerManager::Instance()->setMasterVol(AudioMixerManager::MasterSoundEnabled::OFF);
}

}  // namespace game
