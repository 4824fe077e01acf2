/*
 * Drives a set of gas tubes that are filled by pumping and must be lit in a fixed order. Pump
 * strokes raise each tube's CurrentState; a lever pull lights a tube that has reached
 * IgniterZoneMin, and _currentSequence decides whether the order moves on or the burning tubes are
 * cooled and emptied. Update turns fill and fire into pipe speed, glow, needle and ring speed. The
 * REFLNODE_ methods change the same state from a graph. Awake comes first, as it caches the
 * animator hashes and registers the routines that other methods start by name.
 */
#include "puzzles/ch6/ch6_boiler_mg_action_animator.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/reflection/class_binder.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_manager.h"
#include "puzzles/contract/minigame_pieces.h"
#include "player/input/input_action_manager.h"

namespace game {

namespace {
// Method and argument names are plain strings here, so the compiler does not check them against
// the C++ names; a rename has to be made in both places.
const engine::ClassRegistration<CH6_BoilerMGActionAnimator, engine::Script> boilerReflection([](auto& c) {
    using B = CH6_BoilerMGActionAnimator;
    c.Method(engine::Signature("REFLNODE_InitPumpOperational", "value"), &B::REFLNODE_InitPumpOperational);
    c.Method(engine::Signature("REFLNODE_VirtualPump"), &B::REFLNODE_VirtualPump);
    c.Method(engine::Signature("REFLNODE_SetIgniterBroken", "seqNumber", "broken"), &B::REFLNODE_SetIgniterBroken);
    c.Method(engine::Signature("REFLNODE_ForceCoolDownBurningTubes"), &B::REFLNODE_ForceCoolDownBurningTubes);
    c.Method(engine::Signature("REFLNODE_ShowVisualyEndMinigame"), &B::REFLNODE_ShowVisualyEndMinigame);
    c.Method(engine::Signature("REFLNODE_SetIgniterMinValueIfFull", "seqNumber"), &B::REFLNODE_SetIgniterMinValueIfFull);
});

void Play(engine::Animator* animator, int stateHash) {
    // Starts the state on layer 0 from its beginning, even if it is already playing.
    if (animator) animator->Play(stateHash, 0, 0.0f);
}

void Play(engine::ParticleSystem* effect, bool play) {
    if (!effect) return;
    if (play) {
        effect->Play();
    } else {
        effect->Stop();
    }
}
}  // namespace

void CH6_BoilerMGActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    _pipeEmissionParam = engine::Shader::PropertyToID("_EmissCol");
    _pipeBlastDefStateParam = engine::Animator::StringToHash(_pipeBlastDefState);
    _pipeBlastFireUpStateParam = engine::Animator::StringToHash(_pipeBlastFireUpState);
    _gasTubePumpingAnimatorStateParam = engine::Animator::StringToHash(_gasTubePumpingAnimatorState);
    _gasTubeFireAnimatorStateParam = engine::Animator::StringToHash(_gasTubeFireAnimatorState);
    _gasTubeCooldownAnimatorStateParam = engine::Animator::StringToHash(_gasTubeCooldownAnimatorState);
    // This length times both the delay before a lit tube's pipe blasts and the first wait of the
    // cool-down. Without a clip neither waits for any length of time.
    _fireClipDelay = GasFireAnimClip ? GasFireAnimClip->length() : 0.0f;

    RegisterRoutine("FrictionParticlesRoutine", [this](const std::any&) { return FrictionParticlesRoutine(); });
    RegisterRoutine("VirtualPump", [this](const std::any&) { return VirtualPump(); });
    RegisterRoutine("CoolDownBurningTubes", [this](const std::any&) { return CoolDownBurningTubes(); });
    RegisterRoutine("ObservingPressureOffDelay", [this](const std::any&) { return ObservingPressureOffDelay(); });

    if (ActionAnimatorTriggerMovableAngular* pump = _pumpAnimator.get())
        _pumpMoved = pump->AnimatorMovementDelta.Subscribe([this](float delta) { PumpAnimator_AnimatorMovementDelta(delta); });
    for (GasTube& tube : _gasTubes) {
        // All levers share one handler, which finds its tube from the animator passed in.
        if (ActionAnimatorTriggerMovableAngular* igniter = tube.IgniterAnimator.get())
            _ignitersPulled.Add(igniter->ImmediateTriggerEvent.Subscribe(
                [this](ActionAnimatorTriggerBase* animator) { IgniterAnimator_ImmediateTriggerEvent(animator); }));
        SetBlasts(tube, false);
    }
}

void CH6_BoilerMGActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    // This routine has no end of its own; it stays quiet while the gate ring stands still.
    StartRoutine("FrictionParticlesRoutine");
}

void CH6_BoilerMGActionAnimator::OnDestroy() {
    // The handlers capture this object, so they must be gone before it is.
    _pumpMoved.Reset();  // the pump and the levers may outlive this component by a frame
    _ignitersPulled.Clear();
    Base_MG_ActionAnimator::OnDestroy();
}

// The flag gates the handle, the auto-fill and the pressure display in Update. The virtual pump
// works without it.
void CH6_BoilerMGActionAnimator::REFLNODE_InitPumpOperational(bool value) { _pumpOperational = value; }

void CH6_BoilerMGActionAnimator::REFLNODE_VirtualPump() {
    // Stopping first makes a second request restart the stroke instead of running two at once. Gas
    // already delivered stays in the tubes.
    StopRoutine("VirtualPump");
    StartRoutine("VirtualPump");
}

void CH6_BoilerMGActionAnimator::REFLNODE_SetIgniterBroken(int seqNumber, bool broken) {
    for (GasTube& tube : _gasTubes)
        if (tube.CorrectSequenceNumber == seqNumber) tube.IgniterBroken = broken;
}

void CH6_BoilerMGActionAnimator::REFLNODE_ForceCoolDownBurningTubes() { ForceCoolDownBurningTubes(); }

void CH6_BoilerMGActionAnimator::REFLNODE_ShowVisualyEndMinigame() {
    for (GasTube& tube : _gasTubes) {
        // This sets the finished look directly: no signal is sent and _currentSequence does not
        // change. The pipes still warm up gradually, as Update raises PipeHotness once GasBurning
        // is set.
        tube.CurrentState = 1.0f;
        tube.GasBurning = true;
        // The blast objects are switched on first, so their animators are on active objects when
        // told to play.
        SetBlasts(tube, true);
        Play(tube.PipeBlastA.get(), _pipeBlastFireUpStateParam);
        Play(tube.PipeBlastB.get(), _pipeBlastFireUpStateParam);
        PlayMotorParticles(tube, true);
    }
    // The ring jumps to full speed here. With every tube burning, Update has the same speed as its
    // target and holds it.
    _currentGateRingSpeed = MaxGateRingSpeed;
    if (engine::Animator* ring = GateRing.get()) ring->SetSpeed(_currentGateRingSpeed);
    if (engine::Transform* needle = PressureNeedleObject.get())
        needle->SetLocalRotation(engine::Quaternion::Euler(PressureNeedleHigest));
}

// A tube in the ignition zone drops to its lower edge. That still passes the lever's test, so the
// tube can be lit, and the auto-fill can raise it again.
void CH6_BoilerMGActionAnimator::REFLNODE_SetIgniterMinValueIfFull(int seqNumber) {
    for (GasTube& tube : _gasTubes)
        if (tube.CorrectSequenceNumber == seqNumber && tube.CurrentState >= IgniterZoneMin) tube.CurrentState = IgniterZoneMin;
}

void CH6_BoilerMGActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
}

void CH6_BoilerMGActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
}

void CH6_BoilerMGActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
}

void CH6_BoilerMGActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    SendMinigameCustomSignal(InitCustomSignal);
    EnableActionObjectCollider(_pumpActionObject.get(), true);
    if (BaseObserver* observer = _pumpObserver.get()) observer->SetObserverActive(true);
    // A quick return can find the delay of the last exit still running. Left alone, it would
    // switch the pressure display off while the player is at the boiler.
    StopRoutine("ObservingPressureOffDelay");
    _observePressure = true;
    ActivateIgniterColliders();
}

void CH6_BoilerMGActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    EnableActionObjectCollider(_pumpActionObject.get(), false);
    // Auto-fill and needle go on for _observingOffDelay after the exit, and stop when the routine
    // clears _observePressure.
    StartRoutine("ObservingPressureOffDelay");
    DeActivateIgniterColliders();
}

bool CH6_BoilerMGActionAnimator::IsMGFinished() { return FinishedSequenceNumber == _currentSequence; }

void CH6_BoilerMGActionAnimator::PumpAnimator_AnimatorMovementDelta(float movementDelta) {
    if (_pumpOperational) DeltaFukSimple(movementDelta);
}

void CH6_BoilerMGActionAnimator::DeltaFukSimple(float delta) {
    if (delta <= 0.0f) return;  // only one direction of the handle pumps
    if (CelyJedenFukVAngle == 0.0f) {
        if (!_zeroStrokeReported)
            Logging::LogBugReport("CH6_BoilerMGActionAnimator " + gameObject()->name() + ": the stroke angle is 0, the pump delivers nothing",
                                  LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        _zeroStrokeReported = true;
        return;
    }
    // The gas is in proportion to the angle: half of CelyJedenFukVAngle delivers half of
    // CelyJedenFukVNorm, shared by all the tubes together.
    float amount = CelyJedenFukVNorm * delta / CelyJedenFukVAngle;
    float free = 0.0f;
    for (const GasTube& tube : _gasTubes) free += 1.0f - tube.CurrentState;
    // When the gas covers all the room left, every tube ends full and the surplus is lost. This
    // also ends the call for an empty list, where the room is 0.
    if (free <= amount) {
        for (GasTube& tube : _gasTubes) tube.CurrentState = 1.0f;
        return;
    }
    // Full tubes pass their share on, so the gas spreads evenly over the others.
    while (amount >= 0.001f) {
        const auto open = std::count_if(_gasTubes.begin(), _gasTubes.end(), [](const GasTube& t) { return t.CurrentState < 1.0f; });
        if (open == 0) break;
        const float share = amount / static_cast<float>(open);
        bool overflowed = false;
        for (GasTube& tube : _gasTubes) {
            // A full tube is charged a share as well, but the overflow step below returns all of
            // it, so the total stays right although the share was worked out for the open tubes
            // only.
            amount -= share;
            tube.CurrentState += share;
            if (tube.CurrentState > 1.0f) {
                amount += tube.CurrentState - 1.0f;
                tube.CurrentState = 1.0f;
                overflowed = true;
            }
        }
        // With no overflow the whole amount has been placed, so another pass would have nothing to
        // share.
        if (!overflowed) break;
    }
}

void CH6_BoilerMGActionAnimator::Update() {
    Base_MG_ActionAnimator::Update();
    // Pipes and ring are refreshed before the gate below, so they go on heating, cooling and
    // changing speed when nobody is at the boiler.
    RefreshPipesAndGateRing();
    if (!_pumpOperational || !_observePressure) return;
    const float fill = AutoFillSpeed * engine::Time::deltaTime();
    // Only tubes that have reached the ignition zone fill by themselves; below it a tube needs the
    // pump.
    for (GasTube& tube : _gasTubes)
        if (tube.CurrentState >= IgniterZoneMin) tube.CurrentState = std::min(1.0f, tube.CurrentState + fill);
    RefreshPressure();
}

void CH6_BoilerMGActionAnimator::RefreshPipesAndGateRing() {
    const float dt = engine::Time::deltaTime();
    const auto burning = std::count_if(_gasTubes.begin(), _gasTubes.end(), [](const GasTube& t) { return t.GasBurning; });
    // The share of burning tubes, 0.5 for two out of four, sets both the speed of the unlit pipes
    // and the ring's target speed. An empty list counts as 0, which avoids a division by zero.
    const float ratio = _gasTubes.empty() ? 0.0f : static_cast<float>(burning) / static_cast<float>(_gasTubes.size());
    const float inactiveSpeed = InactivePipesSpeedCurve.Evaluate(ratio) * MaxPipeSpeed;
    for (GasTube& tube : _gasTubes) {
        if (engine::Animator* pipe = tube.PipeAnimator.get()) pipe->SetSpeed(tube.GasBurning ? MaxPipeSpeed : inactiveSpeed);
        tube.PipeHotness = engine::Mathf::MoveTowards(tube.PipeHotness, tube.GasBurning ? 1.0f : 0.0f, PipeHeatConductivity * dt);
        // MoveTowards lands exactly on 0 or 1, so pipes that have settled skip the colour work.
        if (tube.PipeHotness <= 0.0f || tube.PipeHotness >= 1.0f) continue;
        const engine::Color glow = engine::Color::Lerp(ColdPipeEmissionTint, HotPipeEmissionTint, tube.PipeHotness);
        for (engine::Renderer* part : {tube.pipeHotPartMotor.get(), tube.pipeHotPartA.get(), tube.pipeHotPartB.get(),
                                       tube.pipeHotPartMotorShield.get(), tube.igniterPipe.get()}) {
            if (!part) continue;
            if (const std::shared_ptr<engine::Material> own = part->material()) own->SetColor(_pipeEmissionParam, glow);
        }
    }
    // The ring follows its target at a limited rate, so it runs down slowly after a cool-down, and
    // the friction sparks go on until it has stopped.
    _currentGateRingSpeed = engine::Mathf::MoveTowards(_currentGateRingSpeed, ratio * MaxGateRingSpeed, GateRingAdjustSpeed * dt);
    if (engine::Animator* ring = GateRing.get()) ring->SetSpeed(_currentGateRingSpeed);
}

void CH6_BoilerMGActionAnimator::RefreshPressure() {
    float total = 0.0f;
    for (GasTube& tube : _gasTubes) {
        total += tube.CurrentState;
        // A burning tube counts towards the pressure, but its column is left alone: playing the
        // pumping state here would cut off the fire clip.
        if (tube.GasBurning) continue;
        // A broken tube never looks fuller than the ignition zone.
        const float shown = tube.IgniterBroken ? std::min(tube.CurrentState, IgniterZoneMin) : tube.CurrentState;
        // The fill serves as the normalised time of the pumping clip. A tube at 0.5 is set to the
        // middle of the clip on each refresh, so the clip shows the level instead of running
        // freely.
        if (engine::Animator* column = tube.GasTubeAnimator.get()) column->Play(_gasTubePumpingAnimatorStateParam, 0, shown);
    }
    const float average = _gasTubes.empty() ? 0.0f : total / static_cast<float>(_gasTubes.size());
    // The needle aims at the average fill: tubes at 1, 0.5, 0.5 and 0 give 0.5. It moves there at
    // a limited speed, so a sudden change in the tubes does not make it jump.
    _currentPressurePhase = engine::Mathf::MoveTowards(_currentPressurePhase, average, PressureNeedleSpeed * engine::Time::deltaTime());
    if (engine::Transform* needle = PressureNeedleObject.get())
        needle->SetLocalRotation(
            engine::Quaternion::Euler(engine::Vector3::Lerp(PressureNeedleLowest, PressureNeedleHigest, _currentPressurePhase)));
}

void CH6_BoilerMGActionAnimator::IgniterAnimator_ImmediateTriggerEvent(ActionAnimatorTriggerBase* animator) {
    // The null test matters: without it a null argument would match the first tube that has no
    // lever.
    const auto found = std::find_if(_gasTubes.begin(), _gasTubes.end(),
                                    [animator](const GasTube& t) { return animator && t.IgniterAnimator.get() == animator; });
    if (found == _gasTubes.end()) return;
    const std::size_t index = static_cast<std::size_t>(found - _gasTubes.begin());
    InputActionManager::Instance()->CancelCurrentAll();
    // Ending the drag and the signals below run other code inside this call: the tube is read by index.
    if (index >= _gasTubes.size()) return;
    GasTube& tube = _gasTubes[index];
    // Too little gas or a tube already alight leaves the order untouched; the pull then gives only
    // the spark and its sound.
    if (tube.CurrentState >= IgniterZoneMin && !tube.GasBurning) {
        // A broken igniter never lights its tube. Pulled in its turn it still sends the tube's
        // custom signal, but the order does not move on; pulled out of turn it does not reset the
        // others.
        if (!tube.IgniterBroken) {
            AudioManager::Instance()->PlayAudioSound(TubeIgniteAudioItem);
            tube.GasBurning = true;
            Play(tube.GasTubeAnimator.get(), _gasTubeFireAnimatorStateParam);
            PlayMotorParticles(tube, true);
        }
        if (_currentSequence == tube.CorrectSequenceNumber) {
            SendMinigameCustomSignal(tube.CustomSignalOnCorrectSequence);
            if (index < _gasTubes.size() && !_gasTubes[index].IgniterBroken) {
                // The check comes before the count moves on: the tube numbered FinishedSequenceNumber solves it.
                CheckEndMG();
                StartRoutine(FireInPipe(index));
                ++_currentSequence;
            }
        } else if (!tube.IgniterBroken) {
            // The tube lit a moment ago goes out with the rest. If the order stands at 1 and the
            // tube numbered 2 is pulled, all burning tubes cool down and the order starts again at
            // 0.
            ForceCoolDownBurningTubes();
        }
    }
    AudioManager::Instance()->PlayAudioSound(SparkAudioItem);
    // The index is tested again because the signals and the end check above may have changed the
    // list.
    if (index < _gasTubes.size()) Play(_gasTubes[index].IgniterSparks.get(), true);
}

engine::Routine CH6_BoilerMGActionAnimator::FireInPipe(std::size_t tubeIndex) {
    co_await engine::WaitForSeconds(_fireClipDelay);
    // The routine keeps an index and tests it after the wait, since a reference taken before it
    // could dangle if the list changed meanwhile.
    if (tubeIndex >= _gasTubes.size()) co_return;
    GasTube& tube = _gasTubes[tubeIndex];
    SetBlasts(tube, true);
    Play(tube.PipeBlastA.get(), _pipeBlastFireUpStateParam);
    Play(tube.PipeBlastB.get(), _pipeBlastFireUpStateParam);
}

void CH6_BoilerMGActionAnimator::ForceCoolDownBurningTubes() {
    // A cool-down asked for while one runs (its "resetPipes" may make a graph ask again) only restarts
    // the order: one routine at a time, and no loop through the graph.
    if (!_inTubesCoolDown) {
        const bool anyInZone =
            std::any_of(_gasTubes.begin(), _gasTubes.end(), [this](const GasTube& t) { return t.CurrentState >= IgniterZoneMin; });
        // With no tube in the ignition zone there is nothing to cool, so only the order is reset.
        if (anyInZone) StartRoutine("CoolDownBurningTubes");
    }
    _currentSequence = 0;
}

engine::Routine CH6_BoilerMGActionAnimator::CoolDownBurningTubes() {
    // Set before the signal goes out, so a new cool-down request made in answer to it finds the
    // flag and does not start a second routine.
    _inTubesCoolDown = true;
    DeActivateIgniterColliders();
    SendMinigameCustomSignal(ResetPipesSignal);
    co_await engine::WaitForSeconds(_fireClipDelay);
    for (GasTube& tube : _gasTubes) {
        // Only burning tubes are cooled and emptied; an unlit tube keeps its gas.
        if (!tube.GasBurning) continue;
        Play(tube.GasTubeAnimator.get(), _gasTubeCooldownAnimatorStateParam);
        Play(tube.PipeBlastA.get(), _pipeBlastDefStateParam);
        Play(tube.PipeBlastB.get(), _pipeBlastDefStateParam);
    }
    // The tubes stay marked as burning during this wait. That keeps RefreshPressure from replacing
    // the cool-down clip with the pumping state before CoolDownBlastTime is over.
    co_await engine::WaitForSeconds(CoolDownBlastTime);
    for (GasTube& tube : _gasTubes) {
        if (!tube.GasBurning) continue;
        tube.CurrentState = 0.0f;
        tube.GasBurning = false;
        PlayMotorParticles(tube, false);
        SetBlasts(tube, false);
    }
    // Cleared before the next call, because ActivateIgniterColliders returns at once while the
    // flag is set and the levers would stay dead.
    _inTubesCoolDown = false;
    ActivateIgniterColliders();
}

engine::Routine CH6_BoilerMGActionAnimator::VirtualPump() {
    // Imitates one stroke at a steady speed: an angle of 90 at a speed of 45 takes about two
    // seconds. The last step is not cut, so the stroke can run slightly over.
    float travelled = 0.0f;
    for (;;) {
        const float step = VirtualPumpSpeed * engine::Time::deltaTime();
        travelled += step;
        DeltaFukSimple(step);
        // Called here because Update skips the pressure display while the pump is not operational
        // or the pressure is not observed.
        RefreshPressure();
        if (travelled >= CelyJedenFukVAngle) co_return;
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine CH6_BoilerMGActionAnimator::ObservingPressureOffDelay() {
    co_await engine::WaitForSeconds(_observingOffDelay);
    _observePressure = false;
}

engine::Routine CH6_BoilerMGActionAnimator::FrictionParticlesRoutine() {
    for (;;) {
        const int count = static_cast<int>(FrictionParticles.size());
        if (_currentGateRingSpeed > 0.0f && count > 0) {
            // The upper bound is excluded, so the index stays within the list.
            if (engine::ParticleSystem* spark = FrictionParticles[engine::Random::Global().Range(0, count)].get()) {
                spark->Play();
                AudioManager::Instance()->PlayAudioSound(GateSparksAudioItem, spark->transform()->position(), spark->transform());
            }
        }
        // The wait stands outside the test, so it is also reached when no spark plays. Without it
        // the endless loop would never give control back.
        co_await engine::WaitForSeconds(engine::Random::Global().Range(FrictionParticleDelayMin, FrictionParticleDelayMax));
    }
}

void CH6_BoilerMGActionAnimator::ActivateIgniterColliders() {
    // An entry during a cool-down leaves the levers off until the routine ends, and a cool-down
    // that ends after the player has left does not switch them on.
    if (!CurrentlyInMinigame || _inTubesCoolDown) return;
    for (GasTube& tube : _gasTubes) EnableActionObjectCollider(tube.IgniterActionObject.get(), true);
}

void CH6_BoilerMGActionAnimator::DeActivateIgniterColliders() {
    for (GasTube& tube : _gasTubes) EnableActionObjectCollider(tube.IgniterActionObject.get(), false);
}

void CH6_BoilerMGActionAnimator::SetBlasts(GasTube& tube, bool on) {
    // Switches the whole game object of each blast, not just its animator.
    for (engine::Animator* blast : {tube.PipeBlastA.get(), tube.PipeBlastB.get()})
        if (blast) blast->gameObject()->SetActive(on);
}

void CH6_BoilerMGActionAnimator::PlayMotorParticles(GasTube& tube, bool play) {
    Play(tube.ParticleMotor1.get(), play);
    Play(tube.ParticleMotor2.get(), play);
    Play(tube.ParticleMotor3.get(), play);
}

}  // namespace game
