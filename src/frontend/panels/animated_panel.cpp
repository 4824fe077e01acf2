/*
 * Drives one panel's animator through a bool parameter and moves the panel between its own parent
 * and the park node. Initialise has to run first, since it records the parent and position that
 * Unpark restores. Open can unpark the panel before it sets the bool, while DelayedClose clears
 * the bool, polls layer 0 once a frame and parks the panel only after it rests closed.
 */
#include "frontend/panels/animated_panel.h"

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The names are hashed once here, so the state checks made every frame compare integers.
AnimatedPanel::AnimatedPanel(bool parkWithoutTarget, bool parkOnInit)
    : setPanelsOutOfRenderOnInit(parkOnInit),
      parkWithoutTarget_(parkWithoutTarget),
      SwitchParam(engine::Animator::StringToHash(StringSwitchParam)),
      ClosedStateName(engine::Animator::StringToHash(StringClosedStateName)),
      OpenedStateName(engine::Animator::StringToHash(StringOpenedStateName)) {}

bool AnimatedPanel::mayPark() const { return panelAnimator && (outOfRenderPanel || parkWithoutTarget_); }

// The animator and the park node must be set before this call: when mayPark refuses, no place is
// recorded.
void AnimatedPanel::Initialise() {
    if (!mayPark()) return;
    engine::Transform* panel = panelAnimator->transform();
    panelRectTransform = panelAnimator->GetComponent<engine::RectTransform>();
    oldParent = panel->parent();
    oldLocalPosition = panel->localPosition();
    oldAnchoredPosition = engine::Vector2(oldLocalPosition.x, oldLocalPosition.y);
    if (setPanelsOutOfRenderOnInit) Park();
}

void AnimatedPanel::Park() {
    if (!mayPark()) return;
    engine::Transform* panel = panelAnimator->transform();
    panel->SetParent(outOfRenderPanel.get(), false);
    panel->SetLocalPosition(engine::Vector3::Zero());
}

void AnimatedPanel::Unpark() {
    if (!mayPark()) return;
    engine::Transform* panel = panelAnimator->transform();
    panel->SetParent(oldParent.get(), false);
    panel->SetLocalPosition(engine::Vector3(oldAnchoredPosition.x, oldAnchoredPosition.y, oldLocalPosition.z));
    panel->SetLocalScale(engine::Vector3::One());
}

bool AnimatedPanel::IsActive() const { return panelAnimator && panelAnimator->IsActiveAndEnabled(); }

void AnimatedPanel::Activate(bool active) {
    if (panelAnimator) panelAnimator->gameObject()->SetActive(active);
}

void AnimatedPanel::Open(bool returnParentOnTheRenderPosition) {
    // Unparking comes before the activity check because a new parent can change whether the panel
    // is active in the scene. An inactive panel is still moved, but its bool stays as it was.
    if (returnParentOnTheRenderPosition) Unpark();
    if (IsActive()) panelAnimator->SetBool(SwitchParam, true);
}

void AnimatedPanel::Close() {
    if (IsActive()) panelAnimator->SetBool(SwitchParam, false);
}

bool AnimatedPanel::inState(int stateHash) const {
    return IsActive() && panelAnimator->currentStateHash(0) == stateHash;
}

bool AnimatedPanel::InTransition(int layer) const { return panelAnimator && panelAnimator->IsInTransition(layer); }

engine::Routine AnimatedPanel::DelayedClose(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition,
                                            std::function<void()> deactivate, std::function<void()> finished) {
    if (panelAnimator) panelAnimator->SetBool(SwitchParam, false);
    bool closedReached = false;
    while (!closedReached) {
        // Just after the bool is cleared the animator may still rest in the opened state with no
        // transition begun, so the end of a transition alone proves nothing; the state's hash must
        // match too.
        if (panelAnimator && !panelAnimator->IsInTransition(0))
            closedReached = panelAnimator->currentStateHash(0) == ClosedStateName;
        co_await engine::WaitForNextFrame();
    }
    if (shouldDeactivateGui) deactivate();
    if (getPanelOutOfRenderPosition) Park();
    if (finished) finished();
}

}  // namespace game
