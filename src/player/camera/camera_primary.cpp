/*
 * Runs the main camera as a chase in two stages. Each late update the manager places its two
 * camera men, then this camera's own source and target points step towards them, and the camera
 * takes the source position and looks at the target. Speed blends and push effects feed into that
 * same step, so they run before the chase and keep the rig from resting. When nothing the step
 * reads has changed, the frame is skipped. The fade overlay works apart from the rig: a routine
 * changes the fading colour over time and the ordinary update copies it to the image.
 */
#include "player/camera/camera_primary.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/rendering/screen.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/quality_settings_manager.h"
#include "frontend/menus/pause_menu_manager.h"
#include "player/camera/camera_manager.h"
#include "player/camera/the_veltane_post_effect.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_light_data.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {

constexpr int FadeCanvasSortOrder = 10;
// Lower than the normal order of 10, so while the pause menu is open the fade falls behind
// canvases sorted between the two.
constexpr int PauseMenuFadeSortOrder = 4;
// At or below this alpha the fade image is switched off instead of being drawn almost fully
// transparent; 0.005 disables it, 0.02 keeps it on.
constexpr float HiddenOverlayAlpha = 0.01f;

// The manager must not be null, as it is dereferenced at once. The result is null when there is no
// stage control or the control holds no stage, so callers test it before reading the smoothing
// flags.
const Stage* CurrentStage(const StageManager* stages) {
    const StageControl* control = stages->CurrentStageControl();
    return control ? control->ControledStage().get() : nullptr;
}

}  // namespace

void CameraPrimary::Awake() {
    CameraBase::Awake();
    _theVeltanePostEffect = GetComponent<game::TheVeltanePostEffect>();
    _cameraLight = GetComponent<engine::Light>();
    _flareLayer = GetComponent<engine::FlareLayer>();
    if (PauseMenuManager::InstanceExistsInScene()) {
        // The handler captures this, so it must not be called once the camera is gone; the
        // subscription is kept in a member for that reason.
        _pauseMenuSubscription = PauseMenuManager::Instance()->PauseMenuChangedEvent.Subscribe(
            [this](bool pauseMenuShowed) { OnPauseMenuChanged(pauseMenuShowed); });
    }
    CreateFadeOverlay();
    TempSpeedData = std::make_shared<game::CameraSpeedData>();
    gameObject()->SetTag("MainCamera");
    // The two points must exist before registration, because registering hands this camera the men
    // that those points chase.
    InitialiseTargetAndSource();
    CameraManager::Instance()->RegisterPrimaryCamera(this);
}

void CameraPrimary::CreateFadeOverlay() {
    engine::GameObject* canvasObject = engine::GameObject::Create("CameraFadeCanvas");
    _fadeCanvas = canvasObject->AddComponent<engine::Canvas>();
    _fadeCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    _fadeCanvas->SetSortingOrder(FadeCanvasSortOrder);
    engine::GameObject* imageObject = engine::GameObject::Create("CameraFadeImage", canvasObject->transform());
    imageObject->transform()->SetLocalPosition(engine::Vector3::Zero());
    _fadeImage = imageObject->AddComponent<engine::Image>();
    _fadeImage->SetScreenRect(engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height())));
    _fadeImage->SetColor(CurrentFadingColor);
}

// A missing preset counts as post-processing off.
void CameraPrimary::Start() {
    const auto* preset = QualitySettingsManager::Instance()->CurrentQualitySettingsPreset();
    if (preset && preset->PostProcessOn)
        Effect_TheVeltanePostEffect_Enabled();
    else
        Effect_TheVeltanePostEffect_Disabled();
}

void CameraPrimary::Update() {
    engine::Image* image = _fadeImage.get();
    if (!image) return;
    if (CurrentFadingColor.a <= HiddenOverlayAlpha) {
        image->SetEnabled(false);
    } else {
        image->SetEnabled(true);
        image->SetColor(CurrentFadingColor);
    }
}

void CameraPrimary::LateUpdate() {
    // The same description serves the check and both recordings, so all three look at the same
    // inputs. While the record holds, the rig stays exactly where the last frame left it.
    const auto describe = [this](CameraRestRecord& record) { DescribeRest(record); };
    if (_rest.Holds(describe)) return;
    _rest.BeforeFrame(describe);
    MoveRig();
    _rest.AfterFrame(describe);
}

// Must list everything MoveRig reads. If MoveRig gains a new input that is not added here, a
// change in that input alone would not wake a resting camera.
void CameraPrimary::DescribeRest(CameraRestRecord& record) const {
    // The speed blend and the push effects move the rig on their own; the manager and the stage the
    // frame reads are made by it when missing.
    const CameraManager* manager = CameraManager::StoredInstance();
    const StageManager* stages = StageManager::StoredInstance();
    // A camera that is not the registered one also refuses, so it goes through the full step each
    // frame.
    if (TransitionInProgress || ZoomOutEffectEnabled || HeadBobEffectEnabled || !manager || !stages ||
        manager->CurrentPrimaryCamera() != this) {
        record.Refuse();
        return;
    }
    manager->DescribeRest(record);
    // Chase steps scale with the frame time, so a different frame length counts as a changed
    // input.
    record.Add(engine::Time::deltaTime());
    const Stage* stage = CurrentStage(stages);
    record.Add(stage);
    if (stage) {
        record.Add(stage->NoSmoothingSource);
        record.Add(stage->NoSmoothingTarget);
    }
    // The pointer tells which speed data is in force but not whether its values were edited in
    // place, so the change value is recorded beside it.
    record.Add(_cameraSpeedData.get());
    record.Add(CameraSpeedData::Changes());
    // The points are both input and result of the chase. Recording them lets a nudge or an instant
    // transition, which move the points directly, end the rest.
    for (const engine::Ref<engine::GameObject>* point : {&_currentSource, &_currentTarget, &_cameraSource, &_cameraTarget})
        record.AddObject(*point);
    record.Add(transform());
    record.Add(_vectorUpCurrent);
    record.Add(_vectorUpTarget);
}

void CameraPrimary::MoveRig() {
    // The men must be placed first; otherwise the points would chase the positions of the previous
    // frame.
    CameraManager::Instance()->UpdateCameraManager();
    const float dt = engine::Time::deltaTime();
    StepSpeedTransition(dt);

    engine::Transform* source = CameraSource()->transform();
    engine::Transform* target = CameraTarget()->transform();
    // Pushes the eye point along the line from the look-at point to it. Pushes come before the
    // chase, which then pulls the point back in the same frame; with NoSmoothingSource set, the
    // chase puts the point on its man and the push leaves no trace.
    StepPushEffect(ZoomOutEffectEnabled, ZoomEffectElapsedTime, timeZoomEffect, speedZoomEffect,
                   (source->position() - target->position()).Normalized(), dt);
    StepPushEffect(HeadBobEffectEnabled, HeadBobEffectElapsedTime, timeHeadBobEffect, speedHeadBobEffect,
                   engine::Vector3::Up(), dt);

    const Stage* stage = CurrentStage(StageManager::Instance());
    // Read after the speed transition step, which may have just put other speed data in force.
    // Without any data the default speeds apply.
    const game::CameraSpeedData* speeds = _cameraSpeedData.get();
    if (engine::GameObject* man = _currentSource.get())
        Chase(source, man->transform(), stage && stage->NoSmoothingSource,
              speeds ? &speeds->SourceFollowSpeed() : nullptr, DefaultSourceSpeed, dt);
    if (engine::GameObject* man = _currentTarget.get())
        Chase(target, man->transform(), stage && stage->NoSmoothingTarget,
              speeds ? &speeds->TargetFollowSpeed() : nullptr, DefaultTargetSpeed, dt);

    // The follow speed is in degrees per second while the rotation takes radians. At 90 degrees
    // per second and a frame of 0.02 s, the up vector turns at most 1.8 degrees.
    const float upSpeed = (speeds ? speeds->VectorUpFollowSpeed() : DefaultUpSpeed) * engine::Mathf::Deg2Rad;
    _vectorUpCurrent = engine::Vector3::RotateTowards(_vectorUpCurrent, _vectorUpTarget, upSpeed * dt, 0.0f);

    // Position comes before LookAt, since the viewing direction is worked out from where the
    // camera stands.
    transform()->SetPosition(source->position());
    transform()->LookAt(target->position(), _vectorUpCurrent);
}

// Moves a point towards its man at a speed looked up from the distance still to go, or at the
// default speed when there is no curve. At distance 2, speed 5 and a frame of 0.1 s, the point
// moves 0.5.
void CameraPrimary::Chase(engine::Transform* point, const engine::Transform* man, bool noSmoothing,
                          const NormalizedXYCurve* speedCurve, float defaultSpeed, float dt) {
    const engine::Vector3 goal = man->position();
    if (noSmoothing) {
        point->SetPosition(goal);
        return;
    }
    const float distance = engine::Vector3::Distance(point->position(), goal);
    if (distance == 0.0f) return;
    const float step = (speedCurve ? speedCurve->Evaluate(distance) : defaultSpeed) * dt;
    // Landing exactly on the goal avoids overshooting and lets the distance become exactly 0. With
    // 0.3 left and a step of 0.5, the point is set to the goal.
    point->SetPosition(distance <= step ? goal : engine::Vector3::MoveTowards(point->position(), goal, step));
}

void CameraPrimary::StepSpeedTransition(float dt) {
    if (!TransitionInProgress) return;
    TransitionElapsedTime += dt;
    // StartCameraSpeedTransition accepts only positive times, so the divisor is not zero while a
    // blend runs.
    const float t = TransitionElapsedTime / TransitionTime;
    CameraPrimary* registered = CameraManager::Instance()->CurrentPrimaryCamera();
    if (t >= 1.0f) {
        // The final data itself replaces the blended copy, and must be handed over before
        // EndSpeedTransition drops the reference to it.
        if (registered) registered->SetCameraSpeedData(TransitionDataFinal);
        EndSpeedTransition();
        return;
    }
    const float k = TransitionCurve.Evaluate(t);
    const game::CameraSpeedData& from = *TransitionDataStart;
    const game::CameraSpeedData& to = *TransitionDataFinal;
    game::CameraSpeedData& blended = *TempSpeedData;
    using engine::Mathf::Lerp;
    // Only the curves' maximum values and the up speed are interpolated. The curve shapes were
    // taken from the final data when the blend started.
    blended.SourceFollowSpeed().SetMax_X(Lerp(from.SourceFollowSpeed().Max_X(), to.SourceFollowSpeed().Max_X(), k));
    blended.SourceFollowSpeed().SetMax_Y(Lerp(from.SourceFollowSpeed().Max_Y(), to.SourceFollowSpeed().Max_Y(), k));
    blended.TargetFollowSpeed().SetMax_X(Lerp(from.TargetFollowSpeed().Max_X(), to.TargetFollowSpeed().Max_X(), k));
    blended.TargetFollowSpeed().SetMax_Y(Lerp(from.TargetFollowSpeed().Max_Y(), to.TargetFollowSpeed().Max_Y(), k));
    blended.SetVectorUpFollowSpeed(Lerp(from.VectorUpFollowSpeed(), to.VectorUpFollowSpeed(), k));
    if (registered) registered->SetCameraSpeedData(TempSpeedData);
}

void CameraPrimary::EndSpeedTransition() {
    TransitionInProgress = false;
    TransitionElapsedTime = 0.0f;
    TransitionTime = 0.0f;
    TransitionDataStart.reset();
    TransitionDataFinal.reset();
}

// Shared step of the zoom-out and head-bob pushes; the reference parameters are the state of
// whichever effect is passed in. Speed is distance per second, so 3 over a 0.02 s frame moves the
// eye point 0.06. The frame that reaches the time limit switches the effect off without a push, so
// a time of 0 never moves anything.
void CameraPrimary::StepPushEffect(bool& enabled, float& elapsed, float& time, float& speed, engine::Vector3 direction,
                                   float dt) {
    if (!enabled) return;
    elapsed += dt;
    if (elapsed >= time) {
        enabled = false;
        time = 0.0f;
        speed = 0.0f;
        return;
    }
    CameraSource()->transform()->Translate(direction * dt * speed, engine::Space::Self);
}

// Creates only the point that is missing, so an existing one keeps its position. Both hang under
// the manager's object, not under the camera, whose own movement therefore does not carry them
// along.
void CameraPrimary::InitialiseTargetAndSource() {
    engine::Transform* parent = CameraManager::Instance()->transform();
    if (!_cameraTarget) _cameraTarget = engine::GameObject::Create("CameraTarget", parent);
    if (!_cameraSource) _cameraSource = engine::GameObject::Create("CameraSource", parent);
}

engine::GameObject* CameraPrimary::CameraSource() {
    if (!_cameraSource) InitialiseTargetAndSource();
    return _cameraSource.get();
}

engine::GameObject* CameraPrimary::CameraTarget() {
    if (!_cameraTarget) InitialiseTargetAndSource();
    return _cameraTarget.get();
}

// Skips the chase by putting both points straight onto freshly placed men and completing the turn
// of the up vector. The camera's own transform is not touched here; it follows at the next rig
// step.
void CameraPrimary::InstantTransition() {
    CameraManager::Instance()->UpdateCameraManager();
    if (engine::GameObject* man = _currentSource.get())
        CameraSource()->transform()->SetPosition(man->transform()->position());
    if (engine::GameObject* man = _currentTarget.get())
        CameraTarget()->transform()->SetPosition(man->transform()->position());
    _vectorUpCurrent = _vectorUpTarget;
}

void CameraPrimary::StartCameraSpeedTransition(
    float transitionTime, const engine::AnimationCurve& transitionCurve,
    const std::shared_ptr<game::CameraSpeedData>& cameraSpeedDataForTransition,
    const std::shared_ptr<game::CameraSpeedData>& cameraSpeedDataFinal) {
    // A blend needs a positive length: a time of 0 or less would never reach its end.
    if (transitionTime > 0.0f && cameraSpeedDataForTransition && cameraSpeedDataFinal) {
        TransitionElapsedTime = 0.0f;
        TransitionTime = transitionTime;
        TransitionInProgress = true;
        TransitionDataStart = cameraSpeedDataForTransition;
        TransitionDataFinal = cameraSpeedDataFinal;
        TransitionCurve = transitionCurve;
        // The temporary data is one object reused by each blend, so its curve shapes must be
        // replaced here; the per-frame step does not touch them.
        TempSpeedData->SourceFollowSpeed().SetCurve(cameraSpeedDataFinal->SourceFollowSpeed().Curve());
        TempSpeedData->TargetFollowSpeed().SetCurve(cameraSpeedDataFinal->TargetFollowSpeed().Curve());
        return;
    }
    // A blend still running would overwrite the asset put in force here.
    EndSpeedTransition();
    // Reached when the time is not positive or either data set is null: the final data is applied
    // at once, with no blend.
    if (CameraPrimary* registered = CameraManager::Instance()->CurrentPrimaryCamera())
        registered->SetCameraSpeedData(cameraSpeedDataFinal);
}

void CameraPrimary::StartCameraFading(engine::Color endColor, float duration, const engine::AnimationCurve& curve,
                                      int sort) {
    // Stops every routine running on this component, so two fades never write the colour at once.
    // Any other routine started on it would end here too.
    StopAllRoutines();
    StartRoutine(FadingRoutine(endColor, duration, curve, sort));
}

// The curve is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine CameraPrimary::FadingRoutine(engine::Color endColor, float duration, engine::AnimationCurve curve,
                                             int sort) {
    if (engine::Canvas* canvas = _fadeCanvas.get()) canvas->SetSortingOrder(sort);
    // Starting from the present colour lets a fade that interrupts another carry on without a
    // jump.
    const engine::Color start = CurrentFadingColor;
    if (duration <= 0.0f) {
        CurrentFadingColor = endColor;
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        CurrentFadingColor =
            engine::Color::Lerp(start, endColor, engine::Mathf::Clamp01(curve.Evaluate(elapsed / duration)));
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame();
    }
    // The loop ends at some time past the duration and its last sample depends on the curve, so
    // the exact end colour is set here.
    CurrentFadingColor = endColor;
}

// The order in use is saved when the menu opens, because a fade may have set one other than the
// default, and it is put back when the menu closes.
void CameraPrimary::OnPauseMenuChanged(bool pauseMenuShowed) {
    engine::Canvas* canvas = _fadeCanvas.get();
    if (!canvas) return;
    if (pauseMenuShowed) {
        FadeCanvasSortOrderbackup = canvas->sortingOrder();
        canvas->SetSortingOrder(PauseMenuFadeSortOrder);
    } else {
        canvas->SetSortingOrder(FadeCanvasSortOrderbackup);
    }
}

// Calling it again while the effect runs restarts it with the new time and speed; the pushes do
// not add up. The rise is undone by the chase, not by this effect.
void CameraPrimary::CameraHeadBob(float time, float speed) {
    HeadBobEffectElapsedTime = 0.0f;
    timeHeadBobEffect = time;
    speedHeadBobEffect = speed;
    HeadBobEffectEnabled = true;
}

void CameraPrimary::CameraZoomOutEffect(float time, float speed) {
    ZoomEffectElapsedTime = 0.0f;
    timeZoomEffect = time;
    speedZoomEffect = speed;
    ZoomOutEffectEnabled = true;
}

// A single random offset of at most the given size. Nothing here takes it back; the chase draws
// the point home over the next frames. Moving the source shifts the eye, while moving the target
// turns the view.
void CameraPrimary::CameraNudge_SphericalSource(float size) {
    CameraSource()->transform()->Translate(engine::Random::Global().InsideUnitSphere() * size, engine::Space::Self);
}

void CameraPrimary::CameraNudge_SphericalTarget(float size) {
    CameraTarget()->transform()->Translate(engine::Random::Global().InsideUnitSphere() * size, engine::Space::Self);
}

void CameraPrimary::Effect_FieldOfView_GetParameters(float& fov) const {
    const engine::Camera* camera = CameraComponent();
    // Without a camera component the caller gets 0, which is not a usable angle.
    fov = camera ? camera->fieldOfView() : 0.0f;
}

void CameraPrimary::Effect_FieldOfView_SetParameters(float fov) {
    if (engine::Camera* camera = CameraComponent()) camera->SetFieldOfView(fov);
    // The secondary cameras take the same angle; otherwise their objects would appear at a
    // different scale from the main picture.
    for (CameraSecondary* secondary :
         {_cameraForSpecialObjects.get(), _cameraForTimeShiftedObjects.get(), _cameraForInventoryBck.get()}) {
        if (secondary && secondary->CameraComponent()) secondary->CameraComponent()->SetFieldOfView(fov);
    }
}

void CameraPrimary::SwitchSecondary(CameraSecondary* camera, bool on) {
    if (!camera) return;
    if (on)
        camera->TurnCameraComponentOn();
    else
        camera->TurnCameraComponentOff();
}

void CameraPrimary::TurnCameraForSpecialObjectsOn() { SwitchSecondary(_cameraForSpecialObjects.get(), true); }
void CameraPrimary::TurnCameraForSpecialObjectsOff() { SwitchSecondary(_cameraForSpecialObjects.get(), false); }
void CameraPrimary::TurnCameraForTimeShiftedObjectsOn() { SwitchSecondary(_cameraForTimeShiftedObjects.get(), true); }
void CameraPrimary::TurnCameraForTimeShiftedObjectsOff() { SwitchSecondary(_cameraForTimeShiftedObjects.get(), false); }
void CameraPrimary::TurnCameraForInventoryBckOn() { SwitchSecondary(_cameraForInventoryBck.get(), true); }
void CameraPrimary::TurnCameraForInventoryBcksOff() { SwitchSecondary(_cameraForInventoryBck.get(), false); }

// Any camera that is missing is passed over and the rest are still set. The inventory background
// camera has no parameter here and keeps its mask.
void CameraPrimary::SetCamerasParams(engine::CameraClearFlags PrimCamera_ClearFlags,
                                     engine::Color PrimCamera_ClearFlagsColor, std::uint32_t PrimCamera_CullMask,
                                     std::uint32_t SecCameraSpecObj_CullMask,
                                     std::uint32_t SecCameraTimeShifted_CullMask) {
    if (engine::Camera* camera = CameraComponent()) {
        camera->SetClearFlags(PrimCamera_ClearFlags);
        camera->SetBackgroundColor(PrimCamera_ClearFlagsColor);
        camera->SetCullingMask(PrimCamera_CullMask);
    }
    if (CameraSecondary* special = _cameraForSpecialObjects.get(); special && special->CameraComponent())
        special->CameraComponent()->SetCullingMask(SecCameraSpecObj_CullMask);
    if (CameraSecondary* shifted = _cameraForTimeShiftedObjects.get(); shifted && shifted->CameraComponent())
        shifted->CameraComponent()->SetCullingMask(SecCameraTimeShifted_CullMask);
}

void CameraPrimary::ApplyLightData(const StageLightData* stageLightData) {
    engine::Light* light = _cameraLight.get();
    if (!stageLightData || !light) return;
    light->SetRange(stageLightData->Range());
    light->SetColor(stageLightData->Color());
    light->SetIntensity(stageLightData->Intensity());
    light->SetBounceIntensity(stageLightData->BounceIntensity());
}

// Reverse of ApplyLightData, covering the same four values; a value added to one belongs in the
// other, or a round trip would lose it. If either side is missing, nothing is written.
void CameraPrimary::FillLightDataFromCameraLight(StageLightData* stageLightData) const {
    const engine::Light* light = _cameraLight.get();
    if (!stageLightData || !light) return;
    stageLightData->SetRange(light->range());
    stageLightData->SetColor(light->color());
    stageLightData->SetIntensity(light->intensity());
    stageLightData->SetBounceIntensity(light->bounceIntensity());
}

void CameraPrimary::Effect_TheVeltanePostEffect_Enabled() {
    if (auto* effect = _theVeltanePostEffect.get()) effect->postEffectScriptEnabled();
}
void CameraPrimary::Effect_TheVeltanePostEffect_Disabled() {
    if (auto* effect = _theVeltanePostEffect.get()) effect->postEffectScriptDisabled();
}
void CameraPrimary::Effect_TheVeltaneEffect_BloomEnable(bool enabled) {
    if (auto* effect = _theVeltanePostEffect.get()) effect->UseBLOOM = enabled;
}
void CameraPrimary::Effect_TheVeltaneEffect_DOFEnable(bool enabled) {
    if (auto* effect = _theVeltanePostEffect.get()) effect->UseDOF = enabled;
}
void CameraPrimary::Effect_TheVeltaneEffectBloom_InitValues(const engine::AnimationCurve& curve, float duration,
                                                            float intensity) {
    if (auto* effect = _theVeltanePostEffect.get())
        effect->setValuesForPostProcessEfectBloom(curve, duration, intensity);
}
// Returns 0 when the camera has no post effect, in line with the setters around it, which then do
// nothing.
float CameraPrimary::Effect_TheVeltaneEffectBloom_GetPreferedBloomIntensity() const {
    const auto* effect = _theVeltanePostEffect.get();
    return effect ? effect->preferedBloomIntensity : 0.0f;
}
void CameraPrimary::Effect_TheVeltaneEffectDOF_InitValues(const engine::AnimationCurve& curve, float duration,
                                                          float finalDOFWidth, float finalDOFOffset) {
    if (auto* effect = _theVeltanePostEffect.get())
        effect->setValuesForPostProcessEfectDepthOfField(curve, duration, finalDOFWidth, finalDOFOffset);
}

}  // namespace game
