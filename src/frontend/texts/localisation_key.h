#pragma once
// The data asset of one text key, held without its "M_" or "D_" prefix.

#include <string>

#include "engine/data_asset.h"

namespace game {

class LocalisationKey : public engine::DataAsset {
public:
    const std::string& LocalKey() const { return _localKey; }
    void SetLocalKey(std::string value) { _localKey = std::move(value); }

private:
    std::string _localKey;
};

}  // namespace game
