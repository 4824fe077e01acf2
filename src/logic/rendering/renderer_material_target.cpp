/*
 * Turns an object identifier and a property name into something a fade can write to. Each failed
 * check returns a target without a renderer, for which Live() gives null, so callers test that one
 * result.
 */
#include "logic/rendering/renderer_material_target.h"

#include "engine/rendering/shader.h"
#include "logic/scene/scene_targets.h"

namespace game {

engine::Renderer* FirstRendererOf(const std::shared_ptr<ObjectID>& object) {
    engine::GameObject* go = TargetObject(object);
    return go ? go->GetComponent<engine::Renderer>() : nullptr;
}

RendererMaterialTarget RendererMaterialTarget::Resolve(const std::shared_ptr<ObjectID>& object, std::string_view property,
                                                       bool useSharedMaterial) {
    RendererMaterialTarget target;
    engine::Renderer* renderer = FirstRendererOf(object);
    if (!renderer) return target;
    // The own copy is made on first access, so other objects with the same material are not affected.
    std::shared_ptr<engine::Material> material = useSharedMaterial ? renderer->sharedMaterial() : renderer->material();
    const int id = engine::Shader::PropertyToID(property);
    // An empty name is refused even though an id was already obtained for it.
    if (!material || property.empty() || !material->HasProperty(id)) return target;
    // Set after the checks have passed, because Live() judges the target by this field.
    target.CurrentRenderer = renderer;
    target.material = std::move(material);
    target.propertyID = id;
    return target;
}

}  // namespace game
