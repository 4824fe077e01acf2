/*
 * Static entry points for scenes that hold no state of their own: each call goes to the current
 * runtime, so one must exist. Loads are only requested here; the runtime carries them out later.
 */
#include "engine/scene_manager.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime_access.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {

void SceneManager::RegisterScene(std::string name, Builder builder) {
    Runtime::Current().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::IsRegistered(std::string_view name) { return Runtime::Current().IsRegistered(name); }
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Runtime::Current().RequestLoad(name, mode); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Runtime::Current().RequestLoadAsync(name, mode);
}
Scene* SceneManager::GetActiveScene() { return RuntimeAccess::ActiveScene(Runtime::Current()); }
// Only sets the pointer: nothing is loaded and no event is raised.
void SceneManager::SetActiveScene(Scene* scene) { RuntimeAccess::SetActiveScene(Runtime::Current(), scene); }
// Gives the first match when a scene was loaded additively more than once. The persistent scene is
// not in this list, so it is neither found here nor counted by sceneCount.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : RuntimeAccess::Scenes(Runtime::Current()))
        if (s->name() == name) return s.get();
    return nullptr;
}
int SceneManager::sceneCount() { return static_cast<int>(RuntimeAccess::Scenes(Runtime::Current()).size()); }

void SceneManager::MakePersistent(GameObject* go) {
    if (!go) return;
    // A child belongs to its parent's scene, so it cannot move alone; detach it first or make its
    // root persistent.
    if (go->transform()->parent()) {
        Log::Warning("Only root objects can be made persistent.");
        return;
    }
    RuntimeAccess::MoveToPersistent(Runtime::Current(), go);
}

// Handlers are added to the current runtime's event, not to one shared by all runtimes.
Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Runtime::Current().sceneLoaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return Runtime::Current().sceneUnloaded; }

}  // namespace engine
