#pragma once
// Chapter 6, the lens: one controller drives a slide and a turn. While entered, the slide's phase
// moves the lens, the camera's field of view and the camera's anchor between an inside and an
// outside setting every frame. Solved once, when both phases stand in their solution ranges: both
// controls then settle into the solution when released.

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_PerspectoMGActionAnimator : public Base_MG_ActionAnimator {
public:
    // Editor data.
    engine::Ref<engine::GameObject> STAOfCamera;  // the camera anchor moved during the minigame
    engine::Ref<engine::GameObject> DefaultSTAPosition;
    engine::Ref<engine::GameObject> CameraSTAPositionInside;
    engine::Ref<engine::GameObject> CameraSTAPositionOutside;
    engine::AnimationCurve PosCurve = engine::AnimationCurve::LinearZeroToOne();
    float FOVInside = 60.0f;   // at slide phase 0
    float FOVOutside = 5.0f;   // at slide phase 1
    float DefaultFOV = 50.0f;  // restored on leaving
    engine::AnimationCurve FOVCurve = engine::AnimationCurve::LinearZeroToOne();
    engine::Ref<engine::GameObject> LenseInsidePos;
    engine::Ref<engine::GameObject> LenseOutsidePos;
    engine::Ref<engine::GameObject> FramePos;
    engine::Ref<engine::GameObject> DefaultLensePos;
    engine::Ref<engine::GameObject> DefaultFramePos;
    engine::Ref<engine::GameObject> LenseObject;
    engine::Ref<engine::GameObject> FrameObject;
    engine::Ref<engine::GameObject> LenseObjectLay;
    engine::Ref<engine::GameObject> FrameObjectLay;
    std::string InMGLayer = "InvObj3DDragObject";
    std::string NotInMGLayer = "Default";
    engine::Ref<ActionObject> Controller;
    engine::Ref<ActionAnimatorTriggerMovableAngular> ControllAngular;
    engine::Ref<ActionAnimatorTriggerMovableLinear> ControllLinear;
    std::shared_ptr<PhaseInfo> SolutionLinear;
    std::shared_ptr<PhaseInfo> SolutionAngular;

    // The lens has been solved; the per-frame end test has stopped for good.
    bool IsMGFinishedTrueCalled() const { return _isMGFinishedTrueCalled; }

    // Marks the lens as solved (a graph restoring a solved lens).
    void REFLNODE_SetThatMGFinishWasCalled();

    void MinigameEnter() override;
    void MinigameExit() override;

protected:
    void Update() override;
    bool IsMGFinished() override;

private:
    void SetLayers(const std::string& layerName);
    void SetFieldOfView(float degrees);

    bool _isMGFinishedTrueCalled = false;
};

}  // namespace game
