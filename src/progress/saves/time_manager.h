#pragma once
// Counts the chapter's play time, stores it at every save and sums the stored time of a profile.

#include <memory>
#include <string>

#include "engine/event.h"
#include "foundation/mono_singleton.h"

namespace game {

class PersistentChapterTimeCounter;

class TimeManager : public MonoSingleton<TimeManager> {
public:
    static constexpr const char* timeFile = "_TIME";

    float PlayTime() const { return playTime; }
    const std::shared_ptr<PersistentChapterTimeCounter>& PersistentTimeCounter() const { return persistentTimeCounter; }
    void SetPersistentTimeCounter(std::shared_ptr<PersistentChapterTimeCounter> value) {
        persistentTimeCounter = std::move(value);
    }

    // Adds the game time since the last measurement and saves it with the other blocks.
    void savePlayTime();
    // The stored play time of every chapter of the current profile, in seconds.
    static float getTotalPlayTime();

protected:
    void Init() override;

private:
    float playTime = 0.0f;
    std::shared_ptr<PersistentChapterTimeCounter> persistentTimeCounter;
    float previousTime = 0.0f;
    engine::Subscription saveGame_;
};

}  // namespace game
