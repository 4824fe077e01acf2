/*
 * Poses a stopped animator from the time handle, either through a curve or through the fixed phase
 * of the interval that holds the current window. The base class subscribes in Awake, so each
 * handle change first refreshes renderers and signal there and then reaches Pose here.
 */
#include "player/powers/objects/time_shift_object_animated.h"

#include "player/powers/player_powers_manager.h"

namespace game {

void TimeShiftObjectPosed::SetStateName(std::string name) {
    // An empty name leaves both name and hash as they were, so the two keep matching.
    if (name.empty()) return;
    _stateName = std::move(name);
    _stateHash = engine::Animator::StringToHash(_stateName);
}

void TimeShiftObjectPosed::Awake() {
    TimeShiftObjectBase::Awake();
    // At speed 0 the state does not advance by itself between calls of Pose.
    if (engine::Animator* animator = _timeShifObjectAnimator.get()) animator->SetSpeed(0.0f);
}

void TimeShiftObjectPosed::Pose(float t) {
    if (engine::Animator* animator = _timeShifObjectAnimator.get()) animator->Play(_stateHash, 0, t);
}

void TimeShiftObjectAnimated::Instance_TimeHandleChanged(int newTimeWindow, float timeHandlePosition) {
    TimeShiftObjectBase::Instance_TimeHandleChanged(newTimeWindow, timeHandlePosition);
    Pose(_transformCurve.Evaluate(timeHandlePosition));
}

const TimeWindowIntervalDiscreteAnimation* TimeShiftObjectAnimatedDiscrete::FindCorrectWindowTranform() const {
    const int window = PlayerPowersManager::Instance()->CurrentTimeWindow();
    // The first match wins: with ranges 0..2 and 2..4, window 2 takes the first.
    for (const auto& entry : _discreteWindowTransormations)
        if (entry && entry->IsInInterval(window)) return entry.get();
    return nullptr;
}

void TimeShiftObjectAnimatedDiscrete::Instance_TimeHandleChanged(int newTimeWindow, float timeHandlePosition) {
    TimeShiftObjectBase::Instance_TimeHandleChanged(newTimeWindow, timeHandlePosition);
    // When no interval holds the window, the last pose stays.
    if (const TimeWindowIntervalDiscreteAnimation* entry = FindCorrectWindowTranform()) Pose(entry->AnimationPhase());
}

}  // namespace game
