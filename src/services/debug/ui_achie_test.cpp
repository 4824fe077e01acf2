/*
 * Button handlers that stop at once outside development builds and skip a manager that does not
 * exist. The restart resets the achievement values before it sends the active scene through the
 * resume jump.
 */
#include "services/debug/ui_achie_test.h"

#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/ui/input_field.h"
#include "progress/saves/persistence_manager.h"
#include "services/achievements/achievement_manager.h"
#include "services/debug/development_build.h"
#include "services/debug/resume_through_loading.h"

namespace game {

void UIAchieTest::ShowAchie() {
    if (!IsDevelopmentBuild()) return;
    if (AchievementManager* achievements = AchievementManager::Instance()) achievements->showAchievements();
}

// Whatever text the field holds is passed on as it is; without a field nothing happens.
void UIAchieTest::UnlockAchie() {
    if (!IsDevelopmentBuild() || !inputField) return;
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->UnlockAchievement(inputField->text(), 100.0);
}

void UIAchieTest::RestartAchie() {
    if (!IsDevelopmentBuild()) return;
    // The achievement values are checkpoint values: reset, they save themselves.
    if (PersistenceManager* persistence = PersistenceManager::Instance())
        persistence->InitAllBlocks(false, false, false, true, false);
    // The target is the active scene's own name, so the same chapter starts again. Without a
    // current profile there is no jump, but the reset above still stands.
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) ResumeThroughLoading(scene->name());
}

}  // namespace game
