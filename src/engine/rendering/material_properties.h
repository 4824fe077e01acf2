#pragma once
// A store of shader values by property id: floats, vectors (colours are stored as vectors) and
// textures. Materials and the global shader state keep their values in one.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture;

class MaterialProperties {
public:
    enum class Kind { Float, Vector, Texture };

    bool Has(int id) const { return Find(id) != nullptr; }

    void SetFloat(int id, float value);
    void SetVector(int id, Vector4 value);
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    // A missing value reads as zero, transparent black or no texture.
    float GetFloat(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    std::shared_ptr<Texture> GetTexture(int id) const;

    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        Kind kind;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    const Entry* Find(int id) const;
    Entry& Slot(int id, Kind kind);

    std::vector<Entry> entries_;
};

}  // namespace engine
