/*
 * Moves an object by direction times frame time times speed: towards the finger while held, and on
 * along the last direction with falling speed after release. Each step first saves the pose it
 * leaves. A contact puts the object back there, and isColision then blocks held movement towards
 * the wall until the finger pulls along it or away.
 */
#include "objects/action_animator_simple_2d_moving.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "objects/action_object.h"
#include "player/input/input_manager_advanced.h"

namespace game {

namespace {
bool Lists(const ActionAnimatorSimple2DMoving::ColliderList& list, const engine::Collider* c) {
    return std::any_of(list.begin(), list.end(), [c](const engine::Ref<engine::Collider>& r) { return r.get() == c; });
}
// Zero stays 0, so a finger with no sideways movement adds no spin.
float SignOrZero(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
}  // namespace

void ActionAnimatorSimple2DMoving::Awake() {
    ActionAnimatorBase::Awake();
    TakeRestorePose();
}

void ActionAnimatorSimple2DMoving::TakeRestorePose() {
    if (ActionObject* object = AnimatedActionObject()) {
        beforeLastPosition = object->transform()->position();
        beforeLastRotation = object->transform()->rotation();
        _hasRestorePose = true;
    }
}

void ActionAnimatorSimple2DMoving::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    ActionAnimatorBase::InitActionAnimation(firstPointOnInputPlane, from);
    if (rotationObject) rotationAngle = engine::Random::Global().Range(minRotation, maxRotation);
    // Renewed at each grab, so a contact before the first step returns the object to where it was
    // grabbed and not to a pose of the previous drag.
    TakeRestorePose();
}

void ActionAnimatorSimple2DMoving::AnimatorUpdate() {
    ActionObject* object = AnimatedActionObject();
    const AnimatorMovableSimpleData* data = AnimatorData_MovableSimple.get();
    if (!object || !data) return;
    const float dt = engine::Time::deltaTime();
    distance = engine::Vector3::Distance(UpdatedInputPlaneHit(), ActualActionObjectHit());
    float turn = InputManagerAdvanced::InstanceExists() ? SignOrZero(InputManagerAdvanced::Instance()->DeltaScreenPosition().x) : 0.0f;
    if (invertRotation) turn = -turn;

    engine::Vector3 move;
    if (!InInputManagerInfluence()) {
        // The negated test also stops a speed that is not a number.
        if (!(speed > 0.0f)) return;
        // Once per frame, whatever the frame time; never below 0.
        speed = std::max(0.0f, speed - data->Inertia().Evaluate(distance));
        move = direction * dt * speed;
    } else if (distance > data->MinimalMovement()) {
        direction = (UpdatedInputPlaneHit() - ActualActionObjectHit()).Normalized();
        speed = data->Speed().Evaluate(distance);
        move = direction * dt * speed;
        if (isColision) {
            // Only a pull with a part towards the wall is refused. For a blocked direction of
            // (1,0,0), a pull along (1,0,0) gives 1 and stays blocked, while (0,1,0) gives 0,
            // clears the contact and moves.
            if (engine::Vector3::Dot(direction, colisionDirection) > 0.0f) return;
            isColision = false;
        }
    } else {
        // Within the minimal movement nothing moves, but speed and direction keep their values, so
        // a release from here can still glide.
        return;
    }

    engine::Transform* t = object->transform();
    beforeLastPosition = t->position();
    _hasRestorePose = true;
    t->SetPosition(beforeLastPosition + move);
    if (rotationObject) {
        beforeLastRotation = t->rotation();
        t->Rotate(engine::Vector3::Forward(), rotationAngle * turn * speed, engine::Space::Self);
    }
}

void ActionAnimatorSimple2DMoving::EnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    ActionAnimatorBase::EnterCollider(fromActionObject, other);
    // Ends a glide at the wall; a held drag takes its speed from the curve again at its next step.
    speed = 0.0f;
    if (other) {
        const engine::Transform* wall = other->transform();
        // The first list that names the wall decides its blocked direction, so a collider entered
        // in several lists follows this order.
        if (Lists(upVector, other)) colisionDirection = wall->up();
        else if (Lists(downVector, other)) colisionDirection = -wall->up();
        else if (Lists(rightVector, other)) colisionDirection = wall->right();
        else if (Lists(leftVector, other)) colisionDirection = -wall->right();
        else if (Lists(forwardVector, other)) colisionDirection = wall->forward();
        else if (Lists(backVector, other)) colisionDirection = -wall->forward();
    }
    ActionObject* object = AnimatedActionObject();
    if (!object) return;
    // Never back to a pose that was not taken from the object.
    if (!_hasRestorePose) TakeRestorePose();
    object->transform()->SetPosition(beforeLastPosition);
    isColision = true;
    if (rotationObject) object->transform()->SetRotation(beforeLastRotation);
}

}  // namespace game
