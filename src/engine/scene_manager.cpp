#include "engine/scene_manager.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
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
Scene* SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }
void SceneManager::SetActiveScene(Scene* scene) { Runtime::Current().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : Runtime::Current().scenes())
        if (s->name() == name) return s.get();
    return nullptr;
}
int SceneManager::sceneCount() { return static_cast<int>(Runtime::Current().scenes().size()); }

void SceneManager::MakePersistent(GameObject* go) {
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("Only root objects can be made persistent.");
        return;
    }
    Runtime::Current().MoveToPersistent(go);
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Runtime::Current().sceneLoaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return Runtime::Current().sceneUnloaded; }

}  // namespace engine
