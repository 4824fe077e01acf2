#pragma once
// The components of one scene object, in the order the content adds them after its transform. A graph
// is made before the scene, so a node that calls a component by its index takes the index from the
// object's layout, and the object is built from the same layout.

#include <tuple>
#include <type_traits>

#include "engine/game_object.h"

namespace content {

template <class... Components> struct ComponentLayout {
    // The index of T among the object's components; the transform is the first.
    template <class T> static constexpr int IndexOf() {
        static_assert((std::is_same_v<T, Components> || ...), "the component is not in the layout");
        int index = 1;
        ((std::is_same_v<T, Components> ? false : (++index, true)) && ...);
        return index;
    }

    // Adds the layout's components to object, in its order.
    static std::tuple<Components*...> AddTo(engine::GameObject& object) { return {object.AddComponent<Components>()...}; }
};

}  // namespace content
