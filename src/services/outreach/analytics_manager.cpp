#include "services/outreach/analytics_manager.h"

#include "platform/outreach_services.h"

namespace game {

void AnalyticsManager::sendFinishChapter(int indexOfChapter) {
    platform::Analytics().CustomEvent(finishChapterEvent, {{"ChapterIndex", indexOfChapter}});
}

}  // namespace game
