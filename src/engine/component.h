#pragma once
// Components attach to a GameObject and receive the engine's callbacks.

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component_pool.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/script_routines.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;
class UpdateList;
struct CallbackAccess;
class CloneMap;
class Behaviour;
class Script;

namespace detail {
class RoutineScheduler;
template <typename T> void TakeFrameCallbacksOf(T* script);
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override;

    // Components live in the pools of component_pool.h: AddComponent takes a place in the pool of
    // the component's type, a plain new one in the pool of its size. The pool knows which subscription
    // tokens lie inside each, so that the engine can cut them when it is destroyed (see event.h).
    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, std::align_val_t alignment);
    static void* operator new(std::size_t bytes, detail::ComponentPool& pool);
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, std::align_val_t alignment) noexcept;
    static void operator delete(void* p, detail::ComponentPool& pool) noexcept;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // Copy of this component for Instantiate; components that can be cloned override it.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on a copy once the whole template is copied: references to objects of the template are
    // pointed at their copies.
    virtual void RemapReferences(const CloneMap& /*copies*/) {}

    // This component as a behaviour or as a script, or null. The engine asks at each step of a
    // component's life; a dynamic_cast there compares type names along the whole class chain.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual Script* AsScript() { return nullptr; }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
};

// A component with an enabled flag and the life-cycle callbacks.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    Behaviour* AsBehaviour() final { return this; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend struct CallbackAccess;
    bool enabled_ = true;
    bool awake_ = false;
    bool callbacksEnabled_ = false;  // OnEnable has run without a matching OnDisable
    bool wakeQueued_ = false;        // waits for the end of a build scope
};

// A scripted component: frame callbacks and routines.
class Script : public Behaviour {
public:
    Script() = default;
    Script(const Script& other)
        : Behaviour(other), frameCallbacks_(other.frameCallbacks_), skippedCallbacks_(other.skippedCallbacks_) {}
    ~Script() override;
    Script* AsScript() final { return this; }

    // Runs the routine's first step inside this call. Refused (with a warning) on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    // Starts a routine registered under name with RegisterRoutine; StopRoutine(name) stops it.
    RoutineHandle StartRoutine(std::string_view name, std::any argument = {});
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;


protected:
    using RoutineFactory = detail::RoutineFactory;
    void RegisterRoutine(std::string name, RoutineFactory factory);

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // The frame callbacks of a script, one bit each: the runtime walks each callback's list, which holds
    // only the scripts whose type overrides it.
    enum FrameCallback : std::uint8_t { FixedUpdateCallback = 1, UpdateCallback = 2, LateUpdateCallback = 4 };
    // Leaves a callback that the type overrides out of the frame walk (or takes it back), for a script
    // that has nothing to do there for a while. It keeps its place: taken back before its turn in a
    // walk, it gets its call in that walk, as if it had never been left out.
    void SkipFrameCallback(FrameCallback callback, bool skip);

private:
    friend class Runtime;
    friend class GameObject;
    friend class detail::RoutineScheduler;
    friend struct CallbackAccess;
    template <typename T> friend void detail::TakeFrameCallbacksOf(T* script);

    static constexpr std::uint8_t AllFrameCallbacks = FixedUpdateCallback | UpdateCallback | LateUpdateCallback;
    // The callbacks that T or a class between it and Script overrides. A member named in T that is not
    // Script's own (an override, or one out of reach here) counts as overridden.
    template <typename T> static constexpr std::uint8_t FrameCallbacksOf() {
        using Callback = void (Script::*)();
        std::uint8_t callbacks = 0;
        if (!requires { { &T::FixedUpdate } -> std::same_as<Callback>; }) callbacks |= FixedUpdateCallback;
        if (!requires { { &T::Update } -> std::same_as<Callback>; }) callbacks |= UpdateCallback;
        if (!requires { { &T::LateUpdate } -> std::same_as<Callback>; }) callbacks |= LateUpdateCallback;
        return callbacks;
    }

    // The block of routines and factories, made on first use.
    detail::ScriptRoutines& routineBlock();
    // The first running routine, or null.
    detail::RoutineState* firstRoutine() const { return routines_ ? routines_->first : nullptr; }

    // Laid out without holes, so that a script takes 60 bytes and the first small field of a derived
    // type fills the rest of its cache line: a frame walk reads one line per script.
    bool started_ = false;
    // Set by AddComponent from the script's type; a script made another way gets every callback.
    std::uint8_t frameCallbacks_ = AllFrameCallbacks;
    std::uint8_t skippedCallbacks_ = 0;  // by SkipFrameCallback
    bool listedForUpdates_ = false;  // in (or waiting for) the lists of its callbacks
    std::int64_t sequence_ = 0;
    std::unique_ptr<detail::ScriptRoutines> routines_;
    int executionOrder_ = 0;
};

}  // namespace engine

#include "engine/game_object.h"

namespace engine {
template <typename T> void detail::TakeFrameCallbacksOf(T* script) {
    script->frameCallbacks_ = Script::FrameCallbacksOf<T>();
}
template <typename T> T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T> T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
}  // namespace engine
