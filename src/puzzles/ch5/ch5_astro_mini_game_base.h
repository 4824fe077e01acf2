#pragma once
// Chapter 5, the crank-run disc: the player turns a disc, and selector wheels geared to it follow
// every movement at their own ratio and direction. Pulling the crank runs the disc on by
// crankDownDefaultAngle degrees over DurationMovement seconds. The solution is judged on the disc's
// place at the pull, before it moves: in one of the two finish ranges, the run ends with the end
// signal and the puzzle stays locked for good.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"
#include "puzzles/contract/crank_run.h"

namespace game {

// What the crank-run discs share.
namespace astro {
// Stage changes locked, the drag ended, the colliders off, the running flag set.
void LockRun(CrankRunLock& lock, const CrankRunLock::Colliders& colliders);
// A disc about to be run: its snap in progress ended, its snap ranges cleared, its glide stopped.
void HaltDisc(ActionAnimatorTriggerMovableAngular& disc);
// abs(angle / EndAngle); 0, with a bug-report line, for a disc whose end angle is 0.
float PhaseOfAngle(const ActionAnimatorTriggerMovableAngular& disc, float angle, std::string_view owner);
// InitPhase := phase (clamped), then the disc is set there at once.
void ReinitDisc(ActionAnimatorTriggerMovableAngular& disc, float phase);
}  // namespace astro

class CH5_AstroMiniGameBase : public Base_MG_ActionAnimator {
public:
    struct CH5_AstroSelector {
        engine::Ref<engine::GameObject> selector;
        int rotationSpeedMultiple = 1;  // the selector turns 1/ratio of the disc's turn
        bool invertDirection = false;
    };

    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorDisc;
    std::shared_ptr<PhaseInfo> discFinishPI0;
    std::shared_ptr<PhaseInfo> discFinishPI1;
    float crankDownDefaultAngle = 270.0f;
    float startingAngleToShuffle = 547.0f;
    engine::AnimationCurve phaseCurveRotation = engine::AnimationCurve::LinearZeroToOne();
    float DurationMovement = 3.0f;
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorCrank;
    std::vector<CH5_AstroSelector> selectorsList;
    CrankRunLock::Colliders collidersList;

    bool miniGameRunning() const { return _run.IsRunning(); }
    bool gameIsFinished() const { return _gameIsFinished; }

    float REFLPROP_DefaultAngle() const { return crankDownDefaultAngle; }
    void SetREFLPROP_DefaultAngle(float value) { crankDownDefaultAngle = value; }
    float REFLPROP_StartingShuffleAngle() const { return startingAngleToShuffle; }
    void SetREFLPROP_StartingShuffleAngle(float value) { startingAngleToShuffle = value; }

    // Restore: the disc turned at once by angle (the selectors follow), then set at phase
    // abs(angle / EndAngle), or 1 minus that when fromTheEnd.
    void REFLNODE_loadMiniGameState(float angle, bool fromTheEnd);
    // A run of startingAngleToShuffle degrees; judged at its start only when checkEndMiniGame.
    void REFLNODE_shuffleMiniGame(bool checkEndMiniGame);
    // The selectors stop following and the crank does nothing.
    void REFLNODE_turnOffEvents();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    void AngularAnimatorDisc_AnimatorMovementDelta(float movementDelta);
    void AngularAnimatorCrank_ImmediateTriggerEvent(ActionAnimatorTriggerBase* animator);
    engine::Routine moveActionObjectByAngle(float angle, bool checkEndMiniGame);
    void activateRun(bool checkEndMiniGame);
    void deactivateRun();

    CrankRunLock _run;
    bool _gameIsFinished = false;
    bool _zeroRatioReported = false;
    engine::Subscription _discMoved;
    engine::Subscription _crankPulled;
};

}  // namespace game
