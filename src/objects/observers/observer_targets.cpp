/*
 * Applies observer results to the scene: blended Euler angles, a pose between markers, or the
 * material a parameter is written to. Callers pass a phase or ratio, and missing objects are
 * skipped.
 */
#include "objects/observers/observer_targets.h"

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/shader.h"

namespace game {

void ObjectsAngleTarget::ApplyAngles(float x) {
    const float a = _modificationCurve.Evaluate(_invertSourcePhase ? 1.0f - x : x);
    // Compares curve output only, so changing the angles or the object list has no effect until
    // that output changes.
    if (a == _LastPhase) return;
    _LastPhase = a;
    const float t = engine::Mathf::Clamp01(a);
    for (const auto& ref : _objectsToSet) {
        engine::Transform* object = ref.get();
        if (!object) continue;
        const engine::Vector3 present = _useLocalSpace ? object->localEulerAngles() : object->eulerAngles();
        // An unused axis gets the present angle at both ends, so blending leaves it alone. A used
        // axis from 0 to 90 at t 0.25 gives 22.5.
        const engine::Vector3 from{_useX ? _startingAngles.x : present.x, _useY ? _startingAngles.y : present.y,
                                   _useZ ? _startingAngles.z : present.z};
        const engine::Vector3 to{_useX ? _endingAngles.x : present.x, _useY ? _endingAngles.y : present.y,
                                 _useZ ? _endingAngles.z : present.z};
        const engine::Quaternion rotation = engine::Quaternion::Euler(engine::Vector3::LerpUnclamped(from, to, t));
        if (_useLocalSpace) object->SetLocalRotation(rotation);
        else object->SetRotation(rotation);
    }
}

void MarkersPoseTarget::ApplyPose(float t) const {
    engine::Transform* object = _objectToSet.get();
    if (!object || !_start || !_end) return;
    // Markers are read on every call, so moved markers count.
    if (_position) object->SetPosition(engine::Vector3::Lerp(_start->position(), _end->position(), t));
    if (_angle) object->SetRotation(engine::Quaternion::Lerp(_start->rotation(), _end->rotation(), t));
}

// Renaming ParamName later needs another call.
void RenderParamTarget::ResolveParam() { CashedParam = engine::Shader::PropertyToID(ParamName); }

engine::Material* RenderParamTarget::MaterialToWrite() const {
    engine::Renderer* renderer = RendererToSet.get();
    if (!renderer) return nullptr;
    return UseSharedMaterial ? renderer->sharedMaterial().get() : renderer->material().get();
}

}  // namespace game
