#pragma once
// Root of every mechanism animator and every minigame. Receives grab, held frames, release and
// contacts from action objects, keeps the finger and hit-point positions of the last two drag calls,
// and does its motion in AnimatorUpdate, in the frame update or the physics step.

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "foundation/identifiable_component.h"

namespace game {

class ActionObject;

class ActionAnimatorBase : public IdentifiableComponent {
public:
    // Out of the physics step's walk while its work runs in the frame update.
    ActionAnimatorBase() { SkipFrameCallback(FixedUpdateCallback, true); }

    ActionObject* AnimatedActionObject() const { return _animatedActionObject.get(); }
    void SetAnimatedActionObject(ActionObject* object);
    bool UseFixedUpdate() const { return _useFixedUpdate; }
    void SetUseFixedUpdate(bool value) {
        _useFixedUpdate = value;
        SkipFrameCallback(FixedUpdateCallback, !value);
        Wake();
    }
    ActionObject* AfterInitAnimatedActionObject() const { return _afterInitAnimatedActionObject.get(); }
    void SetAfterInitAnimatedActionObject(ActionObject* object);
    engine::Vector3 LastInputPlaneHit() const { return _lastInputPlaneHit; }
    void SetLastInputPlaneHit(engine::Vector3 p) { _lastInputPlaneHit = p; }
    engine::Vector3 LastActionObjectHit() const { return _lastActionObjectHit; }
    void SetLastActionObjectHit(engine::Vector3 p) { _lastActionObjectHit = p; }
    engine::Vector3 UpdatedInputPlaneHit() const { return _updatedInputPlaneHit; }
    void SetUpdatedInputPlaneHit(engine::Vector3 p) { _updatedInputPlaneHit = p; }
    engine::Vector3 UpdatedActionObjectHit() const { return _updatedActionObjectHit; }
    void SetUpdatedActionObjectHit(engine::Vector3 p) { _updatedActionObjectHit = p; }
    bool InInputManagerInfluence() const { return _inInputManagerInfluence; }
    void SetInInputManagerInfluence(bool value) {
        _inInputManagerInfluence = value;
        Wake();
    }
    // The live hit point of the animated object, else the stored UpdatedActionObjectHit.
    engine::Vector3 ActualActionObjectHit() const;

    // The per-frame work; empty here.
    virtual void AnimatorUpdate() {}
    // Sets all four hit fields to the animated object's hit point.
    virtual void InitActionAnimator();
    virtual void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from);
    virtual void FinishingActionAnimation(ActionObject* from);
    virtual void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from);
    // Queues this animator on the touched action object, which resets it at its next grab.
    virtual void EnterCollider(ActionObject* fromActionObject, engine::Collider* other);
    virtual void ExitCollider(ActionObject* /*fromActionObject*/, engine::Collider* /*other*/) {}
    virtual void ResetCollisions();

    // Resting: its frames would change nothing until something is written to it, so they skip the motion.
    bool Resting() const { return _resting; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // The hit point of the animated object (made when missing); the object must be present.
    engine::Vector3 HitPointPosition() const;
    // An animator rests once a frame has shown that the next ones would do nothing; every write to what
    // its frame reads wakes it again, the setters here included, so it moves in the frame it would have.
    void Rest() { _resting = true; }
    void Wake() { _resting = false; }

private:
    engine::Ref<ActionObject> _animatedActionObject;
    bool _useFixedUpdate = false;
    engine::Ref<ActionObject> _afterInitAnimatedActionObject;
    engine::Vector3 _lastInputPlaneHit;
    engine::Vector3 _lastActionObjectHit;
    engine::Vector3 _updatedInputPlaneHit;
    engine::Vector3 _updatedActionObjectHit;
    bool _inInputManagerInfluence = false;
    bool _resting = false;
};

}  // namespace game
