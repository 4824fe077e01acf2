/*
 * Creates the root and runs the builder, if one is set, inside one BuildScope that ends on return.
 */
#include "engine/object_template.h"

#include "engine/build_scope.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    BuildScope scope;
    GameObject* root = GameObject::Create(name(), parent);
    if (builder_) builder_(*root);
    return root;
}

}  // namespace engine
