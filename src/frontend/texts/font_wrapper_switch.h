#pragma once
// The data asset in each font group's resource folder that holds the group's rich-text font.

#include <memory>

#include "engine/data_asset.h"
#include "engine/ui/rich_text.h"

namespace game {

class FontWrapperSwitch : public engine::DataAsset {
public:
    const std::shared_ptr<engine::FontAsset>& FontAsset() const { return fontAsset; }
    void SetFontAsset(std::shared_ptr<engine::FontAsset> value) { fontAsset = std::move(value); }

private:
    std::shared_ptr<engine::FontAsset> fontAsset;
};

}  // namespace game
