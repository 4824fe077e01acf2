#pragma once
// Starts a glide of an angular animator, or sets the accepted direction of its shared tuning asset
// (every animator using the asset takes it).

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class SetSpeedOnAngularAnimatorLogicNode : public LogicNode<SetSpeedOnAngularAnimatorLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ActionAnimatorID() const { return _actionAnimatorID; }
    void SetActionAnimatorID(std::shared_ptr<ObjectID> id) { _actionAnimatorID = std::move(id); }
    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }
    float Direction() const { return _direction; }
    // Clamped to -1..1.
    void SetDirection(float v);
    bool SetOnlyAcceptedDirection() const { return setOnlyAcceptedDirection; }
    void SetSetOnlyAcceptedDirection(bool v) { setOnlyAcceptedDirection = v; }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _actionAnimatorID;
    float _speed = 0.0f;
    float _direction = 0.0f;
    bool setOnlyAcceptedDirection = false;
};

}  // namespace game
