/*
 * Holds the active special power and carries out what a change brings: camera, stage signals,
 * listeners, sounds and material fades. ChangePower stores the new power, runs LeavePower and
 * EnterPower, and last hands the stage's graph a power event. In the time shift, the anomaly phase
 * leads to the spheres phase, where pointer strokes are checked against a symbol; a correct one
 * opens the window phase, where the handle position picks a window. Fades are routines registered
 * by name in the constructor and started or stopped by that name.
 */
#include "player/powers/player_powers_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "engine/time.h"
#include "foundation/game_trace.h"
#include "frontend/audio/audio_manager.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/input/input_manager_advanced.h"
#include "player/powers/player_power_event_data.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {

// Power changes started from inside PlayerPowerChanged handlers may nest this deep; a deeper request
// is refused, so two listeners that keep switching each other's power cannot recurse without end.
constexpr int MaxNestedPowerChanges = 8;
// Counts the ChangePower calls now on the stack. DepthGuard lowers it on each way out, an
// exception included.
int s_powerChangeDepth = 0;

StageControl* CurrentStageControl() {
    return StageManager::InstanceExists() ? StageManager::Instance()->CurrentStageControl() : nullptr;
}

CameraPrimary* PrimaryCamera() {
    return CameraManager::InstanceExists() ? CameraManager::Instance()->CurrentPrimaryCamera() : nullptr;
}

void PlaySound(const std::string& item) {
    // Without an audio manager the sound is dropped and the caller goes on.
    if (AudioManager::InstanceExists() || AudioManager::InstanceExistsInScene()) AudioManager::Instance()->PlayAudioSound(item);
}

bool IsTimeShift(PlayerPowersEnum power) {
    return power == PlayerPowersEnum::TimeShiftAnomalyPhase || power == PlayerPowersEnum::TimeShiftTimeWindowPhase ||
           power == PlayerPowersEnum::TimeShiftSpheresPhase;
}

}  // namespace

PlayerPowersManager::PlayerPowersManager() {
    // The routines read members such as the property ids when they run, not here, where Init has
    // not yet looked them up.
    RegisterRoutine("SetGreynessToOneRoutine", [this](const std::any&) { return GreynessFade(1.0f); });
    RegisterRoutine("SetGreynessToZeroRoutine", [this](const std::any&) { return GreynessFade(0.0f); });
    RegisterRoutine("PreparingSolutionTexture", [this](const std::any&) { return PreparingSolutionTexture(); });
    RegisterRoutine("UnderlayVisibilityStartUpRoutine", [this](const std::any&) {
        return TimedFade(_energyOverlay.UnderlayVisibilityStartUpDuration, [this](float phase) {
            SetStreams(_underlayVisibilityId, _energyOverlay.UnderlayVisibilityStartUp.Evaluate(phase));
        });
    });
    RegisterRoutine("CorrectSolutionVisibilityStartUpRoutine", [this](const std::any&) {
        return TimedFade(_energyOverlay.CorrectSolutionVisibilityStartUpDuration, [this](float phase) {
            SetStreams(_nahladVisibilityId, _energyOverlay.CorrectSolutionVisibilityStartUp.Evaluate(phase));
        });
    });
    RegisterRoutine("PlayerSolutionVisibilityStartUpRoutine", [this](const std::any&) {
        return TimedFade(_energyOverlay.PlayerSolutionVisibilityStartUpDuration, [this](float phase) {
            SetStreams(_solutionVisibilityId, _energyOverlay.PlayerSolutionVisibilityStartUp.Evaluate(phase));
        });
    });
    RegisterRoutine("EnergyWindowStartUp", [this](const std::any&) {
        return TimedFade(_energyOverlay.EnerguWindowStartUpDuration, [this](float phase) {
            if (_energyOverlay.EnergyWindowMaterial)
                _energyOverlay.EnergyWindowMaterial->SetColor(_colorId, _energyOverlay.EnerguWindowStartUpColor.Evaluate(phase));
        });
    });
    // Writes the same three stream properties as the start-up fades above, so those must not run
    // beside it.
    RegisterRoutine("ClosingEnergyStreamsWithCorrectSymbol", [this](const std::any&) {
        return TimedFade(_energyOverlay.ClosingEnergyStreamsAfterCorrectSymbol, [this](float phase) {
            SetStreams(_underlayVisibilityId, _energyOverlay.ClosingEnergyStreamsAfterCorrectSymbl_UnderlayVis.Evaluate(phase));
            SetStreams(_nahladVisibilityId, _energyOverlay.ClosingEnergyStreamsAfterCorrectSymbl_NahladVis.Evaluate(phase));
            SetStreams(_solutionVisibilityId,
                       _energyOverlay.ClosingEnergyStreamsAfterCorrectSymbl_PlayerSolutionVis.Evaluate(phase));
        });
    });
}

void PlayerPowersManager::Init() {
    MonoSingleton::Init();
    GreynessProperty = engine::Shader::PropertyToID("_Greyness");
    if (_uiWithGreyScale) _uiWithGreyScale->SetFloat(GreynessProperty, 0.0f);
    _generatedTextureId = engine::Shader::PropertyToID("_GeneratedTexure");
    _underlayVisibilityId = engine::Shader::PropertyToID("_UnderlayVisibility");
    _nahladVisibilityId = engine::Shader::PropertyToID("_NahladVisibility");
    _solutionVisibilityId = engine::Shader::PropertyToID("_SolutionVisibility");
    _colorId = engine::Shader::PropertyToID("_Color");
    _symbolDrawing.InitTimeShiftSymbols(_timeShiftSymbolDifficulty);
    SubscribeToInput();
    // Subscribed before Instance returns to anyone else, so it is always the first handler.
    _subscriptions.Add(PlayerPowerChanged.Subscribe([this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); }));
}

// Init and Start both call this; the flag keeps the handlers from being added twice, which would
// check one drawing twice on a single release.
void PlayerPowersManager::SubscribeToInput() {
    // An input manager made after this one is found at the first frame instead.
    if (_inputSubscribed || !InputManagerAdvanced::InstanceExistsInScene()) return;
    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    _subscriptions.Add(input->ClickedDown.Subscribe([this](const InputInfoAdvanced& i) { Instance_ClickedDown(i); }));
    _subscriptions.Add(input->ClickedUp.Subscribe([this](const InputInfoAdvanced& i) { Instance_ClickedUp(i); }));
    _inputSubscribed = true;
}

void PlayerPowersManager::Start() {
    DataTextureCleared.fill(engine::Color32(0, 0, 0, 0));
    SubscribeToInput();
}

void PlayerPowersManager::Update() {
    if (_currentPower == PlayerPowersEnum::TimeShiftSpheresPhase) TimeShiftUpdate();
}

// Maps a centred square, as high as the screen, onto 0..1. At 1920 by 1080 the square begins at x
// = 420, so the pointer at (960, 540) gives (0.5, 0.5) and x = 0 gives about -0.39. Results
// outside 0..1 are therefore normal on a wide screen.
engine::Vector3 PlayerPowersManager::NormalisedPointerPosition() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (h <= 0.0f || !InputManagerAdvanced::InstanceExists()) return engine::Vector3::Zero();
    const engine::Vector3 s = InputManagerAdvanced::Instance()->CurrentScreenPosition();
    return {(s.x - (w / 2.0f - h / 2.0f)) / h, s.y / h, 0.0f};
}

void PlayerPowersManager::TimeShiftUpdate() {
    if (_symbolDrawing.HoldingDown()) _symbolDrawing.StrokeTo(NormalisedPointerPosition());
}

void PlayerPowersManager::Instance_ClickedDown(const InputInfoAdvanced& /*info*/) {
    _symbolDrawing.SetHoldingDown(true);
    // The stroke's start is set at the press, so the first StrokeTo does not draw a line from
    // where the previous stroke ended.
    _symbolDrawing.SetOldFingerPosition(NormalisedPointerPosition());
}

void PlayerPowersManager::Instance_ClickedUp(const InputInfoAdvanced& /*info*/) {
    // Cleared before the power is tested, so a release in another power does not leave the flag
    // set for the next spheres phase.
    _symbolDrawing.SetHoldingDown(false);
    if (_currentPower != PlayerPowersEnum::TimeShiftSpheresPhase) return;
    if (_symbolDrawing.CheckCorrectnessOfSolutionTexture()) {
        SynchronisationDone();
    } else {
        // The power stays as it is after a wrong drawing, so the player can draw again.
        _symbolDrawing.DeleteUserInputFromSolutinTexture();
        PlaySound(_sounds.TimeshiftWrongSymbolAudioItem);
    }
}

void PlayerPowersManager::SynchronisationDone() {
    // The spheres phase is still on here, so the new position is stored without an event.
    // EnterPower then works out the window from it once the window phase is active.
    SetCurrentTimeHandlePosition(_defaultTimePosition);
    ChangePower(PlayerPowersEnum::TimeShiftTimeWindowPhase, true);
    // Plays even when the change is refused.
    PlaySound(_sounds.TimeShiftSuccessfullAudioItem);
}

void PlayerPowersManager::Instance_PlayerPowerChanged(PlayerPowersEnum newPower) {
    if (newPower == PlayerPowersEnum::TimeShiftSpheresPhase) {
        // The symbol is stamped into this texture over the following frames, so old content has to
        // go before that routine starts.
        _symbolDrawing.ClearSolutionTexture();
        StartRoutine("PreparingSolutionTexture");
        if (_energyOverlay.EnergyStreamsMaterial)
            _energyOverlay.EnergyStreamsMaterial->SetTexture(_generatedTextureId, _symbolDrawing.SolutionTexture());
        StartRoutine("UnderlayVisibilityStartUpRoutine");
        StartRoutine("CorrectSolutionVisibilityStartUpRoutine");
        StartRoutine("PlayerSolutionVisibilityStartUpRoutine");
        PlaySound(_sounds.TimeshiftActivateAudioItem);
        return;
    }
    if (newPower == PlayerPowersEnum::TimeShiftTimeWindowPhase) {
        // These end by themselves.
        StartRoutine("EnergyWindowStartUp");
        StartRoutine("ClosingEnergyStreamsWithCorrectSymbol");
    }
    // Every power except the spheres phase comes through here, whichever power was active before.
    StopRoutine("PreparingSolutionTexture");
    _symbolDrawing.SetSelectedGraph(nullptr);
    // The start-up fades may still be running if the symbol was drawn quickly. Left alone, they
    // would write over the values of the closing fade.
    StopRoutine("UnderlayVisibilityStartUpRoutine");
    StopRoutine("CorrectSolutionVisibilityStartUpRoutine");
    StopRoutine("PlayerSolutionVisibilityStartUpRoutine");
}

engine::Routine PlayerPowersManager::PreparingSolutionTexture() {
    const auto& symbols = _symbolDrawing.SelectedDifficultyGraphs();
    if (symbols.empty()) co_return;
    // Holding the pointer here keeps the symbol alive across the waits, even after the selected
    // graph is reset.
    const std::shared_ptr<TimeshiftGraph> symbol =
        symbols[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(symbols.size())))];
    _symbolDrawing.SetSelectedGraph(symbol);
    for (const auto& edge : _symbolDrawing.TimeShiftWholeGraph().TimeshiftGraphEdges) {
        if (!symbol->Contains(edge.get())) continue;
        const engine::Vector2 a = edge->point1->Position;
        const engine::Vector2 b = edge->point2->Position;
        // For n = 4 the stamps lie at 0, 0.25, 0.5 and 0.75 of the edge, so this edge does not
        // stamp point2 itself. With n = 0 the loop is skipped and nothing is divided.
        const int n = TimeShiftSymbolDrawing::StampCount((b - a).Magnitude());
        for (int k = 0; k < n; ++k) {
            _symbolDrawing.Stamp(engine::Vector2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(n)),
                                 BrushChannels::Red);
            // The pause comes after stamp 0 and then after every XXTT-th one, so even an edge with
            // a single stamp takes a frame.
            if (k % TimeShiftSymbolDrawing::XXTT == 0) co_await engine::WaitForNextFrame{};
        }
    }
}

// The function is taken by value, so it lives in the coroutine across the waits. Time is added
// before writing: with a duration of 1 and frames of 0.4 the phases are 0.4, 0.8, 1.2 and the
// closing 1, so a writer must accept values above 1. A duration of zero goes straight to the
// closing write.
engine::Routine PlayerPowersManager::TimedFade(float duration, std::function<void(float)> write) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        write(elapsed / duration);
        co_await engine::WaitForNextFrame{};
    }
    write(1.0f);
}

void PlayerPowersManager::SetStreams(int id, float value) {
    if (_energyOverlay.EnergyStreamsMaterial) _energyOverlay.EnergyStreamsMaterial->SetFloat(id, value);
}

void PlayerPowersManager::ChangePower(PlayerPowersEnum newPower, bool invokedByPlayer) {
    // The permissions bind requests made by the player; a call with false passes them by.
    if (invokedByPlayer) {
        if (newPower == PlayerPowersEnum::EchoWaves && !_canUseEchoWaves) return;
        if (IsTimeShift(newPower) && !_canUseTimeShift) return;
    }
    // Asking for the power already active does nothing: no signal, event or sound.
    if (newPower == _currentPower) return;
    // The test comes before this call is counted, so eight calls can be active and a ninth is
    // refused.
    if (s_powerChangeDepth >= MaxNestedPowerChanges) {
        engine::Log::Warning("PlayerPowersManager: power change nested too deep inside PlayerPowerChanged handlers, "
                             "the change to " + std::to_string(static_cast<int>(newPower)) + " is refused.");
        return;
    }
    struct DepthGuard {
        DepthGuard() { ++s_powerChangeDepth; }
        ~DepthGuard() { --s_powerChangeDepth; }
    } guard;

    const PlayerPowersEnum oldPower = _currentPower;
    // Stored before anything is sent, so graphs and listeners that ask for the current power get
    // the new one, even during LeavePower. RefreshTimeHandlePosition also relies on this when
    // EnterPower calls it.
    _currentPower = newPower;
    LeavePower(oldPower);
    EnterPower(newPower);

    // Carries the power current now: a handler may have changed it again.
    PlayerPowerEventData powerEvent(_currentPower);
    // If a handler changed the power again, the inner call has already sent its event, and this
    // one repeats the same final power.
    if (StageControl* control = CurrentStageControl())
        if (GraphicalLogicHandler* handler = control->LogicHandler()) handler->NewEvent(&powerEvent);
}

void PlayerPowersManager::LeavePower(PlayerPowersEnum oldPower) {
    // Each case uses the camera before sending its signal, because a graph started by the signal
    // may replace the camera.
    CameraPrimary* camera = PrimaryCamera();
    switch (oldPower) {
        case PlayerPowersEnum::NoneActivated:
            SendCurrentStageControllCustomSignal("sys_nonePowerOff");
            break;
        case PlayerPowersEnum::EchoWaves:
            if (camera) camera->TurnCameraForSpecialObjectsOff();
            SendCurrentStageControllCustomSignal("sys_echoWavesOff");
            break;
        case PlayerPowersEnum::TimeShiftAnomalyPhase:
            // Between two time shift phases the camera mode goes off here and comes on again in
            // EnterPower.
            if (camera) camera->TurnCameraForTimeShiftedObjectsOff();
            SendCurrentStageControllCustomSignal("sys_timeShiftAnomalyPhaseOff");
            break;
        case PlayerPowersEnum::TimeShiftTimeWindowPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOff();
            SendCurrentStageControllCustomSignal("sys_timeShiftWindowPhaseOff");
            break;
        case PlayerPowersEnum::TimeShiftSpheresPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOff();
            SendCurrentStageControllCustomSignal("sys_timeShiftSpheresPhaseOff");
            break;
    }
}

void PlayerPowersManager::EnterPower(PlayerPowersEnum newPower) {
    // Read again: the signals of the old power may have run graphs that replaced the camera.
    CameraPrimary* camera = PrimaryCamera();
    switch (newPower) {
        case PlayerPowersEnum::NoneActivated:
            // The stage's graph hears of the power first, then the listeners of
            // PlayerPowerChanged, and the sound follows last.
            SendCurrentStageControllCustomSignal("sys_nonePowerOn");
            powerChanged(newPower);
            PlaySound(_sounds.EchoViewClose_AudioItem);
            break;
        case PlayerPowersEnum::EchoWaves:
            if (camera) camera->TurnCameraForSpecialObjectsOn();
            SendCurrentStageControllCustomSignal("sys_echoWavesOn");
            powerChanged(newPower);
            PlaySound(_sounds.EchoView_AudioItem);
            break;
        case PlayerPowersEnum::TimeShiftAnomalyPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOn();
            SendCurrentStageControllCustomSignal("sys_timeShiftAnomalyPhaseOn");
            powerChanged(newPower);
            PlaySound(_sounds.EchoView_AudioItem);
            break;
        case PlayerPowersEnum::TimeShiftTimeWindowPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOn();
            // Done before the signal and the power event, so whoever handles those finds the
            // current window up to date. Listeners therefore get TimeHandleChanged before
            // PlayerPowerChanged.
            RefreshTimeHandlePosition();
            SendCurrentStageControllCustomSignal("sys_timeShiftWindowPhaseOn");
            powerChanged(newPower);
            break;
        case PlayerPowersEnum::TimeShiftSpheresPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOn();
            SendCurrentStageControllCustomSignal("sys_timeShiftSpheresPhaseOn");
            // The activation sound is played by Instance_PlayerPowerChanged, so none follows here.
            powerChanged(newPower);
            break;
    }
}

// Listeners get the power this call has set. If a nested change has replaced it meanwhile, the
// manager's current power is the one in force.
void PlayerPowersManager::powerChanged(PlayerPowersEnum newPower) {
    PlayerPowerChanged.Raise(newPower);
    GameTrace::Write(GameTrace::Kind::Power, [newPower] { return std::string("power changed to ") + PlayerPowerName(newPower); });
}

void PlayerPowersManager::StartEnterTimeShiftSpherePhase(int numberOfWindows, float defTimePosition) {
    // Just the anomaly phase can lead into the spheres phase by this way; in other powers the call
    // leaves the window settings untouched.
    if (_currentPower != PlayerPowersEnum::TimeShiftAnomalyPhase) return;
    // Both values are stored first because the change runs its handlers before it returns. They
    // stay stored even if the change is refused.
    SetCurrentMaxNumberOfWindows(numberOfWindows);
    SetDefaultTimePosition(defTimePosition);
    ChangePower(PlayerPowersEnum::TimeShiftSpheresPhase, true);
}

void PlayerPowersManager::RefreshTimeHandlePosition() {
    // Outside the window phase a new position is only stored; entering the phase calls this again
    // and catches up.
    if (_currentPower != PlayerPowersEnum::TimeShiftTimeWindowPhase) return;
    // The handle range 0..1 is cut into max + 1 equal windows, numbered 0..max. A handle at exactly 1
    // (the slider's end) or outside the range stays in the last or first window.
    const float windowWidth = 1.0f / static_cast<float>(_currentMaxNumberOfWindows + 1);
    // With a maximum of 3 each window is 0.25 wide: handle 0.6 gives floor(2.4) = 2, while handle
    // 1 gives 4 and is cut to 3 below.
    float window = std::floor(_currentTimeHandlePosition / windowWidth);
    if (!(window >= 0.0f)) window = 0.0f;  // also a handle that is not a number
    const float last = static_cast<float>(_currentMaxNumberOfWindows);
    // The limit is applied while the value is still a float, since converting one beyond the range
    // of int is undefined.
    _currentTimeWindow = static_cast<int>(window > last ? last : window);
    // Raised even if the window number is unchanged, because listeners also follow the handle
    // inside a window.
    TimeHandleChanged.Raise(_currentTimeWindow, _currentTimeHandlePosition);
    GameTrace::Write(GameTrace::Kind::Power, [this] {
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(_currentTimeHandlePosition));
        return "time window " + std::to_string(_currentTimeWindow) + " at handle " + number;
    });
}

void PlayerPowersManager::SetCurrentTimeHandlePosition(float position) {
    // An unchanged position raises no event, which also stops a listener that writes the same
    // value back from looping.
    if (position == _currentTimeHandlePosition) return;
    _currentTimeHandlePosition = position;
    RefreshTimeHandlePosition();
}

void PlayerPowersManager::SetDefaultTimePosition(float value) {
    _defaultTimePosition = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    // A value that is not a number fails both comparisons above and would be stored as it is, so
    // it is replaced here.
    if (std::isnan(value)) _defaultTimePosition = 0.0f;
}

void PlayerPowersManager::SendCurrentStageControllCustomSignal(const std::string& custSignal) {
    StageControl* control = CurrentStageControl();
    // Without a stage control or a logic handler the signal is dropped silently.
    if (!control) return;
    GraphicalLogicHandler* handler = control->LogicHandler();
    if (!handler) return;
    // The event lives on the stack, so its address is valid just until this method returns.
    CustomSignalEventData signal(custSignal);
    handler->NewEvent(&signal);
}

void PlayerPowersManager::ClearDataTexture4x4(engine::Texture2D& texture) const {
    const int width = texture.width() < 4 ? texture.width() : 4;
    const int height = texture.height() < 4 ? texture.height() : 4;
    // The source keeps a row length of 4 even for a narrower texture: pixel x = 1, y = 2 reads
    // element 9.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel32(x, y, DataTextureCleared[static_cast<std::size_t>(y * 4 + x)]);
}

void PlayerPowersManager::SetCanUseEchoWaves(bool value) {
    // Listeners run before the field is set, so one that reads it still finds the old value and
    // must use the argument. The event is raised for an unchanged value too.
    echoPowerChanged.Raise(value);
    // Withdrawing the permission does not end a power that is already active; it blocks later
    // requests by the player.
    _canUseEchoWaves = value;
}

void PlayerPowersManager::SetCanUseTimeShift(bool value) {
    // Same order as for the echo waves: the event first, then the field.
    timeShiftPowerChanged.Raise(value);
    _canUseTimeShift = value;
}

void PlayerPowersManager::SetCanUseArmGlove(bool value) {
    armGlovePowerChanged.Raise(value);
    _canUseArmGlove = value;
}

void PlayerPowersManager::SetEchoWavesPowerButtonActive(bool value) {
    SetPowerButtonActive(_echoWavesPowerButtonActive, _timeShiftPowerButtonActive, value);
}

void PlayerPowersManager::SetTimeShiftPowerButtonActive(bool value) {
    SetPowerButtonActive(_timeShiftPowerButtonActive, _echoWavesPowerButtonActive, value);
}

// The greyness goes to 1 just when both buttons are off. Switching one off while the other is on
// starts the fade to 0 instead.
void PlayerPowersManager::SetPowerButtonActive(bool& button, bool otherButton, bool value) {
    if (value == button) return;
    if (value || otherButton) {
        // Both fades write _currentGreyness, so whichever is running is stopped before a new one
        // starts.
        StopRoutine("SetGreynessToOneRoutine");
        StopRoutine("SetGreynessToZeroRoutine");
        StartRoutine("SetGreynessToZeroRoutine");
    } else {
        StageControl* control = CurrentStageControl();
        const Stage* stage = control ? control->ControledStage().get() : nullptr;
        // With no current stage the fade to grey goes ahead. A stage that forbids it leaves the
        // greyness alone, but the button's state is still stored below.
        if (!(stage && stage->DoNotGreyOutPowers)) {
            StopRoutine("SetGreynessToOneRoutine");
            StopRoutine("SetGreynessToZeroRoutine");
            StartRoutine("SetGreynessToOneRoutine");
        }
    }
    button = value;
}

engine::Routine PlayerPowersManager::GreynessFade(float target) {
    // Starting from the present value lets a fade be reversed midway without a jump: from 0.4
    // towards 1, half the time gives 0.7.
    const float start = _currentGreyness;
    float elapsed = 0.0f;
    while (elapsed < _greynessTime) {
        elapsed += engine::Time::deltaTime();
        float t = elapsed / _greynessTime;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        _currentGreyness = start + (target - start) * t;
        WriteGreyness();
        co_await engine::WaitForNextFrame{};
    }
    // Lands exactly on the target, and is the whole fade when the time is zero.
    _currentGreyness = target;
    WriteGreyness();
}

void PlayerPowersManager::WriteGreyness() {
    if (_uiWithGreyScale) _uiWithGreyScale->SetFloat(GreynessProperty, _currentGreyness);
}

}  // namespace game
