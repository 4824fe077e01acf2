#pragma once
// The looping movement sound of a mechanism: its loudness follows how far the object moved or turned
// since the previous frame. Switched by its action object and by the audio nodes.

#include <memory>

#include "engine/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "foundation/normalized_xy_curve.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudibleObject : public engine::Script {
public:
    AudibleObject() : _positionVolumeCurve(1.0f, 0.1f), _rotationVolumeCurve(1.0f, 5.0f) {}

    const NormalizedXYCurve& PositionVolumeCurve() const { return _positionVolumeCurve; }
    void SetPositionVolumeCurve(const NormalizedXYCurve& value) { _positionVolumeCurve = value; }
    const NormalizedXYCurve& RotationVolumeCurve() const { return _rotationVolumeCurve; }
    void SetRotationVolumeCurve(const NormalizedXYCurve& value) { _rotationVolumeCurve = value; }
    engine::AudioSource* ASource() const { return _aSource.get(); }

    std::shared_ptr<engine::AudioClip> Clip;
    float VolumeModificator = 1.0f;
    float VolumeFallOffSpeed = 2.0f;
    bool AudioOnPositionChange = false;
    float MinDistance = 0.0001f;
    bool AudioOnRotationChange = false;
    float MinAngle = 1.0f;
    // While true the sound follows the object's movement; while false it fades out and stops.
    bool AudibleObjectEnabled = true;

    engine::Vector3 PositionBefore;
    engine::Vector3 PositionNow;
    engine::Quaternion RotationBefore;
    engine::Quaternion RotationNow;
    float VolumeTarget = 0.0f;
    float VolumeCurrent = 0.0f;
    bool WaitingToStopAudio = false;
    // The pause before a silent source stops, made once.
    const engine::WaitForSeconds WaitingObject{1.0f};
    bool readyToUse = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine GetReady();
    engine::Routine WaitForStop();
    float motionVolume();

    NormalizedXYCurve _positionVolumeCurve;
    NormalizedXYCurve _rotationVolumeCurve;
    engine::Ref<engine::AudioSource> _aSource;
};

}  // namespace game
