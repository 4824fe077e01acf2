#pragma once
// The runtime's internals, for the engine's own files: the wake rule and the build target, enabling and
// destroying, the routine scheduler, and the scene list the loader and the scene manager work on. Game
// code reaches these only through the engine's public calls (AddComponent, Destroy, StartRoutine,
// SceneManager, ...).

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace engine {

class RuntimeAccess {
public:
    // Build scopes and the wake rule (build_scope.h).
    static Scene* BeginBuild(Runtime& rt, Scene* target) { return rt.BeginBuild(target); }
    static void EndBuild(Runtime& rt, Scene* previousTarget) { rt.EndBuild(previousTarget); }
    static Scene* BuildTarget(Runtime& rt) { return rt.BuildTarget(); }
    static void WakeWhenBuilt(Runtime& rt, Behaviour* b) { rt.WakeWhenBuilt(b); }
    static void EnableBehaviour(Runtime& rt, Behaviour* b) { rt.EnableBehaviour(b); }
    static void DisableBehaviour(Runtime& rt, Behaviour* b) { rt.DisableBehaviour(b); }
    static void SkipFrameCallbacks(Runtime& rt, Script* m, std::uint8_t skipped) { rt.SkipFrameCallbacks(m, skipped); }

    static void DestroyLater(Runtime& rt, Object* obj, float delay) { rt.DestroyLater(obj, delay); }
    static void DestroyNow(Runtime& rt, Object* obj) { rt.DestroyNow(obj); }

    static detail::RoutineScheduler& Routines(Runtime& rt) { return rt.routines_; }
    static detail::SceneLoader& Loader(Runtime& rt) { return rt.loader_; }
    static detail::ComponentIndex& Components(Runtime& rt) { return rt.components_; }

    // The loaded scenes (the persistent one apart) and the active one.
    static const std::vector<std::unique_ptr<Scene>>& Scenes(const Runtime& rt) { return rt.scenes_; }
    static const Scene& PersistentScene(const Runtime& rt) { return *rt.persistent_; }
    static Scene* ActiveScene(const Runtime& rt) { return rt.activeScene_; }
    static void SetActiveScene(Runtime& rt, Scene* scene) { rt.activeScene_ = scene; }
    static void MoveToPersistent(Runtime& rt, GameObject* go) { rt.MoveToPersistent(go); }

    // The loader's steps: unload every scene (a single load), add the new one, announce it built.
    static void UnloadScenes(Runtime& rt) { rt.UnloadScenes(); }
    static Scene& AddScene(Runtime& rt, const std::string& name) { return rt.AddScene(name); }
    static void SceneLoaded(Runtime& rt, Scene& scene, LoadSceneMode mode) { rt.SceneLoaded(scene, mode); }
};

}  // namespace engine
