/*
 * Finds components by type from per-type lists instead of walking the scenes on every search. Each
 * sought type has a program-wide slot; ListOf fills the list for a slot by one scan when it is
 * first needed, and Add keeps existing lists current. Lists are in no useful order, so Find and
 * FindFirst compare paths built by AppendPlace to return results in hierarchy order.
 */
#include "engine/component_index.h"

#include <algorithm>
#include <unordered_map>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/runtime_access.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine::detail {

namespace {
// Never destroyed: components in static objects may be attached or freed during exit.
std::vector<const SoughtType*>& SoughtTypes() {
    static auto* types = new std::vector<const SoughtType*>;
    return *types;
}
}  // namespace

const SoughtType& NewSoughtType(void* (*cast)(Component*)) {
    auto& types = SoughtTypes();
    // The slot is the position in a list that only grows, so it stays valid for good. Each record
    // is allocated separately, so references to it survive the vector's growth.
    types.push_back(new SoughtType{types.size(), cast});
    return *types.back();
}

ComponentType& ComponentTypeOf(const std::type_info& type) {
    // By the type's own record: a type with two records (from two libraries) just gets two entries.
    static auto* types = new std::unordered_map<const std::type_info*, ComponentType>;
    // References into an unordered_map survive rehashing, so callers may keep the entry.
    return (*types)[&type];
}

const std::vector<std::pair<std::size_t, std::ptrdiff_t>>& ComponentType::SoughtAs(Component* c) {
    const auto& sought = SoughtTypes();
    // Casts only for types sought since the last call: with 5 sought and tested_ at 3, slots 3 and
    // 4 are tried. One object can answer for its whole type, because the offset of a base is the
    // same in every object of that exact type.
    for (; tested_ < sought.size(); ++tested_) {
        if (void* as = sought[tested_]->cast(c))
            as_.emplace_back(tested_, static_cast<std::byte*>(as) - reinterpret_cast<std::byte*>(c));
    }
    return as_;
}

namespace {
void* Part(Component* c, std::ptrdiff_t offset) { return reinterpret_cast<std::byte*>(c) + offset; }
}  // namespace

void ComponentIndex::Add(Component* c, ComponentType* type) {
    if (!type) type = &ComponentTypeOf(typeid(*c));
    for (const auto& [slot, offset] : type->SoughtAs(c)) {
        // Without a list there is nothing to update: ListOf will scan the scenes if this type is
        // searched for later.
        if (slot >= lists_.size() || !lists_[slot]) continue;
        List& list = *lists_[slot];
        // Destroyed entries are purged only when the next push would reallocate. A full list of 8
        // with 3 destroyed shrinks to 5 and takes the new entry without growing.
        if (list.size() == list.capacity()) DropDestroyed(list);
        list.push_back({Ref<Component>(c), Part(c, offset)});
    }
}

ComponentIndex::List& ComponentIndex::ListOf(const SoughtType& type) {
    if (type.slot < lists_.size() && lists_[type.slot]) return *lists_[type.slot];
    // Slots are shared by the program but lists_ belongs to this index, so it can be shorter than
    // the slot number.
    if (lists_.size() <= type.slot) lists_.resize(type.slot + 1);
    auto list = std::make_unique<List>();
    // Every component the runtime holds, reachable or not yet: from now on attaches keep it.
    auto take = [&](const Scene& scene) {
        for (const auto& go : scene.objects_) {
            if (!go || !go->IsAlive()) continue;
            for (const auto& c : go->components()) {
                if (!c->IsAlive()) continue;
                for (const auto& [slot, offset] : ComponentTypeOf(typeid(*c)).SoughtAs(c.get()))
                    if (slot == type.slot) list->push_back({Ref<Component>(c.get()), Part(c.get(), offset)});
            }
        }
    };
    for (const auto& scene : RuntimeAccess::Scenes(runtime_)) take(*scene);
    take(RuntimeAccess::PersistentScene(runtime_));
    lists_[type.slot] = std::move(list);
    return *lists_[type.slot];
}

void ComponentIndex::DropDestroyed(List& list) {
    std::erase_if(list, [](const Entry& e) { return !e.component; });
}

// Gives the position of the root's scene, with the persistent scene after all others: with two
// scenes they are 0 and 1, and it is 2. A root that its scene does not hold at the recorded index
// gives -1, which Reachable treats as not found.
int ComponentIndex::SceneOrder(const GameObject* root) const {
    const Scene* scene = root->scene();
    if (!scene) return -1;
    const auto index = static_cast<std::size_t>(root->rootIndex_);
    if (root->rootIndex_ < 0 || index >= scene->roots_.size() || scene->roots_[index] != root) return -1;
    const auto& scenes = RuntimeAccess::Scenes(runtime_);
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == scene) return static_cast<int>(i);
    return scene == &RuntimeAccess::PersistentScene(runtime_) ? static_cast<int>(scenes.size()) : -1;
}

bool ComponentIndex::Reachable(const Component* c, bool includeInactive) const {
    if (!c) return false;
    const GameObject* go = c->gameObject();
    for (;;) {
        if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) return false;
        const Transform* t = go->transform();
        const Transform* parent = t->parent();
        if (!parent) break;
        const auto index = static_cast<std::size_t>(t->siblingIndex_);
        // The parent must really list this child at its recorded index, since AppendPlace builds
        // its path from these indices.
        if (t->siblingIndex_ < 0 || index >= parent->children_.size() || parent->children_[index] != t) return false;
        go = parent->gameObject();
    }
    return SceneOrder(go) >= 0;
}

void ComponentIndex::AppendPlace(const Component* c, std::vector<std::int32_t>& out) const {
    const std::size_t start = out.size();
    const GameObject* go = c->gameObject();
    const auto& components = go->components();
    const auto at = std::find_if(components.begin(), components.end(), [c](const auto& p) { return p.get() == c; });
    out.push_back(static_cast<std::int32_t>(at - components.begin()));
    // Before its children's components: the end of a path sorts below every child index.
    out.push_back(-1);
    const Transform* t = go->transform();
    for (; t->parent(); t = t->parent()) out.push_back(t->siblingIndex_);
    out.push_back(t->gameObject()->rootIndex_);
    out.push_back(SceneOrder(t->gameObject()));
    // The path was written from component to scene and is turned round to compare from the scene
    // down. The third component of the second child of root 0 in scene 0 becomes 0, 0, 1, -1, 2.
    // Only the part from start is reversed, because Find packs many paths into one vector.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

void ComponentIndex::Find(const SoughtType& type, bool includeInactive, std::vector<void*>& out) {
    candidates_.clear();
    places_.clear();
    ForEach(type, includeInactive, [&](void* found, const Component* c) {
        const std::size_t start = places_.size();
        AppendPlace(c, places_);
        // Stores an offset, not a pointer, because places_ may reallocate as more paths are added;
        // the base pointer is taken only after the loop.
        candidates_.push_back({found, start, places_.size() - start});
    });
    const std::int32_t* places = places_.data();
    std::sort(candidates_.begin(), candidates_.end(), [places](const Candidate& a, const Candidate& b) {
        return std::lexicographical_compare(places + a.place, places + a.place + a.placeLength, places + b.place,
                                            places + b.place + b.placeLength);
    });
    // Results are appended, so whatever out already held stays in front.
    for (const Candidate& candidate : candidates_) out.push_back(candidate.found);
}

void* ComponentIndex::FindFirst(const SoughtType& type, bool includeInactive) {
    void* first = nullptr;
    const Component* firstComponent = nullptr;
    ForEach(type, includeInactive, [&](void* found, const Component* c) {
        // Keeps the earliest candidate in one pass, without sorting them all.
        if (!firstComponent || Precedes(c, firstComponent)) {
            first = found;
            firstComponent = c;
        }
    });
    return first;
}

bool ComponentIndex::Precedes(const Component* a, const Component* b) {
    // Overwrites places_, so this must not be called while Find still needs its paths.
    places_.clear();
    otherPlace_.clear();
    AppendPlace(a, places_);
    AppendPlace(b, otherPlace_);
    return std::lexicographical_compare(places_.begin(), places_.end(), otherPlace_.begin(), otherPlace_.end());
}

}  // namespace engine::detail
