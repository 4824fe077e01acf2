#pragma once
// The scene registry and loads of a runtime (internal to the engine): builders by name, loads asked
// for during a frame, which happen at its end, and asynchronous loads, which take a few frames to reach
// 0.9 and then wait for activation.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene_manager.h"

namespace engine {

class Runtime;

namespace detail {

class SceneLoader {
public:
    explicit SceneLoader(Runtime& runtime) : runtime_(runtime) {}
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void Register(std::string name, SceneManager::Builder builder);
    bool IsRegistered(std::string_view name) const;
    // False (and logged) for an unknown name.
    bool RequestLoad(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name, LoadSceneMode mode);
    bool LoadNow(std::string_view name, LoadSceneMode mode);
    // At the end of a frame: asynchronous loads go on, and the loads that are due happen.
    void RunSceneChanges();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    static void LogNotRegistered(std::string_view name);
    // A single load unloads every scene first; the builder runs inside a build scope of the new scene.
    void Load(const std::string& name, LoadSceneMode mode);

    Runtime& runtime_;
    std::unordered_map<std::string, SceneManager::Builder> builders_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
};

}  // namespace detail
}  // namespace engine
