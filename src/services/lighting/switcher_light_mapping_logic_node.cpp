/*
 * Applies one light-info holder when the node finishes: light maps first, then probe coefficients,
 * then the objects' active flags. The first two steps replace engine-wide data in one call each,
 * after building the full list locally. Baked data that is too short is reported as a warning and
 * used as far as it goes.
 */
#include "services/lighting/switcher_light_mapping_logic_node.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/rendering/light_probes.h"
#include "engine/rendering/lightmap_settings.h"
#include "logic/scene/scene_targets.h"

namespace game {

namespace {

// The colour maps decide the count. With 3 colour and 2 directional maps, the entry at index 2
// gets its colour map and no directional one; surplus directional maps are left out without a
// warning.
void ApplyLightMaps(const tools::LightMappingInfo& info) {
    const auto& colour = info.LightMaps();
    const auto& directional = info.DirMaps();
    if (directional.size() < colour.size()) {
        engine::Log::Warning("Light-map set \"" + info.name() + "\" has " + std::to_string(directional.size()) +
                             " directional maps for " + std::to_string(colour.size()) +
                             " colour maps; the missing ones are left empty.");
    }
    std::vector<engine::LightmapData> maps(colour.size());
    for (std::size_t i = 0; i < colour.size(); ++i) {
        maps[i].lightmapColor = colour[i];
        if (i < directional.size()) maps[i].lightmapDir = directional[i];
    }
    engine::LightmapSettings::SetLightmaps(std::move(maps));
}

void ApplyLightProbes(const tools::LightMappingInfo& info) {
    using SH = engine::SphericalHarmonicsL2;
    constexpr std::size_t PerProbe = tools::LightMappingInfo::ValuesPerProbe;
    const std::vector<float>& values = info.LightProbesCoeficients();
    // Starts from the scene's present probes, so that those beyond the stored ones go back
    // unchanged.
    std::vector<SH> probes = engine::LightProbes::bakedProbes();
    // Whole-number division drops an incomplete last probe: 60 values make 2 probes, and the last
    // 6 values are not read.
    const std::size_t stored = values.size() / PerProbe;
    if (stored < probes.size()) {
        engine::Log::Warning("Light-map set \"" + info.name() + "\" stores " + std::to_string(stored) + " light probes for " +
                             std::to_string(probes.size()) + " in the scene; the others keep their coefficients.");
    }
    // Both bounds are needed: the set may hold more probes than the scene, or fewer.
    for (std::size_t p = 0; p < probes.size() && p < stored; ++p) {
        probes[p].Clear();
        // Probe 1, channel 2, coefficient 3 comes from index 27 + 18 + 3 = 48.
        for (int c = 0; c < SH::Channels; ++c)
            for (int k = 0; k < SH::Coefficients; ++k)
                probes[p].Set(c, k, values[p * PerProbe + static_cast<std::size_t>(c * SH::Coefficients + k)]);
    }
    engine::LightProbes::SetBakedProbes(std::move(probes));
}

}  // namespace

NodeSlotEnum SwitcherLightMappingLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // A node without a holder changes nothing and lets the graph go on.
    if (!lighInfoHolder) return NodeSlotEnum::S1;
    // A holder without a light-map set still switches its objects below.
    if (const auto& info = lighInfoHolder->LightMappingInfo()) {
        ApplyLightMaps(*info);
        ApplyLightProbes(*info);
    }
    // Entries are applied in list order, so for an object listed twice the last one decides. An
    // entry whose target is not found is skipped.
    for (const tools::IDActivation& entry : lighInfoHolder->PostApplyLightmap()) {
        if (engine::GameObject* go = TargetObject(entry.ID)) go->SetActive(entry.Active);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
