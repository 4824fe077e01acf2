/*
 * Forwards the panel calls to one AnimatedPanel member and the text calls to either the main text
 * or a list of further texts. Init records the panel's place through that member, so it must run
 * before a panel is opened back into its place or parked. The virtual methods let a manager
 * replace single steps, and the delayed close goes through the virtual deactivateGUI, so such a
 * replacement takes effect there too.
 */
#pragma once
// Base of the singleton panel managers (hints, inventory, achievements, texts, tutorial): the animated
// panel protocol, the panel's texts and their lengths.

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "foundation/mono_singleton.h"
#include "frontend/panels/animated_panel.h"
#include "frontend/texts/ui_setter_language.h"

namespace game {

class LocalisationKey;

// T is handed on to MonoSingleton as the singleton's type. A derived manager must supply showText
// and hideText. Overriding one overload of changeTextKey or GetCurrentLengthOfText hides the other
// in that class unless a using declaration brings it back.
template <typename T>
class AnimatorUIManager : public MonoSingleton<T> {
public:
    static constexpr const char* StringSwitchParam = AnimatedPanel::StringSwitchParam;
    static constexpr const char* StringClosedStateName = AnimatedPanel::StringClosedStateName;
    static constexpr const char* StringOpenedStateName = AnimatedPanel::StringOpenedStateName;

    engine::Animator* PanelAnimator() const { return panel_.panelAnimator.get(); }
    void SetPanelAnimator(engine::Animator* value) { panel_.panelAnimator = value; }
    UISetterLanguage* UIText() const { return _UIText.get(); }
    void SetUIText(UISetterLanguage* value) { _UIText = value; }
    // Returns the list itself, so callers fill or change it in place; the lookups below skip null
    // entries.
    std::vector<engine::Ref<UISetterLanguage>>& UITexts() { return _uiTexts; }
    engine::Transform* OutOfRenderPanel() const { return panel_.outOfRenderPanel.get(); }
    void SetOutOfRenderPanel(engine::Transform* value) { panel_.outOfRenderPanel = value; }
    void SetPanelsOutOfRenderOnInit(bool value) { panel_.setPanelsOutOfRenderOnInit = value; }

    virtual void showText(const std::shared_ptr<LocalisationKey>& item) = 0;
    virtual void hideText() = 0;
    virtual void deactivateGUI() { panel_.Activate(false); }
    virtual void activateGUI() { panel_.Activate(true); }
    virtual void OpenAnimationPanel(bool returnParentOnTheRenderPosition) { panel_.Open(returnParentOnTheRenderPosition); }
    virtual void CloseAnimationPanel() { panel_.Close(); }
    virtual bool panelInClosedState() const { return panel_.InClosedState(); }
    virtual bool panelInOpenedState() const { return panel_.InOpenedState(); }
    virtual bool checkTransitionLayer(int layer) const { return panel_.InTransition(layer); }
    // Every entry of the panel's further texts that is onWhat gets the key.
    virtual void changeTextKey(UISetterLanguage* onWhat, const std::shared_ptr<LocalisationKey>& dynamicKey) {
        // The loop does not stop at a match: a text entered twice is given the key twice. A text
        // that is not in the list is left alone, even if it is the main text.
        for (auto& text : _uiTexts)
            if (text && text.get() == onWhat) text->changeDynamicKey(dynamicKey);
    }
    // The characters of the first further text that is ofWhat; 0 when none is.
    virtual float GetCurrentLengthOfText(UISetterLanguage* ofWhat) {
        for (auto& text : _uiTexts)
            if (text && text.get() == ofWhat) return text->GetCurrentLengthOfText();
        return 0.0f;
    }
    // This overload reaches the main text only and does nothing when none is set; the further
    // texts keep their keys.
    virtual void changeTextKey(const std::shared_ptr<LocalisationKey>& dynamicKey) {
        if (UISetterLanguage* text = _UIText.get()) text->changeDynamicKey(dynamicKey);
    }
    virtual float GetCurrentLengthOfText() {
        UISetterLanguage* text = _UIText.get();
        return text ? text->GetCurrentLengthOfText() : 0.0f;
    }

    bool panelIsActive() const { return panel_.IsActive(); }
    // Closes the panel and, once it rests closed, deactivates and parks it as asked.
    void DelayedClosePanel(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition) {
        // An inactive panel ends the call here, so it is neither deactivated nor parked, whatever
        // the arguments ask for.
        if (!panelIsActive()) return;
        // The base class depends on T, so its StartRoutine is found only through this->. The
        // lambda calls deactivateGUI on the manager rather than on panel_, which keeps overrides
        // in play.
        this->StartRoutine(
            panel_.DelayedClose(shouldDeactivateGui, getPanelOutOfRenderPosition, [this] { deactivateGUI(); }, nullptr));
    }

protected:
    void Init() override {
        // The singleton's own set-up runs first, then the panel's; an override of Init has to call
        // this one or the panel's place is never recorded.
        MonoSingleton<T>::Init();
        panel_.Initialise();
    }

private:
    // Both flags are true: the panel is parked at initialisation unless
    // SetPanelsOutOfRenderOnInit(false) came first, and a missing park node does not prevent it.
    AnimatedPanel panel_{true, true};
    engine::Ref<UISetterLanguage> _UIText;
    std::vector<engine::Ref<UISetterLanguage>> _uiTexts;
};

}  // namespace game
