#pragma once
// Chapter 6, the boiler. A hand pump pushes gas into a row of tubes; a tube filled into its ignition
// zone keeps filling by itself, and pulling its igniter lever lights it. Tubes must be lit in the order
// of their sequence numbers: one lit out of turn cools every burning tube down, empties them and
// restarts the order. Lighting the tube numbered FinishedSequenceNumber in turn solves the puzzle.
// Around it a pressure needle shows the average fill, a gate ring turns with the share of burning
// tubes, pipes glow as they heat and cool, and the gate ring throws random sparks.

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/particles/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/observers/base_observer.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_BoilerMGActionAnimator : public Base_MG_ActionAnimator {
public:
    struct GasTube {
        engine::Ref<engine::Animator> GasTubeAnimator;
        float CurrentState = 0.0f;  // the fill, 0..1
        int CorrectSequenceNumber = 0;
        engine::Ref<ActionObject> IgniterActionObject;
        engine::Ref<ActionAnimatorTriggerMovableAngular> IgniterAnimator;
        bool GasBurning = false;
        std::string CustomSignalOnCorrectSequence;
        engine::Ref<engine::Animator> PipeAnimator;
        engine::Ref<engine::Animator> PipeBlastA;
        engine::Ref<engine::Animator> PipeBlastB;
        float PipeHotness = 0.0f;
        engine::Ref<engine::Renderer> pipeHotPartMotor;
        engine::Ref<engine::Renderer> pipeHotPartMotorShield;
        engine::Ref<engine::Renderer> pipeHotPartA;
        engine::Ref<engine::Renderer> pipeHotPartB;
        engine::Ref<engine::Renderer> igniterPipe;
        bool IgniterBroken = false;
        engine::Ref<engine::ParticleSystem> ParticleMotor1;
        engine::Ref<engine::ParticleSystem> ParticleMotor2;
        engine::Ref<engine::ParticleSystem> ParticleMotor3;
        engine::Ref<engine::ParticleSystem> IgniterSparks;
    };

    static constexpr float VirtualPumpSpeed = 25.0f;  // degrees per second
    static constexpr float PressureNeedleSpeed = 0.5f;  // phase per second
    static constexpr float CoolDownBlastTime = 0.5f;

    const std::string& GasTubePumpingAnimatorState() const { return _gasTubePumpingAnimatorState; }
    const std::string& GasTubeFireAnimatorState() const { return _gasTubeFireAnimatorState; }
    const std::string& GasTubeCooldownAnimatorState() const { return _gasTubeCooldownAnimatorState; }
    const std::string& PipeBlastDefState() const { return _pipeBlastDefState; }
    const std::string& PipeBlastFireUpState() const { return _pipeBlastFireUpState; }

    ActionObject* PumpActionObject() const { return _pumpActionObject.get(); }
    void SetPumpActionObject(ActionObject* object) { _pumpActionObject = object; }
    ActionAnimatorTriggerMovableAngular* PumpAnimator() const { return _pumpAnimator.get(); }
    void SetPumpAnimator(ActionAnimatorTriggerMovableAngular* animator) { _pumpAnimator = animator; }
    BaseObserver* PumpObserver() const { return _pumpObserver.get(); }
    void SetPumpObserver(BaseObserver* observer) { _pumpObserver = observer; }
    std::vector<GasTube>& GasTubes() { return _gasTubes; }
    void SetGasTubes(std::vector<GasTube> tubes) { _gasTubes = std::move(tubes); }

    // Degrees of pump travel for one full stroke, and the gas (in tube fills) it delivers.
    float CelyJedenFukVAngle = 45.0f;
    float CelyJedenFukVNorm = 1.0f;
    std::string InitCustomSignal = "BoilerInit";
    // Fill from which a tube can be lit and fills by itself, and the speed of that filling per second.
    float IgniterZoneMin = 0.8333333f;
    float AutoFillSpeed = 0.05f;
    engine::Ref<engine::Transform> PressureNeedleObject;
    engine::Vector3 PressureNeedleLowest;
    engine::Vector3 PressureNeedleHigest;
    // Its length times the blasts and the cool-down.
    std::shared_ptr<engine::AnimationClip> GasFireAnimClip;
    int FinishedSequenceNumber = 5;
    float MaxPipeSpeed = 2.0f;
    engine::AnimationCurve InactivePipesSpeedCurve = engine::AnimationCurve::LinearZeroToOne();
    engine::Ref<engine::Animator> GateRing;
    float MaxGateRingSpeed = 5.0f;
    float GateRingAdjustSpeed = 0.5f;
    std::string ResetPipesSignal = "resetPipes";
    engine::Color ColdPipeEmissionTint = engine::Color::White();
    engine::Color HotPipeEmissionTint = engine::Color::Red();
    float PipeHeatConductivity = 0.1f;  // hotness per second
    std::vector<engine::Ref<engine::ParticleSystem>> FrictionParticles;
    float FrictionParticleDelayMin = 1.0f;
    float FrictionParticleDelayMax = 10.0f;
    std::string SparkAudioItem = "boiler_spark_S";
    std::string TubeIgniteAudioItem = "boiler_tube_ignite_S";
    std::string GateSparksAudioItem = "random_spark_S";

    // Run-time state.
    int CurrentSequence() const { return _currentSequence; }
    bool PumpOperational() const { return _pumpOperational; }
    bool ObservePressure() const { return _observePressure; }
    float CurrentPressurePhase() const { return _currentPressurePhase; }
    float CurrentGateRingSpeed() const { return _currentGateRingSpeed; }
    bool InTubesCoolDown() const { return _inTubesCoolDown; }

    void REFLNODE_InitPumpOperational(bool value);
    // One full stroke without the player.
    void REFLNODE_VirtualPump();
    void REFLNODE_SetIgniterBroken(int seqNumber, bool broken);
    void REFLNODE_ForceCoolDownBurningTubes();
    // The solved boiler, at once: every tube full and burning, the gate ring at full speed.
    void REFLNODE_ShowVisualyEndMinigame();
    void REFLNODE_SetIgniterMinValueIfFull(int seqNumber);

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void MinigameEnter() override;
    void MinigameExit() override;

    // Spreads the gas of a pump movement evenly over the tubes that are not full.
    void DeltaFukSimple(float delta);
    void ForceCoolDownBurningTubes();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    void PumpAnimator_AnimatorMovementDelta(float movementDelta);
    void IgniterAnimator_ImmediateTriggerEvent(ActionAnimatorTriggerBase* animator);
    void RefreshPressure();
    void RefreshPipesAndGateRing();
    void ActivateIgniterColliders();
    void DeActivateIgniterColliders();
    void SetBlasts(GasTube& tube, bool on);
    static void PlayMotorParticles(GasTube& tube, bool play);

    engine::Routine FrictionParticlesRoutine();
    engine::Routine VirtualPump();
    engine::Routine CoolDownBurningTubes();
    engine::Routine ObservingPressureOffDelay();
    engine::Routine FireInPipe(std::size_t tubeIndex);

    std::string _gasTubePumpingAnimatorState = "GasPumping";
    int _gasTubePumpingAnimatorStateParam = 0;
    std::string _gasTubeFireAnimatorState = "GasFire";
    int _gasTubeFireAnimatorStateParam = 0;
    std::string _gasTubeCooldownAnimatorState = "Cooldown";
    int _gasTubeCooldownAnimatorStateParam = 0;
    std::string _pipeBlastDefState = "Def";
    int _pipeBlastDefStateParam = 0;
    std::string _pipeBlastFireUpState = "FireUp";
    int _pipeBlastFireUpStateParam = 0;
    int _pipeEmissionParam = 0;  // "_EmissCol"

    engine::Ref<ActionObject> _pumpActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> _pumpAnimator;
    engine::Ref<BaseObserver> _pumpObserver;
    std::vector<GasTube> _gasTubes;

    int _currentSequence = 0;
    bool _pumpOperational = false;
    bool _observePressure = false;
    float _observingOffDelay = 2.0f;
    float _fireClipDelay = 0.0f;
    float _currentPressurePhase = 0.0f;
    float _currentGateRingSpeed = 0.0f;
    bool _inTubesCoolDown = false;
    bool _zeroStrokeReported = false;

    engine::Subscription _pumpMoved;
    engine::SubscriptionSet _ignitersPulled;
};

}  // namespace game
