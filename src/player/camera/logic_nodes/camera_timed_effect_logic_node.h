#pragma once
// Starts one of the main camera's timed eye-point effects for a time at a speed; does nothing without
// a main camera.

#include "logic/logic_node.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

template <typename Self, void (CameraPrimary::*Effect)(float time, float speed)>
class CameraTimedEffectLogicNode : public LogicNode<Self> {
public:
    float Time() const { return time; }
    void SetTime(float value) { time = value > 0.0f ? value : 0.0f; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera()) (camera->*Effect)(time, speed);
        return NodeSlotEnum::S1;
    }

private:
    float time = 0.0f;
    float speed = 0.0f;
};

}  // namespace game
