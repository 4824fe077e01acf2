#pragma once
// Chapter 6, the microscope: a flask holder, a light knob and a focus knob, each an angular animator
// turned by the player. Entering fades into the view of the flask under the lens: its picture, a
// swarm of spinning elements tinted with its colour, brightness from the light knob and blur from
// the focus knob. A release with enough light and a sharp focus sends the flask's own signal; the
// microscope never finishes by itself.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"
#include "engine/routine.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_MicroscopeMGActionAnimator : public Base_MG_ActionAnimator {
public:
    struct FlaskDef {
        int FlaskID = 0;  // the number REFLNODE_SetFlask names
        bool ValueNode_Value = false;  // present (set by the graph)
        // Holder phases in which this flask stands under the lens.
        std::vector<std::shared_ptr<PhaseInfo>> FlaskPositionsInHolder;
        // Focus knob phase to focus error; 0 is sharp.
        engine::AnimationCurve FlaskSolution = engine::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 1.0f);
        engine::Color FlaskColor = engine::Color::White();
        int TetraElements = 0;
        int OctoElements = 0;
        int DodecElements = 0;
        std::shared_ptr<engine::Texture> MicroscopeBCKTex;
        std::string SignalOnFocus = "focusSignal";
    };

    // A spawn offset in units of SpawnRadius.
    struct MicroCoords {
        float X = 0.0f;
        float Y = 0.0f;
    };

    // Editor data.
    engine::Ref<ActionAnimatorTriggerMovableAngular> LightSourceAngularAnimator;
    engine::AnimationCurve LightIntensityCurve = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<engine::Material> MicroscopeBCKMat;
    engine::Color MinIntensityColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color MaxIntensityColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string ColorParamName = "_Color";
    std::string TextureParamName = "_MainTex";
    std::shared_ptr<engine::Texture> EmptyMicroscopeBcktex;
    engine::Ref<ActionAnimatorTriggerMovableAngular> FlaskHolderAngularAnimator;
    std::vector<FlaskDef> FlaskDefinitions;
    std::string MinigameInitSignal = "XXX";
    float TransitionToDuration = 1.0f;
    engine::AnimationCurve TransitionToMicroscopeCurve = engine::AnimationCurve::LinearZeroToOne();
    float TransitionFromDuration = 1.0f;
    engine::AnimationCurve TransitionFromMicroscopeCurve = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<engine::Material> BlurLenseMat;
    std::string BlurLenseControllParamName = "_Offset";
    float OffsetSpan = -0.1f;  // blur per unit of focus error
    engine::Ref<ActionAnimatorTriggerMovableAngular> FocusingAnimator;
    engine::Ref<engine::GameObject> ETetraModel;
    engine::Ref<engine::GameObject> EOctoModel;
    engine::Ref<engine::GameObject> EDodecModel;
    std::shared_ptr<engine::Material> ElementsMat;
    engine::Ref<engine::GameObject> ElementsSpawnCenter;
    float SpawnRadius = 0.05f;
    float MinElementScale = 0.3f;
    float MaxElementScale = 0.5f;
    float ElementMinRotation = -10.0f;  // degrees per second, per axis
    float ElementMaxRotation = 10.0f;
    float MinLightIntensityForCorrectSolution = 0.5f;
    float SpanForCorrectFocus = 0.01f;
    std::vector<MicroCoords> Coords = DefaultCoords();

    // 0 outside the view, 1 fully inside.
    float CurrentPositionRelativeToMicroscope() const { return _currentPositionRelativeToMicroscope; }
    // The flask taken at the last entry, or null.
    const FlaskDef* CurrentFlask() const {
        return _currentFlask >= 0 && _currentFlask < static_cast<int>(FlaskDefinitions.size()) ? &FlaskDefinitions[_currentFlask] : nullptr;
    }
    const std::vector<engine::Ref<engine::GameObject>>& CreatedElements() const { return _createdElements; }
    const std::vector<bool>& CoordsUsed() const { return _coordsUsed; }
    int CashedColorParamName() const { return _cashedColorParamName; }
    int CashedTextureParamName() const { return _cashedTextureParamName; }
    int CashedBlurLenseControllParamName() const { return _cashedBlurLenseControllParamName; }

    // Every flask with this id gets its presence.
    void REFLNODE_SetFlask(int id, bool val);

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void MinigameEnter() override;
    void MinigameExit() override;

    static std::vector<MicroCoords> DefaultCoords();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override { return false; }

private:
    void FalsifyCoordsUsed();
    // A free offset, scanning on from a random start; marks it taken.
    MicroCoords GetRandomCoord();
    void UpdateGraphicsWithCurrent();
    void SendCustomSignalIfCorrectFocus();
    void FocusingAnimator_AnimatorMovementDelta(float movementDelta);
    void UpdateFocusOnMicroscope();
    void CasheCurrentFlask();
    void UpdateMircoscopeBck();
    void CreateElements();
    void ClearElements();
    void CreateElement(const engine::Ref<engine::GameObject>& model);
    float FocusError() const;
    float LightIntensity() const;
    engine::Routine EnteringMicroscope();
    engine::Routine ExitingMicroscope();
    // One fade of the view position towards target; the routines above differ only in their data.
    engine::Routine Transition(float target, float duration, const engine::AnimationCurve& curve, const char* what);

    int _cashedColorParamName = 0;
    int _cashedTextureParamName = 0;
    int _cashedBlurLenseControllParamName = 0;
    float _currentPositionRelativeToMicroscope = 0.0f;
    int _currentFlask = -1;  // index into FlaskDefinitions
    std::vector<engine::Ref<engine::GameObject>> _createdElements;
    std::vector<bool> _coordsUsed;
    engine::Subscription _focusMoved;
};

}  // namespace game
