/*
 * Starts the delayed close of a panel component as a routine and reports its end through an event;
 * the waiting itself is done by AnimatedPanel.
 */
#include "frontend/panels/base_animation_ui.h"

#include "engine/animation/animator.h"
#include "engine/transform.h"

namespace game {

void BaseAnimationUI::SetPanelAnimator(engine::Animator* value) { panel_.panelAnimator = value; }
void BaseAnimationUI::SetOutOfRenderPanel(engine::Transform* value) { panel_.outOfRenderPanel = value; }

void BaseAnimationUI::DelayedClosePanel(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition) {
    // For an inactive panel no routine starts, so DelayedCloseFinished is not raised either.
    if (!panelIsActive()) return;
    StartRoutine(panel_.DelayedClose(shouldDeactivateGui, getPanelOutOfRenderPosition, [this] { deactivateGUI(); },
                                       [this] {
                                           if (DelayedCloseFinished.subscriberCount() > 0) DelayedCloseFinished.Raise();
                                       }));
}

}  // namespace game
