#pragma once
// Lets the player push an object freely over its input plane, with an optional spin drawn at each
// grab and walls that block it per direction.

#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "objects/action_animator_base.h"
#include "objects/animator_movable_simple_data.h"

namespace game {

class ActionAnimatorSimple2DMoving : public ActionAnimatorBase {
public:
    using ColliderList = std::vector<engine::Ref<engine::Collider>>;

    // Speed curve, inertia curve and minimal movement; required.
    std::shared_ptr<AnimatorMovableSimpleData> AnimatorData_MovableSimple;
    bool rotationObject = true;
    float minRotation = 1.0f;
    float maxRotation = 3.0f;
    bool invertRotation = false;
    float speed = 0.0f;
    engine::Vector3 direction;
    float distance = 0.0f;
    float rotationAngle = 0.0f;
    // The pose a blocking contact goes back to.
    engine::Vector3 beforeLastPosition;
    engine::Quaternion beforeLastRotation = engine::Quaternion::Identity();
    bool isColision = false;
    engine::Vector3 colisionDirection;
    // Walls: one in upVector blocks along its own up direction, in downVector along its down, and so on.
    ColliderList upVector;
    ColliderList downVector;
    ColliderList leftVector;
    ColliderList rightVector;
    ColliderList forwardVector;
    ColliderList backVector;

    void AnimatorUpdate() override;
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override;

protected:
    void Awake() override;

private:
    // The animated object's pose becomes the one a contact restores.
    void TakeRestorePose();

    bool _hasRestorePose = false;
};

}  // namespace game
