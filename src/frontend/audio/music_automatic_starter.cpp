#include "frontend/audio/music_automatic_starter.h"

#include "engine/math/random.h"
#include "engine/time.h"
#include "frontend/audio/audio_manager.h"

namespace game {

void MusicAutomaticStarter::Awake() {
    musicStarted_ = AudioManager::Instance()->MusicStarted.Subscribe([this](float length) { Instance_MusicStarted(length); });
    PlayNextMusicIn = GetNextRandomSeconds();
}

float MusicAutomaticStarter::GetNextRandomSeconds() const {
    return engine::Random::Global().Range(MinWaitAfterLastMusic, MaxWaitAfterLastMusic);
}

// Only a music start resets the countdown: with no item to play, or one that does not start, a new
// one is asked for on every frame until some music starts.
void MusicAutomaticStarter::Update() {
    PlayNextMusicIn -= engine::Time::deltaTime();
    if (PlayNextMusicIn <= 0.0f) PlayNextMusic();
}

void MusicAutomaticStarter::PlayNextMusic() {
    if (MusicAudioItems.empty()) return;
    const int index = engine::Random::Global().Range(0, static_cast<int>(MusicAudioItems.size()));
    AudioManager::Instance()->PlayAudioMusic(MusicAudioItems[static_cast<std::size_t>(index)]);
}

void MusicAutomaticStarter::Instance_MusicStarted(float clipLenght) { PlayNextMusicIn = GetNextRandomSeconds() + clipLenght; }

}  // namespace game
