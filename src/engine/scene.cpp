/*
 * Keeps a scene's two lists: the objects it owns and the order of its roots. Each object stores
 * its slot in both, so an entry is taken out by index and leaves a null gap, and the lists are
 * compacted and renumbered later. Adopt and Release pass ownership and leave the root list alone,
 * so a caller that moves a root also has to update that list.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

// Defined here, where GameObject is a complete type, because the unique_ptrs in objects_ need that
// to delete what they own.
Scene::~Scene() = default;

void Scene::CloseRootGaps() const {
    if (rootGaps_ == 0) return;
    std::erase(roots_, nullptr);
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = static_cast<std::int32_t>(i);
    rootGaps_ = 0;
}

void Scene::CloseObjectGaps() {
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = static_cast<std::int32_t>(i);
    objectGaps_ = 0;
}

// A negative index appends. Positions count live roots only: with [A, gap, B] index 2 appends and
// index 1 closes the gap first, giving [A, new, B].
void Scene::AddRoot(GameObject* go, int index) {
    // Appended past any gaps: the order stays the same without closing them.
    if (index < 0 || static_cast<std::size_t>(index) >= roots_.size() - rootGaps_) {
        go->rootIndex_ = static_cast<std::int32_t>(roots_.size());
        roots_.push_back(go);
        return;
    }
    CloseRootGaps();
    roots_.insert(roots_.begin() + index, go);
    for (std::size_t i = static_cast<std::size_t>(index); i < roots_.size(); ++i)
        roots_[i]->rootIndex_ = static_cast<std::int32_t>(i);
}

void Scene::RemoveRoot(GameObject* go) {
    const std::int32_t index = go->rootIndex_;
    if (index < 0 || static_cast<std::size_t>(index) >= roots_.size() || roots_[static_cast<std::size_t>(index)] != go) return;
    roots_[static_cast<std::size_t>(index)] = nullptr;
    go->rootIndex_ = -1;
    // Compacting only once gaps pass half the slots spreads its cost over many removals: 2 gaps in
    // 4 slots stay, 3 in 5 are closed.
    if (++rootGaps_ * 2 > roots_.size()) CloseRootGaps();
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->scene_ = this;
    go->sceneIndex_ = static_cast<std::int32_t>(objects_.size());
    objects_.push_back(std::move(go));
}

// The caller becomes the owner; null means the object is not in this scene's list. scene_ still
// points here until another scene adopts the object.
std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    const std::int32_t index = go->sceneIndex_;
    if (index < 0 || static_cast<std::size_t>(index) >= objects_.size() ||
        objects_[static_cast<std::size_t>(index)].get() != go)
        return nullptr;
    std::unique_ptr<GameObject> out = std::move(objects_[static_cast<std::size_t>(index)]);
    go->sceneIndex_ = -1;
    if (++objectGaps_ * 2 > objects_.size()) CloseObjectGaps();
    return out;
}

std::vector<std::unique_ptr<GameObject>> Scene::ReleaseAll() {
    std::vector<std::unique_ptr<GameObject>> all;
    // The list is emptied before the caller destroys anything, and the indices become -1, so a
    // later Release or RemoveRoot for one of these objects does nothing.
    all.swap(objects_);
    std::erase(all, nullptr);
    for (auto& go : all) go->sceneIndex_ = -1;
    objectGaps_ = 0;
    for (GameObject* go : roots_)
        if (go) go->rootIndex_ = -1;
    roots_.clear();
    rootGaps_ = 0;
    return all;
}

}  // namespace engine
