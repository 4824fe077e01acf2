/*
 * Turns one 32-bit generator into integers, floats and points in or on unit shapes. Every draw
 * goes through Next and advances the state, so adding or dropping a call shifts all later results
 * from that source.
 */
#include "engine/math/random.h"

#include "engine/math/mathf.h"

namespace engine {

Random& Random::Global() {
    // Built on the first call; until reseeded it follows the seed 0 sequence.
    static Random global(0);
    return global;
}

void Random::SetSeed(std::uint32_t seed) {
    // Each word follows from the one before, so no seed leaves the state all zero.
    s_[0] = seed;
    // Unsigned products wrap modulo 2^32. Seed 0 starts 0, 1, 1812433254; an all-zero state would
    // yield zeros forever.
    for (int i = 1; i < 4; ++i) s_[i] = s_[i - 1] * 1812433253u + 1u;
}

std::uint32_t Random::Next() {
    // The oldest word must be read before the shift overwrites it.
    std::uint32_t t = s_[0];
    t ^= t << 11;
    t ^= t >> 8;
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t;
    return s_[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range consumes no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the difference of two ints can overflow int. Range(-2, 3) has
    // span 5 and yields -2 to 2.
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
    constexpr std::uint32_t kMask = 0x7FFFFFu;
    // 23 bits convert to float exactly, so a full mask divides to exactly 1.
    return static_cast<float>(Next() & kMask) / static_cast<float>(kMask);
}

float Random::Range(float min, float max) {
    const float v = Value();
    // Exact at both ends; the clamp absorbs rounding in between.
    const float r = min * (1.0f - v) + max * v;
    // Reversed bounds are accepted: Range(5.0f, 2.0f) stays within 2 to 5.
    return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

Vector3 Random::InsideUnitSphere() {
    // Draws from the enclosing cube and retries outside the sphere, which keeps the density even.
    // About 52% of tries succeed, so the number of draws varies.
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sqr = p.SqrMagnitude();
        // Points within 0.01 of the centre are redrawn, since dividing by a tiny length is
        // imprecise or undefined.
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

}  // namespace engine
