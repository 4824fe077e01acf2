/*
 * Registers the chapter event's method for calls by name during static initialisation, and
 * forwards the chapter index to the analytics service.
 */
#include "services/outreach/analytics_manager.h"

#include "engine/reflection/class_binder.h"
#include "platform/outreach_services.h"

namespace game {

namespace {
// Graphs and buttons call it by name.
const engine::ClassRegistration<AnalyticsManager, engine::Script> analyticsReflection([](auto& c) {
    // Callers find the method by this string: changing it breaks them, while renaming only the C++
    // method does not.
    c.Method(engine::Signature("sendFinishChapter", "indexOfChapter"), &AnalyticsManager::sendFinishChapter);
});
}  // namespace

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::sendFinishChapter(int indexOfChapter) {
    platform::Analytics().CustomEvent(finishChapterEvent, {{"ChapterIndex", indexOfChapter}});
}

}  // namespace game
