#pragma once
// What one light-map switch applies: a light-map set, then objects switched on or off for it.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/data_asset.h"
#include "services/lighting/id_activation.h"
#include "services/lighting/light_mapping_info.h"

namespace game::tools {

// Whether an entry of the list names the identifier (the same asset).
inline bool ContainsID(const std::vector<IDActivation>& list, const ObjectID* id) {
    return std::any_of(list.begin(), list.end(), [id](const IDActivation& e) { return e.ID.get() == id; });
}

class LightInfoHolder : public engine::DataAsset {
public:
    const std::shared_ptr<tools::LightMappingInfo>& LightMappingInfo() const { return _lightMappingInfo; }
    void SetLightMappingInfo(std::shared_ptr<tools::LightMappingInfo> info) { _lightMappingInfo = std::move(info); }
    const std::vector<IDActivation>& PostApplyLightmap() const { return _postApplyLightmap; }
    void SetPostApplyLightmap(std::vector<IDActivation> list) { _postApplyLightmap = std::move(list); }

    bool ContainsObjectID(const ObjectID* id) const { return ContainsID(_postApplyLightmap, id); }

private:
    std::shared_ptr<tools::LightMappingInfo> _lightMappingInfo;
    std::vector<IDActivation> _postApplyLightmap;
};

}  // namespace game::tools
