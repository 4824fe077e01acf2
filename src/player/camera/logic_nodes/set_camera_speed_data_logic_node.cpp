/*
 * Blends through a temporary data object, so that neither the target asset nor the data in force
 * at the start is written to. The start records the speeds in force and builds the temporary,
 * updates write interpolated speeds into it and give it to the camera, and the finish gives the
 * camera the target itself.
 */
#include "player/camera/logic_nodes/set_camera_speed_data_logic_node.h"

#include "engine/math/mathf.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/camera/camera_speed_data.h"

namespace game {

void SetCameraSpeedDataLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera();
    if (!camera) return;
    // A borrowed pointer: giving the camera other data may release the object behind it, so it
    // must not be read after SetCameraSpeedData.
    const CameraSpeedData* inForce = camera->GetCameraSpeedData().get();
    // With one end of the blend missing there is nothing to interpolate, so the target is set at
    // once, even when it is null.
    if (!_targetCameraSpeedData || !inForce) {
        camera->SetCameraSpeedData(_targetCameraSpeedData);
        return;
    }
    *StartSourceMaxX = inForce->SourceFollowSpeed().Max_X();
    *StartSourceMaxY = inForce->SourceFollowSpeed().Max_Y();
    *StartTargetMaxX = inForce->TargetFollowSpeed().Max_X();
    *StartTargetMaxY = inForce->TargetFollowSpeed().Max_Y();
    *StartVectorUpSpeed = inForce->VectorUpFollowSpeed();
    *tempSpeedData = std::make_shared<CameraSpeedData>();
    (*tempSpeedData)->SourceFollowSpeed().SetCurve(inForce->SourceFollowSpeed().Curve());
    (*tempSpeedData)->TargetFollowSpeed().SetCurve(inForce->TargetFollowSpeed().Curve());
}

void SetCameraSpeedDataLogicNode::NodeExecutionUpdate(float deltaTime) {
    // Needs both the temporary from the start and a target to read; otherwise the camera keeps
    // what the start gave it until the finish.
    if (!*tempSpeedData || !_targetCameraSpeedData) return;
    *ElapsedTime += deltaTime;
    // A maximum going from 2 to 6 with a linear curve stands at 3 after a quarter of the duration.
    // Only the maxima and the up-vector speed are blended; the temporary keeps the follow curves
    // it got at the start.
    const float k = _phaseCurve.Evaluate(engine::Mathf::Clamp01(*ElapsedTime / _duration));
    const CameraSpeedData& target = *_targetCameraSpeedData;
    using engine::Mathf::Lerp;
    (*tempSpeedData)->SourceFollowSpeed().SetMax_X(Lerp(*StartSourceMaxX, target.SourceFollowSpeed().Max_X(), k));
    (*tempSpeedData)->SourceFollowSpeed().SetMax_Y(Lerp(*StartSourceMaxY, target.SourceFollowSpeed().Max_Y(), k));
    (*tempSpeedData)->TargetFollowSpeed().SetMax_X(Lerp(*StartTargetMaxX, target.TargetFollowSpeed().Max_X(), k));
    (*tempSpeedData)->TargetFollowSpeed().SetMax_Y(Lerp(*StartTargetMaxY, target.TargetFollowSpeed().Max_Y(), k));
    (*tempSpeedData)->SetVectorUpFollowSpeed(Lerp(*StartVectorUpSpeed, target.VectorUpFollowSpeed(), k));
    // Set again on each blending update, so a camera that becomes primary during the run gets the
    // blended speeds too.
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->SetCameraSpeedData(*tempSpeedData);
}

NodeSlotEnum SetCameraSpeedDataLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // Replaces the temporary with the target, which brings in the target's own follow curves and
    // its exact speeds, wherever the last update stopped.
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->SetCameraSpeedData(_targetCameraSpeedData);
    return NodeSlotEnum::S1;
}

}  // namespace game
