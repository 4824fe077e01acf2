/*
 * Holds the zero vector, the all-ones vector and the six unit axis directions as constexpr
 * statics, usable in constant expressions without a definition in a source file. Opposite
 * directions differ only in sign: left is -X, right +X.
 */
#pragma once
// Named vector constants; +Y is up and +Z is forward.

#include "engine/math/vector3.h"

namespace game {

struct GeneralMath {
    static constexpr engine::Vector3 VECTOR3_ZERO{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 VECTOR3_ONE{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector3 VECTOR3_FORWARD{0.0f, 0.0f, 1.0f};
    static constexpr engine::Vector3 VECTOR3_BACK{0.0f, 0.0f, -1.0f};
    static constexpr engine::Vector3 VECTOR3_UP{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vector3 VECTOR3_DOWN{0.0f, -1.0f, 0.0f};
    static constexpr engine::Vector3 VECTOR3_LEFT{-1.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 VECTOR3_RIGHT{1.0f, 0.0f, 0.0f};
};

}  // namespace game
