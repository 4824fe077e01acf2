#pragma once
// Rich-text elements as data: an interface text and a world text with a font asset and a shared font
// material, for the game to set and tests to read.

#include <memory>
#include <string>

#include "engine/data_asset.h"
#include "engine/rendering/material.h"
#include "engine/ui/graphic.h"

namespace engine {

// A font of the rich-text renderer.
class FontAsset : public DataAsset {
public:
    using DataAsset::DataAsset;
};

class RichText : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    const std::shared_ptr<FontAsset>& font() const { return font_; }
    void SetFont(std::shared_ptr<FontAsset> font) { font_ = std::move(font); }
    const std::shared_ptr<Material>& fontSharedMaterial() const { return fontMaterial_; }
    void SetFontSharedMaterial(std::shared_ptr<Material> material) { fontMaterial_ = std::move(material); }

private:
    std::string text_;
    std::shared_ptr<FontAsset> font_;
    std::shared_ptr<Material> fontMaterial_;
};

// A rich text placed in the world rather than on the interface.
class RichTextWorld : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RichTextWorld>(*this); }
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

private:
    std::string text_;
};

}  // namespace engine
