#pragma once
// Custom events for the engine's analytics service.

#include "foundation/mono_singleton.h"

namespace game {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    static constexpr const char* finishChapterEvent = "finishChapter";

    // Defined with the reflection registration, so that every program using the manager links both.
    ~AnalyticsManager() override;

    // "finishChapter" with the parameter "ChapterIndex".
    void sendFinishChapter(int indexOfChapter);
};

}  // namespace game
