#pragma once
// The camera rig: two invisible camera men, the eye point "CameraManSource" and the look-at point
// "CameraManTarget", placed once per frame by the current view. The main camera chases them and calls
// the placement from its own late update, so the rig moves after all object motion of the frame.

#include <memory>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "foundation/mono_singleton.h"
#include "player/camera/camera_data.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_rest_record.h"
#include "player/camera/phase_animation_animator.h"

namespace game {

class BezierCurve;
class CameraPrimary;

class CameraManager : public MonoSingleton<CameraManager> {
public:
    enum class TransitionType { LocalToLocal = 0, LocalToWorld = 1, WorldToLocal = 2, WorldToWorld = 3 };

    CameraManager();

    CameraPrimary* CurrentPrimaryCamera() const { return _currentPrimaryCamera.get(); }
    // Reading a missing camera man creates both.
    engine::GameObject* CameraManSource();
    engine::GameObject* CameraManTarget();
    engine::GameObject* CurrentManSource() const { return _currentManSource.get(); }
    engine::GameObject* CurrentManTarget() const { return _currentManTarget.get(); }
    BezierCurve* CurrentManSourceBezzier() const { return _currentManSourceBezzier.get(); }
    BezierCurve* CurrentManTargetBezzier() const { return _currentManTargetBezzier.get(); }
    PhaseAnimationAnimator& SourcePhaseAnimationAnimator() { return *_sourcePhaseAnimationAnimator; }
    PhaseAnimationAnimator& TargetPhaseAnimationAnimator() { return *_targetPhaseAnimationAnimator; }
    const std::shared_ptr<CameraDataConstrain>& CurrentCameraDataConstraint() const {
        return _currentCameraDataConstraint;
    }
    game::CameraData& GetCameraData() { return *_cameraData; }
    const game::CameraData& GetCameraData() const { return *_cameraData; }

    engine::Vector3 CameraMovementTrend() const { return _cameraMovementTrend; }
    void SetCameraMovementTrend(engine::Vector3 trend) { _cameraMovementTrend = trend; }

    // Null is ignored; otherwise the camera is stored and handed the two camera men to chase.
    void RegisterPrimaryCamera(CameraPrimary* cameraPrimary);

    // Places the camera men for this frame; the registered main camera calls it once per frame.
    virtual void UpdateCameraManager();
    // Lists what UpdateCameraManager reads, for the main camera's rest (see CameraRest).
    void DescribeRest(CameraRestRecord& record) const;

    void SetNewView_AroundTarget(bool targetLocal, engine::GameObject* newTarget,
                                 const std::shared_ptr<CameraDataConstrain>& constraint, bool setToDefalt,
                                 float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                                 engine::Vector3 sourceOffset);
    void SetNewView_AroundTarget(bool targetLocal, BezierCurve* newTarget,
                                 const std::shared_ptr<PhaseAnimationData>& targetAnimData,
                                 const std::shared_ptr<CameraDataConstrain>& constraint, bool setToDefalt,
                                 float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                                 engine::Vector3 sourceOffset);
    void SetNewView_AroundSource(bool sourceLocal, engine::GameObject* newSource,
                                 const std::shared_ptr<CameraDataConstrain>& constraint, bool setToDefalt,
                                 float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                                 engine::Vector3 sourceOffset);
    void SetNewView_AroundSource(bool sourceLocal, BezierCurve* newSource,
                                 const std::shared_ptr<PhaseAnimationData>& sourceAnimData,
                                 const std::shared_ptr<CameraDataConstrain>& constraint, bool setToDefalt,
                                 float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                                 engine::Vector3 sourceOffset);

    void SetNewView_FromSourceToTargetLocal(bool sourceLocal, engine::GameObject* newSource,
                                            engine::GameObject* newTarget);
    void SetNewView_FromSourceToTargetLocal(bool sourceLocal, BezierCurve* newSource, engine::GameObject* newTarget,
                                            const std::shared_ptr<PhaseAnimationData>& sourceAnimationData);
    void SetNewView_FromSourceToTargetLocal(bool sourceLocal, BezierCurve* newSource, BezierCurve* newTarget,
                                            const std::shared_ptr<PhaseAnimationData>& sourceAnimationDada,
                                            const std::shared_ptr<PhaseAnimationData>& targetAnimationData);
    void SetNewView_FromSourceToTargetLocal(bool sourceLocal, engine::GameObject* newSource, BezierCurve* newTarget,
                                            const std::shared_ptr<PhaseAnimationData>& targetAnimationData);

    // The continuity rule: the yaw and pitch that keep the looking direction when the view changes
    // between local and world kinds; the defaults when there is nothing to carry over.
    void CreateTransitioningHorizontalVerticalAngle(float& newHorizontalAngle, float& newVerticalAngle,
                                                    float deafultHorizontal, float defaultVertical,
                                                    CameraTypeEnum from, CameraTypeEnum to,
                                                    engine::GameObject* newDestination) const;

protected:
    void Init() override;

private:
    void InitialiseTargetAndSource();
    // Moves a camera man onto its path at its animator's phase, or onto its followed object.
    static void PlaceCameraMan(engine::GameObject* man, BezierCurve* path, const PhaseAnimationAnimator& animator,
                               engine::GameObject* followed, engine::Vector3 offset);
    // The drag step, or the inertia glide after release; sign is +1 around the look-at point and -1
    // around the eye point.
    void TurnByInput(float sign);
    // The inertia glide after a released drag is under way.
    bool Gliding() const;
    void UpdateAroundTarget(bool local);
    void UpdateAroundSource(bool local);
    void UpdateFromSourceToTarget(bool local);
    // The common part of the orbiting views' set-up, after their null checks.
    void SetOrbitNumbers(float cameraDistance, float anglePerHeight, engine::Vector3 targetOffset,
                         engine::Vector3 sourceOffset, CameraTypeEnum type);
    void SetSourceToTargetNumbers(bool sourceLocal);
    // The angles of an object-following orbit: the defaults, or those the continuity rule carries
    // over from the previous view (type from) pulled into the constraint.
    void SetOrbitAngles(bool setToDefalt, const CameraDataConstrain& constraint, CameraTypeEnum from,
                        engine::GameObject* newDestination);
    void SetDefaultAngles(const CameraDataConstrain& constraint);
    // What each camera man follows from now on; everything not given is cleared.
    void Follow(engine::GameObject* target, engine::GameObject* source, BezierCurve* targetPath,
                BezierCurve* sourcePath, const std::shared_ptr<PhaseAnimationData>& targetData,
                const std::shared_ptr<PhaseAnimationData>& sourceData);

    engine::Ref<CameraPrimary> _currentPrimaryCamera;
    engine::Ref<engine::GameObject> _cameraManTarget;
    engine::Ref<engine::GameObject> _cameraManSource;
    engine::Ref<engine::GameObject> _currentManTarget;
    engine::Ref<engine::GameObject> _currentManSource;
    engine::Ref<BezierCurve> _currentManTargetBezzier;
    engine::Ref<BezierCurve> _currentManSourceBezzier;
    std::unique_ptr<PhaseAnimationAnimator> _targetPhaseAnimationAnimator;
    std::unique_ptr<PhaseAnimationAnimator> _sourcePhaseAnimationAnimator;
    engine::Vector3 _cameraMovementTrend;
    std::unique_ptr<game::CameraData> _cameraData;
    std::shared_ptr<CameraDataConstrain> _currentCameraDataConstraint;

    engine::Subscription _stageEnterSubscription;
};

}  // namespace game
