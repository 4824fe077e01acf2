/*
 * Resolves the target once at the start, stores its start and end rotations, and blends between
 * those two on each update. The pose therefore follows from time and curve alone, not from what
 * else turned the object meanwhile.
 */
#include "logic/scene/game_object_linear_rotation_by_vector_logic_node.h"

#include "engine/transform.h"
#include "foundation/components_manager.h"

namespace game {

void GameObjectLinearRotationByVectorLogicNode::TweenStart() {
    _run->rotatingObject = ComponentsManager::Instance()->TryGetIDComponent(_objectToRotate);
    if (!_run->rotatingObject) return;
    const engine::Transform* transform = _run->rotatingObject->transform();
    _run->StartObjectRotation = _worldRotation ? transform->rotation() : transform->localRotation();
    // The offset is added angle by angle: a start of (0, 30, 0) with rotationEnd (0, 90, 0) ends
    // at (0, 120, 0).
    _run->EndObjectRotation = engine::Quaternion::Euler(_run->StartObjectRotation.EulerAngles() + rotationEnd);
}

void GameObjectLinearRotationByVectorLogicNode::SetRotation(engine::Quaternion rotation) const {
    engine::Transform* transform = _run->rotatingObject->transform();
    if (_worldRotation)
        transform->SetRotation(rotation);
    else
        transform->SetLocalRotation(rotation);
}

void GameObjectLinearRotationByVectorLogicNode::TweenWrite(float t) {
    const float p = TweenClock::Factor(_rotationPhaseCurve, t);
    if (!_run->rotatingObject) return;
    SetRotation(TweenClock::Interpolate(_run->StartObjectRotation, _run->EndObjectRotation, p));
}

void GameObjectLinearRotationByVectorLogicNode::TweenFinish() {
    // Writes the exact end rotation, even where the curve finishes below 1.
    if (_run->rotatingObject && _AtEndSetFinalValues) SetRotation(_run->EndObjectRotation);
}

}  // namespace game
