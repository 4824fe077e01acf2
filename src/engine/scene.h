#pragma once
// A loaded scene: the objects it owns and its root order.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
namespace detail {
class ComponentIndex;
}

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const {
        CloseRootGaps();
        return roots_;
    }
    std::size_t objectCount() const { return objects_.size() - objectGaps_; }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    friend class detail::ComponentIndex;
    void AddRoot(GameObject* go, int index = -1);
    void RemoveRoot(GameObject* go);
    void Adopt(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Release(GameObject* go);
    // Hands over every object at once and forgets the roots (a scene being unloaded).
    std::vector<std::unique_ptr<GameObject>> ReleaseAll();
    void CloseRootGaps() const;
    void CloseObjectGaps();

    std::string name_;
    bool loaded_ = false;
    // While the runtime destroys the whole scene, objects are not taken out one by one.
    bool unloading_ = false;
    // Each object knows its index in both lists, so taking one out costs no search; it leaves a gap,
    // closed when the roots are next read or when gaps make up half the list. New roots are appended
    // past the gaps.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t objectGaps_ = 0;
    mutable std::vector<GameObject*> roots_;
    mutable std::size_t rootGaps_ = 0;
};

}  // namespace engine
