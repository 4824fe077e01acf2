/*
 * Copies materials, picks the render queue in effect and keeps the keywords free of duplicates.
 */
#include "engine/rendering/material.h"

#include <algorithm>

namespace engine {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : DataAsset(std::move(name)), shader_(std::move(shader)) {}

// The shader and textures are shared with the original, while later changes to values or keywords
// stay with one material.
Material::Material(const Material& other)
    : DataAsset(other),
      shader_(other.shader_),
      properties_(other.properties_),
      renderQueue_(other.renderQueue_),
      keywords_(other.keywords_) {}

int Material::renderQueue() const {
    // FromShader means no queue of its own, so SetRenderQueue(-1) hands the choice back to the
    // shader.
    if (renderQueue_ != FromShader) return renderQueue_;
    return shader_ ? shader_->renderQueue() : Shader::DefaultRenderQueue;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace engine
