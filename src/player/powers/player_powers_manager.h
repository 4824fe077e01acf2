#pragma once
// The one active special power as a small state machine, the flags that say which powers and power
// buttons may be used, the HUD greyness, the time handle with its window, and the shared settings of
// the power world objects. Every change goes through ChangePower and is announced to the current
// stage's graph (an off and an on signal, then a power event), to listeners (PlayerPowerChanged), to
// the main camera's secondary cameras and by a sound.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/math/color.h"
#include "engine/routine.h"
#include "foundation/mono_singleton.h"
#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "player/powers/player_powers_enum.h"
#include "player/powers/time_shift_symbol_drawing.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace game {

class InputInfoAdvanced;

class PlayerPowersManager : public MonoSingleton<PlayerPowersManager> {
public:
    using PowerChangedEventHandler = engine::Event<PlayerPowersEnum>;
    using TimeWindowChangedEventHandler = engine::Event<int, float>;
    using DelegateSpecialPower = engine::Event<bool>;

    PlayerPowersManager();

    // Window or handle changed in the time-window phase: (window, handle position).
    TimeWindowChangedEventHandler TimeHandleChanged;
    // A power change took effect; handlers may change the power again.
    PowerChangedEventHandler PlayerPowerChanged;
    DelegateSpecialPower echoPowerChanged;
    DelegateSpecialPower timeShiftPowerChanged;
    DelegateSpecialPower armGlovePowerChanged;
    DelegateSpecialPower specialPowersEnabled;

    // The only way the power changes; invokedByPlayer is false for changes made by graphs.
    void ChangePower(PlayerPowersEnum newPower, bool invokedByPlayer);
    // Only in the anomaly phase: the anomaly's windows and handle position, then the spheres phase.
    void StartEnterTimeShiftSpherePhase(int numberOfWindows, float defTimePosition);
    // Only in the time-window phase: recomputes the window and raises TimeHandleChanged.
    void RefreshTimeHandlePosition();
    // A custom signal to the current stage's graph; dropped when no stage is current.
    static void SendCurrentStageControllCustomSignal(const std::string& custSignal);
    void callEventspecialPowersEnabled(bool enabled) { specialPowersEnabled.Raise(enabled); }
    // Writes the clear image into a 4x4 data texture (the caller uploads).
    void ClearDataTexture4x4(engine::Texture2D& texture) const;

    PlayerPowersEnum CurrentPower() const { return _currentPower; }
    // Stores the value with no other effect; real changes go through ChangePower.
    void SetCurrentPower(PlayerPowersEnum power) { _currentPower = power; }
    int CurrentTimeWindow() const { return _currentTimeWindow; }
    void SetCurrentTimeWindow(int window) { _currentTimeWindow = window; }
    float CurrentTimeHandlePosition() const { return _currentTimeHandlePosition; }
    void SetCurrentTimeHandlePosition(float position);
    int CurrentMaxNumberOfWindows() const { return _currentMaxNumberOfWindows; }
    void SetCurrentMaxNumberOfWindows(int value) { _currentMaxNumberOfWindows = value < 1 ? 1 : value; }
    float DefaultTimePosition() const { return _defaultTimePosition; }
    void SetDefaultTimePosition(float value);
    float EchoGlobalShowSpeed() const { return _echoGlobalShowSpeed; }
    void SetEchoGlobalShowSpeed(float value) { _echoGlobalShowSpeed = value < 0.0f ? 0.0f : value; }
    float EchoGlobalHideSpeed() const { return _echoGlobalHideSpeed; }
    void SetEchoGlobalHideSpeed(float value) { _echoGlobalHideSpeed = value < 0.0f ? 0.0f : value; }

    // Setters raise their event with the new value first, then store it.
    bool CanUseEchoWaves() const { return _canUseEchoWaves; }
    void SetCanUseEchoWaves(bool value);
    bool CanUseTimeShift() const { return _canUseTimeShift; }
    void SetCanUseTimeShift(bool value);
    bool CanUseArmGlove() const { return _canUseArmGlove; }
    void SetCanUseArmGlove(bool value);

    // Setters fade the HUD grey when both buttons stop responding, and back when one responds again.
    bool EchoWavesPowerButtonActive() const { return _echoWavesPowerButtonActive; }
    void SetEchoWavesPowerButtonActive(bool value);
    bool TimeShiftPowerButtonActive() const { return _timeShiftPowerButtonActive; }
    void SetTimeShiftPowerButtonActive(bool value);

    float PowerArrowUpDelay() const { return _powerArrowUpDelay; }
    void SetPowerArrowUpDelay(float seconds) { _powerArrowUpDelay = seconds; }
    float PowerArrowDownDelay() const { return _powerArrowDownDelay; }
    void SetPowerArrowDownDelay(float seconds) { _powerArrowDownDelay = seconds; }

    const std::shared_ptr<engine::Material>& UIWithGreyScale() const { return _uiWithGreyScale; }
    void SetUIWithGreyScale(std::shared_ptr<engine::Material> material) { _uiWithGreyScale = std::move(material); }
    float GreynessTime() const { return _greynessTime; }
    void SetGreynessTime(float seconds) { _greynessTime = seconds; }
    float CurrentGreyness() const { return _currentGreyness; }

    // Sound items of the power changes and of the symbol game.
    struct AudioItems {
        std::string EchoView_AudioItem = "ui_echo_view_S";
        std::string EchoViewClose_AudioItem = "ui_echo_view_close_S";
        std::string TimeshiftActivateAudioItem = "timeshift_activate_S";
        std::string TimeshiftWrongSymbolAudioItem = "timeshift_wrong_S";
        std::string TimeShiftSuccessfullAudioItem = "timeshift_draw_end_S";
    };
    const AudioItems& Sounds() const { return _sounds; }
    void SetSounds(AudioItems sounds) { _sounds = std::move(sounds); }

    // The overlay materials of the symbol game and their fades (durations in seconds).
    struct EnergyOverlaySettings {
        std::shared_ptr<engine::Material> EnergyStreamsMaterial;
        std::shared_ptr<engine::Material> EnergyWindowMaterial;
        engine::AnimationCurve UnderlayVisibilityStartUp = engine::AnimationCurve::LinearZeroToOne();
        float UnderlayVisibilityStartUpDuration = 3.0f;
        engine::AnimationCurve CorrectSolutionVisibilityStartUp = engine::AnimationCurve::LinearZeroToOne();
        float CorrectSolutionVisibilityStartUpDuration = 3.0f;
        engine::AnimationCurve PlayerSolutionVisibilityStartUp = engine::AnimationCurve::LinearZeroToOne();
        float PlayerSolutionVisibilityStartUpDuration = 1.0f;
        engine::Gradient EnerguWindowStartUpColor;
        float EnerguWindowStartUpDuration = 3.0f;
        float ClosingEnergyStreamsAfterCorrectSymbol = 2.0f;
        engine::AnimationCurve ClosingEnergyStreamsAfterCorrectSymbl_UnderlayVis = engine::AnimationCurve::Linear(0, 1, 1, 0);
        engine::AnimationCurve ClosingEnergyStreamsAfterCorrectSymbl_NahladVis = engine::AnimationCurve::Linear(0, 1, 1, 0);
        engine::AnimationCurve ClosingEnergyStreamsAfterCorrectSymbl_PlayerSolutionVis =
            engine::AnimationCurve::Linear(0, 1, 1, 0);
    };
    EnergyOverlaySettings& EnergyOverlay() { return _energyOverlay; }
    float ClosingEnergyStreamsAfterCorrectSymbol() const { return _energyOverlay.ClosingEnergyStreamsAfterCorrectSymbol; }

    // The symbol game of the spheres phase; its symbol set is built when the manager initialises.
    TimeShiftSybolDifficultyEnum TimeShiftSymbolDifficulty() const { return _timeShiftSymbolDifficulty; }
    void SetTimeShiftSymbolDifficulty(TimeShiftSybolDifficultyEnum value) { _timeShiftSymbolDifficulty = value; }
    TimeShiftSymbolDrawing& SymbolDrawing() { return _symbolDrawing; }
    const TimeShiftSymbolDrawing& SymbolDrawing() const { return _symbolDrawing; }
    // The pointer in the square of side H centred on the screen, 0..1 across it; zero on a screen of
    // no height.
    static engine::Vector3 NormalisedPointerPosition();
    // The stroke step of one frame while the pointer is held in the spheres phase.
    void TimeShiftUpdate();
    // A correct symbol: the handle to the anomaly's default position, then the time-window phase.
    void SynchronisationDone();

protected:
    void Init() override;
    void Start() override;
    void Update() override;

private:
    void LeavePower(PlayerPowersEnum oldPower);
    void EnterPower(PlayerPowersEnum newPower);
    void SetPowerButtonActive(bool& button, bool otherButton, bool value);
    engine::Routine GreynessFade(float target);
    void WriteGreyness();

    void Instance_ClickedDown(const InputInfoAdvanced& info);
    void Instance_ClickedUp(const InputInfoAdvanced& info);
    void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);
    // Raises PlayerPowerChanged and writes the change to the game's trace.
    void powerChanged(PlayerPowersEnum newPower);
    void SubscribeToInput();
    engine::Routine PreparingSolutionTexture();
    // Steps write(elapsed / duration) each frame, the first step at once, then write(1).
    engine::Routine TimedFade(float duration, std::function<void(float)> write);
    void SetStreams(int id, float value);


    AudioItems _sounds;
    float _powerArrowUpDelay = 3.0f;
    float _powerArrowDownDelay = 3.0f;
    std::shared_ptr<engine::Material> _uiWithGreyScale;
    float _greynessTime = 2.0f;
    float _currentGreyness = 0.0f;
    int GreynessProperty = 0;
    std::array<engine::Color32, 16> DataTextureCleared{};
    float _echoGlobalShowSpeed = 1.0f;
    float _echoGlobalHideSpeed = 1.0f;
    PlayerPowersEnum _currentPower = PlayerPowersEnum::NoneActivated;
    int _currentTimeWindow = 0;
    float _currentTimeHandlePosition = 0.5f;
    int _currentMaxNumberOfWindows = 1;
    float _defaultTimePosition = 0.0f;
    bool _canUseEchoWaves = true;
    bool _canUseTimeShift = true;
    bool _canUseArmGlove = true;
    bool _echoWavesPowerButtonActive = true;
    bool _timeShiftPowerButtonActive = true;

    EnergyOverlaySettings _energyOverlay;
    TimeShiftSybolDifficultyEnum _timeShiftSymbolDifficulty = TimeShiftSybolDifficultyEnum::Easy;
    TimeShiftSymbolDrawing _symbolDrawing;
    int _generatedTextureId = 0;
    int _underlayVisibilityId = 0;
    int _nahladVisibilityId = 0;
    int _solutionVisibilityId = 0;
    int _colorId = 0;
    engine::SubscriptionSet _subscriptions;
    bool _inputSubscribed = false;
};

}  // namespace game
