#pragma once
// An audio manager with a default template and a small catalogue, and a count of what plays.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/audio_object.h"

namespace audio_test {

// An item of one clip of the given length.
inline game::AudioItem Item(const char* name, float length, int maxInstances = 0, float fadeOut = 0.0f) {
    game::AudioItem item;
    item.audioItemName = name;
    item.maxInstances = maxInstances;
    game::AudioSubItem sub(std::make_shared<engine::AudioClip>(std::string(name) + ".wav", length));
    sub.subItemFadeOutOnStop = fadeOut;
    item.audioSubItems.push_back(sub);
    return item;
}

// A manager with an inactive default template and three items: "click_S" (1 s), "door_S" (2 s, at
// most 2 at once) and "theme" (10 s, at most 1).
inline game::AudioManager* MakeAudioManager() {
    auto* go = engine::GameObject::Create("AudioObject template");
    go->AddComponent<engine::AudioSource>();
    go->AddComponent<game::AudioObject>();
    go->SetActive(false);
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    audio->SetDefaultAudioObject(go);
    audio->SetAudioItems({Item("click_S", 1.0f, 0), Item("door_S", 2.0f, 2), Item("theme", 10.0f, 1)});
    return audio;
}

// Unfinished objects of the item in the sound slots.
inline int Playing(const game::AudioManager& audio, const std::string& name) {
    int n = 0;
    for (const auto& slot : audio.CurrentSoundAudioObjects())
        if (slot && slot->AudioItemName() == name && !slot->AudioFinished()) ++n;
    return n;
}

class AudioFixture : public ::testing::Test {
protected:
    int Playing(const std::string& name) const { return audio_test::Playing(*audio, name); }

    engine::Runtime rt;
    game::AudioManager* audio = MakeAudioManager();
};

}  // namespace audio_test
