/*
 * Plays catalogue items by name and keeps track of the objects that sound. PlayAudio clones a
 * template, files the clone as the current music, the current ambient or in a sound slot, and then
 * starts it. Update destroys objects whose audio has finished and frees their places, so a stopped
 * sound stays registered until then. The remaining methods edit the catalogue, whose order by name
 * matters to ContainsItem, and maintain the selection indices.
 */
#include "frontend/audio/audio_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "foundation/game_trace.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_object.h"

namespace game {

void AudioManager::SetDefaultAudioObject(engine::GameObject* value) { _defaultAudioObject = value; }

// Scans from the front, so it works in any order and the first of two equal names wins. The
// pointer leads into the vector: adding, removing or sorting items makes it unreliable.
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

// The limit counts the music object and every sound slot, finished objects still waiting in a slot
// included, but never the ambient object: the catalogue's limits are tuned to this count.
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
    if (!item) {
        // Item names are typed into scenes and graphs by hand: say once which one is missing.
        if (_reportedMissingItems.insert(itemName).second)
            Logging::LogBugReport("Audio item \"" + itemName + "\" is not in the catalogue, nothing is played",
                                  LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        return;
    }
    const AudioSubItem* subItem = item->GetNextAudioSubItem();
    // This check and the limit come before Instantiate, so a refused request creates no object and
    // leaves the current audio alone.
    if (!subItem || !subItem->subItemAudioClip) return;
    // With a limit of 2, an item playing once as music and once in a sound slot is refused a third
    // time.
    if (item->maxInstances > 0 && instancesOf(itemName) >= item->maxInstances) return;

    // The item's own template takes precedence over the default one.
    const engine::GameObject& original = item->audioObjectOverride ? *item->audioObjectOverride : *_defaultAudioObject;
    engine::GameObject* go = engine::Instantiate(original, startPosition, engine::Quaternion::Identity());
    if (parent) go->transform()->SetParent(parent, true);
    go->SetActive(true);  // a template kept in the scene may be inactive
    go->SetName("AudioObject: I: " + itemName + " , SI: " + subItem->subItemAudioClip->name());
    AudioObject* audioObject = go->GetComponent<AudioObject>();
    // Tested before the switch, so a template without the component does not end the music or
    // ambient that is playing.
    if (!audioObject) {
        Logging::LogError("The audio template of " + itemName + " has no AudioObject.");
        engine::Destroy(go);
        return;
    }
    switch (audioType) {
        case AudioType::Ambient:
            // One ambient object at a time: the old one is told to end and destroy itself, and its
            // reference is replaced right away, so Update no longer looks after it.
            if (_currentAmbientAudioObject) _currentAmbientAudioObject->EndAudioAndDestroy();
            _currentAmbientAudioObject = audioObject;
            break;
        case AudioType::Sound: {
            bool placed = false;
            // Takes the first free slot: with slots 0 and 2 busy the new object goes into 1. The
            // list grows only when all are taken and is not shortened, so its length follows the
            // most sounds held at once.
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
            // Replacing a track does not call MusicEnded; only StopAudioMusic and a track that
            // finishes by itself do.
            if (_currentMusicAudioObject) _currentMusicAudioObject->EndAudioAndDestroy();
            _currentMusicAudioObject = audioObject;
            // Raised once the new object is registered but before StartAudio, so listeners run
            // before the clip is started.
            MusicStarted.Raise(subItem->subItemAudioClip->length());
            break;
    }
    audioObject->StartAudio(subItem->subItemAudioClip, itemName, item->audioItemVolume, subItem->subItemVolume, item->loop,
                            item->stopWhenSceneLoads, subItem->subItemFadeIn, subItem->subItemFadeOutOnStop);
}

void AudioManager::StopAudioMusic() {
    if (!_currentMusicAudioObject) return;
    _currentMusicAudioObject->EndAudioAndDestroy();
    // Cleared before MusicEnded, so Update cannot report the same track a second time and code
    // reached from there finds no current music.
    _currentMusicAudioObject.reset();
    MusicEnded();
}

void AudioManager::StopAmbientAudio() {
    if (!_currentAmbientAudioObject) return;
    _currentAmbientAudioObject->EndAudioAndDestroy();
    _currentAmbientAudioObject.reset();
}

// Ends every unfinished instance of the item. The objects are not destroyed here: they keep their
// slots, and count towards the limit, until Update sees them finished.
void AudioManager::StopAudioSound(const std::string& item) {
    if (item.empty()) return;
    for (const auto& slot : _currentSoundAudioObjects)
        if (AudioObject* o = slot.get(); o && !o->AudioFinished() && o->AudioItemName() == item) o->EndAudio();
}

// Calls f on each live object and skips empty references. f must not start a sound, since adding a
// slot during the loop could invalidate the iteration.
template <typename F> void AudioManager::forEachObject(bool includeAmbient, F&& f) {
    if (AudioObject* music = _currentMusicAudioObject.get()) f(*music);
    if (includeAmbient)
        if (AudioObject* ambient = _currentAmbientAudioObject.get()) f(*ambient);
    for (const auto& slot : _currentSoundAudioObjects)
        if (AudioObject* o = slot.get()) f(*o);
}

void AudioManager::PauseAll(bool exceptAmbient) {
    // The flag is inverted here: exceptAmbient true means the ambient object is not visited.
    forEachObject(!exceptAmbient, [](AudioObject& o) { o.Pause(); });
    GameTrace::Write(GameTrace::Kind::Pause, [exceptAmbient] {
        return exceptAmbient ? "audio paused" : "audio paused with the ambient sounds";
    });
}

void AudioManager::UnPauseAll(bool exceptAmbient) {
    forEachObject(!exceptAmbient, [](AudioObject& o) { o.UnPause(); });
    GameTrace::Write(GameTrace::Kind::Pause, [exceptAmbient] {
        return exceptAmbient ? "audio resumed" : "audio resumed with the ambient sounds";
    });
}

// Looks only through the sound slots, picking objects by their own flag; the current ambient
// object is not affected.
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
        // The reference is dropped as soon as the object is handed to Destroy, so a finished track
        // is handled once.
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
            // Empties the slot but keeps it in the list, ready for PlayAudio to reuse.
            slot.reset();
        }
    }
}

// Orders by name with the item's operator<, the same comparison ContainsItem searches by; equal
// names keep their relative order.
void AudioManager::sortItems() { std::stable_sort(_audioItems.begin(), _audioItems.end()); }

int AudioManager::indexOfItem(const std::string& itemName) const {
    for (std::size_t i = 0; i < _audioItems.size(); ++i)
        if (_audioItems[i].audioItemName == itemName) return static_cast<int>(i);
    return -1;
}

void AudioManager::AddAudioItem(bool selectIfAlreadyThere, std::shared_ptr<engine::AudioClip> audioClip) {
    // Built first because the clip supplies the name to check for duplicates. Without a clip the
    // name is the placeholder, so a second unnamed entry is not added.
    AudioItem item(this, std::move(audioClip));
    if (const int existing = indexOfItem(item.audioItemName); existing >= 0) {
        if (selectIfAlreadyThere) _audioManagerSelection.AudioItemIndex = existing;
        return;
    }
    // Copied before the move empties the item. The index is looked up after sorting because the
    // place changes: "b" added to "a" and "c" is appended at 2 but ends up at 1.
    const std::string name = item.audioItemName;
    _audioItems.push_back(std::move(item));
    sortItems();
    _audioManagerSelection.AudioItemIndex = indexOfItem(name);
}

void AudioManager::RemoveAudioItem(const std::string& itemName) {
    const int index = indexOfItem(itemName);
    if (index < 0) return;
    _audioItems.erase(_audioItems.begin() + index);
    // Falls back to the first item; on an empty list the getters below return null for this index.
    _audioManagerSelection.AudioItemIndex = 0;
}

bool AudioManager::ContainsItem(const std::string& itemName, bool sortAllItems) {
    int index = -1;
    return ContainsItem(itemName, index, sortAllItems);
}

// A binary search, so with sortAllItems false the list must already be in name order. Looking for
// "b" among "a", "c" and "d" stops at "c", which differs, and gives -1. Sorting may move items, so
// pointers and indices taken earlier may then refer to others.
bool AudioManager::ContainsItem(const std::string& itemName, int& index, bool sortAllItems) {
    if (sortAllItems) sortItems();
    const auto it = std::lower_bound(_audioItems.begin(), _audioItems.end(), itemName,
                                     [](const AudioItem& item, const std::string& name) { return item.audioItemName < name; });
    if (it == _audioItems.end() || it->audioItemName != itemName) {
        index = -1;
        return false;
    }
    index = static_cast<int>(it - _audioItems.begin());
    // Only the sorting variant moves the selection; a plain lookup leaves it alone.
    if (sortAllItems) _audioManagerSelection.AudioItemIndex = index;
    return true;
}

std::vector<std::string> AudioManager::GetAllAudioItemNames() const {
    std::vector<std::string> names;
    names.reserve(_audioItems.size());
    // An item still carrying the placeholder name is listed as "---", so positions in the result
    // match the catalogue indices.
    for (const AudioItem& item : _audioItems)
        names.push_back(item.audioItemName == AudioItem::ItemStartingString ? "---" : item.audioItemName);
    return names;
}

void AudioManager::FindEmptySubItems() const {
    for (const AudioItem& item : _audioItems)
        for (const AudioSubItem& sub : item.audioSubItems)
            if (!sub.subItemAudioClip) Logging::LogWarning(item.ToString() + "/" + sub.ToString() + " has no AudiClip");
}

AudioItem* AudioManager::GetCurrentSelectedAudioItem() {
    const int index = _audioManagerSelection.AudioItemIndex;
    // The stored index can be out of date after a removal, so it is checked at each read.
    if (index < 0 || index >= NumberOfAudioItems()) return nullptr;
    return &_audioItems[static_cast<std::size_t>(index)];
}

AudioSubItem* AudioManager::GetCurrentSelectedAudioSubItem() {
    AudioItem* item = GetCurrentSelectedAudioItem();
    const int index = _audioManagerSelection.AudioSubItemIndex;
    // The sub-item index is stored apart from the item index and may come from an item with more
    // sub-items, so it is checked against the item selected now. The pointer holds only until that
    // item's list changes.
    if (!item || index < 0 || index >= item->NumberOfAudioSubItems()) return nullptr;
    return &item->audioSubItems[static_cast<std::size_t>(index)];
}

}  // namespace game
