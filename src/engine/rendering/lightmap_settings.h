#pragma once
// The scene's baked light maps: one entry per light-map index, a colour map and a directional map.

#include <memory>
#include <vector>

#include "engine/rendering/texture.h"

namespace engine {

struct LightmapData {
    std::shared_ptr<Texture> lightmapColor;
    std::shared_ptr<Texture> lightmapDir;
};

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    // Replaces the whole set; renderers keep their light-map indices.
    static void SetLightmaps(std::vector<LightmapData> maps);
};

}  // namespace engine
