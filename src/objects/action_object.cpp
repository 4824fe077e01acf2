/*
 * Carries a grab from start to release and passes each step on to the receiver animators.
 * InitActionAnimation opens the grab, UpdateActionAnimation hands on the points, and
 * FinishActionAnimation undoes what the first one set: sound, input id, influence flag and the
 * hinge's hold. Each loop over the receivers walks a Snapshot, so a receiver may edit the list
 * from inside its own call.
 */
#include "objects/action_object.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "foundation/logging.h"
#include "frontend/audio/audible_object.h"
#include "objects/action_animator_base.h"
#include "objects/hinged_object.h"
#include "objects/snapshot.h"
#include "player/input/input_plane_marker.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_info_advanced.h"

namespace game {

void ActionObject::SetDefinedInputPlane(InputPlaneMarker* marker) { _definedInputPlane = marker; }
void ActionObject::SetHingedObj(HingedObject* hinge) { _hingedObj = hinge; }

void ActionObject::Awake() {
    _actionObjectCollider = GetComponent<engine::Collider>();
    // The lookup replaces a PairedAudibleObject that was set beforehand.
    if (TryToFindAudibleOnMyself) PairedAudibleObject = GetComponent<AudibleObject>();
    // Comes after the lookup, so that an AudibleObject found just above is switched off too.
    SetAudible(false);
}

void ActionObject::Start() {
    InitActionHitPoint();
    // Only a warning, since a plane can still be assigned later.
    if (!_definedInputPlane) Logging::LogWarning("ActionObject " + gameObject()->name() + " has not defined inputPlane!", 11);
}

void ActionObject::SetAudible(bool enabled) {
    if (AudibleObject* audible = PairedAudibleObject.get()) audible->AudibleObjectEnabled = enabled;
}

engine::GameObject* ActionObject::ActionHitPoint() {
    if (!_actionHitPoint) InitActionHitPoint();
    return _actionHitPoint.get();
}

void ActionObject::InitActionHitPoint() {
    // A repeated call keeps the existing hit point and moves it back onto the object.
    if (!_actionHitPoint) _actionHitPoint = engine::GameObject::Create(gameObject()->name() + "ActionHitPoint");
    engine::Transform* t = _actionHitPoint->transform();
    t->SetPosition(transform()->position());
    t->SetParent(transform(), true);
    t->SetLocalScale(engine::Vector3::One());
}

// Works before Start too, but Start then puts the hit point back at the object's position.
void ActionObject::SetActionHitPointPosition(engine::Vector3 pos) { ActionHitPoint()->transform()->SetPosition(pos); }

void ActionObject::SetAnimatorForResettingCollisions(ActionAnimatorBase* animator) {
    animatorForResettingCollisions.emplace_back(animator);
}

void ActionObject::InitActionAnimation(engine::Vector3 pointOnInputPlane, int inputID) {
    SetAudible(true);
    _controlledByInput = inputID;
    if (!animatorForResettingCollisions.empty()) {
        // Emptied before the resets run, so a reset that queues again waits for the next grab.
        std::vector<engine::Ref<ActionAnimatorBase>> queue;
        queue.swap(animatorForResettingCollisions);
        for (const auto& animator : queue)
            if (animator) animator->ResetCollisions();
    }
    // While the receivers run here, ControlledByInput already gives the new id but
    // InInputManagerInfluence is not yet set by this call.
    for (const auto& receiver : Snapshot(_recieverAnimators))
        if (receiver) receiver->InitActionAnimation(pointOnInputPlane, this);
    _inInputManagerInfluence = true;
    if (HingedObject* hinge = _hingedObj.get()) hinge->SetInActionObjectInfluence(true);
}

void ActionObject::UpdateActionAnimation(engine::Vector3 pointOnInputPlane) {
    for (const auto& receiver : Snapshot(_recieverAnimators))
        if (receiver) receiver->UpdateActionAnimation(pointOnInputPlane, this);
}

void ActionObject::FinishActionAnimation() {
    SetAudible(false);
    // Reset before the receivers hear of the release, so a CancelAction called from one of them
    // passes the unused id and not that of the ended grab.
    _controlledByInput = InputInfoAdvanced::DefaultIDNotUsed;
    for (const auto& receiver : Snapshot(_recieverAnimators))
        if (receiver) receiver->FinishingActionAnimation(this);
    _inInputManagerInfluence = false;
    if (HingedObject* hinge = _hingedObj.get()) hinge->SetInActionObjectInfluence(false);
}

void ActionObject::CancelAction() {
    if (InputActionManager::InstanceExists()) InputActionManager::Instance()->CancelCurrent(_controlledByInput);
}

bool ActionObject::IsReactionCollider(const engine::Collider* other) const {
    // The null test also keeps an empty entry in _reactionColliders from matching a null collider.
    // An empty list matches nothing.
    if (!_reactToColliders || !other) return false;
    for (const auto& c : _reactionColliders)
        if (c.get() == other) return true;
    return false;
}

void ActionObject::OnTriggerEnter(engine::Collider* other) {
    if (!IsReactionCollider(other)) return;
    for (const auto& receiver : Snapshot(_recieverAnimators))
        if (receiver) receiver->EnterCollider(this, other);
}

void ActionObject::OnTriggerExit(engine::Collider* other) {
    if (!IsReactionCollider(other)) return;
    for (const auto& receiver : Snapshot(_recieverAnimators))
        if (receiver) receiver->ExitCollider(this, other);
}

}  // namespace game
