#pragma once
// Chapter 4, the cannon: the player drags gunpowder and then a ball onto the cannon's mouth. A right
// drop slides the piece into the cannon; every other drop sends its signal and puts the pieces back.
// It reports only through custom signals and has no end condition of its own.

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "objects/action_object.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH4_CannonsMiniGameActionAnimator : public Base_MG_ActionAnimator {
public:
    CH4_CannonsMiniGameActionAnimator();

    engine::Ref<ActionObject> GunPowderAO;
    engine::Ref<engine::ParticleSystem> GunPowderParticle;  // plays while the gunpowder is held
    engine::Ref<ActionObject> CannonBallAO;
    std::shared_ptr<engine::AnimationClip> CannonBallLoadAnimationClip;  // its length is the ball's cool-down
    engine::Ref<engine::Collider> PlaceForParts;  // the cannon's mouth; on only while entered
    engine::Ref<engine::GameObject> LoadingCannonMAS;
    engine::Ref<engine::GameObject> LoadingCannonMAE;
    float LoadingDuration = 1.5f;
    engine::AnimationCurve LoadingCurve = engine::AnimationCurve::LinearZeroToOne();
    std::string LayerOnDrag = "InvObj3DDragObject";
    std::string LayerOnDefault = "ActionObjects";
    engine::Ref<engine::Collider> CannonRotator;  // the turning handle; off while a piece loads

    engine::Vector3 GunPowderStartPositionLocal() const { return _gunPowderStartPositionLocal; }
    engine::Vector3 CannonBallstartPositionLocal() const { return _cannonBallstartPositionLocal; }
    ActionObject* CurrentActionObject() const { return _currentActionObject.get(); }
    bool TakeBallOnCooldown() const { return _takeBallOnCooldown; }
    bool ResetBallWhenCooldownFinished() const { return _resetBallWhenCooldownFinished; }
    bool GunPowderLoaded() const { return _gunPowderLoaded; }
    bool CannonBallLoaded() const { return _cannonBallLoaded; }

    void REFLNODE_EmptyCanon();

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void MinigameEnter() override;
    void MinigameExit() override;

protected:
    void Start() override;

private:
    // Where the released piece went; false when it is sliding into the cannon.
    bool ReleasePiece(ActionObject* piece);
    engine::Routine LoadingObjectToCannon(engine::Ref<ActionObject> piece);
    engine::Routine TakeBallCooldown();
    void ResetBothPieces();
    void PutBallBack();

    engine::Vector3 _gunPowderStartPositionLocal;
    engine::Vector3 _cannonBallstartPositionLocal;
    engine::Ref<ActionObject> _currentActionObject;
    bool _takeBallOnCooldown = false;
    bool _resetBallWhenCooldownFinished = false;
    bool _gunPowderLoaded = false;
    bool _cannonBallLoaded = false;
};

}  // namespace game
