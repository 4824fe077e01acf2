#pragma once
// Timed hints. The current hint is the first of the list whose progress is not complete; after a wait
// its button is offered, a press shows the text of the current level and times the next level on an
// hourglass. A progress change that makes another hint current clears the display and starts over.
// The manager's own panel is the hint text panel.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "frontend/panels/animator_ui_manager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseAnimationUI;
class Hint;
class ProgressHint;
class ValueGraph;
class ValueNode;

class HintManager : public AnimatorUIManager<HintManager> {
public:
    static constexpr float TimePerChar = 0.085f;
    static constexpr const char* StringSwitchParamClTrans = "ClosedTransparency";

    // Waits in seconds, stored at least 0.
    float HintSecondLevelTime() const { return _hintSecondLevelTime; }
    void SetHintSecondLevelTime(float value);
    float HintMoreThanSecondLevelTime() const { return _hintMoreThanSecondLevelTime; }
    void SetHintMoreThanSecondLevelTime(float value);
    float HintTimeForNextHint() const { return _hintTimeForNextHint; }
    void SetHintTimeForNextHint(float value);

    const std::shared_ptr<ProgressHint>& ProgressHints() const { return _progressHint; }
    void SetProgressHints(std::shared_ptr<ProgressHint> value) { _progressHint = std::move(value); }
    // Replaces the scene's list while set; takes effect at the next progress change or press.
    const std::shared_ptr<ProgressHint>& ProgressHintOverrride() const { return _progressHintOverride; }
    void SetProgressHintOverrride(std::shared_ptr<ProgressHint> value) { _progressHintOverride = std::move(value); }
    engine::Transform* PanelButton() const { return _panelButton.get(); }
    void SetPanelButton(engine::Transform* value);
    engine::GameObject* Button() const { return _button.get(); }
    void SetButton(engine::GameObject* value);
    const std::shared_ptr<ValueGraph>& ValueProgressGraph() const { return _valueProgressGraph; }
    void SetValueProgressGraph(std::shared_ptr<ValueGraph> value) { _valueProgressGraph = std::move(value); }
    BaseAnimationUI* PanelHintButton() const { return _panelHintButton.get(); }
    void SetPanelHintButton(BaseAnimationUI* value);
    BaseAnimationUI* PanelMagicColor() const { return _panelMagicColor.get(); }
    void SetPanelMagicColor(BaseAnimationUI* value);
    // The level buttons made from the template; do not store.
    const std::vector<engine::Ref<engine::GameObject>>& PanelButtons() const { return _panelButtons; }
    int CurrentHintLevel() const { return _currentHintLevel; }
    const std::shared_ptr<Hint>& CurrentHint() const { return _currentHint; }

    // The hint button.
    void HintPressed();
    // A level button: the current hint's text of that level (0-based).
    void showButtonText(int levelHint);
    // The options' hints switch.
    void panelHintButtonEnabled(bool enabled);

    void showText(const std::shared_ptr<LocalisationKey>& item) override;
    // A hint text closes by its timer or when the display is cleared only.
    void hideText() override {}

    // Each hint text as it is shown, for observers such as the player's trace.
    engine::Event<const LocalisationKey&> HintTextShown;

    bool hourGlassIsOpened = false;
    float hourGlassElapsedTime = 0.0f;
    float hourGlassDurationTime = 0.0f;
    std::string NewHintAudioItem = "ui_new_hint_S";
    std::string HintPressedAudioItem = "ui_text_hint_S";
    bool NewHintLevelTimerInProgress = false;
    int SwitchParamClTrans = 0;
    int maxHints = 4;

protected:
    void Init() override;
    void Start() override;
    void Update() override;

private:
    // The first hint of the list in force that is still needed; clears _currentHint when none is.
    std::shared_ptr<Hint> findCurrentHint();
    int levelsOf(const Hint& hint) const;
    void createButtons();
    void buttonLook(engine::GameObject* button, float alpha, bool spinnersOn, int spinnerFactor) const;
    void prepareGUI();
    void clearGuiForNextHint();
    void _checkNewHintAvaible(ValueNode& valNode);
    void onLoadingFinished();
    void startNewHintTimerIfOffered();
    void makeLevelAvailable(int level);
    void playNewHintSound();
    engine::Routine newHintTimer();
    engine::Routine levelTimer(float time);
    engine::Routine DelayedClose(float time);

    float _hintSecondLevelTime = 60.0f;
    float _hintMoreThanSecondLevelTime = 30.0f;
    float _hintTimeForNextHint = 30.0f;
    std::shared_ptr<ProgressHint> _progressHint;
    std::shared_ptr<ProgressHint> _progressHintOverride;
    engine::Ref<engine::Transform> _panelButton;
    engine::Ref<engine::GameObject> _button;
    std::shared_ptr<ValueGraph> _valueProgressGraph;
    engine::Ref<BaseAnimationUI> _panelHintButton;
    engine::Ref<BaseAnimationUI> _panelMagicColor;
    std::vector<engine::Ref<engine::GameObject>> _panelButtons;
    int _currentHintLevel = 1;
    std::shared_ptr<Hint> _currentHint;
    engine::Subscription _loadingFinished;
    engine::Subscription _valueChanged;
};

}  // namespace game
