#pragma once
// Time-shifted objects that pose an animation: by the time handle through a curve, or by the window.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/animation_curve.h"
#include "player/powers/objects/time_shift_object_base.h"

namespace game {

// The pose part both animated kinds share: a stopped state machine and the state they show.
class TimeShiftObjectPosed : public TimeShiftObjectBase {
public:
    engine::Animator* TimeShifObjectAnimator() const { return _timeShifObjectAnimator.get(); }
    void SetTimeShifObjectAnimator(engine::Animator* animator) { _timeShifObjectAnimator = animator; }
    const std::string& StateName() const { return _stateName; }
    void SetStateName(std::string name);

protected:
    void Awake() override;
    // Shows the state at normalised time t on layer 0, when a state machine is set.
    void Pose(float t);

private:
    engine::Ref<engine::Animator> _timeShifObjectAnimator;
    std::string _stateName = "anim";
    int _stateHash = engine::Animator::StringToHash("anim");
};

class TimeShiftObjectAnimated : public TimeShiftObjectPosed {
public:
    engine::AnimationCurve& TransformCurve() { return _transformCurve; }

protected:
    void Instance_TimeHandleChanged(int newTimeWindow, float timeHandlePosition) override;

private:
    engine::AnimationCurve _transformCurve = engine::AnimationCurve::LinearZeroToOne();
};

class TimeShiftObjectAnimatedDiscrete : public TimeShiftObjectPosed {
public:
    // Null entries are skipped.
    std::vector<std::shared_ptr<TimeWindowIntervalDiscreteAnimation>>& DiscreteWindowTransormations() {
        return _discreteWindowTransormations;
    }
    const TimeWindowIntervalDiscreteAnimation* FindCorrectWindowTranform() const;

protected:
    void Instance_TimeHandleChanged(int newTimeWindow, float timeHandlePosition) override;

private:
    std::vector<std::shared_ptr<TimeWindowIntervalDiscreteAnimation>> _discreteWindowTransormations;
};

}  // namespace game
