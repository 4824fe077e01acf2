/*
 * Keeps one process-wide list of baked probes and gives range-checked access to the coefficients
 * of each probe.
 */
#include "engine/rendering/light_probes.h"

namespace engine {

namespace {
// Both indices need checking: channel 0 with coefficient 9 would otherwise land on the first value
// of channel 1.
bool Inside(int channel, int coefficient) {
    return channel >= 0 && channel < SphericalHarmonicsL2::Channels && coefficient >= 0 &&
           coefficient < SphericalHarmonicsL2::Coefficients;
}

std::vector<SphericalHarmonicsL2>& Probes() {
    static std::vector<SphericalHarmonicsL2> probes;
    return probes;
}
}  // namespace

// Values lie channel after channel, so channel 1, coefficient 2 is at 1 * 9 + 2 = 11.
float SphericalHarmonicsL2::Get(int channel, int coefficient) const {
    return Inside(channel, coefficient) ? values[static_cast<std::size_t>(channel * Coefficients + coefficient)] : 0.0f;
}

void SphericalHarmonicsL2::Set(int channel, int coefficient, float value) {
    if (Inside(channel, coefficient)) values[static_cast<std::size_t>(channel * Coefficients + coefficient)] = value;
}

const std::vector<SphericalHarmonicsL2>& LightProbes::bakedProbes() { return Probes(); }

void LightProbes::SetBakedProbes(std::vector<SphericalHarmonicsL2> probes) { Probes() = std::move(probes); }

}  // namespace engine
