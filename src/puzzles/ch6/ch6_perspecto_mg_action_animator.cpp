/*
 * Turns the slide's phase into camera and lens settings and tests the slide and turn phases
 * against the solution. Entering switches the layers, Update then poses the scene and runs the end
 * test, and leaving puts layers, positions and field of view back to their defaults. The flag
 * _isMGFinishedTrueCalled links the parts: a successful test or a graph call sets it, and Update
 * then stops testing but goes on posing.
 */
#include "puzzles/ch6/ch6_perspecto_mg_action_animator.h"

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "engine/transform.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "puzzles/contract/carried_piece.h"

namespace game {

namespace {
const engine::ClassRegistration<CH6_PerspectoMGActionAnimator, engine::Script> perspectoReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_SetThatMGFinishWasCalled"), &CH6_PerspectoMGActionAnimator::REFLNODE_SetThatMGFinishWasCalled);
});

CameraPrimary* PerspectoCamera() { return CameraManager::InstanceExists() ? CameraManager::Instance()->CurrentPrimaryCamera() : nullptr; }

void MoveTo(const engine::Ref<engine::GameObject>& object, engine::Vector3 position) {
    if (object) object->transform()->SetPosition(position);
}

// Without a place the object stays where it is.
void MoveTo(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& place) {
    if (place) MoveTo(object, place->transform()->position());
}

// Dereferences both objects, so callers must test them first; t = 0 gives a's position and t = 1
// gives b's.
engine::Vector3 Blend(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b, float t) {
    return engine::Vector3::Lerp(a->transform()->position(), b->transform()->position(), t);
}
}  // namespace

void CH6_PerspectoMGActionAnimator::REFLNODE_SetThatMGFinishWasCalled() { _isMGFinishedTrueCalled = true; }

void CH6_PerspectoMGActionAnimator::SetFieldOfView(float degrees) {
    CameraPrimary* primary = PerspectoCamera();
    if (engine::Camera* camera = primary ? primary->CameraComponent() : nullptr) camera->SetFieldOfView(degrees);
}

void CH6_PerspectoMGActionAnimator::Update() {
    Base_MG_ActionAnimator::Update();
    if (!CurrentlyInMinigame || !ControllLinear) return;
    const float p = ControllLinear->CurrentPhase();
    // With the default values and a linear curve, phase 0.5 gives 60 + (5 - 60) * 0.5 = 32.5
    // degrees.
    SetFieldOfView(engine::Mathf::Lerp(FOVInside, FOVOutside, FOVCurve.Evaluate(p)));
    if (CameraSTAPositionInside && CameraSTAPositionOutside) MoveTo(STAOfCamera, Blend(CameraSTAPositionInside, CameraSTAPositionOutside, PosCurve.Evaluate(p)));
    if (CameraPrimary* primary = PerspectoCamera()) primary->InstantTransition();
    if (LenseInsidePos && LenseOutsidePos) MoveTo(LenseObject, Blend(LenseInsidePos, LenseOutsidePos, p));
    MoveTo(FrameObject, FramePos);
    if (!_isMGFinishedTrueCalled) CheckEndMG();
}

bool CH6_PerspectoMGActionAnimator::IsMGFinished() {
    if (!ControllAngular || !ControllLinear) return false;
    if (!PhaseInfo::IsInPhaseRange(SolutionAngular.get(), ControllAngular->CurrentPhase()) ||
        !PhaseInfo::IsInPhaseRange(SolutionLinear.get(), ControllLinear->CurrentPhase()))
        return false;
    // From here on Update skips the end test, so it does not append the two solution ranges to the
    // snaps again on every frame.
    _isMGFinishedTrueCalled = true;
    // Both controls settle into the solution when released.
    ControllAngular->Snaps().push_back(SolutionAngular);
    ControllLinear->Snaps().push_back(SolutionLinear);
    return true;
}

void CH6_PerspectoMGActionAnimator::SetLayers(const std::string& layerName) {
    SetLayerByName(LenseObjectLay.get(), layerName);
    SetLayerByName(FrameObjectLay.get(), layerName);
}

void CH6_PerspectoMGActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    SetLayers(InMGLayer);
}

void CH6_PerspectoMGActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    SetLayers(NotInMGLayer);
    // Update overwrites these positions while the minigame is entered, so leaving has to write the
    // defaults back; where a default place is not set, the object keeps its last position.
    MoveTo(LenseObject, DefaultLensePos);
    MoveTo(FrameObject, DefaultFramePos);
    SetFieldOfView(DefaultFOV);
    MoveTo(STAOfCamera, DefaultSTAPosition);
}

}  // namespace game
