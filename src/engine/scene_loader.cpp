/*
 * Keeps scene builders by name and turns load requests into built scenes. Requests only queue:
 * RunSceneChanges works through the queues, and both it and LoadNow end in Load, which unloads the
 * old scenes for a single load, adds the new one, runs its builder and announces it. Names are
 * checked when a load is asked for, so the caller learns of an unknown one at once.
 */
#include "engine/scene_loader.h"

#include <algorithm>
#include <exception>

#include "engine/build_scope.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/runtime_access.h"
#include "engine/scene.h"

namespace engine::detail {

// Registering a name again replaces its builder.
void SceneLoader::Register(std::string name, SceneManager::Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneLoader::IsRegistered(std::string_view name) const { return builders_.count(std::string(name)) != 0; }

void SceneLoader::LogNotRegistered(std::string_view name) { Log::Error("No scene registered as '" + std::string(name) + "'."); }

bool SceneLoader::RequestLoad(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogNotRegistered(name);
        return false;
    }
    // The name is copied because the caller's view need not last until the load. Asking twice
    // queues two loads.
    pendingLoads_.push_back({std::string(name), mode});
    return true;
}

std::shared_ptr<AsyncOperation> SceneLoader::RequestLoadAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogNotRegistered(name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::string(name);
    op->mode_ = mode;
    // The loader shares ownership, so the load goes on even if the caller drops the operation.
    asyncLoads_.push_back(op);
    return op;
}

bool SceneLoader::LoadNow(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogNotRegistered(name);
        return false;
    }
    // Load gets its own copy of the name, which stays valid even if the view pointed into a scene
    // that a single load destroys.
    Load(std::string(name), mode);
    return true;
}

void SceneLoader::RunSceneChanges() {
    // Asynchronous loads take a few frames to reach 0.9, then wait for activation.
    constexpr int kLoadFrames = 2;
    const int frame = runtime_.frameCount();
    std::vector<std::shared_ptr<AsyncOperation>> ready;
    for (auto& op : asyncLoads_) {
        if (op->framesLoaded_ < kLoadFrames) {
            ++op->framesLoaded_;
            // With two load frames the progress goes 0.45, then 0.9; activation needs a later
            // frame than the one that reached 0.9.
            op->progress_ = 0.9f * static_cast<float>(op->framesLoaded_) / kLoadFrames;
            if (op->framesLoaded_ == kLoadFrames) op->readyFrame_ = frame;
        } else if (op->allowActivation_ && frame > op->readyFrame_) {
            // Collected first and loaded below, since builders and handlers may start further
            // asynchronous loads and so change asyncLoads_ during the walk.
            ready.push_back(op);
        }
    }
    std::vector<PendingLoad> loads;
    // Swapped out, so a load requested by a builder or handler waits for the next call instead of
    // growing the list being walked. Requested loads run before the asynchronous ones that are
    // ready.
    loads.swap(pendingLoads_);
    for (auto& l : loads) Load(l.name, l.mode);
    for (auto& op : ready) {
        std::erase(asyncLoads_, op);
        Load(op->sceneName_, op->mode_);
        // The final state is set before the event, so handlers see a finished operation.
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Raise(*op);
    }
}

void SceneLoader::Load(const std::string& name, LoadSceneMode mode) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    if (mode == LoadSceneMode::Single) RuntimeAccess::UnloadScenes(runtime_);
    Scene& scene = RuntimeAccess::AddScene(runtime_, name);
    {
        BuildScope scope(scene);
        try {
            it->second(scene);
        } catch (const std::exception& e) {
            // A builder that throws leaves its scene loaded with whatever it had built, and the
            // scene is still announced. The inner block closes the build scope before that.
            Log::Exception(e, "SceneBuilder." + name);
        }
    }
    RuntimeAccess::SceneLoaded(runtime_, scene, mode);
}

}  // namespace engine::detail
