/*
 * Turns grab, held frames and release into pairs of last and updated points that an animator can
 * subtract to get a drag step. A grab sets both halves of a pair alike, so the first difference is
 * zero; a release ends the influence but leaves the points. Without an animated object, grabs and
 * held frames change nothing here.
 */
#include "objects/action_animator_base.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "objects/action_object.h"
#include "objects/action_object_collider_reference.h"

namespace game {

void ActionAnimatorBase::SetAnimatedActionObject(ActionObject* object) {
    _animatedActionObject = object;
    Wake();
}
void ActionAnimatorBase::SetAfterInitAnimatedActionObject(ActionObject* object) { _afterInitAnimatedActionObject = object; }

void ActionAnimatorBase::ResetCollisions() { _afterInitAnimatedActionObject = _animatedActionObject; }

void ActionAnimatorBase::Start() {
    IdentifiableComponent::Start();
    InitActionAnimator();
}

void ActionAnimatorBase::Update() {
    if (!_useFixedUpdate) AnimatorUpdate();
}

void ActionAnimatorBase::FixedUpdate() {
    if (_useFixedUpdate) AnimatorUpdate();
}

// Dereferences the animated object unchecked, so callers test it first.
engine::Vector3 ActionAnimatorBase::HitPointPosition() const {
    return _animatedActionObject->ActionHitPoint()->transform()->position();
}

engine::Vector3 ActionAnimatorBase::ActualActionObjectHit() const {
    return _animatedActionObject ? HitPointPosition() : _updatedActionObjectHit;
}

void ActionAnimatorBase::InitActionAnimator() {
    if (!_animatedActionObject) return;
    const engine::Vector3 p = HitPointPosition();
    _updatedInputPlaneHit = _updatedActionObjectHit = _lastInputPlaneHit = _lastActionObjectHit = p;
}

void ActionAnimatorBase::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject*) {
    if (!_animatedActionObject) return;
    _updatedInputPlaneHit = _lastInputPlaneHit = firstPointOnInputPlane;
    _updatedActionObjectHit = _lastActionObjectHit = HitPointPosition();
    _inInputManagerInfluence = true;
    Wake();
}

// The updated points move to the last ones before they are overwritten. After finger points A and
// then B, last holds A and updated holds B.
void ActionAnimatorBase::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject*) {
    if (!_animatedActionObject) return;
    _lastInputPlaneHit = _updatedInputPlaneHit;
    _lastActionObjectHit = _updatedActionObjectHit;
    _updatedInputPlaneHit = newInputPlanePoint;
    _updatedActionObjectHit = HitPointPosition();
}

void ActionAnimatorBase::FinishingActionAnimation(ActionObject*) {
    _inInputManagerInfluence = false;
    Wake();
}

// The touched object is looked for on the collider first, then through a reference component on
// it; a collider with neither is ignored.
void ActionAnimatorBase::EnterCollider(ActionObject*, engine::Collider* other) {
    if (!other) return;
    ActionObject* touched = other->GetComponent<ActionObject>();
    if (!touched) {
        if (auto* reference = other->GetComponent<ActionObjectColliderReference>()) touched = reference->ActionObjectReference();
    }
    if (touched) touched->SetAnimatorForResettingCollisions(this);
}

}  // namespace game
