/*
 * Runs the drag and loading cycle of the gunpowder and the ball. A grab records the piece, drag
 * updates move it, and the release asks ReleasePiece whether both pieces go back now or a loading
 * slide takes over, which puts them back itself when it ends. Two loaded flags enforce the order,
 * gunpowder first and then the ball, until REFLNODE_EmptyCanon clears both. The ball's cool-down
 * runs beside this cycle, and a ball put back too early is hidden until the cool-down ends.
 */
#include "puzzles/ch4/ch4_cannons_mini_game_action_animator.h"

#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/reflection/class_binder.h"
#include "engine/rendering/renderer.h"
#include "engine/time.h"
#include "foundation/logging.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/contract/carried_piece.h"
#include "puzzles/contract/pointer_drop.h"

namespace game {

namespace {

const engine::ClassRegistration<CH4_CannonsMiniGameActionAnimator, engine::Script> cannonsReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_EmptyCanon"), &CH4_CannonsMiniGameActionAnimator::REFLNODE_EmptyCanon);
});

// Out of sight, where a ball waits for its cool-down.
const engine::Vector3 kHiddenBall{0.0f, -100.0f, 0.0f};

void SetColliderEnabled(const engine::Ref<engine::Collider>& collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

void SetRendererEnabled(ActionObject* piece, bool enabled) {
    if (auto* renderer = piece->GetComponent<engine::Renderer>()) renderer->SetEnabled(enabled);
}

}  // namespace

CH4_CannonsMiniGameActionAnimator::CH4_CannonsMiniGameActionAnimator() {
    // The argument must hold exactly an engine::Ref<ActionObject>: any_cast throws on any other
    // type, a raw pointer included, which is why the callers wrap the piece.
    RegisterRoutine("LoadingObjectToCannon", [this](const std::any& piece) {
        return LoadingObjectToCannon(std::any_cast<engine::Ref<ActionObject>>(piece));
    });
    RegisterRoutine("TakeBallCooldown", [this](const std::any&) { return TakeBallCooldown(); });
}

void CH4_CannonsMiniGameActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    // Read once, before any drag; every later put-back returns to these local positions.
    if (GunPowderAO) _gunPowderStartPositionLocal = GunPowderAO->transform()->localPosition();
    if (CannonBallAO) _cannonBallstartPositionLocal = CannonBallAO->transform()->localPosition();
}

void CH4_CannonsMiniGameActionAnimator::REFLNODE_EmptyCanon() {
    _gunPowderLoaded = false;
    _cannonBallLoaded = false;
}

void CH4_CannonsMiniGameActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    SetColliderEnabled(PlaceForParts, true);
}

void CH4_CannonsMiniGameActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    SetColliderEnabled(PlaceForParts, false);
}

void CH4_CannonsMiniGameActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    _currentActionObject = from;
    // Both pieces lose their colliders while one is held, and get them back through
    // ResetBothPieces or PutBallBack.
    SetPieceColliderEnabled(GunPowderAO.get(), false);
    SetPieceColliderEnabled(CannonBallAO.get(), false);
    if (!from) return;
    if (from == CannonBallAO.get()) {
        SendMinigameCustomSignal("takeBall");
        StartRoutine("TakeBallCooldown");
        _resetBallWhenCooldownFinished = false;
    } else if (from == GunPowderAO.get()) {
        PlayNamedSound("Pick gunpowder (S)");
        if (GunPowderParticle) GunPowderParticle->Play();
    }
    SetLayerByName(from->gameObject(), LayerOnDrag);
}

void CH4_CannonsMiniGameActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (ActionObject* piece = _currentActionObject.get()) piece->transform()->SetPosition(UpdatedInputPlaneHit());
}

void CH4_CannonsMiniGameActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    if (ReleasePiece(from)) ResetBothPieces();
}

// Returns true when the caller must put both pieces back; a null piece and a drop outside the
// mouth count as that too.
bool CH4_CannonsMiniGameActionAnimator::ReleasePiece(ActionObject* piece) {
    if (!piece || !IsPointerDropOn(PlaceForParts.get())) return true;
    if (piece == GunPowderAO.get()) {
        // The ball is tested first because a full cannon has both flags set: gunpowder dropped
        // then sends cannonAlreadyLoaded, not dontNeedMoreGunpowder.
        if (_cannonBallLoaded) {
            SendMinigameCustomSignal("cannonAlreadyLoaded");
        } else if (!_gunPowderLoaded) {
            StartRoutine("LoadingObjectToCannon", engine::Ref<ActionObject>(piece));
            PlayNamedSound("Drop gunpowder (S)");
            // Set at the drop and not at the end of the slide, so the next drop is already judged
            // by it.
            _gunPowderLoaded = true;
            return false;
        } else {
            SendMinigameCustomSignal("dontNeedMoreGunpowder");
        }
        return true;
    }
    if (piece == CannonBallAO.get()) {
        if (_cannonBallLoaded) {
            SendMinigameCustomSignal("cannonAlreadyLoaded");
        } else if (_gunPowderLoaded) {
            StartRoutine("LoadingObjectToCannon", engine::Ref<ActionObject>(piece));
            _cannonBallLoaded = true;
            SendMinigameCustomSignal("cannonLoaded");
            return false;
        } else {
            SendMinigameCustomSignal("missingGunpowder");
        }
        return true;
    }
    return false;  // a piece of no concern to the cannon stays where it is
}

engine::Routine CH4_CannonsMiniGameActionAnimator::LoadingObjectToCannon(engine::Ref<ActionObject> piece) {
    if (piece) SetLayerByName(piece->gameObject(), LayerOnDefault);
    // Stage changes and the turning handle stay locked for the whole slide; both are released
    // together after the loop.
    StageManager::Instance()->SetCanTransitionStage(false);
    SetColliderEnabled(CannonRotator, false);
    float elapsed = 0.0f;
    // A duration of 0 or less loads at once: the loop never divides by it.
    if (!(LoadingDuration > 0.0f)) {
        Logging::LogBugReport("CH4_CannonsMiniGameActionAnimator " + gameObject()->name() +
                                  ": loading duration is 0, the piece is loaded at once",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    }
    while (elapsed < LoadingDuration) {
        // Time is added before the piece moves, so the first step already leaves the start point.
        // With a duration of 1.5 and frames of 0.5, t runs 1/3, 2/3, 1; with uneven frames the
        // last t can pass 1.
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / LoadingDuration;
        if (piece && LoadingCannonMAS && LoadingCannonMAE) {
            piece->transform()->SetPosition(engine::Vector3::Lerp(LoadingCannonMAS->transform()->position(),
                                                                  LoadingCannonMAE->transform()->position(), LoadingCurve.Evaluate(t)));
        }
        co_await engine::WaitForNextFrame();
    }
    StageManager::Instance()->SetCanTransitionStage(true);
    SetColliderEnabled(CannonRotator, true);
    // Loading uses up no object: the same two pieces return to their places, and only the flags
    // remember what is in the cannon.
    ResetBothPieces();
}

// With a clip of 2 seconds, a ball given back after 0.5 is hidden and reappears 1.5 seconds later,
// while one held for 3 seconds goes back at once.
engine::Routine CH4_CannonsMiniGameActionAnimator::TakeBallCooldown() {
    _takeBallOnCooldown = true;
    co_await engine::WaitForSeconds(CannonBallLoadAnimationClip ? CannonBallLoadAnimationClip->length() : 0.0f);
    _takeBallOnCooldown = false;
    if (_resetBallWhenCooldownFinished) {
        PutBallBack();
        _resetBallWhenCooldownFinished = false;
    }
}

void CH4_CannonsMiniGameActionAnimator::ResetBothPieces() {
    if (ActionObject* gunpowder = GunPowderAO.get()) {
        if (gunpowder->ActionObjectCollider()) {
            gunpowder->transform()->SetLocalPosition(_gunPowderStartPositionLocal);
            SetPieceColliderEnabled(gunpowder, true);
        }
        if (GunPowderParticle) GunPowderParticle->Stop();
        SetLayerByName(gunpowder->gameObject(), LayerOnDefault);
    }
    ActionObject* ball = CannonBallAO.get();
    if (!ball) return;
    // PutBallBack must wait for TakeBallCooldown here; the flag is what makes that routine call
    // it.
    if (_takeBallOnCooldown) {
        _resetBallWhenCooldownFinished = true;
        SetRendererEnabled(ball, false);
        ball->transform()->SetPosition(kHiddenBall);
    } else {
        PutBallBack();
    }
}

void CH4_CannonsMiniGameActionAnimator::PutBallBack() {
    ActionObject* ball = CannonBallAO.get();
    if (!ball) return;
    SetRendererEnabled(ball, true);
    ball->transform()->SetLocalPosition(_cannonBallstartPositionLocal);
    // The cool-down can end after the player has left the minigame, and then the ball returns with
    // its collider off.
    SetPieceColliderEnabled(ball, CurrentlyInMinigame);
    SetLayerByName(ball->gameObject(), LayerOnDefault);
}

}  // namespace game
