#pragma once
// One animated panel component (no singleton): open, close, and a close that waits until the panel
// rests closed before it deactivates or parks it and tells its listeners.

#include "engine/component.h"
#include "engine/event.h"
#include "frontend/panels/animated_panel.h"

namespace game {

class BaseAnimationUI : public engine::Script {
public:
    using AnimationUIEventHandler = engine::Event<>::Callback;

    static constexpr const char* StringSwitchParam = AnimatedPanel::StringSwitchParam;
    static constexpr const char* StringClosedStateName = AnimatedPanel::StringClosedStateName;
    static constexpr const char* StringOpenedStateName = AnimatedPanel::StringOpenedStateName;

    engine::Animator* PanelAnimator() const { return panel_.panelAnimator.get(); }
    void SetPanelAnimator(engine::Animator* value);
    void SetOutOfRenderPanel(engine::Transform* value);
    void SetPanelsOutOfRenderOnInit(bool value) { panel_.setPanelsOutOfRenderOnInit = value; }

    void activateGUI() { panel_.Activate(true); }
    void deactivateGUI() { panel_.Activate(false); }
    void OpenAnimationPanel(bool returnParentOnTheRenderPosition) { panel_.Open(returnParentOnTheRenderPosition); }
    void CloseAnimationPanel() { panel_.Close(); }
    // Closes the panel and, once it rests closed, deactivates and parks it as asked.
    void DelayedClosePanel(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition);
    bool panelInClosedState() const { return panel_.InClosedState(); }
    bool panelInOpenedState() const { return panel_.InOpenedState(); }
    bool panelIsActive() const { return panel_.IsActive(); }
    bool checkTransitionLayer(int layer) const { return panel_.InTransition(layer); }

    // Raised when a close started by DelayedClosePanel has finished.
    engine::Event<> DelayedCloseFinished;

protected:
    void Awake() override { panel_.Initialise(); }

private:
    AnimatedPanel panel_{false, false};
};

}  // namespace game
