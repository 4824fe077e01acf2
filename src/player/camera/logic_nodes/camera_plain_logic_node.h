#pragma once
// Sets the main camera's near and far clip planes (the secondary cameras keep theirs).

#include <memory>

#include "logic/logic_node.h"

namespace game {

class CameraPlainLogicNode : public LogicNode<CameraPlainLogicNode> {
public:
    float NearPlain() const { return _nearPlain; }
    void SetNearPlain(float value) { _nearPlain = value > 0.0f ? value : 0.0f; }
    float FarPlain() const { return _farPlain; }
    void SetFarPlain(float value) { _farPlain = value > 0.0f ? value : 0.0f; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    float _nearPlain = 0.01f;
    float _farPlain = 25.0f;
};

}  // namespace game
