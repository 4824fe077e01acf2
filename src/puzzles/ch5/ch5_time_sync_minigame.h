#pragma once
// Chapter 5, the time sync. Two rings of tiles show the same random pattern of bumps, each shifted
// round the ring by its own control value: the computer's drifts by itself toward random targets, the
// player's follows a pointer the player turns. Keeping the two values within ProximityForSolution of
// each other fills a synchronisation time; reaching RequiredSyncTime solves the puzzle. A one-row
// texture built at each entry draws the pattern on the device; a window glows with the progress.
// Every entry makes a new pattern, so nothing of it is restored.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH5_TimeSyncMinigame : public Base_MG_ActionAnimator {
public:
    using Tiles = std::vector<engine::Ref<engine::Transform>>;

    // The tile index wraps at this fixed count, whatever NumberOfTiles says.
    static constexpr int TileIndexModulus = 48;
    static constexpr float TargetReached = 0.005f;

    engine::Ref<ActionAnimatorTriggerMovableAngular> PointerAngularAnimator;
    int NumberOfTiles = 48;
    float TileMaxHeight = 0.015f;  // world units a tile moves at pattern value 1
    Tiles DeviceTilesPC;
    Tiles DeviceTilesStartingPositionPC;
    Tiles DeviceTilesUser;
    Tiles DeviceTilesStartingPositionUser;
    float EnterSyncMGDuration = 0.5f;
    float ExitSyncMGDuration = 0.5f;
    std::shared_ptr<engine::Material> TimeSyncDeviceMaterial;
    std::shared_ptr<engine::Material> TimeSyncWindowMaterial;
    float PC_ControlSpeed = 0.05f;  // pattern units per second
    float ProximityForSolution = 0.05f;
    float RequiredSyncTime = 3.0f;
    float InitDeviceWindowIntenisty = 0.08f;
    engine::Gradient Anim_MG_WindowColorGradient;
    engine::AnimationCurve Anim_MG_ExpCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    engine::AnimationCurve Anim_MG_OpacityCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    int PixelsWidth = 512;

    int SolutionBumpsMin() const { return _solutionBumpsMin; }
    void SetSolutionBumpsMin(int value) { _solutionBumpsMin = std::max(1, std::min(value, _solutionBumpsMax)); }
    int SolutionBumpsMax() const { return _solutionBumpsMax; }
    void SetSolutionBumpsMax(int value) { _solutionBumpsMax = std::max(_solutionBumpsMin, value); }
    float BumpRangeMin() const { return _bumpRangeMin; }
    void SetBumpRangeMin(float value) { _bumpRangeMin = std::max(0.1f, std::min(value, _bumpRangeMax)); }
    float BumpRangeMax() const { return _bumpRangeMax; }
    void SetBumpRangeMax(float value) { _bumpRangeMax = std::max(_bumpRangeMin, value); }
    float BumpSteep() const { return _bumpSteep; }
    void SetBumpSteep(float value);
    float SynchronisationSolutionTime() const { return _synchronisationSolutionTime; }
    void SetSynchronisationSolutionTime(float value);

    // Pattern generation; the lists are kept for the designers' inspection.
    std::vector<float> Bumps, BumpStart, BumpEnd, BumpClearStart, BumpClearEnd;
    std::vector<engine::Keyframe> CurveKeyFrames;
    const engine::AnimationCurve& SolutionDefinition() const { return _solutionDefinition; }
    const std::shared_ptr<engine::Texture2D>& SolutionTexture() const { return _solutionTexture; }

    float PC_Control() const { return _pcControl; }
    float PC_Control_Target() const { return _pcControlTarget; }
    float User_Control() const { return _userControl; }
    float UserDistanceToPC() const { return _userDistanceToPC; }
    float EnteringTransitionPhase_Phase() const { return _enteringTransitionPhase; }
    float syncDonePhase() const { return _syncDonePhase; }

    void MinigameEnter() override;
    void MinigameExit() override;

    // A new random pattern: bumps, their merge, the curve, and the computer's start half a turn away.
    void GenerateNewSolutionDefinition();
    // Merges overlapping stretches of the sorted BumpStart and BumpEnd into BumpClearStart/BumpClearEnd.
    void MergeBumps();
    // The curve from the merged stretches: 0 outside, 1 on them, ramps of width BumpSteep.
    void BuildSolutionDefinition();
    void CreateNewSolutionTexture();
    float EvalPC(int tile) const { return EvalAt(_pcControl, tile); }
    float EvalUser(int tile) const { return EvalAt(_userControl, tile); }

protected:
    void Awake() override;
    void Update() override;
    void SendEndGameSignal() override;
    bool IsMGFinished() override;

private:
    float EvalAt(float control, int tile) const;
    void EnterSynchronisationPhase();
    void LeaveSynchronisationPhase();
    void Update_UserControl();
    void UpdatePCAndUserTiles();
    void UpdateRing(const Tiles& tiles, const Tiles& markers, float control);
    void ShowProgress();
    // quotient = numerator / divisor, or `instead` (with one report line) for a divisor of 0 or less.
    float Ratio(float numerator, float divisor, float instead, const char* what, bool& reported) const;

    engine::Routine AnimRoutineTransitionFromZeroToOne();
    engine::Routine AnimRoutineTransitionFromOneToZero();

    int _solutionBumpsMin = 3;
    int _solutionBumpsMax = 7;
    float _bumpRangeMin = 0.1f;
    float _bumpRangeMax = 0.25f;
    float _bumpSteep = 0.01f;
    engine::AnimationCurve _solutionDefinition = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<engine::Texture2D> _solutionTexture;
    float _synchronisationSolutionTime = 0.0f;
    float _pcControl = 0.0f;
    float _pcControlTarget = 0.5f;
    float _userControl = 0.5f;
    float _userDistanceToPC = 0.0f;
    float _enteringTransitionPhase_ElapsedTime = 0.0f;
    float _enteringTransitionPhase = 0.0f;
    float _syncDonePhase = 0.0f;

    int CashedSolutionTexProp = 0;
    int CashedSolutionDoneProp = 0;
    int CashedSolutionAccuracyProp = 0;
    int CashedUserControlProp = 0;
    int CashedColorProp = 0;
    int CashedExpProp = 0;
    int CashedOpacityProp = 0;
    int CashedIntensityProp = 0;

    // One report line per editor value of 0 that a step would divide by.
    mutable bool _reportedTiles = false;
    mutable bool _reportedProximity = false;
    mutable bool _reportedSyncTime = false;
    mutable bool _reportedEnter = false;
    mutable bool _reportedExit = false;
};

}  // namespace game
