/*
 * Drives two helper objects, the camera men, which stand for the viewing point and the point
 * looked at, and hands them to the registered primary camera. SetNewView_* checks its arguments,
 * stores the view's numbers and angles in _cameraData and names what to follow through Follow.
 * UpdateCameraManager is the per-frame step: it places the men on what they follow, advances the
 * path animators and, in an orbiting view, applies the drag and computes the other man's position.
 * Angles must be worked out before Follow, since a transition still reads the objects of the old
 * view.
 */
#include "player/camera/camera_manager.h"

#include "engine/math/mathf.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/bezier_curve.h"
#include "foundation/general_math.h"
#include "foundation/helper_functions.h"
#include "foundation/logging.h"
#include "foundation/resolution_manager.h"
#include "player/camera/camera_primary.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {

constexpr int PathPrecisionPoints = 10;

// A null argument: the warning, and the previous view stays.
template <typename T>
bool Missing(const T& value, const char* warning) {
    if (value) return false;
    Logging::LogWarning(warning, 11);
    return true;
}

}  // namespace

CameraManager::CameraManager()
    : _targetPhaseAnimationAnimator(std::make_unique<PhaseAnimationAnimator>()),
      _sourcePhaseAnimationAnimator(std::make_unique<PhaseAnimationAnimator>()),
      _cameraData(std::make_unique<game::CameraData>()) {}

void CameraManager::Init() {
    MonoSingleton<CameraManager>::Init();
    InitialiseTargetAndSource();
    // No inertia glide carries over into a new stage.
    _stageEnterSubscription = StageManager::Instance()->NewStageEnter.Subscribe(
        [this](auto&&...) { _cameraMovementTrend = GeneralMath::VECTOR3_ZERO; });
}

// Creates just what is missing, so repeated calls keep the men that the primary camera already
// holds.
void CameraManager::InitialiseTargetAndSource() {
    if (!_cameraManTarget) _cameraManTarget = engine::GameObject::Create("CameraManTarget", transform());
    if (!_cameraManSource) _cameraManSource = engine::GameObject::Create("CameraManSource", transform());
}

engine::GameObject* CameraManager::CameraManSource() {
    if (!_cameraManSource) InitialiseTargetAndSource();
    return _cameraManSource.get();
}

engine::GameObject* CameraManager::CameraManTarget() {
    if (!_cameraManTarget) InitialiseTargetAndSource();
    return _cameraManTarget.get();
}

// The camera is given the men, not the followed objects, so a change of view needs no new
// registration. A later call replaces the camera, and null keeps the present one.
void CameraManager::RegisterPrimaryCamera(CameraPrimary* cameraPrimary) {
    if (!cameraPrimary) return;
    _currentPrimaryCamera = cameraPrimary;
    cameraPrimary->SetCurrentTarget(CameraManTarget());
    cameraPrimary->SetCurrentSource(CameraManSource());
}

// A path takes precedence over a followed object, and offset applies only to the latter. With
// neither, the man stays put, which the orbiting views rely on: they leave one man unassigned and
// position it themselves.
void CameraManager::PlaceCameraMan(engine::GameObject* man, BezierCurve* path, const PhaseAnimationAnimator& animator,
                                   engine::GameObject* followed, engine::Vector3 offset) {
    engine::Transform* t = man->transform();
    if (path) {
        if (!animator.AnimationData()) return;
        engine::Vector3 normal;
        engine::Quaternion rotation;
        const engine::Vector3 position =
            path->EvaluatePositionOnCurve(animator.AnimationPhase(), normal, rotation, PathPrecisionPoints);
        t->SetPositionAndRotation(position, rotation);
    } else if (followed) {
        const engine::Transform* f = followed->transform();
        t->SetPositionAndRotation(f->position() + f->TransformVector(offset), f->rotation());
    }
}

void CameraManager::UpdateCameraManager() {
    // The Update methods below use _currentPrimaryCamera unchecked, so nothing runs before one is
    // registered.
    if (!_currentPrimaryCamera) return;
    PlaceCameraMan(CameraManTarget(), _currentManTargetBezzier.get(), *_targetPhaseAnimationAnimator,
                   _currentManTarget.get(), _cameraData->TargetOffset());
    PlaceCameraMan(CameraManSource(), _currentManSourceBezzier.get(), *_sourcePhaseAnimationAnimator,
                   _currentManSource.get(), _cameraData->SourceOffset());
    const float dt = engine::Time::deltaTime();
    // Advancing after the placement means that a new path is first shown before any time has
    // passed on it.
    _targetPhaseAnimationAnimator->UpdateThis(dt);
    _sourcePhaseAnimationAnimator->UpdateThis(dt);

    // The orbiting cases read one man and overwrite the other's position, so they must come after
    // the placement.
    switch (_cameraData->CameraType()) {
        case CameraTypeEnum::AroundTargetLocal: UpdateAroundTarget(true); break;
        case CameraTypeEnum::AroundTargetWorld: UpdateAroundTarget(false); break;
        case CameraTypeEnum::FromSourceToTargetLocal: UpdateFromSourceToTarget(true); break;
        case CameraTypeEnum::FromSourceToTargetWorld: UpdateFromSourceToTarget(false); break;
        case CameraTypeEnum::AroundSourceLocal: UpdateAroundSource(true); break;
        case CameraTypeEnum::AroundSourceWorld: UpdateAroundSource(false); break;
    }
}

// Turns the view by the drag, or by the glide left after it. A drag over the full screen height
// turns by AnglePerHeight degrees: with 100 degrees and a height of 1000, a delta of (50, 20) adds
// 5 to the yaw and takes 2 from the pitch when sign is 1.
void CameraManager::TurnByInput(float sign) {
    const float height = static_cast<float>(ResolutionManager::ScreenHeightSpecial());
    const float a = _cameraData->AnglePerHeight();
    const CameraDataConstrain* constraint = _currentCameraDataConstraint.get();
    // Without a screen there is no drag to turn by.
    const bool hasScreen = height > 0.0f;
    // During a drag constraint may be null, as before the first view is set; UpdateWithConstraint
    // then turns without limits.
    if (InputActionManager::Instance()->RotatingCamera()) {
        const engine::Vector3 delta(InputManagerAdvanced::Instance()->DeltaScreenPosition());
        if (hasScreen)
            _cameraData->UpdateWithConstraint(sign * a * delta.x / height, -(sign * a * delta.y) / height, constraint);
        // The trend is replaced, not summed, so the glide starts from the last drag frame alone,
        // and a still last frame leaves none. The sign is stored with it, which is why the glide
        // below does not apply sign again.
        _cameraMovementTrend = delta * sign;
        return;
    }
    // Gliding is true only with a constraint, so the dereference that follows needs no check of
    // its own.
    if (!Gliding()) return;
    const float length = _cameraMovementTrend.Magnitude();
    // The curve gives the loss per second at the present length: a value of 60 and a frame of 0.02
    // s shorten a trend of 30 by 1.2 to 28.8. The trend shrinks even when there is no screen to
    // turn by.
    const float step = constraint->CameraMovementInertia().Evaluate(length) * engine::Time::deltaTime();
    _cameraMovementTrend = engine::Vector3::MoveTowards(_cameraMovementTrend, GeneralMath::VECTOR3_ZERO, step);
    if (hasScreen)
        _cameraData->UpdateWithConstraint(a * _cameraMovementTrend.x / height, -(a * _cameraMovementTrend.y) / height,
                                          constraint);
}

// The glide needs the curve in the constraint, so a view without one holds a leftover trend idle
// instead of playing it.
bool CameraManager::Gliding() const {
    // The same test as a length above 0, without the root.
    return _currentCameraDataConstraint && _cameraMovementTrend.SqrMagnitude() > 0.0f;
}

// Records the inputs of the view while it stands still and refuses when the next update could move
// it by itself. A new value that the update reads needs adding here too, or the record would not
// reflect its change.
void CameraManager::DescribeRest(CameraRestRecord& record) const {
    // A path or a running phase animator moves the men, and a drag or its glide turns the view.
    if (_currentManTargetBezzier.get() || _currentManSourceBezzier.get() ||
        _targetPhaseAnimationAnimator->Advancing() || _sourcePhaseAnimationAnimator->Advancing() || Gliding()) {
        record.Refuse();
        return;
    }
    const CameraTypeEnum type = _cameraData->CameraType();
    // The source-to-target views do not call TurnByInput, so a drag cannot move them.
    if (type != CameraTypeEnum::FromSourceToTargetLocal && type != CameraTypeEnum::FromSourceToTargetWorld) {
        // The orbiting views read the drag; without its manager the frame makes one.
        const InputActionManager* actions = InputActionManager::StoredInstance();
        if (!actions || actions->RotatingCamera()) {
            record.Refuse();
            return;
        }
    }
    for (const engine::Ref<engine::GameObject>* point : {&_cameraManTarget, &_cameraManSource, &_currentManTarget, &_currentManSource})
        record.AddObject(*point);
    record.Add(_currentCameraDataConstraint.get());
    record.Add(static_cast<std::uint64_t>(type));
    record.Add(_cameraData->Distance());
    record.Add(_cameraData->HorizontalAngle());
    record.Add(_cameraData->VerticalAngle());
    record.Add(_cameraData->AnglePerHeight());
    record.Add(_cameraData->SourceOffset());
    record.Add(_cameraData->TargetOffset());
}

// The target is given and the source is computed: it stands Distance behind the target along the
// looking direction. With both angles 0, distance 10 and an unturned target at the origin, it
// lands at (0, 0, -10). The drag is applied first, so it shows in the same frame.
void CameraManager::UpdateAroundTarget(bool local) {
    TurnByInput(1.0f);
    engine::Transform* target = CameraManTarget()->transform();
    const engine::Vector3 direction =
        local ? target->rotation() * _cameraData->GetDirection() : _cameraData->GetDirection();
    CameraManSource()->transform()->SetPosition(target->position() - direction * _cameraData->Distance());
    _currentPrimaryCamera->SetVectorUpTarget(local ? target->up() : GeneralMath::VECTOR3_UP);
}

// The mirror of UpdateAroundTarget: the source stays and the target is put Distance ahead of it,
// at (0, 0, 10) for the same numbers. The sign of -1 makes the same drag change the angles the
// opposite way.
void CameraManager::UpdateAroundSource(bool local) {
    TurnByInput(-1.0f);
    engine::Transform* source = CameraManSource()->transform();
    const engine::Vector3 direction =
        local ? source->rotation() * _cameraData->GetDirection() : _cameraData->GetDirection();
    CameraManTarget()->transform()->SetPosition(source->position() + direction * _cameraData->Distance());
    _currentPrimaryCamera->SetVectorUpTarget(local ? source->up() : GeneralMath::VECTOR3_UP);
}

// Both men were already placed on what they follow, so only the up direction is left to set.
void CameraManager::UpdateFromSourceToTarget(bool local) {
    _currentPrimaryCamera->SetVectorUpTarget(local ? CameraManSource()->transform()->up() : GeneralMath::VECTOR3_UP);
}

// The setters raise a distance below 0.001 and a rate below 1 to those floors. The former view
// type is lost here, so callers that need it for a transition save it first.
void CameraManager::SetOrbitNumbers(float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                                    engine::Vector3 sourceOffset, CameraTypeEnum type) {
    _cameraData->SetAnglePerHeight(anglePerHeight);
    _cameraData->SetDistance(cameraDistance);
    _cameraData->SetTargetOffset(targetOffset);
    _cameraData->SetSourceOffset(sourceOffset);
    _cameraData->SetCameraType(type);
}

// Takes the new type from _cameraData but the old objects from _currentManTarget and
// _currentManSource, so it belongs after SetOrbitNumbers and before Follow.
void CameraManager::SetOrbitAngles(bool setToDefalt, const CameraDataConstrain& constraint, CameraTypeEnum from,
                                   engine::GameObject* newDestination) {
    if (setToDefalt) {
        _cameraData->SetHorizontalAngle(constraint.HorizontalDefault());
        _cameraData->SetVerticalAngle(constraint.VerticalDefault());
        return;
    }
    float h = 0.0f, v = 0.0f;
    CreateTransitioningHorizontalVerticalAngle(h, v, constraint.HorizontalDefault(), constraint.VerticalDefault(), from,
                                               _cameraData->CameraType(), newDestination);
    _cameraData->SetHorizontalAngle(h);
    _cameraData->SetVerticalAngle(v);
    // The carried-over angle may fall outside the new arc: 100 in an arc of 0 to 50 is pulled to
    // 50.
    _cameraData->SetConsistentWithConstraint(&constraint);
}

// Used for paths, where no destination object is at hand to convert the old angles to. The last
// call fits the defaults to the limits as they stand now, since a default is otherwise fitted only
// when it is set.
void CameraManager::SetDefaultAngles(const CameraDataConstrain& constraint) {
    _cameraData->SetHorizontalAngle(constraint.HorizontalDefault());
    _cameraData->SetVerticalAngle(constraint.VerticalDefault());
    _cameraData->SetConsistentWithConstraint(&constraint);
}

// All six are replaced together, and a null clears what the former view followed. A leftover path
// would win over the new object in PlaceCameraMan.
void CameraManager::Follow(engine::GameObject* target, engine::GameObject* source, BezierCurve* targetPath,
                           BezierCurve* sourcePath, const std::shared_ptr<PhaseAnimationData>& targetData,
                           const std::shared_ptr<PhaseAnimationData>& sourceData) {
    _currentManTarget = target;
    _currentManSource = source;
    _currentManTargetBezzier = targetPath;
    _currentManSourceBezzier = sourcePath;
    _targetPhaseAnimationAnimator->SetAnimationData(targetData);
    _sourcePhaseAnimationAnimator->SetAnimationData(sourceData);
}

// The checks come before any change, so a refused call leaves the former view whole. The old type
// is read before SetOrbitNumbers overwrites it. Only the target is followed; the source man is
// left to UpdateAroundTarget.
void CameraManager::SetNewView_AroundTarget(bool targetLocal, engine::GameObject* newTarget,
                                            const std::shared_ptr<CameraDataConstrain>& constraint, bool setToDefalt,
                                            float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                                            engine::Vector3 sourceOffset) {
    if (Missing(newTarget, "CameraManager: SetNewView_AroundTarget: Target is Null!")) return;
    if (Missing(constraint, "CameraManager: SetNewView_AroundTarget: Constraint is Null!")) return;
    const CameraTypeEnum from = _cameraData->CameraType();
    SetOrbitNumbers(cameraDistance, anglePerHeight, targetOffset, sourceOffset,
                    targetLocal ? CameraTypeEnum::AroundTargetLocal : CameraTypeEnum::AroundTargetWorld);
    SetOrbitAngles(setToDefalt, *constraint, from, newTarget);
    Follow(newTarget, nullptr, nullptr, nullptr, nullptr, nullptr);
    _currentCameraDataConstraint = constraint;
}

// setToDefalt has no effect here: a view around a path starts at the constraint's default angles
// either way.
void CameraManager::SetNewView_AroundTarget(bool targetLocal, BezierCurve* newTarget,
                                            const std::shared_ptr<PhaseAnimationData>& targetAnimData,
                                            const std::shared_ptr<CameraDataConstrain>& constraint,
                                            bool /*setToDefalt*/, float cameraDistance, float anglePerHeight,
                                            engine::Vector3 targetOffset, engine::Vector3 sourceOffset) {
    if (Missing(newTarget, "CameraManager: SetNewView_AroundTarget: BezierTarget is Null!")) return;
    if (Missing(constraint, "CameraManager: SetNewView_AroundTarget: Constraint is Null!")) return;
    if (Missing(targetAnimData, "CameraManager: SetNewView_AroundTarget: TargetAnimationData is Null!")) return;
    SetOrbitNumbers(cameraDistance, anglePerHeight, targetOffset, sourceOffset,
                    targetLocal ? CameraTypeEnum::AroundTargetLocal : CameraTypeEnum::AroundTargetWorld);
    SetDefaultAngles(*constraint);
    Follow(nullptr, nullptr, newTarget, nullptr, targetAnimData, nullptr);
    _currentCameraDataConstraint = constraint;
}

// Same order of steps as around a target, but the source is followed and the target man is left to
// UpdateAroundSource.
void CameraManager::SetNewView_AroundSource(bool sourceLocal, engine::GameObject* newSource,
                                            const std::shared_ptr<CameraDataConstrain>& constraint, bool setToDefalt,
                                            float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                                            engine::Vector3 sourceOffset) {
    if (Missing(newSource, "CameraManager: SetNewView_AroundSource: Source is Null!")) return;
    if (Missing(constraint, "CameraManager: SetNewView_AroundSource: Constraint is Null!")) return;
    const CameraTypeEnum from = _cameraData->CameraType();
    SetOrbitNumbers(cameraDistance, anglePerHeight, targetOffset, sourceOffset,
                    sourceLocal ? CameraTypeEnum::AroundSourceLocal : CameraTypeEnum::AroundSourceWorld);
    SetOrbitAngles(setToDefalt, *constraint, from, newSource);
    Follow(nullptr, newSource, nullptr, nullptr, nullptr, nullptr);
    _currentCameraDataConstraint = constraint;
}

// As with a target path, the angles start at the defaults; the path and its data go to the source
// slots of Follow.
void CameraManager::SetNewView_AroundSource(bool sourceLocal, BezierCurve* newSource,
                                            const std::shared_ptr<PhaseAnimationData>& sourceAnimData,
                                            const std::shared_ptr<CameraDataConstrain>& constraint,
                                            bool /*setToDefalt*/, float cameraDistance, float anglePerHeight,
                                            engine::Vector3 targetOffset, engine::Vector3 sourceOffset) {
    if (Missing(newSource, "CameraManager: SetNewView_AroundSource: BezierSource is Null!")) return;
    if (Missing(constraint, "CameraManager: SetNewView_AroundSource: Constraint is Null!")) return;
    if (Missing(sourceAnimData, "CameraManager: SetNewView_AroundSource: SourceAnimationData is Null!")) return;
    SetOrbitNumbers(cameraDistance, anglePerHeight, targetOffset, sourceOffset,
                    sourceLocal ? CameraTypeEnum::AroundSourceLocal : CameraTypeEnum::AroundSourceWorld);
    SetDefaultAngles(*constraint);
    Follow(nullptr, nullptr, nullptr, newSource, nullptr, sourceAnimData);
    _currentCameraDataConstraint = constraint;
}

// These views do not orbit, so distance and rate get neutral values, and the zero offsets put the
// men exactly on followed objects. Clearing the constraint also stops a glide. A later transition
// to an orbiting view reads these zero angles as its starting point.
void CameraManager::SetSourceToTargetNumbers(bool sourceLocal) {
    SetOrbitNumbers(1.0f, 1.0f, GeneralMath::VECTOR3_ZERO, GeneralMath::VECTOR3_ZERO,
                    sourceLocal ? CameraTypeEnum::FromSourceToTargetLocal : CameraTypeEnum::FromSourceToTargetWorld);
    _cameraData->SetHorizontalAngle(0.0f);
    _cameraData->SetVerticalAngle(0.0f);
    _currentCameraDataConstraint = nullptr;
}

// Takes source before target, while Follow takes target before source, so the arguments swap
// places in the call.
void CameraManager::SetNewView_FromSourceToTargetLocal(bool sourceLocal, engine::GameObject* newSource,
                                                       engine::GameObject* newTarget) {
    if (Missing(newSource, "CameraManager: SetNewView_FromSourceToTargetLocal: Source is Null!")) return;
    if (Missing(newTarget, "CameraManager: SetNewView_FromSourceToTargetLocal: Target is Null!")) return;
    SetSourceToTargetNumbers(sourceLocal);
    Follow(newTarget, newSource, nullptr, nullptr, nullptr, nullptr);
}

void CameraManager::SetNewView_FromSourceToTargetLocal(bool sourceLocal, BezierCurve* newSource,
                                                       engine::GameObject* newTarget,
                                                       const std::shared_ptr<PhaseAnimationData>& sourceAnimationData) {
    if (Missing(newSource, "CameraManager: SetNewView_FromSourceToTargetLocal: BezierSource is Null!")) return;
    if (Missing(newTarget, "CameraManager: SetNewView_FromSourceToTargetLocal: Target is Null!")) return;
    if (Missing(sourceAnimationData, "CameraManager: SetNewView_FromSourceToTargetLocal: SourceAnimationData is Null!"))
        return;
    SetSourceToTargetNumbers(sourceLocal);
    Follow(newTarget, nullptr, nullptr, newSource, nullptr, sourceAnimationData);
}

// Each man runs on its own path with its own data, so the two phases advance independently.
void CameraManager::SetNewView_FromSourceToTargetLocal(bool sourceLocal, BezierCurve* newSource, BezierCurve* newTarget,
                                                       const std::shared_ptr<PhaseAnimationData>& sourceAnimationDada,
                                                       const std::shared_ptr<PhaseAnimationData>& targetAnimationData) {
    if (Missing(newSource, "CameraManager: SetNewView_FromSourceToTargetLocal: BezierSource is Null!")) return;
    if (Missing(newTarget, "CameraManager: SetNewView_FromSourceToTargetLocal: BezierTarget is Null!")) return;
    if (Missing(sourceAnimationDada, "CameraManager: SetNewView_FromSourceToTargetLocal: SourceAnimationData is Null!"))
        return;
    if (Missing(targetAnimationData, "CameraManager: SetNewView_FromSourceToTargetLocal: TargetAnimationData is Null!"))
        return;
    SetSourceToTargetNumbers(sourceLocal);
    Follow(nullptr, nullptr, newTarget, newSource, targetAnimationData, sourceAnimationDada);
}

void CameraManager::SetNewView_FromSourceToTargetLocal(bool sourceLocal, engine::GameObject* newSource,
                                                       BezierCurve* newTarget,
                                                       const std::shared_ptr<PhaseAnimationData>& targetAnimationData) {
    if (Missing(newSource, "CameraManager: SetNewView_FromSourceToTargetLocal: Source is Null!")) return;
    if (Missing(newTarget, "CameraManager: SetNewView_FromSourceToTargetLocal: BezierTarget is Null!")) return;
    if (Missing(targetAnimationData, "CameraManager: SetNewView_FromSourceToTargetLocal: TargetAnimationData is Null!"))
        return;
    SetSourceToTargetNumbers(sourceLocal);
    Follow(nullptr, newSource, newTarget, nullptr, targetAnimationData, nullptr);
}

// Carries the present angles into the new view, converting them between world and object terms.
// The outputs start as the defaults and stay so on an early return.
void CameraManager::CreateTransitioningHorizontalVerticalAngle(float& newHorizontalAngle, float& newVerticalAngle,
                                                               float deafultHorizontal, float defaultVertical,
                                                               CameraTypeEnum from, CameraTypeEnum to,
                                                               engine::GameObject* newDestination) const {
    newHorizontalAngle = deafultHorizontal;
    newVerticalAngle = defaultVertical;
    if (!newDestination) return;
    const int fromValue = static_cast<int>(from);
    engine::GameObject* reference = nullptr;
    // The reference is the object the old view followed, the target for types 0 and 1 and the
    // source for 2 to 5, so the numeric order of CameraTypeEnum matters here.
    if (fromValue == 0 || fromValue == 1)
        reference = _currentManTarget.get();
    else if (fromValue >= 2 && fromValue <= 5)
        reference = _currentManSource.get();

    const int toValue = static_cast<int>(to);
    const bool toKnown = toValue >= 0 && toValue <= 5;
    TransitionType transition = TransitionType::WorldToWorld;
    if (toKnown) {
        const bool fromLocal = IsLocalCameraType(from);
        const bool toLocal = IsLocalCameraType(to);
        transition = fromLocal ? (toLocal ? TransitionType::LocalToLocal : TransitionType::LocalToWorld)
                               : (toLocal ? TransitionType::WorldToLocal : TransitionType::WorldToWorld);
    }
    // The reference is null when the old view ran on a path or followed nothing yet. The defaults
    // then stand, even for the transitions that would not read its angles.
    if (!reference) return;

    const engine::Vector3 ref = reference->transform()->eulerAngles();
    const engine::Vector3 dest = newDestination->transform()->eulerAngles();
    const float h = _cameraData->HorizontalAngle();
    const float v = _cameraData->VerticalAngle();
    // Local angles are relative to an object, so its yaw (y) and pitch (x) are added on leaving a
    // local view and subtracted on entering one. From a reference yaw of 90 and an angle of 30 to
    // a destination yaw of 100, local to local gives 20. Roll is left out.
    switch (transition) {
        case TransitionType::LocalToLocal:
            newHorizontalAngle = ref.y + h - dest.y;
            newVerticalAngle = ref.x + v - dest.x;
            break;
        case TransitionType::LocalToWorld:
            newHorizontalAngle = ref.y + h;
            newVerticalAngle = ref.x + v;
            break;
        case TransitionType::WorldToLocal:
            newHorizontalAngle = h - dest.y;
            newVerticalAngle = v - dest.x;
            break;
        case TransitionType::WorldToWorld:
            newHorizontalAngle = h;
            newVerticalAngle = v;
            break;
    }
    // The sums can leave the range: 10 - 90 is -80, which the setters would clamp to 0 rather than
    // wrap.
    newHorizontalAngle = HelperFunctions::SimpleAngleNormalizationDEG(newHorizontalAngle);
    newVerticalAngle = HelperFunctions::SimpleAngleNormalizationDEG(newVerticalAngle);
}

}  // namespace game
