/*
 * Keeps the settings of the move and the hooks that the tween base calls. The start hook records
 * the pose of the moving object and resolves both ends, the write hook blends position and
 * rotation each by its own curve, and the finish hook can copy the destination's pose. Position
 * and rotation are switched separately, so either can run alone.
 */
#pragma once
// Moves (and optionally turns) an object to a destination object over the node's time, following the
// destination if it moves; at the end it can snap onto it.

#include <algorithm>
#include <memory>

#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "logic/tween_logic_node.h"

namespace game {

class IdentifiableComponent;
class ObjectID;

class GameObjectLinearMoveLogicNode : public TweenLogicNode<GameObjectLinearMoveLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ObjectToMove() const { return _objectToMove; }
    void SetObjectToMove(std::shared_ptr<ObjectID> id) { _objectToMove = std::move(id); }
    float MovementDuration() const { return _movementDuration; }
    void SetMovementDuration(float seconds) { _movementDuration = std::max(0.0f, seconds); }
    // With this and the rotation switch both off, a run takes its time but changes nothing.
    bool IncludeMovement() const { return _inculdeMovement; }
    void SetIncludeMovement(bool value) { _inculdeMovement = value; }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(engine::AnimationCurve curve) { _phaseCurve = std::move(curve); }
    const std::shared_ptr<ObjectID>& MoveToThisObject() const { return _moveToThisObject; }
    void SetMoveToThisObject(std::shared_ptr<ObjectID> id) { _moveToThisObject = std::move(id); }
    bool IncludeRotation() const { return _includeRotation; }
    void SetIncludeRotation(bool value) { _includeRotation = value; }
    const engine::AnimationCurve& RotationPhaseCurve() const { return _rotationPhaseCurve; }
    void SetRotationPhaseCurve(engine::AnimationCurve curve) { _rotationPhaseCurve = std::move(curve); }
    bool AtEndSetFinalValues() const { return _AtEndSetFinalValues; }
    void SetAtEndSetFinalValues(bool value) { _AtEndSetFinalValues = value; }

    float ElapsedTime() const { return TweenElapsedTime(); }

private:
    friend class TweenLogicNode<GameObjectLinearMoveLogicNode>;
    float TweenDuration() const { return _movementDuration; }
    void TweenStart();
    void TweenWrite(float t);
    void TweenFinish();

    // Filled at the start of a run, so new identifiers set while it is under way apply to the next
    // one.
    struct Run {
        engine::Vector3 StartObjectPosition;
        engine::Quaternion StartObjectRotation = engine::Quaternion::Identity();
        // Both references are checked at each write, since either object may disappear during the
        // move.
        engine::Ref<IdentifiableComponent> movingObject;
        engine::Ref<IdentifiableComponent> destinationObject;
    };

    std::shared_ptr<ObjectID> _objectToMove;
    float _movementDuration = 0.0f;
    bool _inculdeMovement = true;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<ObjectID> _moveToThisObject;
    bool _includeRotation = false;
    // Separate from the position curve, so the turn can lag behind or run ahead of the movement.
    engine::AnimationCurve _rotationPhaseCurve = engine::AnimationCurve::LinearZeroToOne();
    // The snap ignores the curves: with a curve that ends at 0, the object still lands on the
    // destination when this is true.
    bool _AtEndSetFinalValues = true;
    RunTimeState<Run> _run;
};

}  // namespace game
