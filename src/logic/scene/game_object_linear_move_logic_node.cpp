/*
 * Finds both objects by identifier at the start, then blends from the stored start pose to the
 * destination's present pose. Writing and finishing do nothing when either object is missing.
 */
#include "logic/scene/game_object_linear_move_logic_node.h"

#include "engine/transform.h"
#include "foundation/components_manager.h"

namespace game {

void GameObjectLinearMoveLogicNode::TweenStart() {
    ComponentsManager* registry = ComponentsManager::Instance();
    _run->movingObject = registry->TryGetIDComponent(_objectToMove);
    if (!_run->movingObject) return;
    const engine::Transform* moving = _run->movingObject->transform();
    _run->StartObjectPosition = moving->position();
    _run->StartObjectRotation = moving->rotation();
    _run->destinationObject = registry->TryGetIDComponent(_moveToThisObject);
}

void GameObjectLinearMoveLogicNode::TweenWrite(float t) {
    IdentifiableComponent* moving = _run->movingObject.get();
    IdentifiableComponent* destination = _run->destinationObject.get();
    if (!moving || !destination) return;
    engine::Transform* transform = moving->transform();
    const engine::Transform* target = destination->transform();
    if (_inculdeMovement) {
        const float p = TweenClock::Factor(_phaseCurve, t);
        // The start stays fixed while the target is read anew. From x 0 with a factor of 0.5, a
        // linear blend gives 5 for a target at 10, and 10 once it has moved to 20.
        transform->SetPosition(TweenClock::Interpolate(_run->StartObjectPosition, target->position(), p));
    }
    if (_includeRotation) {
        const float p = TweenClock::Factor(_rotationPhaseCurve, t);
        transform->SetRotation(TweenClock::Interpolate(_run->StartObjectRotation, target->rotation(), p));
    }
}

void GameObjectLinearMoveLogicNode::TweenFinish() {
    IdentifiableComponent* moving = _run->movingObject.get();
    IdentifiableComponent* destination = _run->destinationObject.get();
    // Without the final snap, the object stays where the last write left it; no closing write is
    // made here.
    if (!moving || !destination || !_AtEndSetFinalValues) return;
    if (_inculdeMovement) moving->transform()->SetPosition(destination->transform()->position());
    if (_includeRotation) moving->transform()->SetRotation(destination->transform()->rotation());
}

}  // namespace game
