#include "frontend/audio/audio_manager.h"

#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "frontend/audio/audio_object.h"
#include "services/reports/logging.h"

namespace game {

void AudioManager::SetDefaultAudioObject(engine::GameObject* value) { _defaultAudioObject = value; }

const AudioItem* AudioManager::GetAudioItem(const std::string& itemName) const {
    for (const AudioItem& item : _audioItems)
        if (item.audioItemName == itemName) return &item;
    return nullptr;
}

void AudioManager::PlayAudioSound(const std::string& itemName) { PlayAudioSound(itemName, engine::Vector3::Zero(), nullptr); }
void AudioManager::PlayAudioMusic(const std::string& itemName) { PlayAudioMusic(itemName, engine::Vector3::Zero(), nullptr); }
void AudioManager::PlayAudioAmbient(const std::string& itemName) { PlayAudioAmbient(itemName, engine::Vector3::Zero(), nullptr); }

void AudioManager::PlayAudioSound(const std::string& itemName, engine::Vector3 startPosition, engine::Transform* parent) {
    if (!itemName.empty()) PlayAudio(AudioType::Sound, itemName, startPosition, parent);
}
void AudioManager::PlayAudioMusic(const std::string& itemName, engine::Vector3 startPosition, engine::Transform* parent) {
    if (!itemName.empty()) PlayAudio(AudioType::Music, itemName, startPosition, parent);
}
void AudioManager::PlayAudioAmbient(const std::string& itemName, engine::Vector3 startPosition, engine::Transform* parent) {
    if (!itemName.empty()) PlayAudio(AudioType::Ambient, itemName, startPosition, parent);
}

int AudioManager::instancesOf(const std::string& itemName) const {
    int count = _currentMusicAudioObject && _currentMusicAudioObject->AudioItemName() == itemName ? 1 : 0;
    for (const auto& slot : _currentSoundAudioObjects)
        if (slot && slot->AudioItemName() == itemName) ++count;
    return count;
}

void AudioManager::PlayAudio(AudioType audioType, const std::string& itemName, engine::Vector3 startPosition,
                             engine::Transform* parent) {
    if (!_defaultAudioObject) {
        Logging::LogError("AudioManager does not have AudioObject assigned!");
        return;
    }
    const AudioItem* item = GetAudioItem(itemName);
    if (!item) return;
    const AudioSubItem* subItem = item->GetNextAudioSubItem();
    if (!subItem || !subItem->subItemAudioClip) return;
    if (item->maxInstances > 0 && instancesOf(itemName) >= item->maxInstances) return;

    const engine::GameObject& original = item->audioObjectOverride ? *item->audioObjectOverride : *_defaultAudioObject;
    engine::GameObject* go = engine::Instantiate(original, startPosition, engine::Quaternion::Identity());
    if (parent) go->transform()->SetParent(parent, true);
    go->SetActive(true);  // a template kept in the scene may be inactive
    go->SetName("AudioObject: I: " + itemName + " , SI: " + subItem->subItemAudioClip->Name());
    AudioObject* audioObject = go->GetComponent<AudioObject>();
    if (!audioObject) {
        Logging::LogError("The audio template of " + itemName + " has no AudioObject.");
        engine::Destroy(go);
        return;
    }
    switch (audioType) {
        case AudioType::Ambient:
            if (_currentAmbientAudioObject) _currentAmbientAudioObject->EndAudioAndDestroy();
            _currentAmbientAudioObject = audioObject;
            break;
        case AudioType::Sound: {
            bool placed = false;
            for (auto& slot : _currentSoundAudioObjects) {
                if (!slot) {
                    slot = audioObject;
                    placed = true;
                    break;
                }
            }
            if (!placed) _currentSoundAudioObjects.emplace_back(audioObject);
            break;
        }
        case AudioType::Music:
            if (_currentMusicAudioObject) _currentMusicAudioObject->EndAudioAndDestroy();
            _currentMusicAudioObject = audioObject;
            MusicStarted.Raise(subItem->subItemAudioClip->length());
            break;
    }
    audioObject->StartAudio(subItem->subItemAudioClip, itemName, item->audioItemVolume, subItem->subItemVolume, item->loop,
                            item->stopWhenSceneLoads, subItem->subItemFadeIn, subItem->subItemFadeOutOnStop);
}

void AudioManager::StopAudioMusic() {
    if (!_currentMusicAudioObject) return;
    _currentMusicAudioObject->EndAudioAndDestroy();
    _currentMusicAudioObject.reset();
    MusicEnded();
}

void AudioManager::StopAmbientAudio() {
    if (!_currentAmbientAudioObject) return;
    _currentAmbientAudioObject->EndAudioAndDestroy();
    _currentAmbientAudioObject.reset();
}

void AudioManager::StopAudioSound(const std::string& item) {
    if (item.empty()) return;
    for (const auto& slot : _currentSoundAudioObjects)
        if (AudioObject* o = slot.get(); o && !o->AudioFinished() && o->AudioItemName() == item) o->EndAudio();
}

template <typename F> void AudioManager::forEachObject(bool includeAmbient, F&& f) {
    if (AudioObject* music = _currentMusicAudioObject.get()) f(*music);
    if (includeAmbient)
        if (AudioObject* ambient = _currentAmbientAudioObject.get()) f(*ambient);
    for (const auto& slot : _currentSoundAudioObjects)
        if (AudioObject* o = slot.get()) f(*o);
}

void AudioManager::PauseAll(bool exceptAmbient) {
    forEachObject(!exceptAmbient, [](AudioObject& o) { o.Pause(); });
}

void AudioManager::UnPauseAll(bool exceptAmbient) {
    forEachObject(!exceptAmbient, [](AudioObject& o) { o.UnPause(); });
}

void AudioManager::Pause3DAmbientSounds() {
    for (const auto& slot : _currentSoundAudioObjects)
        if (AudioObject* o = slot.get(); o && o->Is3DAmbientSound) o->Pause();
}

void AudioManager::UnPause3DAmbientSounds() {
    for (const auto& slot : _currentSoundAudioObjects)
        if (AudioObject* o = slot.get(); o && o->Is3DAmbientSound) o->UnPause();
}

void AudioManager::Update() {
    if (AudioObject* music = _currentMusicAudioObject.get(); music && music->AudioFinished()) {
        engine::Destroy(music->gameObject());
        _currentMusicAudioObject.reset();
        MusicEnded();
    }
    if (AudioObject* ambient = _currentAmbientAudioObject.get(); ambient && ambient->AudioFinished()) {
        engine::Destroy(ambient->gameObject());
        _currentAmbientAudioObject.reset();
    }
    for (auto& slot : _currentSoundAudioObjects) {
        if (AudioObject* o = slot.get(); o && o->AudioFinished()) {
            engine::Destroy(o->gameObject());
            slot.reset();
        }
    }
}

}  // namespace game
