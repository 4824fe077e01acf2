#pragma once
// A touchable object. The input-action manager grabs it, feeds it one point per held frame and
// releases it; the object moves nothing itself but passes grab, move, release and the contacts of its
// trigger collider to its receiver animators, in list order.

#include <vector>

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_listener.h"

namespace game {

class ActionAnimatorBase;
class AudibleObject;
class HingedObject;
class InputPlaneMarker;

class ActionObject : public engine::Script, public engine::TriggerListener {
public:
    // Movement sound of the object.
    engine::Ref<AudibleObject> PairedAudibleObject;
    // At wake-up take the AudibleObject of the object's own scene object.
    bool TryToFindAudibleOnMyself = false;
    // The collision-reset queue: animators whose objects ran into this one.
    std::vector<engine::Ref<ActionAnimatorBase>> animatorForResettingCollisions;

    InputPlaneMarker* DefinedInputPlane() const { return _definedInputPlane.get(); }
    void SetDefinedInputPlane(InputPlaneMarker* marker);
    std::vector<engine::Ref<ActionAnimatorBase>>& RecieverAnimators() { return _recieverAnimators; }
    void SetRecieverAnimators(std::vector<engine::Ref<ActionAnimatorBase>> animators) { _recieverAnimators = std::move(animators); }
    HingedObject* HingedObj() const { return _hingedObj.get(); }
    void SetHingedObj(HingedObject* hinge);
    bool ReactToColliders() const { return _reactToColliders; }
    void SetReactToColliders(bool value) { _reactToColliders = value; }
    std::vector<engine::Ref<engine::Collider>>& ReactionColliders() { return _reactionColliders; }
    void SetReactionColliders(std::vector<engine::Ref<engine::Collider>> colliders) { _reactionColliders = std::move(colliders); }
    bool MultiFingerControl() const { return _multiFingerControl; }
    void SetMultiFingerControl(bool value) { _multiFingerControl = value; }
    bool InInputManagerInfluence() const { return _inInputManagerInfluence; }
    void SetInInputManagerInfluence(bool value) { _inInputManagerInfluence = value; }
    engine::Collider* ActionObjectCollider() const { return _actionObjectCollider.get(); }
    void SetActionObjectCollider(engine::Collider* collider) { _actionObjectCollider = collider; }
    int ControlledByInput() const { return _controlledByInput; }
    void SetControlledByInput(int id) { _controlledByInput = id; }
    // Made first when missing.
    engine::GameObject* ActionHitPoint();
    void SetActionHitPoint(engine::GameObject* hitPoint) { _actionHitPoint = hitPoint; }

    void InitActionAnimation(engine::Vector3 pointOnInputPlane, int inputID);
    void UpdateActionAnimation(engine::Vector3 pointOnInputPlane);
    void FinishActionAnimation();
    // Ends this object's drag through the input-action manager; nothing when it is free.
    void CancelAction();
    void SetActionHitPointPosition(engine::Vector3 pos);
    void InitActionHitPoint();
    // Queued also when already queued.
    void SetAnimatorForResettingCollisions(ActionAnimatorBase* animator);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool IsReactionCollider(const engine::Collider* other) const;
    void SetAudible(bool enabled);

    engine::Ref<InputPlaneMarker> _definedInputPlane;
    std::vector<engine::Ref<ActionAnimatorBase>> _recieverAnimators;
    engine::Ref<HingedObject> _hingedObj;
    bool _reactToColliders = false;
    std::vector<engine::Ref<engine::Collider>> _reactionColliders;
    bool _multiFingerControl = false;
    bool _inInputManagerInfluence = false;
    engine::Ref<engine::Collider> _actionObjectCollider;
    engine::Ref<engine::GameObject> _actionHitPoint;
    int _controlledByInput = -2;
};

}  // namespace game
