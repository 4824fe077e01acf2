/*
 * Unlike a tween, this node stores no start or end rotation: each update adds a step to whatever
 * rotation the object has then. Other code may therefore turn the object at the same time and both
 * effects add up. The object is looked up in NodeExecutionStart, which has to run before the
 * updates.
 */
#pragma once
// Spins an object about an axis at a fixed speed for the node's time; nothing is snapped at the end.

#include <algorithm>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "logic/logic_node.h"
#include "logic/run_time_state.h"

namespace game {

class IdentifiableComponent;
class ObjectID;

class GameObjectSimpleRotationLogicNode : public LogicNode<GameObjectSimpleRotationLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ObjectToMove() const { return _objectToMove; }
    void SetObjectToMove(std::shared_ptr<ObjectID> id) { _objectToMove = std::move(id); }
    float MovementDuration() const { return _movementDuration; }
    // Negative times become 0, and at 0 NodeExecutionUpdate does nothing.
    void SetMovementDuration(float seconds) { _movementDuration = std::max(0.0f, seconds); }
    float AnglePerSecond() const { return _anglePerSecond; }
    // The sign counts: a negative speed combined with InvertDirection turns forwards again.
    void SetAnglePerSecond(float degrees) { _anglePerSecond = degrees; }
    bool InvertDirection() const { return _invertDirection; }
    void SetInvertDirection(bool value) { _invertDirection = value; }
    engine::Vector3 Axis() const { return _axis; }
    void SetAxis(engine::Vector3 axis) { _axis = axis; }
    engine::Space Space() const { return _space; }
    void SetSpace(engine::Space space) { _space = space; }

    float NodeDuration() const override { return _movementDuration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _objectToMove;
    float _movementDuration = 0.0f;
    float _anglePerSecond = 45.0f;
    bool _invertDirection = false;
    engine::Vector3 _axis = engine::Vector3::Up();
    // Decides whether _axis is read in the object's own space or in world space.
    engine::Space _space = engine::Space::Self;
    // Run-time state rather than a setting, refilled at each start.
    RunTimeState<engine::Ref<IdentifiableComponent>> movingObject;
};

}  // namespace game
