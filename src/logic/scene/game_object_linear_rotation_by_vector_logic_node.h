/*
 * The base template TweenLogicNode runs the timing and calls back into TweenStart, TweenWrite and
 * TweenFinish of this class, in that order. Settings live directly in the node, while the object
 * and rotations of one execution live in Run. TweenStart must have filled Run before the other two
 * callbacks read it.
 */
#pragma once
// Turns an object from its rotation at the start by an Euler offset over the node's time, in its local
// space or in world space.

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

class GameObjectLinearRotationByVectorLogicNode : public TweenLogicNode<GameObjectLinearRotationByVectorLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ObjectToRotate() const { return _objectToRotate; }
    void SetObjectToRotate(std::shared_ptr<ObjectID> id) { _objectToRotate = std::move(id); }
    float MovementDuration() const { return _movementDuration; }
    // A negative time becomes 0. With 0 the base skips TweenWrite, so only TweenFinish can turn
    // the object.
    void SetMovementDuration(float seconds) { _movementDuration = std::max(0.0f, seconds); }
    const engine::AnimationCurve& RotationPhaseCurve() const { return _rotationPhaseCurve; }
    void SetRotationPhaseCurve(engine::AnimationCurve curve) { _rotationPhaseCurve = std::move(curve); }
    bool AtEndSetFinalValues() const { return _AtEndSetFinalValues; }
    void SetAtEndSetFinalValues(bool value) { _AtEndSetFinalValues = value; }
    bool WorldRotatiton() const { return _worldRotation; }
    void SetWorldRotatiton(bool value) { _worldRotation = value; }
    engine::Vector3 RotationEnd() const { return rotationEnd; }
    void SetRotationEnd(engine::Vector3 degrees) { rotationEnd = degrees; }

    float ElapsedTime() const { return TweenElapsedTime(); }

private:
    // The base calls the private Tween functions through a cast to this class, which needs
    // friendship.
    friend class TweenLogicNode<GameObjectLinearRotationByVectorLogicNode>;
    float TweenDuration() const { return _movementDuration; }
    void TweenStart();
    void TweenWrite(float t);
    void TweenFinish();

    struct Run {
        // Tested before each write, because the identifier may resolve to nothing.
        engine::Ref<IdentifiableComponent> rotatingObject;
        engine::Quaternion StartObjectRotation = engine::Quaternion::Identity();
        engine::Quaternion EndObjectRotation = engine::Quaternion::Identity();
    };

    void SetRotation(engine::Quaternion rotation) const;

    std::shared_ptr<ObjectID> _objectToRotate;
    float _movementDuration = 0.0f;
    engine::AnimationCurve _rotationPhaseCurve = engine::AnimationCurve::LinearZeroToOne();
    // When false, the object keeps the rotation of the last update.
    bool _AtEndSetFinalValues = true;
    bool _worldRotation = false;
    // Degrees added to the start angles, not an absolute target rotation.
    engine::Vector3 rotationEnd;
    RunTimeState<Run> _run;
};

}  // namespace game
