/*
 * Keeps the settings of a speed blend apart from the state of one run. The tween base is given the
 * duration and three hooks: TweenStart fills Run, TweenWrite blends between its two speeds, and
 * TweenFinish may write the end speed. TweenStart must come first, because the other two read what
 * it stored.
 */
#pragma once
// Changes the playback speed of an object's state machine smoothly over the node's time.

#include <algorithm>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "logic/tween_logic_node.h"

namespace game {

class ObjectID;

class EngineAnimatorSetSpeedLogicNode : public TweenLogicNode<EngineAnimatorSetSpeedLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ObjectToChange() const { return _objectToChange; }
    void SetObjectToChange(std::shared_ptr<ObjectID> id) { _objectToChange = std::move(id); }
    float MovementDuration() const { return _movementDuration; }
    // Negative input becomes 0, and so does NaN, because std::max returns its first argument when
    // the comparison is false.
    void SetMovementDuration(float seconds) { _movementDuration = std::max(0.0f, seconds); }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(engine::AnimationCurve curve) { _phaseCurve = std::move(curve); }
    bool StartFromCurrentPositionSpeed() const { return _startFromCurrentPositionSpeed; }
    void SetStartFromCurrentPositionSpeed(bool value) { _startFromCurrentPositionSpeed = value; }
    bool AtEndSetFinalValues() const { return setEndSetFinalValue; }
    void SetAtEndSetFinalValues(bool value) { setEndSetFinalValue = value; }
    float StartSpeed() const { return startSpeed; }
    void SetStartSpeed(float value) { startSpeed = value; }
    float EndSpeed() const { return endSpeed; }
    void SetEndSpeed(float value) { endSpeed = value; }

private:
    // The hooks below are private and not virtual, so the base template needs friendship to call
    // them on this type.
    friend class TweenLogicNode<EngineAnimatorSetSpeedLogicNode>;
    float TweenDuration() const { return _movementDuration; }
    void TweenStart();
    void TweenWrite(float t);
    void TweenFinish();

    // Both speeds are fixed at the start, so a SetEndSpeed call during a run does not bend the
    // blend under way.
    struct Run {
        // Read through get() and tested for null at each use rather than assumed to be there
        // throughout the run.
        engine::Ref<engine::Animator> changingObject;
        float totalStartSpeed = 0.0f;
        float totalEndSpeed = 0.0f;
    };

    std::shared_ptr<ObjectID> _objectToChange;
    float _movementDuration = 0.0f;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    // When true, startSpeed is ignored and the blend begins at the speed the animator has at that
    // moment.
    bool _startFromCurrentPositionSpeed = true;
    bool setEndSetFinalValue = true;
    float startSpeed = 0.0f;
    float endSpeed = 1.0f;
    RunTimeState<Run> _run;
};

}  // namespace game
