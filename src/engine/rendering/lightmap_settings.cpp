/*
 * Keeps one process-wide light-map list. Setting it replaces the contents in place, so a reference
 * from lightmaps() shows the new set.
 */
#include "engine/rendering/lightmap_settings.h"

namespace engine {

namespace {
std::vector<LightmapData>& Maps() {
    static std::vector<LightmapData> maps;
    return maps;
}
}  // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() { return Maps(); }

void LightmapSettings::SetLightmaps(std::vector<LightmapData> maps) { Maps() = std::move(maps); }

}  // namespace engine
