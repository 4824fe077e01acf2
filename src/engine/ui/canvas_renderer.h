#pragma once
// The renderer of an interface element: draws it with an optional material.

#include <memory>

#include "engine/component.h"
#include "engine/rendering/material.h"
#include "engine/ui/mesh.h"

namespace engine {

class CanvasRenderer : public Behaviour {
public:
    CanvasRenderer() = default;
    CanvasRenderer(const CanvasRenderer& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasRenderer>(*this); }

    // Null while the element uses the interface's default material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // Forgets the mesh and the material.
    void Clear() {
        mesh_.reset();
        material_.reset();
    }

private:
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
