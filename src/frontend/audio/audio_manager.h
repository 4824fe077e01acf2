#pragma once
// Plays music, ambience and sounds by the names of the catalogue's items: one music object, one
// ambient object and any number of sound objects, each made from a template and removed once finished.

#include <set>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "foundation/mono_singleton.h"
#include "frontend/audio/audio_item.h"
#include "frontend/audio/audio_manager_selection.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class AudioObject;

class AudioManager : public MonoSingleton<AudioManager> {
public:
    enum class AudioType { Music = 0, Sound = 1, Ambient = 2 };
    using AudioItemStartedEventHandler = engine::Event<float>::Callback;

    static constexpr int InitialSoundSlots = 5;

    AudioManager() : _currentSoundAudioObjects(InitialSoundSlots) {}

    const std::vector<AudioItem>& AudioItems() const { return _audioItems; }
    void SetAudioItems(std::vector<AudioItem> value) { _audioItems = std::move(value); }
    game::AudioManagerSelection& AudioManagerSelection() { return _audioManagerSelection; }
    const game::AudioManagerSelection& AudioManagerSelection() const { return _audioManagerSelection; }
    int NumberOfAudioItems() const { return static_cast<int>(_audioItems.size()); }
    engine::GameObject* DefaultAudioObject() const { return _defaultAudioObject.get(); }
    void SetDefaultAudioObject(engine::GameObject* value);
    AudioObject* CurrentMusicAudioObject() const { return _currentMusicAudioObject.get(); }
    AudioObject* CurrentAmbientAudioObject() const { return _currentAmbientAudioObject.get(); }
    const std::vector<engine::Ref<AudioObject>>& CurrentSoundAudioObjects() const { return _currentSoundAudioObjects; }

    // The first item with exactly this name, or null.
    const AudioItem* GetAudioItem(const std::string& itemName) const;

    // Play on the channel at the origin; an empty or unknown name plays nothing.
    virtual void PlayAudioSound(const std::string& itemName);
    void PlayAudioMusic(const std::string& itemName);
    virtual void PlayAudioAmbient(const std::string& itemName);
    // The same at a world position, attached to parent when one is given.
    virtual void PlayAudioSound(const std::string& itemName, engine::Vector3 startPosition, engine::Transform* parent);
    void PlayAudioMusic(const std::string& itemName, engine::Vector3 startPosition, engine::Transform* parent);
    void PlayAudioAmbient(const std::string& itemName, engine::Vector3 startPosition, engine::Transform* parent);

    virtual void StopAudioMusic();
    virtual void MusicEnded() {}
    virtual void StopAmbientAudio();
    // Every still-playing sound of the item fades out and ends.
    void StopAudioSound(const std::string& item);

    void PauseAll(bool exceptAmbient);
    void UnPauseAll(bool exceptAmbient);
    void Pause3DAmbientSounds();
    void UnPause3DAmbientSounds();

    engine::Event<float> MusicStarted;

    // Catalogue maintenance, for building the catalogue; nothing calls these while playing.
    // An item made from the clip is added unless its name is taken, in which case the existing one is
    // selected when asked; the catalogue stays sorted by name.
    void AddAudioItem(bool selectIfAlreadyThere, std::shared_ptr<engine::AudioClip> audioClip);
    void RemoveAudioItem(const std::string& itemName);
    // Binary search by name, after sorting when asked (and then the found item is selected). Without
    // sorting the catalogue must already be sorted. index is -1 when not found.
    bool ContainsItem(const std::string& itemName, bool sortAllItems);
    bool ContainsItem(const std::string& itemName, int& index, bool sortAllItems);
    // Every item's name, "---" for an item not yet named.
    std::vector<std::string> GetAllAudioItemNames() const;
    // Warns of every sub-item without a clip.
    void FindEmptySubItems() const;
    // Null when the selection lies outside the catalogue.
    AudioItem* GetCurrentSelectedAudioItem();
    AudioSubItem* GetCurrentSelectedAudioSubItem();

protected:
    void Update() override;

private:
    void PlayAudio(AudioType audioType, const std::string& itemName, engine::Vector3 startPosition,
                   engine::Transform* parent);
    int instancesOf(const std::string& itemName) const;
    void sortItems();
    int indexOfItem(const std::string& itemName) const;
    template <typename F> void forEachObject(bool includeAmbient, F&& f);

    game::AudioManagerSelection _audioManagerSelection;
    std::vector<AudioItem> _audioItems;
    engine::Ref<engine::GameObject> _defaultAudioObject;
    engine::Ref<AudioObject> _currentMusicAudioObject;
    engine::Ref<AudioObject> _currentAmbientAudioObject;
    std::vector<engine::Ref<AudioObject>> _currentSoundAudioObjects;
    // Names asked for that the catalogue lacks, each reported once.
    std::set<std::string> _reportedMissingItems;
};

}  // namespace game
