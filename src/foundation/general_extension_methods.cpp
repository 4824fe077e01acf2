/*
 * Walks from the node up to the root, putting each parent's name in front: /Drawer,
 * /Cabinet/Drawer, /Room/Cabinet/Drawer.
 */
#include "foundation/general_extension_methods.h"

namespace game {

std::string GeneralExtensionMethods::GetPath(const engine::Transform& node) {
    std::string path = "/" + node.gameObject()->name();
    for (const engine::Transform* t = node.parent(); t; t = t->parent()) path.insert(0, "/" + t->gameObject()->name());
    return path;
}

}  // namespace game
