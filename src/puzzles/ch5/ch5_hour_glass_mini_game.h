#pragma once
// Chapter 5, the hourglass mechanism. Four hourglasses ride on one rail network; the player slides
// them between four positions and pulls a crank. A pull with every carried object at a recognised
// position starts a run: the hourglass frame turns over, then each position's mechanism blocks and
// iron switches work while the hourglass recorded there runs, every hourglass's push devices travel
// for its own duration, and a gear lock climbs as far as the positions filled from LEFT allow, checks
// the solution at its top and goes back. When blocks and lock have both finished, the blocks return
// and the run ends. A pull with an object off every position is a bad run: nothing moves.

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "objects/action_animator_multi_linear_multi_action_object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"
#include "puzzles/contract/crank_run.h"

namespace game {

class CH5_HourGlassMiniGame : public Base_MG_ActionAnimator {
public:
    enum class CH5_HourGlassActionObjectsPositions : int { LEFT = 0, BEFORE_LEFT = 1, BEFORE_RIGHT = 2, RIGHT = 3, NONE = 4 };
    using Position = CH5_HourGlassActionObjectsPositions;

    // A stretch of a line that counts as a position.
    struct CH5_HourGlassMiniGameCorrectPhaseToObjectsPositions {
        std::shared_ptr<PhaseInfo> phaseInfo;
        Position actionObjectPosition = Position::NONE;
    };
    struct CH5_HourGlassMiniGameCorrectPositions {
        std::vector<CH5_HourGlassMiniGameCorrectPhaseToObjectsPositions> correctPhasesObjects;
        engine::Ref<ActionAnimatorTriggerMovableLinear> animator;
    };
    // One hourglass.
    struct CH5_HourGlassMiniGameActionObjectsInformations {
        engine::Ref<ActionObject> actionObject;
        engine::Ref<engine::Collider> collisionCollider;
        float Duration = 0.0f;  // seconds its sand runs
        Position finalPosition = Position::NONE;
        Position initPosition = Position::NONE;
        std::shared_ptr<PhaseInfo> mechA2LerpTo;     // the gear lock's target
        std::shared_ptr<PhaseInfo> shouldStayPhase;  // beyond it the blocks of its position stay
        Position lastPosition = Position::NONE;      // recorded at the last good pull
        engine::Ref<engine::GameObject> pushTop;
        engine::Ref<engine::GameObject> pushBottom;
        float speedPerSecond = 0.2f;
        engine::Ref<engine::Animator> sandAnimatorHourGlass;
    };
    // A part of the frame that turns over by `rotation` (Euler degrees) from its start orientation.
    struct RotationObject {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 rotation;
        engine::Quaternion initRotation = engine::Quaternion::Identity();
        engine::Quaternion endRotation = engine::Quaternion::Identity();
    };
    // A mechanism block of a position, sliding between lerpFrom (phase 0) and lerpTo (phase 1).
    struct CH5_HourGlassMiniMechBlockPositions {
        engine::Ref<engine::GameObject> gameObjectMechBlock;
        Position positionMechBlock = Position::NONE;
        float speedMovingPerPhase = 0.0f;
        float lastPhase = 0.0f;
        bool invertMove = false;  // carries over between runs
        bool shouldStay = false;
        engine::Ref<engine::GameObject> lerpFrom;
        engine::Ref<engine::GameObject> lerpTo;
        std::shared_ptr<PhaseInfo> snapTo;
        float snapToSpeed = 0.4f;
        float snapToDeviation = 0.001f;
        engine::Ref<engine::GameObject> ironSwitch;  // turned about its local z axis
        float rotationPerSecond = 0.0f;
        bool invertRotation = false;
    };
    struct CH5_MechA2LockGearInfo {
        engine::Ref<engine::GameObject> movingObject;
        float lastPhase = 0.0f;
        bool invertMove = false;
        float speedPerPhase = 0.0f;
        engine::Ref<engine::GameObject> lerpFrom;
        engine::Ref<engine::GameObject> lerpTo;
        std::shared_ptr<PhaseInfo> defaultPhase;  // the target while LEFT is not filled
        float AnglePerSecondOnlyWheel = 0.0f;
        float AnglePerSecondwheelAndComponents = 0.0f;
        bool invertRotation = false;
        engine::Ref<engine::GameObject> onlyWheel;  // the wheels turn about their local x axis
        engine::Ref<engine::GameObject> wheelAndComponents;
    };

    static constexpr const char* ROTATE_HOURGLASS = "hg_running_S";
    static constexpr const char* HIT_DESK = "hg_cogwheel_hit_S";
    static constexpr const char* rotateSand = "SandGarbleRotate";
    static constexpr const char* rotateSandInvert = "SandGarbleRotateInvert";
    static constexpr const char* garbleSand = "SandGarble";
    static constexpr const char* garbleSandInvert = "SandGarbleInvert";

    engine::Ref<ActionAnimatorMultiLinearMultiActionObject> multiLinearAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorCrank;
    std::vector<CH5_HourGlassMiniGameCorrectPositions> correctPositions;
    std::vector<CH5_HourGlassMiniGameActionObjectsInformations> correctActionObjectsPositions;
    std::vector<CH5_HourGlassMiniMechBlockPositions> correctMechObjectPositions;
    engine::Ref<engine::Collider> crankCollider;
    std::vector<RotationObject> tranRotatingObjects;
    float DurationRotation = 0.0f;
    std::shared_ptr<engine::AnimationClip> garbleSandAnimClip;  // only the lengths are read
    std::shared_ptr<engine::AnimationClip> rotateSandAnimClip;
    engine::AnimationCurve phaseCurveRotation = engine::AnimationCurve::LinearZeroToOne();
    CH5_MechA2LockGearInfo mechA2LockGearInfo;
    float waitDuration = 3.0f;

    bool isRunning() const { return _run.IsRunning(); }
    bool hourGlassTop() const { return _hourGlassTop; }
    bool firstRunDone() const { return _firstRunDone; }
    bool finishMovingBlocks() const { return _finishMovingBlocks; }
    bool finishMovingGearLock() const { return _finishMovingGearLock; }
    bool isShowingBBT() const { return _isShowingBBT; }

    // Set by the graphs while a black-bar text is on screen: a bad pull then sends nothing.
    void REFLNODE_enabledShowingBBT(bool enabled) { _isShowingBBT = enabled; }

    // Duration of the first hourglass recorded at the position; 0 when none stands there.
    float getDurationByPositon(Position position) const;
    float getLongestDuration() const;
    // Every position has a hourglass whose final position it is standing there.
    bool checkFinishGame() const;
    // The gear lock's target: the phase of the last position of the unbroken run filled from LEFT.
    std::shared_ptr<PhaseInfo> getLerpPhaseByPositionsActionObjects() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override { return checkFinishGame(); }

private:
    void initRotations();
    void initPositionsActionObjects();
    void AngularAnimatorCrank_ImmediateTriggerEvent(ActionAnimatorTriggerBase* animatorLinerar);
    bool checkCorrectRunCrankAndSetRightPositions();
    Position isInCorrectPhaseAndAnimator(const ActionAnimatorTriggerMovableLinear* animator, float phase) const;
    void setLastPositonActionObject(const ActionObject* actionObject, Position position);
    bool IsFilled(const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass) const {
        return hourGlass.lastPosition == hourGlass.finalPosition;
    }
    // clip length / duration; 0, with a bug-report line, for a duration of 0.
    float SandSpeed(const std::shared_ptr<engine::AnimationClip>& clip, float duration) const;
    void playAnimationsgRotateSand();
    void playAnimationsgarbleSand();
    void rotatesObject(float eased);
    void deactivateRun();
    void activateRun();
    void clearAllLastPhases();
    const CrankRunLock::Colliders& LockedColliders();

    engine::Routine startHourGlasses();
    engine::Routine startMovingPushDevice(bool movingDown, bool hourGlassTop);
    engine::Routine startMovingIronSwitches(bool movingDown);
    engine::Routine startMovingMechs();
    engine::Routine startMovingMechA2Lock(std::shared_ptr<PhaseInfo> finishPhase);
    engine::Routine snapToObject(std::size_t mechBlock);
    engine::Routine moveMechsToStartPosition();
    void checkShouldStayByPhase(float checkPhase);
    void setStayBarier(Position position);
    void finishMoving();
    void getBackShouldStay();
    bool checkStartPositionsOfMechObjects() const;
    void PlaceBlock(const CH5_HourGlassMiniMechBlockPositions& block, float phase) const;
    void MoveGearLock(float checkPhase);
    void TurnWheels();

    CrankRunLock _run;
    CrankRunLock::Colliders _lockedColliders;
    bool _hourGlassTop = true;
    bool _finishMovingBlocks = false;
    bool _finishMovingGearLock = false;
    bool _firstRunDone = false;
    bool _isShowingBBT = false;
    engine::Subscription _crankPulled;
};

}  // namespace game
