#pragma once
// Plays a random music item after a random pause, and again a random pause after each piece ends.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace game {

class MusicAutomaticStarter : public engine::Script {
public:
    std::vector<std::string> MusicAudioItems;
    float MinWaitAfterLastMusic = 30.0f;
    float MaxWaitAfterLastMusic = 180.0f;
    float PlayNextMusicIn = 5.0f;

    // A uniform random wait between the two limits, both included.
    float GetNextRandomSeconds() const;
    void PlayNextMusic();
    void Instance_MusicStarted(float clipLenght);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { musicStarted_.Reset(); }

private:
    engine::Subscription musicStarted_;
};

}  // namespace game
