/*
 * Builds scene objects and keeps their component lists, active state and scene membership in step.
 * Both Create overloads go through Adopted, which hands ownership to a scene, so callers hold
 * plain pointers. Components added after construction enter through Attach, which records them in
 * the runtime's index before any waking. SetActive and creation under a parent end in
 * UpdateActiveInHierarchy, which carries the effective state down the tree and runs the callbacks
 * that follow.
 */
#include "engine/game_object.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/runtime_access.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    std::unique_ptr<Transform> t(new (detail::ComponentPool::Of<Transform>()) Transform());
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
    RuntimeAccess::Components(Runtime::Current()).Attached(transform_, &detail::ComponentTypeOf<Transform>());
}

// A vector's own destructor promises no element order, so the loop fixes it: the constructor put
// the transform at index 0, and it outlives the others.
GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    Scene* scene = RuntimeAccess::BuildTarget(Runtime::Current());
    GameObject* go = Adopted(std::move(name), *scene);
    scene->AddRoot(go);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A parent whose destroy is under way refuses the child (with its warning), which stays a root.
    if (!parent || parent->gameObject()->IsBeingDestroyed()) {
        GameObject* go = Create(std::move(name));
        if (parent) go->transform_->SetParent(parent, false);
        return go;
    }
    // Straight under the parent, in its scene, without passing through the root list.
    Scene* scene = parent->gameObject()->scene();
    GameObject* go = Adopted(std::move(name), scene ? *scene : *RuntimeAccess::BuildTarget(Runtime::Current()));
    Transform* t = go->transform_;
    t->parent_ = parent;
    parent->AddChild(t, -1);
    t->PoseChanged();
    // A new object starts out active, so this changes something only under an inactive parent.
    go->UpdateActiveInHierarchy(parent->gameObject()->activeInHierarchy());
    return go;
}

GameObject* GameObject::Adopted(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    scene.Adopt(std::move(go));
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) { Attach(std::move(c), nullptr); }

// The raw pointer is taken first because the move empties c. Waking comes last since it may run
// callbacks inside this call, and by then gameObject_ is set and GetComponent finds the new
// component.
void GameObject::Attach(std::unique_ptr<Component> c, detail::ComponentType* type) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    Runtime& rt = Runtime::Current();
    RuntimeAccess::Components(rt).Attached(raw, type);
    if (auto* b = raw->AsBehaviour()) RuntimeAccess::WakeWhenBuilt(rt, b);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    if (destroying_) {
        Log::Warning("SetActive: the object '" + name() + "' is destroyed.");
        return;
    }
    activeSelf_ = value;
    const Transform* p = transform_->parent();
    // A root counts as having an active parent. Switching on a child of an inactive parent changes
    // activeSelf_ only: false && true equals the old effective state, so no callback runs.
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    // Only real changes count: from layer 0, setting 5 twice adds one.
    if (layer_ != layer) ++layerChanges_;
    layer_ = layer;
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged effective state ends the walk here, as nothing below depends on anything else
    // that changed.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Runtime& rt = Runtime::Current();
    // Indexed, with the size read each round, because callbacks may add components and reallocate
    // the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = components_[i]->AsBehaviour();
        if (!b || !b->IsAlive()) continue;
        if (now) {
            if (!b->awake_) {
                RuntimeAccess::WakeWhenBuilt(rt, b);
            } else if (b->enabled_ && !b->callbacksEnabled_) {
                RuntimeAccess::EnableBehaviour(rt, b);
            }
        } else {
            if (b->callbacksEnabled_) RuntimeAccess::DisableBehaviour(rt, b);
            // Routines stop even for a script whose callbacks were already off.
            if (auto* m = b->AsScript()) m->StopAllRoutines();
        }
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        Transform* child = transform_->GetChild(i);
        if (child) child->gameObject()->UpdateActiveInHierarchy(now);
    }
}

void GameObject::MoveSubtreeToScene(GameObject* go, Scene* target) {
    Scene* from = go->scene_;
    if (from == target) return;
    if (from) {
        // Only a parentless object is in the root list. The target's root list is left to the
        // caller.
        if (!go->transform_->parent()) from->RemoveRoot(go);
        if (auto owned = from->Release(go)) target->Adopt(std::move(owned));
    } else {
        go->scene_ = target;
    }
    for (int i = 0; i < go->transform_->childCount(); ++i) MoveSubtreeToScene(go->transform_->GetChild(i)->gameObject(), target);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(
        [&](GameObject* go) {
            if (go->name() == name) {
                found = go;
                return false;
            }
            return true;
        },
        false);
    return found;
}

// Null when no object matches. Since tag_ starts as "Untagged", asking for that finds the first
// active object that still has it.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(
        [&](GameObject* go) {
            if (go->tag_ == tag) {
                found = go;
                return false;
            }
            return true;
        },
        false);
    return found;
}

}  // namespace engine
