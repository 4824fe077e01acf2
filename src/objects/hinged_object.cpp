/*
 * Hands the rigid body to physics at Start and takes it back while the influence flag is set; only
 * then does Update turn the object.
 */
#include "objects/hinged_object.h"

#include "engine/math/quaternion.h"
#include "engine/transform.h"

namespace game {

void HingedObject::Awake() { _hingeObjRigidBody = GetComponent<engine::Rigidbody>(); }

void HingedObject::Start() {
    if (engine::Rigidbody* body = _hingeObjRigidBody.get()) body->SetIsKinematic(false);
}

void HingedObject::SetInActionObjectInfluence(bool value) {
    _inActionObjectInfluence = value;
    if (engine::Rigidbody* body = _hingeObjRigidBody.get()) body->SetIsKinematic(value);
}

void HingedObject::Update() {
    if (!_inActionObjectInfluence) return;
    // A fixed turn per frame, not scaled by the frame time.
    const engine::Quaternion target = engine::Quaternion::Euler(_inInfluenceLocalRotation);
    // With a limit of 15, a target 40 degrees away is reached in three frames, by turns of 15, 15
    // and 10.
    transform()->SetLocalRotation(engine::Quaternion::RotateTowards(transform()->localRotation(), target, _maxDegreesDelta));
}

}  // namespace game
