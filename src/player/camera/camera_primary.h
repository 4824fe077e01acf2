#pragma once
// The main camera. Each late update it lets the camera manager place the camera men, chases them with
// its own two points "CameraSource" and "CameraTarget" at speeds that depend on the remaining distance,
// turns its up vector at a limited speed and looks from the one point at the other. It also carries
// the fade overlay, the head-bob, zoom-out and nudge effects, the field of view of itself and its
// secondary cameras, the camera light and the pass-throughs to the post effect.

#include <cstdint>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/camera/flare_layer.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/rendering/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "player/camera/camera_base.h"
#include "player/camera/camera_rest.h"
#include "player/camera/camera_secondary.h"
#include "player/camera/camera_speed_data.h"
#include "player/camera/the_veltane_post_effect.h"

namespace game {

class StageLightData;

class CameraPrimary : public CameraBase {
public:
    static constexpr float DefaultSourceSpeed = 1.0f;
    static constexpr float DefaultTargetSpeed = 1.0f;
    static constexpr float DefaultUpSpeed = 45.0f;

    CameraSecondary* CameraForSpecialObjects() const { return _cameraForSpecialObjects.get(); }
    void SetCameraForSpecialObjects(CameraSecondary* camera) { _cameraForSpecialObjects = camera; }
    CameraSecondary* CameraForTimeShiftedObjects() const { return _cameraForTimeShiftedObjects.get(); }
    void SetCameraForTimeShiftedObjects(CameraSecondary* camera) { _cameraForTimeShiftedObjects = camera; }
    CameraSecondary* CameraForInventoryBck() const { return _cameraForInventoryBck.get(); }
    void SetCameraForInventoryBck(CameraSecondary* camera) { _cameraForInventoryBck = camera; }

    engine::GameObject* CurrentSource() const { return _currentSource.get(); }
    void SetCurrentSource(engine::GameObject* source) { _currentSource = source; }
    engine::GameObject* CurrentTarget() const { return _currentTarget.get(); }
    void SetCurrentTarget(engine::GameObject* target) { _currentTarget = target; }
    // Reading a missing chasing point creates both.
    engine::GameObject* CameraSource();
    engine::GameObject* CameraTarget();

    engine::Vector3 VectorUpCurrent() const { return _vectorUpCurrent; }
    void SetVectorUpCurrent(engine::Vector3 up) { _vectorUpCurrent = up; }
    engine::Vector3 VectorUpTarget() const { return _vectorUpTarget; }
    void SetVectorUpTarget(engine::Vector3 up) { _vectorUpTarget = up; }

    // Null means the default speeds.
    const std::shared_ptr<game::CameraSpeedData>& GetCameraSpeedData() const { return _cameraSpeedData; }
    void SetCameraSpeedData(std::shared_ptr<game::CameraSpeedData> data) { _cameraSpeedData = std::move(data); }

    engine::Light* CameraLight() const { return _cameraLight.get(); }
    void SetCameraLight(engine::Light* light) { _cameraLight = light; }
    game::TheVeltanePostEffect* GetTheVeltanePostEffect() const { return _theVeltanePostEffect.get(); }
    void SetTheVeltanePostEffect(game::TheVeltanePostEffect* effect) { _theVeltanePostEffect = effect; }
    engine::FlareLayer* FlareLayer() const { return _flareLayer.get(); }
    void SetFlareLayer(engine::FlareLayer* layer) { _flareLayer = layer; }

    // The rig's last frame moved nothing, and nothing it reads has changed since: its frame is skipped.
    bool RigAtRest() const { return _rest.Resting(); }

    void InitialiseTargetAndSource();
    // The chasing points jump onto the camera men of the current view now.
    void InstantTransition();
    void StartCameraSpeedTransition(float transitionTime, const engine::AnimationCurve& transitionCurve,
                                    const std::shared_ptr<game::CameraSpeedData>& cameraSpeedDataForTransition,
                                    const std::shared_ptr<game::CameraSpeedData>& cameraSpeedDataFinal);
    // Stops every routine of the camera and fades the overlay from its present colour to endColor.
    void StartCameraFading(engine::Color endColor, float duration, const engine::AnimationCurve& curve, int sort);
    void CameraHeadBob(float time, float speed);
    void CameraZoomOutEffect(float time, float speed);
    void CameraNudge_SphericalSource(float size);
    void CameraNudge_SphericalTarget(float size);

    void Effect_FieldOfView_GetParameters(float& fov) const;
    void Effect_FieldOfView_SetParameters(float fov);

    void TurnCameraForSpecialObjectsOn();
    void TurnCameraForSpecialObjectsOff();
    void TurnCameraForTimeShiftedObjectsOn();
    void TurnCameraForTimeShiftedObjectsOff();
    void TurnCameraForInventoryBckOn();
    void TurnCameraForInventoryBcksOff();

    void SetCamerasParams(engine::CameraClearFlags PrimCamera_ClearFlags, engine::Color PrimCamera_ClearFlagsColor,
                          std::uint32_t PrimCamera_CullMask, std::uint32_t SecCameraSpecObj_CullMask,
                          std::uint32_t SecCameraTimeShifted_CullMask);

    void ApplyLightData(const StageLightData* stageLightData);
    void FillLightDataFromCameraLight(StageLightData* stageLightData) const;

    void Effect_TheVeltanePostEffect_Enabled();
    void Effect_TheVeltanePostEffect_Disabled();
    void Effect_TheVeltaneEffect_BloomEnable(bool enabled);
    void Effect_TheVeltaneEffect_DOFEnable(bool enabled);
    void Effect_TheVeltaneEffectBloom_InitValues(const engine::AnimationCurve& curve, float duration, float intensity);
    float Effect_TheVeltaneEffectBloom_GetPreferedBloomIntensity() const;
    void Effect_TheVeltaneEffectDOF_InitValues(const engine::AnimationCurve& curve, float duration,
                                              float finalDOFWidth, float finalDOFOffset);

    engine::Color CurrentFadingColor = engine::Color::Clear();
    engine::Image* FadeImage() const { return _fadeImage.get(); }
    engine::Canvas* fadeCanvas() const { return _fadeCanvas.get(); }

    bool TransitionInProgress = false;
    float TransitionElapsedTime = 0.0f;
    float TransitionTime = 0.0f;
    std::shared_ptr<game::CameraSpeedData> TransitionDataStart;
    std::shared_ptr<game::CameraSpeedData> TransitionDataFinal;
    std::shared_ptr<game::CameraSpeedData> TempSpeedData;
    engine::AnimationCurve TransitionCurve;

    float timeZoomEffect = 0.0f;
    float speedZoomEffect = 0.0f;
    float ZoomEffectElapsedTime = 0.0f;
    bool ZoomOutEffectEnabled = false;
    float timeHeadBobEffect = 0.0f;
    float speedHeadBobEffect = 0.0f;
    float HeadBobEffectElapsedTime = 0.0f;
    bool HeadBobEffectEnabled = false;
    int FadeCanvasSortOrderbackup = -1;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The frame of the rig: the camera men placed, the chasing points and the up vector moved, the
    // camera put on the eye point looking at the look-at point. Skipped while the rig rests.
    void MoveRig();
    void DescribeRest(CameraRestRecord& record) const;
    engine::Routine FadingRoutine(engine::Color endColor, float duration, engine::AnimationCurve curve, int sort);
    void StepSpeedTransition(float dt);
    void EndSpeedTransition();
    // One push effect: advances its clock, switches it off when its time is over, else moves the eye
    // point by direction * dt * speed in the point's own axes.
    void StepPushEffect(bool& enabled, float& elapsed, float& time, float& speed, engine::Vector3 direction, float dt);
    // Moves a chasing point towards its camera man, or puts it there.
    static void Chase(engine::Transform* point, const engine::Transform* man, bool noSmoothing,
                      const NormalizedXYCurve* speedCurve, float defaultSpeed, float dt);
    void OnPauseMenuChanged(bool pauseMenuShowed);
    void CreateFadeOverlay();
    static void SwitchSecondary(CameraSecondary* camera, bool on);

    engine::Ref<CameraSecondary> _cameraForSpecialObjects;
    engine::Ref<CameraSecondary> _cameraForTimeShiftedObjects;
    engine::Ref<CameraSecondary> _cameraForInventoryBck;
    engine::Ref<engine::GameObject> _cameraTarget;
    engine::Ref<engine::GameObject> _cameraSource;
    engine::Ref<engine::GameObject> _currentTarget;
    engine::Ref<engine::GameObject> _currentSource;
    std::shared_ptr<game::CameraSpeedData> _cameraSpeedData;
    engine::Ref<game::TheVeltanePostEffect> _theVeltanePostEffect;
    engine::Ref<engine::Light> _cameraLight;
    engine::Ref<engine::FlareLayer> _flareLayer;
    engine::Vector3 _vectorUpCurrent{0.0f, 1.0f, 0.0f};
    engine::Vector3 _vectorUpTarget{0.0f, 1.0f, 0.0f};
    engine::Ref<engine::Image> _fadeImage;
    engine::Ref<engine::Canvas> _fadeCanvas;
    engine::Subscription _pauseMenuSubscription;
    CameraRest _rest;
};

}  // namespace game
