#pragma once
// Chapter 5, the crank-run discs of the second phase: several independent discs and no selectors.
// Once the graphs switch the crank on, a pull runs every disc on by its own angle over its own time;
// solved when every disc stood in its own finish range at the pull. The run ends, once, when the
// slowest disc has finished.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"
#include "puzzles/contract/crank_run.h"

namespace game {

class CH5_AstroMiniGameSecondPhaseBase : public Base_MG_ActionAnimator {
public:
    struct CH5_AstroSelector {
        engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorDisc;
        engine::AnimationCurve phaseCurveRotation = engine::AnimationCurve::LinearZeroToOne();
        float DurationMovement = 3.0f;
        float RotationDefaultAngle = 270.0f;
        float startingAngleToShuffle = 270.0f;
        float startingAngleAnimator = 270.0f;
        std::shared_ptr<PhaseInfo> snapPhase;
    };

    std::vector<CH5_AstroSelector> selectorsList;
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorCrank;
    CrankRunLock::Colliders collidersList;

    bool miniGameRunning() const { return _run.IsRunning(); }
    bool gameIsFinished() const { return _gameIsFinished; }

    // Restore: every disc turned at once by its startingAngleAnimator and set at that angle's phase.
    void REFLNODE_loadMiniGameState();
    // A run of every disc by its startingAngleToShuffle, judged at its start.
    void REFLNODE_shuffleMiniGame();
    // Every disc turned at once by its startingAngleToShuffle reduced below 360 (360 itself stays).
    void REFLNODE_addInstantShuffle();
    // The crank does nothing before this call.
    void REFLNODE_turnOnEvents();

    // The scramble angle as the instant shuffle reduces it: 547 -> 187, 720 -> 0, 360 stays 360.
    static float ReducedShuffleAngle(float angle);

protected:
    void OnDestroy() override;
    bool IsMGFinished() override { return _gameIsFinished; }

private:
    enum class RunAngle { CrankPull, Shuffle };

    void AngularAnimatorCrank_ImmediateTriggerEvent(ActionAnimatorTriggerBase* animator);
    void startRun(RunAngle which);
    void activateRun();
    void deactivateRun();
    engine::Routine moveActionObjectByAngle(float durationMovement, engine::AnimationCurve phaseCurveRotation,
                                            engine::Ref<ActionAnimatorTriggerMovableAngular> disc, float angle);

    CrankRunLock _run;
    bool _gameIsFinished = false;
    int _discsRunning = 0;
    engine::Subscription _crankPulled;
};

}  // namespace game
