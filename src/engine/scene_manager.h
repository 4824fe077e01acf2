#pragma once
// Scenes registered by name with a builder; loaded single or additive, at once or asynchronously.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace engine {

class Scene;
class GameObject;
namespace detail {
class SceneLoader;
}  // namespace detail

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load. Progress rises to 0.9 and holds there until activation is allowed;
// the switch then happens on a later frame, after which IsDone() is true and progress is 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }
    Event<AsyncOperation&> completed;

private:
    friend class detail::SceneLoader;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    int framesLoaded_ = 0;
    int readyFrame_ = -1;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Loads at the end of the current frame. Returns false (and logs) for an unknown name.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, and no load started, for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();

    // Keeps a root object (and its children) across single loads.
    static void MakePersistent(GameObject* go);

    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

}  // namespace engine
