#pragma once
// One baked light-map set: colour and directional maps by light-map index, and the scene's probes,
// 27 values each (red, green, blue in turn, 9 coefficients per channel): probe p, channel c and
// coefficient k is at p * 27 + c * 9 + k.

#include <memory>
#include <string>
#include <vector>

#include "engine/data_asset.h"
#include "engine/rendering/texture.h"

namespace game::tools {

class LightMappingInfo : public engine::DataAsset {
public:
    static constexpr const char* LightingPrefabName = "LIGHTING";
    static constexpr const char* GlobalLightingSettingsName = "LightGlobalSettingsHolder";
    static constexpr const char* LightScaleMapsHolder = "LightScaleMapsHolder";
    static constexpr int ValuesPerProbe = 27;

    const std::vector<std::shared_ptr<engine::Texture>>& LightMaps() const { return _lightMaps; }
    void SetLightMaps(std::vector<std::shared_ptr<engine::Texture>> maps) { _lightMaps = std::move(maps); }
    const std::vector<std::shared_ptr<engine::Texture>>& DirMaps() const { return _dirMaps; }
    void SetDirMaps(std::vector<std::shared_ptr<engine::Texture>> maps) { _dirMaps = std::move(maps); }
    const std::vector<float>& LightProbesCoeficients() const { return _lightProbesCoeficients; }
    void SetLightProbesCoeficients(std::vector<float> values) { _lightProbesCoeficients = std::move(values); }
    const std::string& LightingDataAssetName() const { return _lightingDataAssetName; }
    void SetLightingDataAssetName(std::string name) { _lightingDataAssetName = std::move(name); }

    // Refills the coefficients from the scene's current baked probes (when a set is baked).
    void saveLightProbesInfo();

private:
    std::vector<std::shared_ptr<engine::Texture>> _lightMaps;
    std::vector<std::shared_ptr<engine::Texture>> _dirMaps;
    std::vector<float> _lightProbesCoeficients;
    std::string _lightingDataAssetName;
};

}  // namespace game::tools
