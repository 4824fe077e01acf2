/*
 * Draws one random size between two limits and passes it to the primary camera when the node
 * finishes. The setters keep 0 <= min <= max by limiting each value against the other, so their
 * order matters: from the defaults 0 and 0.25, asking for a minimum of 0.5 stores 0.25 unless the
 * maximum is raised first.
 */
#include "player/camera/logic_nodes/camera_nudge_logic_node.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

void CameraNudgeLogicNode::SetNudgeMin(float value) {
    _nudgeMin = engine::Mathf::Max(0.0f, engine::Mathf::Min(value, _nudgeMax));
}

// A value below the minimum is raised to it, which also keeps the maximum from turning negative.
void CameraNudgeLogicNode::SetNudgeMax(float value) { _nudgeMax = engine::Mathf::Max(value, _nudgeMin); }

NodeSlotEnum CameraNudgeLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->CameraNudge_SphericalSource(engine::Random::Global().Range(_nudgeMin, _nudgeMax));
    return NodeSlotEnum::S1;
}

}  // namespace game
