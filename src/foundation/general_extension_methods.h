#pragma once
// Hierarchy paths of scene objects.

#include <string>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace game {

struct GeneralExtensionMethods {
    // "/" and each name from the root down: /Room/Cabinet/Drawer.
    static std::string GetPath(const engine::Transform& node);
    static std::string GetPath(const engine::GameObject& object) { return GetPath(*object.transform()); }
};

}  // namespace game
