#include "frontend/panels/base_animation_ui.h"

#include "engine/animation/animator.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

void BaseAnimationUI::SetPanelAnimator(engine::Animator* value) { _panelAnimator = value; }
void BaseAnimationUI::SetOutOfRenderPanel(engine::Transform* value) { outOfRenderPanel = value; }

void BaseAnimationUI::Awake() {
    SwitchParam = engine::Animator::StringToHash(StringSwitchParam);
    ClosedStateName = engine::Animator::StringToHash(StringClosedStateName);
    OpenedStateName = engine::Animator::StringToHash(StringOpenedStateName);
    if (!outOfRenderPanel || !_panelAnimator) return;
    engine::Transform* panel = _panelAnimator->transform();
    panelRectTransform = _panelAnimator->GetComponent<engine::RectTransform>();
    oldParent = panel->parent();
    oldLocalPosition = panel->localPosition();
    oldAnchoredPosition = engine::Vector2(oldLocalPosition.x, oldLocalPosition.y);
    if (setPanelsOutOfRenderOnInit) park();
}

void BaseAnimationUI::park() {
    if (!outOfRenderPanel || !_panelAnimator) return;
    engine::Transform* panel = _panelAnimator->transform();
    panel->SetParent(outOfRenderPanel.get(), false);
    panel->SetLocalPosition(engine::Vector3::Zero());
}

void BaseAnimationUI::activateGUI() {
    if (_panelAnimator) _panelAnimator->gameObject()->SetActive(true);
}

void BaseAnimationUI::deactivateGUI() {
    if (_panelAnimator) _panelAnimator->gameObject()->SetActive(false);
}

bool BaseAnimationUI::panelIsActive() const {
    return _panelAnimator && _panelAnimator->isActiveAndEnabled();
}

void BaseAnimationUI::OpenAnimationPanel(bool returnParentOnTheRenderPosition) {
    if (returnParentOnTheRenderPosition && outOfRenderPanel && _panelAnimator) {
        engine::Transform* panel = _panelAnimator->transform();
        panel->SetParent(oldParent.get(), false);
        panel->SetLocalPosition(engine::Vector3(oldAnchoredPosition.x, oldAnchoredPosition.y, oldLocalPosition.z));
        panel->SetLocalScale(engine::Vector3::One());
    }
    if (panelIsActive()) _panelAnimator->SetBool(SwitchParam, true);
}

void BaseAnimationUI::CloseAnimationPanel() {
    if (panelIsActive()) _panelAnimator->SetBool(SwitchParam, false);
}

void BaseAnimationUI::DelayedClosePanel(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition) {
    if (panelIsActive()) StartCoroutine(DelayedClose(shouldDeactivateGui, getPanelOutOfRenderPosition));
}

engine::Routine BaseAnimationUI::DelayedClose(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition) {
    if (_panelAnimator) _panelAnimator->SetBool(SwitchParam, false);
    bool closedReached = false;
    for (;;) {
        if (closedReached) break;
        if (_panelAnimator && !_panelAnimator->IsInTransition(0))
            closedReached = _panelAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash == ClosedStateName;
        co_await engine::WaitForNextFrame();
    }
    if (shouldDeactivateGui) deactivateGUI();
    if (getPanelOutOfRenderPosition) park();
    if (DelayedCloseFinished.SubscriberCount() > 0) DelayedCloseFinished.Raise();
}

bool BaseAnimationUI::inState(int stateHash) const {
    return panelIsActive() && _panelAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
}

bool BaseAnimationUI::panelInClosedState() const { return inState(ClosedStateName); }
bool BaseAnimationUI::panelInOpenedState() const { return inState(OpenedStateName); }

bool BaseAnimationUI::checkTransitionLayer(int layer) const {
    return _panelAnimator && _panelAnimator->IsInTransition(layer);
}

}  // namespace game
