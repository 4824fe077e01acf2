/*
 * Describes one possible stage change: where it leads, how long it takes and with which curve and
 * camera speeds. The stage manager searches the current stage's transitions for the wanted
 * destination and reads the remaining settings from the first match.
 */
#pragma once
// One edge of the stage graph. Stages reach each other through transitions, so the edge holds its
// stages weakly: the graph owns them.

#include <algorithm>
#include <memory>

#include "engine/math/animation_curve.h"

namespace game {

class Stage;
class CameraSpeedData;

class Transition {
public:
    bool EditingTransitionData() const { return _editingTransitionData; }
    void SetEditingTransitionData(bool value) { _editingTransitionData = value; }
    // The type is written with its namespace because this method's name hides the class inside
    // Transition.
    const std::shared_ptr<game::CameraSpeedData>& CameraSpeedData() const { return _cameraSpeedData; }
    void SetCameraSpeedData(std::shared_ptr<game::CameraSpeedData> value) { _cameraSpeedData = std::move(value); }
    // Null once the stage is gone, so callers must check or compare before using it.
    std::shared_ptr<Stage> Destination() const { return _destination.lock(); }
    void SetDestination(const std::shared_ptr<Stage>& value) { _destination = value; }
    std::shared_ptr<Stage> PreviousStage() const { return _previousStage.lock(); }
    void SetPreviousStage(const std::shared_ptr<Stage>& value) { _previousStage = value; }
    bool CopyPreviousStage() const { return _copyPreviousStage; }
    void SetCopyPreviousStage(bool value) { _copyPreviousStage = value; }
    bool UseGlobalSpeedData() const { return _useGlobalSpeedData; }
    void SetUseGlobalSpeedData(bool value) { _useGlobalSpeedData = value; }
    bool UseDefaultSettings() const { return _useDefaultSettings; }
    void SetUseDefaultSettings(bool value) { _useDefaultSettings = value; }
    float TransitionTime() const { return _transitionTime; }
    // A negative time becomes 0, which the stage manager treats as an instant change.
    void SetTransitionTime(float value) { _transitionTime = std::max(0.0f, value); }
    const engine::AnimationCurve& TransitionCurve() const { return _transitionCurve; }
    void SetTransitionCurve(engine::AnimationCurve value) { _transitionCurve = std::move(value); }

    bool EditingAndCameraDataCorrect() const { return _editingTransitionData && _cameraSpeedData != nullptr; }

private:
    bool _editingTransitionData = false;
    std::shared_ptr<game::CameraSpeedData> _cameraSpeedData;
    std::weak_ptr<Stage> _destination;
    std::weak_ptr<Stage> _previousStage;
    bool _copyPreviousStage = false;
    // While this is set, the stage manager ignores the edge's own speed data and takes that of the
    // destination's graph.
    bool _useGlobalSpeedData = true;
    bool _useDefaultSettings = true;
    float _transitionTime = 0.0f;
    engine::AnimationCurve _transitionCurve = engine::AnimationCurve::LinearZeroToOne();
};

}  // namespace game
