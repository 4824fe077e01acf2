/*
 * Carries out destruction, searches and cloning for the engine's free functions. The first two
 * check or pass on their arguments and go to the current Runtime. Cloning runs in two passes under
 * a BuildScope: CloneTree copies the objects and fills a map from originals to copies, then each
 * copied component redirects its references through that map.
 */
#include "engine/objects.h"

#include "engine/build_scope.h"
#include "engine/clone_map.h"
#include "engine/log.h"
#include "engine/runtime_access.h"
#include "engine/scene.h"

namespace engine {

void Destroy(Object* obj, float delay) {
    if (obj) RuntimeAccess::DestroyLater(Runtime::Current(), obj, delay);
}

void DestroyImmediate(Object* obj) {
    if (obj) RuntimeAccess::DestroyNow(Runtime::Current(), obj);
}

void* detail::FindComponentOfType(const SoughtType& type, bool includeInactive) {
    return RuntimeAccess::Components(Runtime::Current()).FindFirst(type, includeInactive);
}

void detail::FindComponentsOfType(const SoughtType& type, bool includeInactive, std::vector<void*>& out) {
    RuntimeAccess::Components(Runtime::Current()).Find(type, includeInactive, out);
}

namespace {
// Depth first: each call copies one object, then calls itself for the children with the new
// transform as parent. map and copies are shared by the whole recursion.
GameObject* CloneTree(const GameObject& src, Transform* parent, CloneMap& map, std::vector<Component*>& copies) {
    GameObject* go = GameObject::Create(src.name());
    map.Add(&src, go);
    map.Add(src.transform(), go->transform());
    go->SetLayer(src.layer());
    go->SetTag(src.tag());
    go->SetActive(src.activeSelf());
    Transform* t = go->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(src.transform()->localPosition());
    t->SetLocalRotation(src.transform()->localRotation());
    t->SetLocalScale(src.transform()->localScale());
    for (const auto& c : src.components()) {
        // The new object already has its own transform, which was mapped and posed above.
        if (dynamic_cast<const Transform*>(c.get())) continue;
        std::unique_ptr<Component> copy = c->Clone();
        if (!copy) {
            Log::Warning("Instantiate: component " + c->typeName() + " on '" + src.name() + "' cannot be copied and is left out.");
            continue;
        }
        // Recorded before the move below empties the pointer.
        map.Add(c.get(), copy.get());
        copies.push_back(copy.get());
        go->AttachComponent(std::move(copy));
    }
    for (int i = 0; i < src.transform()->childCount(); ++i)
        CloneTree(*src.transform()->GetChild(i)->gameObject(), t, map, copies);
    return go;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    BuildScope scope;
    CloneMap map;
    std::vector<Component*> copies;
    GameObject* go = CloneTree(original, nullptr, map, copies);
    // Waits until the whole tree is copied, because a component may refer to an object that is
    // cloned later than itself.
    for (Component* c : copies) c->RemapReferences(map);
    go->SetName(original.name() + "(Clone)");
    // The clone has only the original's local pose so far. With a plain parent at x = 10 and local
    // x = 1, it would stand at 1 instead of 11. This comes before SetParent, which is then told to
    // keep the world pose.
    if (worldPositionStays) {
        go->transform()->SetPosition(original.transform()->position());
        go->transform()->SetRotation(original.transform()->rotation());
    }
    if (parent) go->transform()->SetParent(parent, worldPositionStays);
    return go;
}

GameObject* Instantiate(const GameObject& original) { return Instantiate(original, nullptr, true); }

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    // The inner call closes its own scope on return, so this one still covers the pose set
    // afterwards.
    BuildScope scope;
    GameObject* go = Instantiate(original, parent, false);
    go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

}  // namespace engine
