/*
 * Turns the object toward an aim point that slides between its rest direction and the camera's
 * eye. Start creates a helper child for that point, and LateUpdate rebuilds its pose each frame
 * before looking at it. The reflected calls start a fade that moves FollowWeight, which LateUpdate
 * reads, and that switches the per-frame work on before a rise and off after a fall.
 */
#include "objects/props/follow_camera_source.h"

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

namespace {
const engine::ClassRegistration<FollowCameraSource, engine::Script> followCameraSourceReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_StartFollowing"), &FollowCameraSource::REFLNODE_StartFollowing);
    c.Method(engine::Signature("REFLNODE_EndFollowing"), &FollowCameraSource::REFLNODE_EndFollowing);
});
}  // namespace

void FollowCameraSource::Start() {
    FollowCameraSourceTempObject = engine::GameObject::Create(gameObject()->name() + "-FollowCameraSourceTempObject");
    FollowCameraSourceTempObject->transform()->SetParent(transform(), false);
}

void FollowCameraSource::LateUpdate() {
    if (!FollowActive || !FollowCameraSourceTempObject) return;
    engine::Transform* aim = FollowCameraSourceTempObject->transform();
    // The helper still sits at the previous aim point, so its local pose is cleared before the
    // rest direction is built again.
    aim->SetLocalPosition(engine::Vector3::Zero());
    aim->SetLocalRotation(engine::Quaternion::Identity());
    aim->Rotate(AngleCorrectionsForTemp, engine::Space::Self);
    // Self space makes this step follow the forward axis as the corrections have just turned it.
    aim->Translate(engine::Vector3::Forward(), engine::Space::Self);
    CameraPrimary* primary = CameraManager::InstanceExists() ? CameraManager::Instance()->CurrentPrimaryCamera() : nullptr;
    if (!primary) return;
    engine::GameObject* eye = primary->CameraSource();
    // The blend runs between points, not angles: with the eye 4 units from the rest point, a
    // weight of 0.25 moves the aim 1 unit toward it.
    aim->SetPosition(engine::Vector3::Lerp(aim->position(), eye->transform()->position(), FollowWeight));
    transform()->LookAt(aim->position(), engine::Vector3::Up());
    // Has to come after LookAt, which sets the whole rotation and would discard an earlier
    // correction.
    transform()->Rotate(AngleCorrectionsForObject, engine::Space::Self);
}

void FollowCameraSource::REFLNODE_StartFollowing() {
    // Ends a running fade first, so that two routines do not write FollowWeight in turn.
    StopAllRoutines();
    StartRoutine(Fade(1.0f));
}

void FollowCameraSource::REFLNODE_EndFollowing() {
    StopAllRoutines();
    StartRoutine(Fade(0.0f));
}

engine::Routine FollowCameraSource::Fade(float target) {
    if (target > 0.0f) FollowActive = true;
    if (TransitionDuration > 0.0f) {
        // Fading from the present weight avoids a jump on reversal: ended at 0.4, a linear fade
        // passes 0.2 at half time and still takes the full duration.
        const float w0 = FollowWeight;
        float elapsed = 0.0f;
        while (elapsed < TransitionDuration) {
            elapsed += engine::Time::deltaTime();
            FollowWeight = w0 + (target - w0) * engine::Mathf::Clamp01(TransitionCurve.Evaluate(elapsed / TransitionDuration));
            co_await engine::WaitForNextFrame();
        }
    }
    // Lands exactly on the target even if the curve does not end at 1; with no positive duration
    // this is the whole fade.
    FollowWeight = target;
    // Ended, the object keeps its last pose.
    if (target == 0.0f) FollowActive = false;
}

}  // namespace game
