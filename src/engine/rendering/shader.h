#pragma once
// Shaders as data: a name, a level of detail limit and a render queue. The class also owns the
// property identifiers (names turned into numbers once) and the global shader state that materials
// read: keywords, floats, vectors, colours, textures and the global level of detail limit.

#include <memory>
#include <string>
#include <string_view>

#include "engine/data_asset.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture;

class Shader : public DataAsset {
public:
    static constexpr int DefaultRenderQueue = 2000;
    static constexpr int UnlimitedLOD = 2147483647;

    explicit Shader(std::string name = "Shader") : DataAsset(std::move(name)) {}

    int maximumLOD() const { return maximumLOD_; }
    void SetMaximumLOD(int lod) { maximumLOD_ = lod; }
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    // Whether the device can run this shader (true unless a device profile says otherwise).
    bool IsSupported() const { return isSupported_; }
    void SetIsSupported(bool supported) { isSupported_ = supported; }

    // The identifier of a property name: the same name always gives the same id, ids start at 1.
    static int PropertyToID(std::string_view name);
    // The name an id was made from; empty for an id never handed out.
    static const std::string& PropertyName(int id);

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalVector(std::string_view name, Vector4 value) { SetGlobalVector(PropertyToID(name), value); }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static void SetGlobalColor(int id, Color value);
    static void SetGlobalColor(std::string_view name, Color value) { SetGlobalColor(PropertyToID(name), value); }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetGlobalTexture(PropertyToID(name), std::move(texture));
    }
    static std::shared_ptr<Texture> GetGlobalTexture(int id);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }

    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

    // Back to the state of a fresh start: no keywords, no global values, unlimited level of detail.
    // Property ids stay valid.
    static void ResetGlobalState();

private:
    int maximumLOD_ = UnlimitedLOD;
    int renderQueue_ = DefaultRenderQueue;
    bool isSupported_ = true;
};

}  // namespace engine
