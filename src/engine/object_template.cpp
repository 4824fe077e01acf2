#include "engine/object_template.h"

#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    GameObject* root = GameObject::Create(name(), parent);
    root->SetActive(false);
    if (builder_) builder_(*root);
    root->SetActive(true);
    return root;
}

}  // namespace engine
