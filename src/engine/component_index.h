#pragma once
// The components of each type that is searched for by type (FindObjectsOfType and the like), kept by the
// runtime as components join objects, so that a search reads the components of its type instead of
// visiting every object of every scene.
//
// A type's list is made at its first search, from every object the runtime holds, and from then on takes
// each component of that type, or of a type derived from it, as it is attached. Destroyed components
// stay in a list until it is next read (or grows), so a destroy costs nothing here. A search answers as
// the walk of the loaded scenes in hierarchy order would: the scenes in load order, the persistent one
// last; roots in order; each object before its children; an object's components in their order; only
// objects reachable from a root, alive, and active unless inactive ones are asked for.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

class Component;
class GameObject;
class Runtime;

namespace detail {

// A type searched for: its number among the searched types, and the cast to it (null: not one).
struct SoughtType {
    std::size_t slot;
    void* (*cast)(Component*);
};
const SoughtType& NewSoughtType(void* (*cast)(Component*));
template <typename T> const SoughtType& Sought() {
    static const SoughtType& type = NewSoughtType([](Component* c) -> void* { return dynamic_cast<T*>(c); });
    return type;
}

// What the index knows of one dynamic component type: which searched types it is one of, and where
// that part lies in it. Shared by every runtime, never freed.
class ComponentType {
public:
    // The searched types this one is, tested on c (a component of this type) up to the latest one.
    const std::vector<std::pair<std::size_t, std::ptrdiff_t>>& SoughtAs(Component* c);

private:
    std::size_t tested_ = 0;                                  // searched types tested so far
    std::vector<std::pair<std::size_t, std::ptrdiff_t>> as_;  // slot, offset of that part from the component
};
ComponentType& ComponentTypeOf(const std::type_info& type);
// The same for a type known where the component is made: looked up once.
template <typename T> ComponentType& ComponentTypeOf() {
    static ComponentType& type = ComponentTypeOf(typeid(T));
    return type;
}

class ComponentIndex {
public:
    explicit ComponentIndex(const Runtime& runtime) : runtime_(runtime) {}
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // A component has joined an object; type is its dynamic type's entry, or null to look it up.
    void Attached(Component* c, ComponentType* type) {
        if (!lists_.empty()) Add(c, type);
    }

    // The components of a type (as that type) in hierarchy order, appended to out.
    void Find(const SoughtType& type, bool includeInactive, std::vector<void*>& out);
    // The first of them, or null.
    void* FindFirst(const SoughtType& type, bool includeInactive);
    // f(found, component) for each of them, in no particular order. f must not attach components.
    template <typename F> void ForEach(const SoughtType& type, bool includeInactive, F&& f) {
        List& list = ListOf(type);
        DropDestroyed(list);
        for (const Entry& e : list)
            if (Reachable(e.component.get(), includeInactive)) f(e.found, e.component.get());
    }

    // Whether a comes before b in the walk of the scenes (both reachable).
    bool Precedes(const Component* a, const Component* b);

private:
    struct Entry {
        Ref<Component> component;
        void* found;  // the component as the searched type
    };
    using List = std::vector<Entry>;

    void Add(Component* c, ComponentType* type);
    List& ListOf(const SoughtType& type);
    static void DropDestroyed(List& list);
    // Alive, and active unless includeInactive, up to a root of a loaded scene.
    bool Reachable(const Component* c, bool includeInactive) const;
    // The component's place in the walk: scene, root, each child index down to its object, -1, its index
    // among the object's components. Appended to out.
    void AppendPlace(const Component* c, std::vector<std::int32_t>& out) const;
    int SceneOrder(const GameObject* root) const;

    struct Candidate {
        void* found;
        std::size_t place;  // start of its place in places_
        std::size_t placeLength;
    };

    const Runtime& runtime_;
    std::vector<std::unique_ptr<List>> lists_;  // by slot; null until the type is searched for
    // Scratch, kept from call to call.
    std::vector<Candidate> candidates_;
    std::vector<std::int32_t> places_;
    std::vector<std::int32_t> otherPlace_;
};

}  // namespace detail
}  // namespace engine
