/*
 * Holds the material slots in two parallel lists: the pointers, and a flag for each slot that says
 * whether its pointer is a private copy. The setters store the given pointers and clear the flags.
 * The non-const getters go through MakeOwnCopy, which swaps a shared pointer for a copy once and
 * sets the flag.
 */
#include "engine/rendering/renderer.h"

namespace engine {

Renderer::Renderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

// The flags start as false even where other holds its own copy. Both renderers then point at that
// copy until this one asks for its material and copies it again.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), materials_(other.materials_), ownCopy_(other.materials_.size(), false), emissiveGI_(other.emissiveGI_) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        ownCopy_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

void Renderer::MakeOwnCopy(std::size_t i) {
    if (ownCopy_[i] || !materials_[i]) return;
    auto copy = std::make_shared<Material>(*materials_[i]);
    copy->SetName(materials_[i]->name() + " (Instance)");
    materials_[i] = std::move(copy);
    ownCopy_[i] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    MakeOwnCopy(0);
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) MakeOwnCopy(i);
    return materials_;
}

}  // namespace engine
