#pragma once
// An audio manager that writes each sound played by name into a journal as "sound NAME".

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "frontend/audio/audio_manager.h"

namespace test_support {

class SoundJournal : public game::AudioManager {
public:
    // Made on its own object; the scene's first audio manager becomes the instance.
    static SoundJournal* Make(std::shared_ptr<std::vector<std::string>> journal) {
        auto* sound = engine::GameObject::Create("Sound journal")->AddComponent<SoundJournal>();
        sound->journal_ = std::move(journal);
        return sound;
    }
    void PlayAudioSound(const std::string& itemName) override { journal_->push_back("sound " + itemName); }

private:
    std::shared_ptr<std::vector<std::string>> journal_;
};

}  // namespace test_support
