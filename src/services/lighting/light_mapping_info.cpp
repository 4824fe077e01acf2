/*
 * Flattens the scene's baked probes into one list of floats, in the order the class's layout
 * prescribes.
 */
#include "services/lighting/light_mapping_info.h"

#include "engine/rendering/light_probes.h"

namespace game::tools {

void LightMappingInfo::saveLightProbesInfo() {
    using SH = engine::SphericalHarmonicsL2;
    // Without this a second call would append behind the old values, and readers would still find
    // the old probes at the front.
    _lightProbesCoeficients.clear();
    for (const SH& probe : engine::LightProbes::bakedProbes())
        for (int c = 0; c < SH::Channels; ++c)
            for (int k = 0; k < SH::Coefficients; ++k) _lightProbesCoeficients.push_back(probe.Get(c, k));
}

}  // namespace game::tools
