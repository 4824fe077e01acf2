#pragma once
// The frame loop. One Runtime owns the scenes, the objects and the time; Step(dt) runs one whole frame:
// input, physics steps, first-frame starts, updates, routines, late updates, rendering, end-of-frame
// routines, deferred destroys, pending scene changes. Its routines live in a RoutineScheduler and its
// scene registry and loads in a SceneLoader; engine files reach those and the other internals through
// RuntimeAccess (runtime_access.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/component_index.h"
#include "engine/engine_module.h"
#include "engine/event.h"
#include "engine/routine_scheduler.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/update_list.h"

namespace engine {

class Object;
class Component;
class Behaviour;
class Script;
class GameObject;
class Scene;
class Transform;
struct Vector3;
struct Quaternion;

namespace detail {
// A number of its own for each engine system type, so that a runtime reaches its systems by index.
std::size_t NewSystemSlot();
template <typename T> std::size_t SystemSlot() {
    static const std::size_t slot = NewSystemSlot();
    return slot;
}
}  // namespace detail

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that static engine calls reach (the last one constructed and not yet destroyed). Without
    // one the program stops with a message that a runtime is needed.
    static Runtime& Current() {
        if (!current_) [[unlikely]] NoCurrent();
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

    void Step(float dt);

    // Per-type execution order: lower runs first in wake-up, start and every frame callback.
    template <typename T> void SetExecutionOrder(int order) {
        executionOrders_[std::type_index(typeid(T))] = order;
        executionOrderByRecord_.clear();
    }
    int ExecutionOrderOf(const std::type_info& type) const;

    void AddModule(EngineModule* module);
    void RemoveModule(EngineModule* module);

    // An engine system (physics, input, ...) owned by this runtime: made and added as a module on first
    // use, destroyed after the scenes.
    template <typename T> T& GetSystem() {
        static_assert(std::is_base_of_v<EngineModule, T>);
        const std::size_t slot = detail::SystemSlot<T>();
        if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T&>(*systemSlots_[slot]);
        return static_cast<T&>(AddSystem(slot, std::make_unique<T>()));
    }

    // Application events: OnApplicationQuit on every behaviour, and a recorded quit request.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    void SetApplicationPaused(bool paused);

    // Loads a registered scene now (for tests and the app's first scene); false for an unknown name.
    bool LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // Time.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0.0001f ? s : 0.0001f; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    // The largest scaled frame time a frame takes (longer frames run slower in game time).
    void SetMaximumDeltaTime(float s) { maximumDeltaTime_ = s > fixedDeltaTime_ ? s : fixedDeltaTime_; }
    float time() const { return time_; }
    float timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    float unscaledTime() const { return unscaledTime_; }
    float realtimeSinceStartup() const { return realtime_; }
    int frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    bool IsInFixedStep() const { return inFixedStep_; }

    // Scene registry and loading (SceneManager's calls).
    void RegisterScene(std::string name, SceneManager::Builder builder) { loader_.Register(std::move(name), std::move(builder)); }
    bool IsRegistered(std::string_view name) const { return loader_.IsRegistered(name); }
    bool RequestLoad(std::string_view name, LoadSceneMode mode) { return loader_.RequestLoad(name, mode); }
    std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name, LoadSceneMode mode) {
        return loader_.RequestLoadAsync(name, mode);
    }
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // Visits objects in hierarchy order over every loaded scene (the persistent scene last) until f
    // returns false.
    void ForEachObject(const std::function<bool(GameObject*)>& f, bool includeInactive) const;

private:
    friend class RuntimeAccess;
    [[noreturn]] static void NoCurrent();
    static inline Runtime* current_ = nullptr;
    struct PendingDestroy {
        std::shared_ptr<void> life;
        Object* object;
        float dueTime;
    };

    Scene* BuildTarget();
    // A build scope (build_scope.h): opening one returns the build target it replaces, if it names one.
    Scene* BeginBuild(Scene* target);
    void EndBuild(Scene* previousTarget);
    // The wake rule for a component attached or activated: at the end of the open build scope, else now.
    void WakeWhenBuilt(Behaviour* b);
    // Awake, then OnEnable when enabled; both guarded against exceptions.
    void WakeBehaviour(Behaviour* b);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void DestroyLater(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void MoveToPersistent(GameObject* go);
    // The scene loader's steps.
    void UnloadScenes();
    Scene& AddScene(const std::string& name);
    void SceneLoaded(Scene& scene, LoadSceneMode mode);

    EngineModule& AddSystem(std::size_t slot, std::unique_ptr<EngineModule> system);
    template <typename F> void ForEachModule(F&& call);
    void RunStarts();
    template <typename F> void RunUpdateList(UpdateList& list, F&& call, const char* what);
    // Into (or out of) the lists of the frame callbacks the script's type overrides.
    void ListForUpdates(Script* m);
    void UnlistForUpdates(Script* m);
    // A script in the lists keeps its place in each; the skipped callbacks' lists only park it.
    void SkipFrameCallbacks(Script* m, std::uint8_t skipped);
    // f(callback, list) for each callback in callbacks, in frame order.
    template <typename F> void ForEachList(std::uint8_t callbacks, F&& f);
    void RunDestroys();
    void DestroyGameObjectNow(GameObject* go);
    // Destroys every object of a scene at once, roots in order.
    void DestroySceneObjects(Scene& scene);
    void DestroyComponentNow(Component* c);
    void WakeBuilt();
    void FreeGraveyard();

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    Scene* buildScene_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Behaviour*> wakeQueue_;
    std::vector<Script*> startBatch_;

    UpdateList fixedUpdateList_;
    UpdateList updateList_;
    UpdateList lateUpdateList_;
    std::vector<Script*> startQueue_;
    std::int64_t nextSequence_ = 1;

    detail::RoutineScheduler routines_{*this};
    detail::SceneLoader loader_{*this};
    detail::ComponentIndex components_{*this};

    std::vector<PendingDestroy> destroys_;
    std::vector<GameObject*> destroyedObjects_;       // DestroyGameObjectNow's, kept for the next
    std::vector<const void*> destroyedComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::unordered_map<std::type_index, int> executionOrders_;
    // The same by the address of the type's record, filled as types are asked for: hashing a type's name
    // at each wake-up was a twentieth of a scene load.
    mutable std::unordered_map<const std::type_info*, int> executionOrderByRecord_;
    std::vector<EngineModule*> modules_;
    std::vector<std::unique_ptr<EngineModule>> systems_;  // in the order they were made
    std::vector<EngineModule*> systemSlots_;             // by their type's slot

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    float time_ = 0.0f;
    float fixedTime_ = 0.0f;
    float levelLoadTime_ = 0.0f;
    float unscaledTime_ = 0.0f;
    float realtime_ = 0.0f;
    float timeScale_ = 1.0f;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
