/*
 * Checks the active scene's name once, in Start; with no active scene or a different name the
 * object stays active.
 */
#include "foundation/deactivate_in_specific_scene.h"

#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace game {

void DeactivateInSpecificScene::Start() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active && active->name() == SceneName) gameObject()->SetActive(false);
}

}  // namespace game
