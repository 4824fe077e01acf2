#pragma once
// A template of scene objects that ships as a resource ("DebugPanel/Canvas"): each instance is a fresh
// object tree made by the template's builder. The tree wakes once the builder is done, as a copy of a
// stored object would.

#include <functional>
#include <string>

#include "engine/data_asset.h"

namespace engine {

class GameObject;
class Transform;

class ObjectTemplate final : public DataAsset {
public:
    // Fills the root (named after the template) with its components and children.
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate() = default;
    explicit ObjectTemplate(Builder builder) : builder_(std::move(builder)) {}

    // A new instance under parent, or at the root of the active scene.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    Builder builder_;
};

}  // namespace engine
