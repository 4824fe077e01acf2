#pragma once
// One stage's view settings: distances for wide and narrow screens, drag rate, kind of view, offsets.

#include "engine/data_asset.h"
#include "engine/math/vector3.h"
#include "player/camera/camera_type_enum.h"

namespace game {

class CameraInfo : public engine::DataAsset {
public:
    // Screens narrower than this (width over height) use the lower-aspect distance.
    static constexpr float LowerAspectRatioLimit = 1.55f;

    float CameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float value) { _cameraDistance = Floored(value); }
    float CameraDistanceLowerAspectRatio() const { return _cameraDistanceLowerAspectRatio; }
    void SetCameraDistanceLowerAspectRatio(float value) { _cameraDistanceLowerAspectRatio = Floored(value); }
    // Chosen by the screen's aspect ratio on the first read and kept.
    float CurrentCameraDistance();
    void SetCurrentCameraDistance(float value) { _currentCameraDistance = Floored(value); }
    float AnglePerHeight() const { return _anglePerHeight; }
    void SetAnglePerHeight(float value) { _anglePerHeight = value > 1.0f ? value : 1.0f; }
    CameraTypeEnum CameraType() const { return _cameraType; }
    void SetCameraType(CameraTypeEnum value) { _cameraType = value; }
    engine::Vector3 TargetOffset() const { return _targetOffset; }
    void SetTargetOffset(engine::Vector3 value) { _targetOffset = value; }
    engine::Vector3 SourceOffset() const { return _sourceOffset; }
    void SetSourceOffset(engine::Vector3 value) { _sourceOffset = value; }

private:
    static float Floored(float value) { return value > 0.001f ? value : 0.001f; }

    float _cameraDistance = 1.0f;
    float _cameraDistanceLowerAspectRatio = 1.0f;
    float _currentCameraDistance = -1.0f;
    float _anglePerHeight = 100.0f;
    CameraTypeEnum _cameraType = CameraTypeEnum::AroundTargetWorld;
    engine::Vector3 _targetOffset;
    engine::Vector3 _sourceOffset;
};

}  // namespace game
