#pragma once
// A scene object: name, activity, layer, tag, a Transform and an ordered list of components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component_index.h"
#include "engine/component_pool.h"
#include "engine/object.h"

namespace engine {

class Component;
class Script;
class Transform;
class Scene;
class Runtime;
struct Vector3;
struct Quaternion;

namespace detail {
// Gives a new script the frame callbacks of its type (in component.h).
template <typename T> void TakeFrameCallbacksOf(T* script);
}  // namespace detail

class GameObject : public Object {
public:
    // Creates an object at the root of the scene being built, else of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // Creates an object under a parent (local pose identity).
    static GameObject* Create(std::string name, Transform* parent);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // True from the moment its destroy begins, even while its destroy callbacks run: from then on it
    // keeps its place, and moving, re-parenting or activating it is refused.
    bool IsBeingDestroyed() const { return destroying_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Counts the layer changes of all objects, so that what depends on layers can tell when to look again.
    static std::uint64_t layerChanges() { return layerChanges_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Adds a component. It wakes by the rule of build_scope.h: at the end of the open build scope, else
    // inside this call.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        std::unique_ptr<T> c(new (detail::ComponentPool::Of<T>()) T(std::forward<Args>(args)...));
        T* raw = c.get();
        if constexpr (std::is_base_of_v<Script, T>) detail::TakeFrameCallbacksOf(raw);
        Attach(std::move(c), &detail::ComponentTypeOf<T>());
        return raw;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object and its descendants, depth first in hierarchy order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <typename T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added to or removed from this object.
    std::uint32_t componentsVersion() const { return componentsVersion_; }
    // Adds an already made component (AddComponent and Instantiate use it).
    void AttachComponent(std::unique_ptr<Component> c);

    // The object found by name among all active objects of loaded scenes (first in hierarchy order).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class detail::ComponentIndex;
    explicit GameObject(std::string name);
    // AttachComponent, with the component's type entry when the caller knows its type (null: looked up).
    void Attach(std::unique_ptr<Component> c, detail::ComponentType* type);
    // A new object owned by the scene, in neither its roots nor a parent's children yet.
    static GameObject* Adopted(std::string name, Scene& scene);
    // Recomputes activeInHierarchy below here and runs the enable/disable callbacks that follow.
    void UpdateActiveInHierarchy(bool parentActive);
    static void MoveSubtreeToScene(GameObject* go, Scene* target);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    std::uint32_t componentsVersion_ = 0;
    std::int32_t sceneIndex_ = -1;  // in the scene's objects
    std::int32_t rootIndex_ = -1;   // in the scene's roots while a root
};

}  // namespace engine

namespace engine {
namespace detail {
int ChildCount(const Transform* t);
GameObject* ChildObject(const Transform* t, int index);
const Transform* ParentOf(const Transform* t);
GameObject* ObjectOf(const Transform* t);
}  // namespace detail

template <typename T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    const int n = detail::ChildCount(transform_);
    for (int i = 0; i < n; ++i) detail::ChildObject(transform_, i)->GetComponentsInChildren(out, includeInactive);
}
template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    const int n = detail::ChildCount(transform_);
    for (int i = 0; i < n; ++i)
        if (T* t = detail::ChildObject(transform_, i)->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <typename T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = detail::ParentOf(t))
        if (T* c = detail::ObjectOf(t)->template GetComponent<T>()) return c;
    return nullptr;
}
}  // namespace engine

#include "engine/transform.h"
