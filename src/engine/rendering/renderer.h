#pragma once
// A renderer draws its object with a list of shared materials. Reading material() the first time
// gives the renderer its own copy of the first material, so later writes touch only this renderer;
// sharedMaterial() is the asset itself, shared with every renderer that uses it.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    Renderer() = default;
    explicit Renderer(std::shared_ptr<Material> material);
    // The copy uses the same shared materials; own copies are made again when it asks for them.
    Renderer(const Renderer& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Renderer>(*this); }

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The renderer's own copy of the first material (made on first access); null without a material.
    std::shared_ptr<Material> material();
    // Assigning is the same as assigning the shared material: the next material() copies it.
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // Whether slot i holds a copy made for this renderer.
    bool HasOwnCopy(std::size_t i) const { return i < ownCopy_.size() && ownCopy_[i]; }

    // The light this renderer emits into the real-time global illumination.
    Color emissiveGI() const { return emissiveGI_; }
    void SetEmissiveGI(Color color) { emissiveGI_ = color; }

private:
    void MakeOwnCopy(std::size_t i);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
    Color emissiveGI_ = Color::Clear();
};

}  // namespace engine
