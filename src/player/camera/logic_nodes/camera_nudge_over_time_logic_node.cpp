/*
 * Runs two clocks, one for the whole run and one for the time since the last jolt. When the second
 * reaches the wait time drawn at the start, the first is turned into a progress from 0 to 1, and
 * CreateNudge reads the curves at that progress to size the jolt.
 */
#include "player/camera/logic_nodes/camera_nudge_over_time_logic_node.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

// Together with the maximum's setter this keeps 0 <= min <= max. To raise both limits, set the
// maximum first, or the new minimum is cut to the old maximum.
void CameraNudgeOverTimeLogicNode::SetPauseBetweenNudgesMin(float value) {
    _pauseBetweenNudgesMin = engine::Mathf::Min(engine::Mathf::Max(0.0f, value), _pauseBetweenNudgesMax);
}

void CameraNudgeOverTimeLogicNode::SetPauseBetweenNudgesMax(float value) {
    _pauseBetweenNudgesMax = engine::Mathf::Max(value, _pauseBetweenNudgesMin);
}

void CameraNudgeOverTimeLogicNode::FindNextNudgeWaitTime() {
    *NudgeWaitTime = engine::Random::Global().Range(_pauseBetweenNudgesMin, _pauseBetweenNudgesMax);
}

void CameraNudgeOverTimeLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags,
                                                      LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    *ElapsedTimeTotal = 0.0f;
    *ElaspedTimeNudge = 0.0f;
    FindNextNudgeWaitTime();
}

void CameraNudgeOverTimeLogicNode::NodeExecutionUpdate(float deltaTime) {
    *ElapsedTimeTotal += deltaTime;
    *ElaspedTimeNudge += deltaTime;
    // At most one jolt falls in an update. Subtracting the wait instead of zeroing the clock keeps
    // the overshoot: with a wait of 0.05 and updates of 0.03, the second update reaches 0.06,
    // jolts and carries 0.01 over.
    if (*ElaspedTimeNudge >= *NudgeWaitTime) {
        *ElaspedTimeNudge -= *NudgeWaitTime;
        CreateNudge(engine::Mathf::Clamp01(*ElapsedTimeTotal / _duration));
    }
}

void CameraNudgeOverTimeLogicNode::CreateNudge(float p) {
    CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera();
    if (!camera) return;
    // One draw serves both points, so they are jolted by the same size. Curve limits of 0.2 and
    // 0.8 might draw 0.5; an intensity of 0.5 and a modifier of 2 then give 0.5 * 0.5 * 2 = 0.5.
    const float r = engine::Random::Global().Range(_nudgesMin.Evaluate(p), _nudgesMax.Evaluate(p));
    const float size = _nudgesIntensityOverTime.Evaluate(p) * r * _nudgesMinMaxYModifier;
    camera->CameraNudge_SphericalSource(size);
    camera->CameraNudge_SphericalTarget(size);
}

NodeSlotEnum CameraNudgeOverTimeLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
