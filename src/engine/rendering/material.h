#pragma once
// A material: a shared asset naming a shader, with its shader values by property id, a render queue
// and keywords. A material has a property once it holds a value for it (authored or set).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data_asset.h"
#include "engine/rendering/material_properties.h"
#include "engine/rendering/shader.h"

namespace engine {

class Material : public DataAsset {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = "Material");
    // A copy with the same shader, values, queue and keywords, and an identity of its own.
    Material(const Material& other);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    bool HasProperty(int id) const { return properties_.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const { return properties_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

    void SetColor(int id, Color value) { properties_.SetColor(id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const { return properties_.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

    void SetVector(int id, Vector4 value) { properties_.SetVector(id, value); }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

    void SetTexture(int id, std::shared_ptr<Texture> texture) { properties_.SetTexture(id, std::move(texture)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    std::shared_ptr<Texture> GetTexture(int id) const { return properties_.GetTexture(id); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    // The material's own queue once set, else its shader's (the default queue without a shader).
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

private:
    static constexpr int FromShader = -1;

    std::shared_ptr<Shader> shader_;
    MaterialProperties properties_;
    int renderQueue_ = FromShader;
    std::vector<std::string> keywords_;
};

}  // namespace engine
