#pragma once
// Scene-object tags that authoring marks objects with.

#include <string_view>

namespace game {

struct Tags {
    static constexpr std::string_view LightingPrefabTag = "LIGHTING";
    static constexpr std::string_view TempStaticObjectTag = "TMPSTATICOBJECT";
};

}  // namespace game
