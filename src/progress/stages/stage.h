/*
 * Describes a stage as plain data: its type, camera objects, phase animations, speeds, light and
 * outgoing transitions. The camera, light and animation parts are held by shared pointer, so a
 * change made through one holder is seen by the others. The link back to the graph is weak, and
 * the choice of final speeds goes through it. The class moves nothing itself; it supplies the
 * settings for a stage change.
 */
#pragma once
// One viewpoint of a scene: how the camera rig is set up there and where the player may go next.

#include <memory>
#include <string>
#include <vector>

#include "engine/data_asset.h"
#include "progress/stages/transition.h"

namespace game {

// Declarations are enough for the pointer members below; code that looks inside these types must
// include their headers.
class StagesGraph;
class StageLightData;
class CameraInfo;
class CameraDataConstrain;
class CameraSpeedData;
class PhaseAnimationData;

// Which objects or curves of the stage control the camera uses.
enum class StageTypeEnum {
    SingleObject = 0,
    SingleCurve = 1,
    SourceObjectTargetObject = 2,
    SourceCurveTargetCurve = 3,
    SourceObjectTargetCurve = 4,
    SourceCurveTargetObject = 5,
};

// True for the stage types that move a camera man along a curve with phase animation data.
constexpr bool UsesSourceOrTargetPhaseAnimData(StageTypeEnum type) {
    // The default covers SingleObject and SourceObjectTargetObject, the two types without a curve.
    // A new type with a curve must be added to the cases, or it will count as having none.
    switch (type) {
        case StageTypeEnum::SingleCurve:
        case StageTypeEnum::SourceCurveTargetCurve:
        case StageTypeEnum::SourceObjectTargetCurve:
        case StageTypeEnum::SourceCurveTargetObject: return true;
        default: return false;
    }
}

class Stage : public engine::DataAsset {
public:
    // The graph owns its stages, so the stage holds its graph weakly.
    std::shared_ptr<StagesGraph> ParentGraph() const { return _parentGraph.lock(); }
    // A null graph is ignored, so this call can replace the parent but not clear it.
    void SetParentGraph(const std::shared_ptr<StagesGraph>& value) {
        if (value) _parentGraph = value;
    }
    const std::string& StageName() const { return _stageName; }
    void SetStageName(std::string value) { _stageName = std::move(value); }
    StageTypeEnum StageType() const { return _stageType; }
    void SetStageType(StageTypeEnum value) { _stageType = value; }

    // The game:: prefix is needed because the accessor's name hides the class of the same name
    // inside Stage.
    const std::shared_ptr<game::CameraInfo>& CameraInfo() const { return _cameraInfo; }
    void SetCameraInfo(std::shared_ptr<game::CameraInfo> value) { _cameraInfo = std::move(value); }
    const std::shared_ptr<CameraDataConstrain>& CameraConstraint() const { return _cameraConstraint; }
    void SetCameraConstraint(std::shared_ptr<CameraDataConstrain> value) { _cameraConstraint = std::move(value); }
    const std::shared_ptr<PhaseAnimationData>& SourcePhaseAnimationData() const { return _sourcePhaseAnimationData; }
    void SetSourcePhaseAnimationData(std::shared_ptr<PhaseAnimationData> value) {
        _sourcePhaseAnimationData = std::move(value);
    }
    const std::shared_ptr<PhaseAnimationData>& TargetPhaseAnimationData() const { return _targetPhaseAnimationData; }
    void SetTargetPhaseAnimationData(std::shared_ptr<PhaseAnimationData> value) {
        _targetPhaseAnimationData = std::move(value);
    }

    bool UseGlobalSpeedDataAsFinal() const { return _useGLobalSpeedDataAsFinal; }
    void SetUseGlobalSpeedDataAsFinal(bool value) { _useGLobalSpeedDataAsFinal = value; }
    // Returns the stage's own speeds whatever the global flag says; FinalCameraSpeedData applies
    // the flag.
    const std::shared_ptr<CameraSpeedData>& FinalSpeedData() const { return _finalSpeedData; }
    // The speeds the camera follows with once arrived: the graph's global ones or the stage's own.
    std::shared_ptr<CameraSpeedData> FinalCameraSpeedData() const;
    void SetFinalSpeedData(std::shared_ptr<CameraSpeedData> value) { _finalSpeedData = std::move(value); }
    const std::shared_ptr<game::StageLightData>& StageLightData() const { return _stageLightData; }
    void SetStageLightData(std::shared_ptr<game::StageLightData> value) { _stageLightData = std::move(value); }

    const std::vector<Transition>& Transitions() const { return _listOfTransitions; }
    // Edits through this overload change the stage's list in place, and adding or removing entries
    // can invalidate references held to its elements.
    std::vector<Transition>& Transitions() { return _listOfTransitions; }

    bool SaveStageOnEnter() const { return _saveStageOnEnter; }
    void SetSaveStageOnEnter(bool value) { _saveStageOnEnter = value; }

    void Test() {}

    bool NoSmoothingSource = false;
    bool NoSmoothingTarget = false;
    bool DoNotGreyOutItems = true;
    bool DoNotGreyOutPowers = false;

private:
    // A shared pointer here would form an ownership cycle with the graph, and neither would be
    // freed. Once the graph is gone, ParentGraph returns null, so callers must test the result.
    std::weak_ptr<StagesGraph> _parentGraph;
    std::string _stageName = "New stage";
    StageTypeEnum _stageType = StageTypeEnum::SingleObject;
    std::shared_ptr<game::CameraInfo> _cameraInfo;
    std::shared_ptr<CameraDataConstrain> _cameraConstraint;
    std::shared_ptr<PhaseAnimationData> _sourcePhaseAnimationData;
    std::shared_ptr<PhaseAnimationData> _targetPhaseAnimationData;
    // True by default, so setting _finalSpeedData alone does not change what FinalCameraSpeedData
    // returns; the flag must be cleared too.
    bool _useGLobalSpeedDataAsFinal = true;
    std::shared_ptr<CameraSpeedData> _finalSpeedData;
    std::shared_ptr<game::StageLightData> _stageLightData;
    std::vector<Transition> _listOfTransitions;
    bool _saveStageOnEnter = true;
};

}  // namespace game
