#pragma once
// Per-scene singleton base of the managers. Init runs once per stored instance, at the earlier of the
// manager's wake-up and the first Instance access, so managers work from any other object's wake-up.

#include <string>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/objects.h"

namespace game {

template <typename T>
class MonoSingleton : public engine::Script {
public:
    // The stored manager; else the one found in the scene; else a temporary one made now.
    static T* Instance() {
        if (T* stored = _instance.get()) return stored;
        if (T* found = engine::FindObjectOfType<T>()) {
            Store(found);
            return found;
        }
        const std::string name = TypeFullName();
        engine::Log::Warning("No instance of " + name + ", a temporary one is created.");
        engine::GameObject* go = engine::GameObject::Create("Temp Instance of " + name);
        T* created = go->AddComponent<T>();
        // Inside a scene build the wake-up comes later; storing now still runs Init exactly once.
        if (!_instance.get() && created && created->IsAlive()) Store(created);
        if (!_instance.get()) engine::Log::Error("Problem during the creation of " + name);
        return _instance.get();
    }

    // The stored manager is alive. Searches nothing and creates nothing (safe during teardown).
    static bool InstanceExists() { return _instance.get() != nullptr; }
    // The stored manager, or null; searches nothing and creates nothing.
    static T* StoredInstance() { return _instance.get(); }

    // The scene holds an active manager of this type; searches, stores nothing, creates nothing.
    static bool InstanceExistsInScene() { return engine::FindObjectOfType<T>() != nullptr; }

protected:
    virtual void Init() {}

    // Destroying a duplicate leaves the stored manager in place.
    void OnDestroy() override {
        if (_instance.get() == this || _instance.IsDestroyed()) _instance.reset();
    }

private:
    void Awake() final {
        if (_instance.get()) return;
        Store(static_cast<T*>(this));
    }

    static void Store(T* manager) {
        _instance = engine::Ref<T>(manager);
        static_cast<MonoSingleton*>(manager)->Init();
    }

    static std::string TypeFullName() { return engine::DemangleTypeName(typeid(T).name()); }

    inline static engine::Ref<T> _instance;
};

}  // namespace game
