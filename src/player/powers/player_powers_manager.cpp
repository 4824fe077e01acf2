#include "player/powers/player_powers_manager.h"

#include <cmath>

#include "engine/log.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "engine/time.h"
#include "frontend/audio/audio_manager.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/powers/player_power_event_data.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {

// Power changes started from inside PlayerPowerChanged handlers may nest this deep; a deeper request
// is refused, so two listeners that keep switching each other's power cannot recurse without end.
constexpr int MaxNestedPowerChanges = 8;
int s_powerChangeDepth = 0;

StageControl* CurrentStageControl() {
    return StageManager::InstanceExists() ? StageManager::Instance()->CurrentStageControl() : nullptr;
}

CameraPrimary* PrimaryCamera() {
    return CameraManager::InstanceExists() ? CameraManager::Instance()->CurrentPrimaryCamera() : nullptr;
}

void PlaySound(const std::string& item) {
    if (AudioManager::InstanceExists() || AudioManager::InstanceExistsInScene()) AudioManager::Instance()->PlayAudioSound(item);
}

bool IsTimeShift(PlayerPowersEnum power) {
    return power == PlayerPowersEnum::TimeShiftAnomalyPhase || power == PlayerPowersEnum::TimeShiftTimeWindowPhase ||
           power == PlayerPowersEnum::TimeShiftSpheresPhase;
}

}  // namespace

PlayerPowersManager::PlayerPowersManager() {
    RegisterRoutine("SetGreynessToOneRoutine", [this](const std::any&) { return GreynessFade(1.0f); });
    RegisterRoutine("SetGreynessToZeroRoutine", [this](const std::any&) { return GreynessFade(0.0f); });
}

void PlayerPowersManager::Init() {
    MonoSingleton::Init();
    GreynessProperty = engine::Shader::PropertyToID("_Greyness");
    if (_uiWithGreyScale) _uiWithGreyScale->SetFloat(GreynessProperty, 0.0f);
}

void PlayerPowersManager::Start() { DataTextureCleared.fill(engine::Color32(0, 0, 0, 0)); }

void PlayerPowersManager::ChangePower(PlayerPowersEnum newPower, bool invokedByPlayer) {
    if (invokedByPlayer) {
        if (newPower == PlayerPowersEnum::EchoWaves && !_canUseEchoWaves) return;
        if (IsTimeShift(newPower) && !_canUseTimeShift) return;
    }
    if (newPower == _currentPower) return;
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
    _currentPower = newPower;
    LeavePower(oldPower);
    EnterPower(newPower);

    // Carries the power current now: a handler may have changed it again.
    PlayerPowerEventData powerEvent(_currentPower);
    if (StageControl* control = CurrentStageControl())
        if (GraphicalLogicHandler* handler = control->LogicHandler()) handler->NewEvent(&powerEvent);
}

void PlayerPowersManager::LeavePower(PlayerPowersEnum oldPower) {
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
            SendCurrentStageControllCustomSignal("sys_nonePowerOn");
            PlayerPowerChanged.Raise(newPower);
            PlaySound(_sounds.EchoViewClose);
            break;
        case PlayerPowersEnum::EchoWaves:
            if (camera) camera->TurnCameraForSpecialObjectsOn();
            SendCurrentStageControllCustomSignal("sys_echoWavesOn");
            PlayerPowerChanged.Raise(newPower);
            PlaySound(_sounds.EchoView);
            break;
        case PlayerPowersEnum::TimeShiftAnomalyPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOn();
            SendCurrentStageControllCustomSignal("sys_timeShiftAnomalyPhaseOn");
            PlayerPowerChanged.Raise(newPower);
            PlaySound(_sounds.EchoView);
            break;
        case PlayerPowersEnum::TimeShiftTimeWindowPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOn();
            RefreshTimeHandlePosition();
            SendCurrentStageControllCustomSignal("sys_timeShiftWindowPhaseOn");
            PlayerPowerChanged.Raise(newPower);
            break;
        case PlayerPowersEnum::TimeShiftSpheresPhase:
            if (camera) camera->TurnCameraForTimeShiftedObjectsOn();
            SendCurrentStageControllCustomSignal("sys_timeShiftSpheresPhaseOn");
            PlayerPowerChanged.Raise(newPower);
            break;
    }
}

void PlayerPowersManager::StartEnterTimeShiftSpherePhase(int numberOfWindows, float defTimePosition) {
    if (_currentPower != PlayerPowersEnum::TimeShiftAnomalyPhase) return;
    SetCurrentMaxNumberOfWindows(numberOfWindows);
    SetDefaultTimePosition(defTimePosition);
    ChangePower(PlayerPowersEnum::TimeShiftSpheresPhase, true);
}

void PlayerPowersManager::RefreshTimeHandlePosition() {
    if (_currentPower != PlayerPowersEnum::TimeShiftTimeWindowPhase) return;
    // The handle range 0..1 is cut into max + 1 equal windows, numbered 0..max. A handle at exactly 1
    // (the slider's end) or outside the range stays in the last or first window.
    const float windowWidth = 1.0f / static_cast<float>(_currentMaxNumberOfWindows + 1);
    float window = std::floor(_currentTimeHandlePosition / windowWidth);
    if (!(window >= 0.0f)) window = 0.0f;  // also a handle that is not a number
    const float last = static_cast<float>(_currentMaxNumberOfWindows);
    _currentTimeWindow = static_cast<int>(window > last ? last : window);
    TimeHandleChanged.Raise(_currentTimeWindow, _currentTimeHandlePosition);
}

void PlayerPowersManager::SetCurrentTimeHandlePosition(float position) {
    if (position == _currentTimeHandlePosition) return;
    _currentTimeHandlePosition = position;
    RefreshTimeHandlePosition();
}

void PlayerPowersManager::SetDefaultTimePosition(float value) {
    _defaultTimePosition = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    if (std::isnan(value)) _defaultTimePosition = 0.0f;
}

void PlayerPowersManager::SendCurrentStageControllCustomSignal(const std::string& custSignal) {
    StageControl* control = CurrentStageControl();
    if (!control) return;
    GraphicalLogicHandler* handler = control->LogicHandler();
    if (!handler) return;
    CustomSignalEventData signal(custSignal);
    handler->NewEvent(&signal);
}

void PlayerPowersManager::ClearDataTexture4x4(engine::Texture2D& texture) const {
    const int width = texture.width() < 4 ? texture.width() : 4;
    const int height = texture.height() < 4 ? texture.height() : 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel32(x, y, DataTextureCleared[static_cast<std::size_t>(y * 4 + x)]);
}

void PlayerPowersManager::SetCanUseEchoWaves(bool value) {
    echoPowerChanged.Raise(value);
    _canUseEchoWaves = value;
}

void PlayerPowersManager::SetCanUseTimeShift(bool value) {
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

void PlayerPowersManager::SetPowerButtonActive(bool& button, bool otherButton, bool value) {
    if (value == button) return;
    if (value || otherButton) {
        StopRoutine("SetGreynessToOneRoutine");
        StopRoutine("SetGreynessToZeroRoutine");
        StartRoutine("SetGreynessToZeroRoutine");
    } else {
        StageControl* control = CurrentStageControl();
        const Stage* stage = control ? control->ControledStage().get() : nullptr;
        if (!(stage && stage->DoNotGreyOutPowers)) {
            StopRoutine("SetGreynessToOneRoutine");
            StopRoutine("SetGreynessToZeroRoutine");
            StartRoutine("SetGreynessToOneRoutine");
        }
    }
    button = value;
}

engine::Routine PlayerPowersManager::GreynessFade(float target) {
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
    _currentGreyness = target;
    WriteGreyness();
}

void PlayerPowersManager::WriteGreyness() {
    if (_uiWithGreyScale) _uiWithGreyScale->SetFloat(GreynessProperty, _currentGreyness);
}

}  // namespace game
