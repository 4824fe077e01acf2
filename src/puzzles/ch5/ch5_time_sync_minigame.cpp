/*
 * Runs a ring-matching puzzle in which one curve gives both the tile depths and the device
 * texture. Entering builds the curve from random stretches, bakes the texture from it and then
 * starts the entry transition, so that order matters. While the minigame runs, Update reads the
 * pointer, moves the tiles, drifts the computer's value, compares the two values, and adds or
 * takes away time before the end check. The two transition routines share
 * _enteringTransitionPhase, which scales the relief of both rings, so one is stopped before the
 * other starts.
 */
#include "puzzles/ch5/ch5_time_sync_minigame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "foundation/logging.h"

namespace game {

namespace {
// Awake registers the routines under these names and the enter and leave steps start and stop them
// by the same names, so both sides must use the constants.
constexpr const char* EnterRoutine = "AnimRoutineTransitionFromZeroToOne";
constexpr const char* ExitRoutine = "AnimRoutineTransitionFromOneToZero";
}  // namespace

// The cap keeps a flat top on the narrowest bump: with _bumpRangeMin at 0.1 the steepness stops at
// 0.025, so the two ramps together take at most half of the bump's width.
void CH5_TimeSyncMinigame::SetBumpSteep(float value) { _bumpSteep = engine::Mathf::Clamp(value, 0.0f, _bumpRangeMin * 0.25f); }

void CH5_TimeSyncMinigame::SetSynchronisationSolutionTime(float value) {
    // Clamping at both ends stops time apart from building up a debt below 0, and stops time
    // together from running past the goal that IsMGFinished tests.
    _synchronisationSolutionTime = engine::Mathf::Clamp(value, 0.0f, RequiredSyncTime);
}

float CH5_TimeSyncMinigame::Ratio(float numerator, float divisor, float instead, const char* what, bool& reported) const {
    // A negative divisor takes the fallback as well as 0. Each divisor has its own flag, because
    // some callers run every frame and would otherwise fill the log.
    if (divisor > 0.0f) return numerator / divisor;
    if (!reported)
        Logging::LogBugReport("CH5_TimeSyncMinigame " + gameObject()->name() + ": " + what + " is " + std::to_string(divisor) +
                                  ", taken as instant",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    reported = true;
    return instead;
}

void CH5_TimeSyncMinigame::Awake() {
    Base_MG_ActionAnimator::Awake();
    CashedSolutionTexProp = engine::Shader::PropertyToID("_SolutionTex");
    CashedSolutionDoneProp = engine::Shader::PropertyToID("_SolutionDone");
    CashedSolutionAccuracyProp = engine::Shader::PropertyToID("_SolutionAccuracy");
    CashedUserControlProp = engine::Shader::PropertyToID("_UserControl");
    CashedColorProp = engine::Shader::PropertyToID("_Color");
    CashedExpProp = engine::Shader::PropertyToID("_Exp");
    CashedOpacityProp = engine::Shader::PropertyToID("_Opacity");
    CashedIntensityProp = engine::Shader::PropertyToID("_Intensity");
    RegisterRoutine(EnterRoutine, [this](const std::any&) { return AnimRoutineTransitionFromZeroToOne(); });
    RegisterRoutine(ExitRoutine, [this](const std::any&) { return AnimRoutineTransitionFromOneToZero(); });
    if (engine::Material* device = TimeSyncDeviceMaterial.get()) {
        device->SetFloat(CashedSolutionAccuracyProp, 0.0f);
        device->SetFloat(CashedSolutionDoneProp, 0.0f);
    }
    // The window starts with the look of zero progress, which is also where the exit transition
    // brings it back to. The intensity is set only here; the later steps leave it alone.
    if (engine::Material* window = TimeSyncWindowMaterial.get()) {
        window->SetFloat(CashedIntensityProp, InitDeviceWindowIntenisty);
        window->SetColor(CashedColorProp, Anim_MG_WindowColorGradient.Evaluate(0.0f));
        window->SetFloat(CashedExpProp, Anim_MG_ExpCurve.Evaluate(0.0f));
        window->SetFloat(CashedOpacityProp, Anim_MG_OpacityCurve.Evaluate(0.0f));
    }
    if (!PointerAngularAnimator)
        Logging::LogBugReport("CH5_TimeSyncMinigame " + gameObject()->name() + ": no pointer animator, the player's ring stays put",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
}

void CH5_TimeSyncMinigame::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    // The pattern has to exist before the synchronisation phase starts, since that phase bakes the
    // texture from the curve made here.
    GenerateNewSolutionDefinition();
    EnterSynchronisationPhase();
}

void CH5_TimeSyncMinigame::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    LeaveSynchronisationPhase();
}

// The clamp in SetSynchronisationSolutionTime lets the time land exactly on RequiredSyncTime, so
// this becomes true there. With a required time of 0 it is true from the start.
bool CH5_TimeSyncMinigame::IsMGFinished() { return _synchronisationSolutionTime >= RequiredSyncTime; }

void CH5_TimeSyncMinigame::SendEndGameSignal() {
    Base_MG_ActionAnimator::SendEndGameSignal();
    if (engine::Material* device = TimeSyncDeviceMaterial.get()) {
        // Only the material lets go of the pattern. _solutionTexture still holds the texture until
        // the next entry replaces it.
        device->SetTexture(CashedSolutionTexProp, nullptr);
        device->SetFloat(CashedSolutionAccuracyProp, 0.0f);
        device->SetFloat(CashedSolutionDoneProp, 0.0f);
    }
}

void CH5_TimeSyncMinigame::GenerateNewSolutionDefinition() {
    Bumps.clear();
    BumpStart.clear();
    BumpEnd.clear();
    engine::Random& random = engine::Random::Global();
    // With the defaults 3 and 7 this gives 3 to 6 bumps before merging; overlaps can leave fewer
    // stretches on the ring.
    const int n = random.Range(_solutionBumpsMin, _solutionBumpsMax);  // the upper bound is excluded
    for (int i = 0; i < n; ++i) {
        const float centre = random.Range(0.0f, 1.0f);
        // The range gives full widths, so it is halved around the centre. A centre of 0.02 with a
        // half width of 0.05 starts at -0.03; such overhang stays in the lists and is dealt with
        // when the curve is built.
        const float halfWidth = random.Range(_bumpRangeMin, _bumpRangeMax) * 0.5f;
        Bumps.push_back(centre);
        BumpStart.push_back(centre - halfWidth);
        BumpEnd.push_back(centre + halfWidth);
    }
    // Sorting the two lists apart breaks the pairing of a bump's start with its own end, but the
    // merge needs only the order. Bumps 0.20 to 0.45 and 0.25 to 0.35 become starts 0.20, 0.25 and
    // ends 0.35, 0.45, which still merge into 0.20 to 0.45.
    std::sort(BumpStart.begin(), BumpStart.end());
    std::sort(BumpEnd.begin(), BumpEnd.end());
    MergeBumps();
    BuildSolutionDefinition();
    // The computer's ring starts half a turn away from the player's.
    const float phase = PointerAngularAnimator ? PointerAngularAnimator->CurrentPhase() : 0.0f;
    // The player's value is 1 minus the phase, and this adds half a turn to it. A phase of 0.25
    // puts the player at 0.75 and gives 1.25 here, wrapped to 0.25.
    _pcControl = 1.0f - phase + 0.5f;
    if (_pcControl > 1.0f) _pcControl -= 1.0f;
}

void CH5_TimeSyncMinigame::MergeBumps() {
    BumpClearStart.clear();
    BumpClearEnd.clear();
    const std::size_t count = std::min(BumpStart.size(), BumpEnd.size());
    // The inner loop advances the same index, so a run of overlapping stretches is used up in one
    // pass and closes with the last end of the run. The comparison is strict: stretches that only
    // touch stay separate.
    for (std::size_t i = 0; i < count; ++i) {
        BumpClearStart.push_back(BumpStart[i]);
        while (i + 1 < count && BumpStart[i + 1] < BumpEnd[i]) ++i;
        BumpClearEnd.push_back(BumpEnd[i]);
    }
}

void CH5_TimeSyncMinigame::BuildSolutionDefinition() {
    CurveKeyFrames.clear();
    // The ramps lie inside the stretch, so it never grows. A stretch from 0.30 to 0.45 with a
    // steepness of 0.01 gets keys at 0.30 (0), 0.31 (1), 0.44 (1) and 0.45 (0).
    const float d = _bumpSteep;
    auto key = [this](float time, float value) { CurveKeyFrames.push_back({time, value, 0.0f, 0.0f}); };
    const std::size_t stretches = BumpClearStart.size();
    for (std::size_t k = 0; k < stretches; ++k) {
        const float s = BumpClearStart[k];
        const float e = BumpClearEnd[k];
        // A stretch reaching past either end is cut there, not wrapped round.
        if (s < d) {
            key(0.0f, 0.0f);
            key(d, 1.0f);
        } else {
            // The first stretch adds the key at time 0 and the last one the key at time 1, both
            // with value 0, so the two ends of the pattern match where the ring closes.
            if (k == 0) key(0.0f, 0.0f);
            key(s, 0.0f);
            key(s + d, 1.0f);
        }
        // A stretch from 0.93 to 1.03 with a steepness of 0.01 comes down between 0.99 and 1, so
        // it is back at 0 at the seam.
        if (e > 1.0f - d) {
            key(1.0f - d, 1.0f);
            key(1.0f, 0.0f);
        } else {
            key(e - d, 1.0f);
            key(e, 0.0f);
            if (k + 1 == stretches) key(1.0f, 0.0f);
        }
    }
    _solutionDefinition = engine::AnimationCurve(CurveKeyFrames);
}

void CH5_TimeSyncMinigame::CreateNewSolutionTexture() {
    const int width = std::max(0, PixelsWidth);
    auto texture = std::make_shared<engine::Texture2D>(width, 1, engine::TextureFormat::Alpha8, false, "TimeSyncSolution");
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    texture->SetFilterMode(engine::FilterMode::Point);
    // The texture is shifted by half a tile against the curve. With 48 tiles that is about 0.0104,
    // so pixel 256 of 512 reads the curve near 0.4896 instead of 0.5.
    const float halfTile = Ratio(0.5f, static_cast<float>(NumberOfTiles), 0.0f, "NumberOfTiles", _reportedTiles);
    for (int i = 0; i < width; ++i) {
        const float at = static_cast<float>(i) / static_cast<float>(width) - halfTile;
        texture->SetPixel(i, 0, engine::Color(0.0f, 0.0f, 0.0f, _solutionDefinition.Evaluate(at)));
    }
    texture->SetPixel(0, 0, engine::Color(0.0f, 0.0f, 0.0f, _solutionDefinition.Evaluate(1.0f)));  // the texture wraps
    texture->Apply();
    _solutionTexture = std::move(texture);
    if (engine::Material* device = TimeSyncDeviceMaterial.get()) device->SetTexture(CashedSolutionTexProp, _solutionTexture);
}

void CH5_TimeSyncMinigame::EnterSynchronisationPhase() {
    CreateNewSolutionTexture();
    SetSynchronisationSolutionTime(0.0f);
    Update_UserControl();
    if (_enteringTransitionPhase != 1.0f) {
        // Both routines write _enteringTransitionPhase, so the exit has to stop first. On a return
        // halfway through the exit, the entry goes on from the phase reached so far.
        StopRoutine(ExitRoutine);
        StartRoutine(EnterRoutine);
    }
}

void CH5_TimeSyncMinigame::LeaveSynchronisationPhase() {
    StopRoutine(EnterRoutine);
    StartRoutine(ExitRoutine);
}

void CH5_TimeSyncMinigame::Update_UserControl() {
    // The value runs against the pointer: a phase of 0.25 gives 0.75. With no pointer the last
    // value stays and is still sent to the material.
    if (const ActionAnimatorTriggerMovableAngular* pointer = PointerAngularAnimator.get()) _userControl = 1.0f - pointer->CurrentPhase();
    if (engine::Material* device = TimeSyncDeviceMaterial.get()) device->SetFloat(CashedUserControlProp, _userControl);
}

float CH5_TimeSyncMinigame::EvalAt(float control, int tile) const {
    // With 48 tiles, tile 12 at a control of 0.9 gives 1.15, which wraps to 0.15; tile 48 reads
    // the same point as tile 0. If NumberOfTiles is 0, every tile reads the pattern at the control
    // value itself.
    float x = control + Ratio(static_cast<float>(tile % TileIndexModulus), static_cast<float>(NumberOfTiles), 0.0f,
                              "NumberOfTiles", _reportedTiles);
    if (x >= 1.0f) x -= 1.0f;
    return _solutionDefinition.Evaluate(x);
}

void CH5_TimeSyncMinigame::UpdateRing(const Tiles& tiles, const Tiles& markers, float control) {
    // Tiles and markers are paired by index, and the shorter list sets the limit. A missing entry
    // is skipped without shifting the others, so its neighbours keep their place in the pattern.
    const std::size_t count = std::min(tiles.size(), markers.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* tile = tiles[i].get();
        const engine::Transform* marker = markers[i].get();
        if (!tile || !marker) continue;
        const float v = EvalAt(control, static_cast<int>(i));
        const engine::Vector3 rest = marker->position();
        // The depth is measured from the marker, not from the tile's present position, so nothing
        // adds up over the frames. At pattern value 1, a height of 0.015 and a phase of 0.5, the
        // tile sits 0.0075 below its marker.
        const engine::Vector3 deep = rest - marker->up() * (v * TileMaxHeight);
        tile->SetPosition(engine::Vector3::Lerp(rest, deep, _enteringTransitionPhase));
    }
}

void CH5_TimeSyncMinigame::UpdatePCAndUserTiles() {
    UpdateRing(DeviceTilesPC, DeviceTilesStartingPositionPC, _pcControl);
    UpdateRing(DeviceTilesUser, DeviceTilesStartingPositionUser, _userControl);
}

void CH5_TimeSyncMinigame::Update() {
    Base_MG_ActionAnimator::Update();
    if (!CurrentlyInMinigame) return;
    const float dt = engine::Time::deltaTime();
    Update_UserControl();
    UpdatePCAndUserTiles();  // with the computer's shift of the previous frame
    // The value moves straight along 0 to 1 and never across the seam. At the default speed of
    // 0.05 a distance of 0.5 takes ten seconds.
    _pcControl = engine::Mathf::MoveTowards(_pcControl, _pcControlTarget, PC_ControlSpeed * dt);
    if (std::fabs(_pcControl - _pcControlTarget) < TargetReached) _pcControlTarget = engine::Random::Global().Range(0.0f, 1.0f);
    // The plain difference, not the way round the ring: 0.98 and 0.01 are far apart.
    _userDistanceToPC = std::fabs(_userControl - _pcControl);
    engine::Material* device = TimeSyncDeviceMaterial.get();
    if (_userDistanceToPC <= ProximityForSolution) {
        // Time drains as fast as it fills: two seconds together followed by half a second apart
        // leave 1.5.
        SetSynchronisationSolutionTime(_synchronisationSolutionTime + dt);
        // The accuracy is 1 at a perfect match and falls to 0 at the edge of the range: a distance
        // of 0.02 with a range of 0.05 gives 0.6. With a range of 0 only an exact match gets here,
        // and the fallback shows it as 1.
        const float off = Ratio(_userDistanceToPC, ProximityForSolution, 0.0f, "ProximityForSolution", _reportedProximity);
        if (device) device->SetFloat(CashedSolutionAccuracyProp, 1.0f - engine::Mathf::Clamp01(off));
    } else {
        SetSynchronisationSolutionTime(_synchronisationSolutionTime - dt);
        if (device) device->SetFloat(CashedSolutionAccuracyProp, 0.0f);
    }
    ShowProgress();
    // Every frame: the end signal goes out on each frame it still holds, until a graph leaves.
    CheckEndMG();
}

void CH5_TimeSyncMinigame::ShowProgress() {
    // The fallback of 1 shows a required time of 0 as complete, in step with IsMGFinished.
    _syncDonePhase =
        engine::Mathf::Clamp01(Ratio(_synchronisationSolutionTime, RequiredSyncTime, 1.0f, "RequiredSyncTime", _reportedSyncTime));
    if (engine::Material* device = TimeSyncDeviceMaterial.get()) device->SetFloat(CashedSolutionDoneProp, _syncDonePhase);
    if (engine::Material* window = TimeSyncWindowMaterial.get()) {
        window->SetColor(CashedColorProp, Anim_MG_WindowColorGradient.Evaluate(_syncDonePhase));
        window->SetFloat(CashedExpProp, Anim_MG_ExpCurve.Evaluate(_syncDonePhase));
        window->SetFloat(CashedOpacityProp, Anim_MG_OpacityCurve.Evaluate(_syncDonePhase));
    }
}

engine::Routine CH5_TimeSyncMinigame::AnimRoutineTransitionFromZeroToOne() {
    const float startPhase = _enteringTransitionPhase;
    _enteringTransitionPhase_ElapsedTime = 0.0f;
    engine::Material* window = TimeSyncWindowMaterial.get();
    const float startOpacity = window ? window->GetFloat(CashedOpacityProp) : 0.0f;
    if (EnterSyncMGDuration <= 0.0f) {
        // Called only for its report line; the result is dropped.
        Ratio(0.0f, EnterSyncMGDuration, 0.0f, "EnterSyncMGDuration", _reportedEnter);
        _enteringTransitionPhase = 1.0f;
        co_return;
    }
    // The tiles rise through the per-frame relief update.
    while (_enteringTransitionPhase < 1.0f) {
        co_await engine::WaitForNextFrame();
        _enteringTransitionPhase_ElapsedTime += engine::Time::deltaTime();
        // The blend starts from the phase found at the start and takes the full duration whatever
        // that phase was. From 0.4 with a duration of 0.5, the phase after 0.25 seconds is 0.7.
        _enteringTransitionPhase =
            engine::Mathf::Lerp(startPhase, 1.0f, engine::Mathf::Clamp01(_enteringTransitionPhase_ElapsedTime / EnterSyncMGDuration));
        if (window)
            window->SetFloat(CashedOpacityProp,
                             engine::Mathf::Lerp(startOpacity, Anim_MG_OpacityCurve.Evaluate(_syncDonePhase), _enteringTransitionPhase));
    }
    _enteringTransitionPhase = 1.0f;
}

engine::Routine CH5_TimeSyncMinigame::AnimRoutineTransitionFromOneToZero() {
    const float startPhase = _enteringTransitionPhase;
    _enteringTransitionPhase_ElapsedTime = 0.0f;
    engine::Material* window = TimeSyncWindowMaterial.get();
    // The present look is read from the material, so the fade begins without a jump at whatever
    // progress the player left.
    const engine::Color startColor = window ? window->GetColor(CashedColorProp) : engine::Color();
    const float startExp = window ? window->GetFloat(CashedExpProp) : 0.0f;
    const float startOpacity = window ? window->GetFloat(CashedOpacityProp) : 0.0f;
    // The window's look at wake-up.
    const engine::Color finalColor = Anim_MG_WindowColorGradient.Evaluate(0.0f);
    const float finalExp = Anim_MG_ExpCurve.Evaluate(0.0f);
    const float finalOpacity = Anim_MG_OpacityCurve.Evaluate(0.0f);
    if (ExitSyncMGDuration <= 0.0f) {
        Ratio(0.0f, ExitSyncMGDuration, 0.0f, "ExitSyncMGDuration", _reportedExit);
        _enteringTransitionPhase = 0.0f;
        UpdatePCAndUserTiles();  // flat at once, as outside the minigame
        co_return;
    }
    while (_enteringTransitionPhase > 0.0f) {
        co_await engine::WaitForNextFrame();
        _enteringTransitionPhase_ElapsedTime += engine::Time::deltaTime();
        // The window blends by this share of the time and not by the phase, so it covers its whole
        // way even when the phase started below 1.
        const float p = engine::Mathf::Clamp01(_enteringTransitionPhase_ElapsedTime / ExitSyncMGDuration);
        _enteringTransitionPhase = engine::Mathf::Lerp(startPhase, 0.0f, p);
        UpdatePCAndUserTiles();  // the per-frame update no longer runs
        if (window) {
            window->SetColor(CashedColorProp, engine::Color::Lerp(startColor, finalColor, p));
            window->SetFloat(CashedExpProp, engine::Mathf::Lerp(startExp, finalExp, p));
            window->SetFloat(CashedOpacityProp, engine::Mathf::Lerp(startOpacity, finalOpacity, p));
        }
    }
    _enteringTransitionPhase = 0.0f;
}

}  // namespace game
