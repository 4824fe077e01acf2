#pragma once
// The scene's baked light probes: per probe a second-order spherical-harmonics expansion with
// 9 coefficients for each of the red, green and blue channels.

#include <array>
#include <vector>

namespace engine {

struct SphericalHarmonicsL2 {
    static constexpr int Channels = 3;
    static constexpr int Coefficients = 9;

    // Channel 0..2, coefficient 0..8; indices outside read 0 and write nothing.
    float Get(int channel, int coefficient) const;
    void Set(int channel, int coefficient, float value);
    void Clear() { values.fill(0.0f); }

    std::array<float, Channels * Coefficients> values{};
};

class LightProbes {
public:
    static const std::vector<SphericalHarmonicsL2>& bakedProbes();
    static void SetBakedProbes(std::vector<SphericalHarmonicsL2> probes);
};

}  // namespace engine
