/*
 * Runs the hint cycle on coroutines. Init makes the level buttons; the end of loading lays out the
 * first needed hint and starts its wait, after which newHintTimer opens the hint button's panel.
 * HintPressed shows the text of _currentHintLevel and starts levelTimer, whose end raises that
 * level and unlocks the next button. Progress changes arrive in _checkNewHintAvaible, which stops
 * the running routines once another hint or none is needed. A new hint is adopted only in
 * prepareGUI, together with its button layout and a return to level 1.
 */
#include "progress/hints/hint_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "foundation/game_trace.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/rotating_sprite.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node.h"
#include "progress/hints/hint.h"
#include "progress/hints/hint_button_holder.h"
#include "progress/hints/rotating_hour_glass.h"
#include "progress/profiles/profile_data.h"
#include "progress/profiles/profile_manager.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {

constexpr const char* kWheels[] = {"TopMediumWheel", "BottomMediumWheel"};
constexpr const char* kHelpArrow = "HelpArrow";

// Changes alpha alone and keeps the colour. A null transform is accepted because callers pass the
// result of Find directly.
void SetAlpha(engine::Transform* t, float alpha) {
    engine::Image* image = t ? t->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

void SetClickable(engine::GameObject* button, bool clickable) {
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = clickable;
}

RotatingHourGlass* HourGlassOf(engine::GameObject* button) { return button->GetComponent<RotatingHourGlass>(); }
BaseAnimationUI* OwnPanelOf(engine::GameObject* button) { return button->GetComponent<BaseAnimationUI>(); }

}  // namespace

// Negative waits become 0. The timers take their wait when they start, so a new value leaves a
// running wait as it is.
void HintManager::SetHintSecondLevelTime(float value) { _hintSecondLevelTime = std::max(0.0f, value); }
void HintManager::SetHintMoreThanSecondLevelTime(float value) { _hintMoreThanSecondLevelTime = std::max(0.0f, value); }
void HintManager::SetHintTimeForNextHint(float value) { _hintTimeForNextHint = std::max(0.0f, value); }
void HintManager::SetPanelButton(engine::Transform* value) { _panelButton = value; }
void HintManager::SetButton(engine::GameObject* value) { _button = value; }
void HintManager::SetPanelHintButton(BaseAnimationUI* value) { _panelHintButton = value; }
void HintManager::SetPanelMagicColor(BaseAnimationUI* value) { _panelMagicColor = value; }

void HintManager::Init() {
    AnimatorUIManager::Init();
    _loadingFinished = StageManager::Instance()->LoadingFinishedEvent.Subscribe([this] { onLoadingFinished(); });
    // Needed before createButtons, which already sets this animator parameter on the copies.
    SwitchParamClTrans = engine::Animator::StringToHash(StringSwitchParamClTrans);
    // Registered by name so that showText can stop this one routine without touching the level
    // timer. The argument must be passed as a float: any_cast throws on another type, even double.
    RegisterRoutine("DelayedClose", [this](const std::any& time) { return DelayedClose(std::any_cast<float>(time)); });
    createButtons();
}

void HintManager::createButtons() {
    engine::GameObject* templateButton = _button.get();
    engine::Transform* container = _panelButton.get();
    if (!templateButton || !container) {
        Logging::LogBugReport("HintManager has no level button template or container, no hint levels are shown.",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        return;
    }
    for (int i = 0; i < maxHints; ++i) {
        engine::GameObject* button = engine::Instantiate(*templateButton, container, false);
        button->transform()->SetLocalScale(engine::Vector3::One());
        // A copy's own panel follows the copy's state machine, not the template's.
        if (BaseAnimationUI* own = OwnPanelOf(button)) own->SetPanelAnimator(button->GetComponent<engine::Animator>());
        // Level 1 can be read at once, so its button keeps the template's look; the later ones
        // start dimmed and unclickable until makeLevelAvailable.
        if (i > 0) {
            SetClickable(button, false);
            if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetBool(SwitchParamClTrans, true);
            buttonLook(button, 0.5f, false, i + 1);
        }
        if (auto* holder = button->GetComponent<HintButtonHolder>()) holder->SetLevelHint(i);
        if (RotatingHourGlass* glass = HourGlassOf(button)) glass->SetEnabled(false);
        _panelButtons.emplace_back(button);
    }
}

// A nonzero factor multiplies the wheels' present speed, so passing it twice would compound it.
// Only createButtons does so, once per button; later calls pass 0, which leaves speed and index
// alone. The second button (i = 1) gets factor 2, and its wheels the indices 5 and 6; the third
// gets factor 3 and 7 and 8.
void HintManager::buttonLook(engine::GameObject* button, float alpha, bool spinnersOn, int spinnerFactor) const {
    engine::Transform* t = button->transform();
    int entry = 2 * spinnerFactor + 1;
    for (const char* name : kWheels) {
        engine::Transform* wheel = t->Find(name);
        if (!wheel) continue;
        if (auto* spinner = wheel->GetComponent<RotatingSpriteGame>()) {
            if (spinnerFactor != 0) {
                spinner->speed *= static_cast<float>(spinnerFactor);
                spinner->index = entry;
            }
            spinner->SetEnabled(spinnersOn);
        }
        SetAlpha(wheel, alpha);
        ++entry;
    }
    SetAlpha(t->Find(kHelpArrow), alpha);
}

void HintManager::Start() {
    AnimatorUIManager::Start();
    // Without a profile the hints are on, as for a new profile.
    const ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
    // The profile is read only here; a later switch has to come through panelHintButtonEnabled.
    const bool enabled = !profile || profile->HintsEnable();
    if (BaseAnimationUI* panel = _panelHintButton.get()) panel->gameObject()->SetActive(enabled);
    if (enabled)
        activateGUI();
    else
        deactivateGUI();
}

void HintManager::Update() {
    AnimatorUIManager::Update();
    // levelTimer sets the count to 0 and makeLevelAvailable stops it; the wait itself runs on
    // WaitForSeconds, not on this count.
    if (hourGlassIsOpened) hourGlassElapsedTime += engine::Time::deltaTime();
}

// A hint is needed while one of its nodes is exactly 0. Null nodes are skipped, so a hint without
// usable nodes is never chosen. Beware of the side effect: when nothing is needed, _currentHint is
// dropped, and level buttons then show no text.
std::shared_ptr<Hint> HintManager::findCurrentHint() {
    const std::shared_ptr<ProgressHint>& list = _progressHintOverride ? _progressHintOverride : _progressHint;
    if (list) {
        for (const auto& hint : list->progressHints) {
            if (!hint) continue;
            for (const auto& node : hint->valueNodes)
                if (node && node->Value() == 0.0f) return hint;
        }
    }
    _currentHint.reset();
    return nullptr;
}

// A hint with 6 texts has 4 levels under the default maxHints; one with 2 has 2.
int HintManager::levelsOf(const Hint& hint) const {
    return std::min(static_cast<int>(hint.localizationKeys.size()), maxHints);
}

void HintManager::onLoadingFinished() {
    if (_valueProgressGraph)
        _valueChanged = _valueProgressGraph->ValueNodeChanged.Subscribe([this](ValueNode& node) { _checkNewHintAvaible(node); });
    // Adopting the hint before its wait starts means that progress changes which leave it current
    // do not restart this first wait.
    prepareGUI();
    startNewHintTimerIfOffered();
}

// A needed hint without texts starts no wait, and it also holds back the hints after it, since
// findCurrentHint stops at the first needed one.
void HintManager::startNewHintTimerIfOffered() {
    const std::shared_ptr<Hint> hint = findCurrentHint();
    if (hint && !hint->localizationKeys.empty()) StartRoutine(newHintTimer());
}

// Returns early for the hint already laid out, so repeated presses keep the level reached. With 2
// texts and 4 buttons, buttons 0 and 1 go into the container and 2 and 3 are parked in the
// out-of-render panel.
void HintManager::prepareGUI() {
    const std::shared_ptr<Hint> hint = findCurrentHint();
    if (!hint || hint->localizationKeys.empty() || hint == _currentHint) return;
    const int levels = levelsOf(*hint);
    for (int j = 0; j < static_cast<int>(_panelButtons.size()); ++j) {
        engine::GameObject* button = _panelButtons[static_cast<std::size_t>(j)].get();
        if (!button) continue;
        if (j < levels) {
            // A button parked for an earlier hint with fewer texts comes back here.
            button->transform()->SetParent(_panelButton.get(), false);
            button->transform()->SetLocalScale(engine::Vector3::One());
            if (j > 0) {
                SetClickable(button, false);
                if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetBool(SwitchParamClTrans, true);
                buttonLook(button, 0.5f, false, 0);
            }
            if (RotatingHourGlass* glass = HourGlassOf(button)) glass->SetEnabled(false);
        } else {
            button->transform()->SetParent(OutOfRenderPanel(), false);
            button->transform()->SetLocalPosition(engine::Vector3::Zero());
            buttonLook(button, 0.5f, false, 0);
        }
    }
    _currentHint = hint;
    _currentHintLevel = 1;
}

// _currentHint stays as it is; the next prepareGUI replaces it.
void HintManager::clearGuiForNextHint() {
    StopAllRoutines();
    if (BaseAnimationUI* panel = _panelHintButton.get(); panel && panel->panelInOpenedState())
        panel->DelayedClosePanel(false, true);
    if (panelInOpenedState()) DelayedClosePanel(false, true);
    // A stopped levelTimer never reaches its own reset of this flag, and while the flag is set
    // every new levelTimer ends at once.
    NewHintLevelTimerInProgress = false;
}

void HintManager::_checkNewHintAvaible(ValueNode& valNode) {
    // Only a change to a non-zero value is examined; graphs rely on it. While the button waits for its
    // press, _currentHint is still the old hint, so every such change restarts the wait.
    if (valNode.Value() == 0.0f) return;
    const std::shared_ptr<Hint> hint = findCurrentHint();
    if (hint && !hint->localizationKeys.empty()) {
        // Progress within the same hint keeps its display, level and timers.
        if (hint == _currentHint) return;
        clearGuiForNextHint();
        StartRoutine(newHintTimer());
        return;
    }
    // No hint with texts is needed now, so the display closes and no new wait starts.
    clearGuiForNextHint();
}

void HintManager::playNewHintSound() {
    BaseAnimationUI* panel = _panelHintButton.get();
    // Silent while the hint button is hidden, as when hints are switched off.
    if (panel && panel->gameObject()->activeInHierarchy()) AudioManager::Instance()->PlayAudioSound(NewHintAudioItem);
}

engine::Routine HintManager::newHintTimer() {
    co_await engine::WaitForSeconds(_hintTimeForNextHint);
    if (BaseAnimationUI* panel = _panelHintButton.get()) panel->OpenAnimationPanel(true);
    if (BaseAnimationUI* magic = _panelMagicColor.get()) magic->OpenAnimationPanel(false);
    playNewHintSound();
}

// With 3 texts and the default waits, the first press shows text 0 and starts 60 s, a press at
// level 2 shows text 1 and starts 30 s, and one at level 3 shows text 2 and starts nothing. A
// press during a wait repeats the current text.
void HintManager::HintPressed() {
    prepareGUI();
    if (!NewHintLevelTimerInProgress) {
        if (BaseAnimationUI* magic = _panelMagicColor.get()) magic->DelayedClosePanel(false, false);
    }
    if (!_currentHint) return;
    const int levels = levelsOf(*_currentHint);
    // Levels count from 1 and texts from 0. The index stays in range because a level timer starts
    // only below the last level and raises the level by one.
    showText(_currentHint->localizationKeys[static_cast<std::size_t>(_currentHintLevel - 1)]);
    if (_currentHintLevel < levels)
        StartRoutine(levelTimer(_currentHintLevel == 1 ? _hintSecondLevelTime : _hintMoreThanSecondLevelTime));
}

engine::Routine HintManager::levelTimer(float time) {
    // Presses during a wait start this routine again; the flag keeps a second run from raising the
    // level twice.
    if (NewHintLevelTimerInProgress) co_return;
    NewHintLevelTimerInProgress = true;
    // The 1-based current level is also the 0-based index of the next level's button: at level 1
    // this is button 1, the second one.
    const std::size_t next = static_cast<std::size_t>(_currentHintLevel);
    if (engine::GameObject* button = next < _panelButtons.size() ? _panelButtons[next].get() : nullptr) {
        buttonLook(button, 1.0f, true, 0);
        if (BaseAnimationUI* own = OwnPanelOf(button)) own->OpenAnimationPanel(false);
        if (RotatingHourGlass* glass = HourGlassOf(button)) glass->SetEnabled(true);
    }
    hourGlassElapsedTime = 0.0f;
    hourGlassDurationTime = time;
    hourGlassIsOpened = true;
    co_await engine::WaitForSeconds(time);
    ++_currentHintLevel;
    makeLevelAvailable(_currentHintLevel);
    NewHintLevelTimerInProgress = false;
}

// Takes the 1-based level, so level 2 unlocks button 1.
void HintManager::makeLevelAvailable(int level) {
    if (BaseAnimationUI* magic = _panelMagicColor.get()) magic->OpenAnimationPanel(false);
    playNewHintSound();
    const std::size_t index = static_cast<std::size_t>(level - 1);
    engine::GameObject* button = index < _panelButtons.size() ? _panelButtons[index].get() : nullptr;
    if (button) {
        SetClickable(button, true);
        buttonLook(button, 1.0f, true, 0);
        if (BaseAnimationUI* own = OwnPanelOf(button); own && own->panelIsActive()) own->CloseAnimationPanel();
        if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetBool(SwitchParamClTrans, false);
        if (RotatingHourGlass* glass = HourGlassOf(button)) {
            glass->UpdateHourGlass();  // the full state
            glass->SetEnabled(false);
        }
    }
    hourGlassIsOpened = false;
}

// Rereads a text without changing the level or starting a timer. Levels beyond the hint's texts
// are ignored.
void HintManager::showButtonText(int levelHint) {
    if (!_currentHint || levelHint < 0 || levelHint >= levelsOf(*_currentHint)) return;
    showText(_currentHint->localizationKeys[static_cast<std::size_t>(levelHint)]);
}

void HintManager::showText(const std::shared_ptr<LocalisationKey>& item) {
    if (!item || item->LocalKey().empty()) return;
    // Otherwise the previous text's timer would close the new text too early.
    StopRoutine("DelayedClose");
    // Read before the panel opens, so the sound plays only when the panel was closed and not when
    // one text replaces another.
    const bool wasOpen = panelInOpenedState();
    changeTextKey(item);
    OpenAnimationPanel(true);
    // Reading time grows with the length: 100 characters at multiplier 1 stay for 100 x 0.085 =
    // 8.5 s. The key is changed first so that the new text is measured.
    const float time = GetCurrentLengthOfText() * TimePerChar *
                       LocalisationManager::Instance()->getMultiplicatorTextByCurrentGroup();
    StartRoutine("DelayedClose", time);
    if (!wasOpen) AudioManager::Instance()->PlayAudioSound(HintPressedAudioItem);
    HintTextShown.Raise(*item);
    GameTrace::Write(GameTrace::Kind::Hint, [&] { return "hint text \"" + item->LocalKey() + "\""; });
}

engine::Routine HintManager::DelayedClose(float time) {
    co_await engine::WaitForSeconds(time);
    DelayedClosePanel(false, true);
}

void HintManager::panelHintButtonEnabled(bool enabled) {
    if (BaseAnimationUI* panel = _panelHintButton.get()) panel->gameObject()->SetActive(enabled);
    if (!enabled) {
        clearGuiForNextHint();
        deactivateGUI();
        return;
    }
    StopAllRoutines();
    // Forgetting the hint makes prepareGUI lay it out afresh, so switching hints on starts again
    // at level 1 with a full wait.
    _currentHint.reset();
    activateGUI();
    prepareGUI();
    startNewHintTimerIfOffered();
}

}  // namespace game
