#pragma once
// Seedable xorshift128 source: the same seed gives the same sequence on every platform.

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed) { SetSeed(seed); }

    // The process-wide source; the runtime reseeds it.
    static Random& Global();

    void SetSeed(std::uint32_t seed);

    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // In [min, max], both ends reachable.
    float Range(float min, float max);
    // In [0, 1], both ends reachable.
    float Value();

    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

private:
    std::uint32_t Next();

    std::uint32_t s_[4] = {};
};

}  // namespace engine
