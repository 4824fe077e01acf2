/*
 * Runs the hourglass puzzle as one cycle per accepted crank pull, spread over several routines
 * that work side by side. The pull first turns the rail state into a lastPosition for the carried
 * hourglasses, and what follows reads durations, targets and the solution from those records
 * instead of the rails. _hourGlassTop flips once per run, between the turn-over and the sand run,
 * so code on either side of the flip sees opposite orientations. The block routine and the gear
 * lock routine each raise a finish flag, and the later one starts the return, which ends by
 * releasing the run and clearing flags and phases for the next pull.
 */
#include "puzzles/ch5/ch5_hour_glass_mini_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/logging.h"
#include "player/input/input_action_manager.h"
#include "puzzles/contract/carried_piece.h"
#include "puzzles/contract/timed_run.h"

namespace game {

namespace {
const engine::ClassRegistration<CH5_HourGlassMiniGame, engine::Script> ch5HourGlassMiniGameReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_enabledShowingBBT", "enabled"), &CH5_HourGlassMiniGame::REFLNODE_enabledShowingBBT);
});

using Position = CH5_HourGlassMiniGame::Position;
// NONE is left out on purpose: checkFinishGame walks this list, so NONE is never a place that has
// to be filled.
constexpr Position kPositions[] = {Position::LEFT, Position::BEFORE_LEFT, Position::BEFORE_RIGHT, Position::RIGHT};

// A missing phase counts as 0: a gear lock without a target turns back on its first step up, and a
// block without snapTo settles at lerpFrom.
float PhaseOf(const std::shared_ptr<PhaseInfo>& phase) { return phase ? phase->Phase() : 0.0f; }

engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform()->position() : engine::Vector3();
}

// Turns an object about its own x axis.
void TurnAboutLocalX(const engine::Ref<engine::GameObject>& object, float degrees) {
    // The extra turn is multiplied on the right, which applies it in the object's own frame. With
    // the factors swapped it would turn about the parent's x axis.
    if (engine::Transform* t = object ? object->transform() : nullptr)
        t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(degrees, 0.0f, 0.0f));
}
}  // namespace

void CH5_HourGlassMiniGame::Awake() {
    Base_MG_ActionAnimator::Awake();
    if (ActionAnimatorTriggerMovableAngular* crank = angularAnimatorCrank.get())
        _crankPulled = crank->ImmediateTriggerEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* animator) { AngularAnimatorCrank_ImmediateTriggerEvent(animator); });
    // Both calls need the untouched start state: initRotations reads the orientations as they
    // stand now, so it has to come before any turn-over.
    initRotations();
    initPositionsActionObjects();
}

void CH5_HourGlassMiniGame::OnDestroy() {
    // The handler captures this, so the subscription has to end before the component does.
    _crankPulled.Reset();  // the crank may outlive this component's frame
    Base_MG_ActionAnimator::OnDestroy();
}

void CH5_HourGlassMiniGame::initRotations() {
    for (RotationObject& part : tranRotatingObjects) {
        if (!part.transform) continue;
        part.initRotation = part.transform->localRotation();
        // The angles are added per axis before the quaternion is built: a start of (0, 0, 10) with
        // a rotation of (0, 0, 90) ends at (0, 0, 100). Both ends are stored once and later
        // turn-overs go between them, so no error builds up over many runs.
        part.endRotation = engine::Quaternion::Euler(part.initRotation.EulerAngles() + part.rotation);
    }
}

void CH5_HourGlassMiniGame::initPositionsActionObjects() {
    for (CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions)
        hourGlass.lastPosition = hourGlass.initPosition;
}

void CH5_HourGlassMiniGame::AngularAnimatorCrank_ImmediateTriggerEvent(ActionAnimatorTriggerBase*) {
    // Ended first, so that a hourglass held by another finger is judged where it is let go.
    InputActionManager::Instance()->CancelCurrentAll();
    // A pull during a run still cancels the current input above, but goes no further. Position
    // records therefore stay fixed for the whole run, which the routines rely on when they ask for
    // durations again each frame.
    if (_run.IsRunning()) return;
    if (!checkCorrectRunCrankAndSetRightPositions()) {
        if (!_isShowingBBT) SendMinigameCustomSignal("HourGlassBadRun");
        return;
    }
    StartRoutine(startHourGlasses());
    SendMinigameCustomSignal("HourGlassMiniGameRunning");
    // Needs _hourGlassTop as it was before the turn, since it picks the clip for the turn that is
    // starting. startHourGlasses flips the flag only after that turn.
    playAnimationsgRotateSand();
    if (_firstRunDone) {
        // The flag still holds the value the last run's outward travel was given, so the same
        // device is brought back. It is passed by value because the member flips while other
        // routines may still be at work.
        StartRoutine(startMovingPushDevice(false, _hourGlassTop));
        StartRoutine(startMovingIronSwitches(false));
    } else {
        _firstRunDone = true;  // the devices still stand in their start places
    }
}

bool CH5_HourGlassMiniGame::checkCorrectRunCrankAndSetRightPositions() {
    ActionAnimatorMultiLinearMultiActionObject* lines = multiLinearAnimator.get();
    if (!lines) return false;
    for (const ActionAnimatorMultiLinearMultiActionObject::MutliLinearActionObject& carried : lines->mulLinearObjects) {
        const ActionAnimatorTriggerMovableLinear* line = lines->FindActionAnimatorInInGameListBytID(carried.LastLine());
        // The place is judged from the line the object was last on and its phase there, not from
        // world coordinates. An unknown line or a phase between the stretches gives NONE and makes
        // the pull a bad one.
        const Position position = isInCorrectPhaseAndAnimator(line, carried.LastPhase());
        if (position == Position::NONE) return false;
        setLastPositonActionObject(carried.actionObject.get(), position);
    }
    return true;
}

Position CH5_HourGlassMiniGame::isInCorrectPhaseAndAnimator(const ActionAnimatorTriggerMovableLinear* animator, float phase) const {
    if (!animator) return Position::NONE;
    for (const CH5_HourGlassMiniGameCorrectPositions& entry : correctPositions) {
        // The search goes on after an entry without a match, so one line may be spread over
        // several entries. Where stretches overlap, the first in list order wins.
        if (entry.animator.get() != animator) continue;
        for (const CH5_HourGlassMiniGameCorrectPhaseToObjectsPositions& stretch : entry.correctPhasesObjects)
            if (PhaseInfo::IsInPhaseRange(stretch.phaseInfo.get(), phase)) return stretch.actionObjectPosition;
    }
    return Position::NONE;
}

void CH5_HourGlassMiniGame::setLastPositonActionObject(const ActionObject* actionObject, Position position) {
    for (CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions) {
        // Matched by identity. A carried object that is not in the list changes nothing here,
        // although its position was still needed for the pull to count.
        if (hourGlass.actionObject.get() != actionObject) continue;
        hourGlass.lastPosition = position;
        return;
    }
}

float CH5_HourGlassMiniGame::getDurationByPositon(Position position) const {
    for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions)
        if (hourGlass.lastPosition == position) return hourGlass.Duration;
    // Callers use the 0 as "no work here": a block at an empty position does not move and its iron
    // switch gets a limit of 0 s.
    return 0.0f;
}

float CH5_HourGlassMiniGame::getLongestDuration() const {
    float longest = 0.0f;
    for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions)
        longest = std::max(longest, hourGlass.Duration);
    return longest;
}

bool CH5_HourGlassMiniGame::checkFinishGame() const {
    // Asks for each position in turn whether some hourglass belongs there and was recorded there.
    // With two hourglasses swapped, two positions stay unfilled and the answer is false, even
    // though all four are occupied.
    return std::all_of(std::begin(kPositions), std::end(kPositions), [this](Position position) {
        return std::any_of(correctActionObjectsPositions.begin(), correctActionObjectsPositions.end(),
                           [this, position](const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass) {
                               return hourGlass.finalPosition == position && IsFilled(hourGlass);
                           });
    });
}

std::shared_ptr<PhaseInfo> CH5_HourGlassMiniGame::getLerpPhaseByPositionsActionObjects() const {
    bool filled[4] = {false, false, false, false};
    std::shared_ptr<PhaseInfo> target[4];
    for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions) {
        const int index = static_cast<int>(hourGlass.finalPosition);
        // Leaves out NONE (4), which would index past the arrays, and hourglasses standing
        // anywhere but at their final position. If two share a final position, the later one in
        // the list sets the target.
        if (index < 0 || index > 3 || !IsFilled(hourGlass)) continue;
        filled[index] = true;
        target[index] = hourGlass.mechA2LerpTo;
    }
    // Only an unbroken row from LEFT counts. With LEFT, BEFORE_LEFT and RIGHT filled but
    // BEFORE_RIGHT not, the target is that of BEFORE_LEFT; with LEFT unfilled it is defaultPhase,
    // whatever else is right.
    if (filled[0] && filled[1] && filled[2]) return filled[3] ? target[3] : target[2];
    if (filled[0]) return filled[1] ? target[1] : target[0];
    return mechA2LockGearInfo.defaultPhase;
}

float CH5_HourGlassMiniGame::SandSpeed(const std::shared_ptr<engine::AnimationClip>& clip, float duration) const {
    // Playback speed that stretches the clip over the duration: a 2 s clip for a 4 s run plays at
    // 0.5. A missing clip gives 0 without a report; the report is for the duration alone.
    if (duration > 0.0f) return clip ? clip->length() / duration : 0.0f;
    Logging::LogBugReport("CH5_HourGlassMiniGame " + gameObject()->name() + ": a sand run lasts 0 s, its sand stands still",
                          LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    return 0.0f;
}

void CH5_HourGlassMiniGame::playAnimationsgRotateSand() {
    for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions) {
        engine::Animator* sand = hourGlass.sandAnimatorHourGlass.get();
        if (!sand) continue;
        sand->SetSpeed(SandSpeed(rotateSandAnimClip, DurationRotation));
        // Restarts the state from its beginning, so a sand animation left over from the last run
        // does not carry into this one.
        sand->Play(_hourGlassTop ? rotateSand : rotateSandInvert, 0, 0.0f);
    }
}

void CH5_HourGlassMiniGame::playAnimationsgarbleSand() {
    for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions) {
        engine::Animator* sand = hourGlass.sandAnimatorHourGlass.get();
        if (!sand) continue;
        // The clip lasts exactly as long as this hourglass runs.
        sand->SetSpeed(SandSpeed(garbleSandAnimClip, hourGlass.Duration));
        sand->Play(_hourGlassTop ? garbleSand : garbleSandInvert, 0, 0.0f);
    }
}

void CH5_HourGlassMiniGame::rotatesObject(float eased) {
    // Clamped so that a curve overshooting 0 to 1 cannot turn the frame past its end orientations.
    const float fraction = engine::Mathf::Clamp01(eased);
    for (const RotationObject& part : tranRotatingObjects) {
        if (!part.transform) continue;
        // Odd and even runs go in opposite directions between the same two orientations.
        // _hourGlassTop must not change until the last step of the turn, or the frame would jump
        // to the other end.
        part.transform->SetLocalRotation(_hourGlassTop ? engine::Quaternion::Lerp(part.initRotation, part.endRotation, fraction)
                                                       : engine::Quaternion::Lerp(part.endRotation, part.initRotation, fraction));
    }
}

const CrankRunLock::Colliders& CH5_HourGlassMiniGame::LockedColliders() {
    // Rebuilt at each call in a reused member, so locking and releasing work from the same set:
    // the crank and every hourglass. The returned reference shows the new contents after the next
    // call.
    _lockedColliders.clear();
    _lockedColliders.push_back(crankCollider);
    for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions)
        _lockedColliders.push_back(hourGlass.collisionCollider);
    return _lockedColliders;
}

void CH5_HourGlassMiniGame::deactivateRun() { _run.Lock(LockedColliders()); }

void CH5_HourGlassMiniGame::activateRun() {
    // Takes the solved state from the records of this run.
    _run.Release(LockedColliders(), checkFinishGame(), CrankRunLock::WhenSolved::StopRunning);
    // Both flags must be down before the next run. One left up would let the first routine to
    // finish start the return while the other is still moving.
    _finishMovingBlocks = false;
    _finishMovingGearLock = false;
    clearAllLastPhases();
}

void CH5_HourGlassMiniGame::clearAllLastPhases() {
    // The return leaves phases slightly below 0, because its last step overshoots. Setting them to
    // 0 makes each run start from the exact phase that matches lerpFrom.
    for (CH5_HourGlassMiniMechBlockPositions& block : correctMechObjectPositions) block.lastPhase = 0.0f;
    mechA2LockGearInfo.lastPhase = 0.0f;
}

engine::Routine CH5_HourGlassMiniGame::startHourGlasses() {
    deactivateRun();
    PlayNamedSound(ROTATE_HOURGLASS);
    engine::Routine motion = RunTimed(
        DurationRotation, phaseCurveRotation, [this](float eased) { rotatesObject(eased); },
        "CH5_HourGlassMiniGame " + gameObject()->name() + " turn-over");
    co_await motion;  // named: no temporary lives across the wait
    // Flipped after the turn and before the calls below, which need the new orientation for the
    // sand clips and for the choice of push device.
    _hourGlassTop = !_hourGlassTop;
    playAnimationsgarbleSand();
    StartRoutine(startMovingPushDevice(true, _hourGlassTop));
    StartRoutine(startMovingIronSwitches(true));
    StartRoutine(startMovingMechs());
    // The target is worked out once here and handed over, so the height of the climb is fixed for
    // the run.
    StartRoutine(startMovingMechA2Lock(getLerpPhaseByPositionsActionObjects()));
}

engine::Routine CH5_HourGlassMiniGame::startMovingPushDevice(bool movingDown, bool hourGlassTop) {
    // The return takes a third of the time at three times the speed, for nominally the same
    // distance. With speedPerSecond 0.2 and a Duration of 6 s, a device goes out 1.2 in 6 s and
    // comes back 1.2 in 2 s.
    const float total = movingDown ? getLongestDuration() : getLongestDuration() / 3.0f;
    float elapsed = 0.0f;
    while (elapsed < total) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions) {
            const float limit = movingDown ? hourGlass.Duration : hourGlass.Duration / 3.0f;
            if (!(elapsed < limit)) continue;
            const float step = hourGlass.speedPerSecond * dt * (movingDown ? 1.0f : 3.0f);
            // The frame's orientation picks the device, so the return moves the one that went out.
            const bool bottom = hourGlassTop;
            engine::GameObject* device = bottom ? hourGlass.pushBottom.get() : hourGlass.pushTop.get();
            if (!device) continue;
            engine::Transform* t = device->transform();
            engine::Vector3 p = t->localPosition();
            const float away = movingDown ? step : -step;
            // The two devices point opposite ways: away from the frame is +z for the bottom one
            // and -z for the top one.
            p.z += bottom ? away : -away;
            t->SetLocalPosition(p);
        }
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine CH5_HourGlassMiniGame::startMovingIronSwitches(bool movingDown) {
    // Down, a switch turns for as long as its position's hourglass runs; up, it turns back that angle
    // (of the duration recorded there at this pull) faster, within DurationRotation x duration /
    // longest, so all are back when the frame has turned over. The step that crosses a switch's limit
    // turns only the part before it, so a switch turns back exactly the angle it turned.
    const float longest = getLongestDuration();
    float speedUp = 1.0f;
    float end = longest;
    if (!movingDown) {
        if (DurationRotation > 0.0f) {
            // Example: with a longest duration of 12 s and a turn-over of 2 s, speedUp is 6. A
            // switch whose hourglass runs 6 s then turns back for 1 s at six times its rate, which
            // is the angle of 6 s.
            speedUp = longest / DurationRotation;
            end = DurationRotation;
        } else {
            Logging::LogBugReport("CH5_HourGlassMiniGame " + gameObject()->name() + ": the turn-over lasts 0 s, the iron switches do not turn back",
                                  LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
            end = 0.0f;
        }
    }
    float elapsed = 0.0f;
    while (elapsed < end) {
        const float before = elapsed;
        elapsed += engine::Time::deltaTime();
        for (const CH5_HourGlassMiniMechBlockPositions& block : correctMechObjectPositions) {
            const float duration = getDurationByPositon(block.positionMechBlock);
            // speedUp is 0 when no hourglass has a duration; the test avoids dividing by it.
            const float limit = movingDown ? duration : (speedUp > 0.0f ? duration / speedUp : 0.0f);
            // The share of this frame that lies before the limit. With a limit of 1.00 s and a
            // frame from 0.98 to 1.03 s it is 0.02 s; in later frames it is negative and the
            // switch is skipped.
            const float turning = std::min(elapsed, limit) - before;
            engine::GameObject* ironSwitch = block.ironSwitch.get();
            if (turning <= 0.0f || !ironSwitch) continue;
            const float angle = turning * block.rotationPerSecond * (movingDown ? 1.0f : speedUp) * (block.invertRotation ? -1.0f : 1.0f);
            engine::Vector3 e = ironSwitch->transform()->localEulerAngles();
            e.z += movingDown ? angle : -angle;
            ironSwitch->transform()->SetLocalRotation(engine::Quaternion::Euler(e));
        }
        co_await engine::WaitForEndOfFrame();
    }
}

void CH5_HourGlassMiniGame::PlaceBlock(const CH5_HourGlassMiniMechBlockPositions& block, float phase) const {
    // The clamp lets callers pass phases that ran a little past 0 or 1; the block then stands
    // exactly at the end of its path.
    if (engine::GameObject* moved = block.gameObjectMechBlock.get())
        moved->transform()->SetPosition(
            engine::Vector3::Lerp(PositionOf(block.lerpFrom), PositionOf(block.lerpTo), engine::Mathf::Clamp01(phase)));
}

engine::Routine CH5_HourGlassMiniGame::startMovingMechs() {
    const float total = getLongestDuration();
    float elapsed = 0.0f;
    while (elapsed < total) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        for (CH5_HourGlassMiniMechBlockPositions& block : correctMechObjectPositions) {
            // A staying block is left alone because snapToObject now drives its lastPhase. A block
            // whose hourglass has run out stops where it is and waits there for the common return.
            if (block.shouldStay || !(getDurationByPositon(block.positionMechBlock) > elapsed)) continue;
            if (block.invertMove) {
                // A block may start a run at phase 0 with invertMove still set. Its first step
                // then goes below 0 and clears the flag, and from the next frame it moves out
                // normally.
                block.lastPhase -= dt * block.speedMovingPerPhase;
                if (block.lastPhase < 0.0f) block.invertMove = false;
            } else {
                // The phase swings between the ends and may overshoot by one step. At speed 0.5
                // and 0.04 s frames, 0.99 becomes 1.01, the direction flips, and the next frame is
                // back at 0.99.
                block.lastPhase += dt * block.speedMovingPerPhase;
                if (block.lastPhase > 1.0f) block.invertMove = true;
            }
            PlaceBlock(block, block.lastPhase);
        }
        co_await engine::WaitForEndOfFrame();
    }
    _finishMovingBlocks = true;
    // Whichever of this routine and the gear lock ends second finds the other's flag up and calls
    // finishMoving, so the return starts once, after both.
    if (_finishMovingGearLock) finishMoving();
}

void CH5_HourGlassMiniGame::TurnWheels() {
    const float sign = mechA2LockGearInfo.invertRotation ? -1.0f : 1.0f;
    const float dt = engine::Time::deltaTime();
    TurnAboutLocalX(mechA2LockGearInfo.onlyWheel, dt * mechA2LockGearInfo.AnglePerSecondOnlyWheel * sign);
    TurnAboutLocalX(mechA2LockGearInfo.wheelAndComponents, dt * mechA2LockGearInfo.AnglePerSecondwheelAndComponents * sign);
}

void CH5_HourGlassMiniGame::MoveGearLock(float checkPhase) {
    // Checked before the lock is placed, so blocks that have to stay are claimed in the same frame
    // in which the lock passes their phase.
    checkShouldStayByPhase(checkPhase);
    CH5_MechA2LockGearInfo& lock = mechA2LockGearInfo;
    if (engine::GameObject* moved = lock.movingObject.get())
        moved->transform()->SetPosition(
            engine::Vector3::Lerp(PositionOf(lock.lerpFrom), PositionOf(lock.lerpTo), engine::Mathf::Clamp01(lock.lastPhase)));
    TurnWheels();
}

engine::Routine CH5_HourGlassMiniGame::startMovingMechA2Lock(std::shared_ptr<PhaseInfo> finishPhase) {
    CH5_MechA2LockGearInfo& lock = mechA2LockGearInfo;
    const float top = PhaseOf(finishPhase);
    bool going = true;
    // One pass up and one down: the loop ends only when the phase has gone above top and then
    // fallen below 0. speedPerPhase has to be positive for either to happen.
    while (going) {
        const float d = engine::Time::deltaTime() * lock.speedPerPhase;
        if (lock.invertMove) {
            lock.lastPhase -= d;
            if (lock.lastPhase < 0.0f) {
                going = false;
                lock.invertMove = false;
                lock.invertRotation = false;
            }
        } else {
            lock.lastPhase += d;
            if (lock.lastPhase > top) {
                // The direction is switched before the solution is checked, so the wheels already
                // turn backwards during the hold and the lock descends straight after it.
                lock.invertMove = true;
                lock.invertRotation = true;
                CheckEndMG();
                if (checkFinishGame()) {
                    // Solved: the lock holds at its top with the wheels turning back, then returns.
                    TurnWheels();
                    co_await engine::WaitForEndOfFrame();
                    float held = 0.0f;
                    while (held < waitDuration) {
                        held += engine::Time::deltaTime();
                        TurnWheels();
                        co_await engine::WaitForEndOfFrame();
                    }
                } else {
                    PlayNamedSound(HIT_DESK);
                }
            }
        }
        MoveGearLock(lock.lastPhase);
        co_await engine::WaitForEndOfFrame();
    }
    _finishMovingGearLock = true;
    if (_finishMovingBlocks) finishMoving();
}

void CH5_HourGlassMiniGame::checkShouldStayByPhase(float checkPhase) {
    for (const CH5_HourGlassMiniGameActionObjectsInformations& hourGlass : correctActionObjectsPositions)
        if (hourGlass.shouldStayPhase && hourGlass.shouldStayPhase->Phase() < checkPhase && IsFilled(hourGlass))
            setStayBarier(hourGlass.lastPosition);
}

void CH5_HourGlassMiniGame::setStayBarier(Position position) {
    for (std::size_t i = 0; i < correctMechObjectPositions.size(); ++i) {
        CH5_HourGlassMiniMechBlockPositions& block = correctMechObjectPositions[i];
        // The check is repeated frame after frame, so blocks already staying are skipped;
        // otherwise a new snap routine would start each time and several would push the same
        // block.
        if (block.positionMechBlock != position || block.shouldStay) continue;
        block.shouldStay = true;
        StartRoutine(snapToObject(i));
    }
}

// By index: the routine outlives no reallocation of the list, and a block removed meanwhile ends it.
engine::Routine CH5_HourGlassMiniGame::snapToObject(std::size_t mechBlock) {
    for (;;) {
        if (mechBlock >= correctMechObjectPositions.size()) co_return;
        // The reference is fetched again on each pass and not kept across the wait, since the list
        // may have changed by then.
        CH5_HourGlassMiniMechBlockPositions& block = correctMechObjectPositions[mechBlock];
        const float target = PhaseOf(block.snapTo);
        block.lastPhase = engine::Mathf::MoveTowards(block.lastPhase, target, block.snapToSpeed * engine::Time::deltaTime());
        PlaceBlock(block, block.lastPhase);
        // Strictly less, so snapToDeviation has to be above 0 even for an exact hit. From phase
        // 0.8 to a target of 0.3 at speed 0.4 the snap takes about 1.25 s.
        const bool arrived = std::fabs(block.lastPhase - target) < block.snapToDeviation;
        if (arrived) PlaceBlock(block, target);
        co_await engine::WaitForEndOfFrame();
        if (arrived) co_return;
    }
}

void CH5_HourGlassMiniGame::finishMoving() {
    // The hold flags are dropped once the gear lock has stopped, so its check cannot set them
    // again in this run.
    getBackShouldStay();
    StartRoutine(moveMechsToStartPosition());
}

void CH5_HourGlassMiniGame::getBackShouldStay() {
    for (CH5_HourGlassMiniMechBlockPositions& block : correctMechObjectPositions) block.shouldStay = false;
}

bool CH5_HourGlassMiniGame::checkStartPositionsOfMechObjects() const {
    return std::none_of(correctMechObjectPositions.begin(), correctMechObjectPositions.end(),
                        [](const CH5_HourGlassMiniMechBlockPositions& block) { return block.lastPhase > 0.0f; });
}

engine::Routine CH5_HourGlassMiniGame::moveMechsToStartPosition() {
    co_await engine::WaitForSeconds(1.0f);
    for (;;) {
        const float dt = engine::Time::deltaTime();
        for (CH5_HourGlassMiniMechBlockPositions& block : correctMechObjectPositions) {
            // Blocks already home are skipped while the rest go on. Each returns at its own
            // speedMovingPerPhase, which has to be positive for a block that left its start.
            if (!(block.lastPhase > 0.0f)) continue;
            block.lastPhase -= dt * block.speedMovingPerPhase;
            PlaceBlock(block, block.lastPhase);
        }
        // Tested before the wait and used after it, so the final placement gets its frame before
        // activateRun releases the run.
        const bool atStart = checkStartPositionsOfMechObjects();
        co_await engine::WaitForEndOfFrame();
        if (atStart) break;
    }
    activateRun();
}

}  // namespace game
