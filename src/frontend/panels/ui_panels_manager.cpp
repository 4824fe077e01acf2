/*
 * Keeps the open panels on a stack and swaps the visible one by a routine. A push or pop changes
 * the stack at once, while the animations follow: the old panel closes, is deactivated, and only
 * then is the new one told to open. The event system is switched off during the swap. The first
 * panel on an empty stack skips the routine, as there is nothing to close.
 */
#include "frontend/panels/ui_panels_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "foundation/game_trace.h"
#include "progress/profiles/profile_manager.h"

namespace game {

void UIPanelsManager::SetUIOpenOnInit(engine::Animator* value) { _uiOpenOnInit = value; }
void UIPanelsManager::SetUIOpenFirstRunApllication(engine::Animator* value) { _uiOpenOnFirstRunApplication = value; }
void UIPanelsManager::SetEventsSystem(engine::EventSystem* value) { eventsSystem = value; }

// The identifiers are known before the first frame, so a panel pushed from another object's start
// opens as well.
UIPanelsManager::UIPanelsManager()
    : ClosedStateName(engine::Animator::StringToHash(StringClosedStateName)),
      OpenParameterId(engine::Animator::StringToHash(OpenParamName)) {}

void UIPanelsManager::Start() {
    // An event system that was set beforehand is kept; the current one is only the fallback. The
    // choice of the first panel below depends on whether a profile exists.
    if (!eventsSystem) eventsSystem = engine::EventSystem::current();
    OpenPanel_PUSH(ProfileManager::Instance()->CurrentProfile() ? _uiOpenOnInit.get()
                                                                : _uiOpenOnFirstRunApplication.get());
}

// Opens without the routine, so closePanelAnimation and openPanelAnimation are not raised for this
// panel.
void UIPanelsManager::pushFirst(engine::Animator* anim) {
    _uiStack.emplace_back(anim);
    anim->gameObject()->SetActive(true);
    setOpen(*anim, true);
}

bool UIPanelsManager::isOnTop(const engine::Animator* anim) const {
    // Only the top is compared: pushing the top panel again does nothing, but a panel deeper in
    // the stack can be pushed a second time.
    return !_uiStack.empty() && _uiStack.back().get() == anim;
}

bool UIPanelsManager::IsChangingPanels() const {
    // Handles of finished routines stay in the list until the next change starts, so each one is
    // asked whether it still runs.
    return std::any_of(_changes.begin(), _changes.end(), [this](engine::RoutineHandle h) { return IsRoutineRunning(h); });
}

void UIPanelsManager::startChange(engine::Ref<engine::Animator> old, engine::Ref<engine::Animator> next) {
    std::erase_if(_changes, [this](engine::RoutineHandle h) { return !IsRoutineRunning(h); });
    _changes.push_back(StartRoutine(DisablePanelDeleyedAndActivateNewOne(std::move(old), std::move(next))));
}

void UIPanelsManager::OpenPanel_PUSH(engine::Animator* anim) {
    if (!anim || isOnTop(anim)) return;
    if (_uiStack.empty()) {
        pushFirst(anim);
        return;
    }
    engine::Ref<engine::Animator> old = _uiStack.back();
    _uiStack.emplace_back(anim);
    // Activated now but told to open only when the old panel has closed.
    anim->gameObject()->SetActive(true);
    startChange(old, anim);
}

void UIPanelsManager::OpenPanel_PUSH(engine::Animator* anim, engine::Animator* deleteUntil) {
    if (!anim || isOnTop(anim)) return;
    if (_uiStack.empty()) {
        pushFirst(anim);
        return;
    }
    // A second push of this kind is dropped until a change routine ends and clears the flag.
    if (panelWithRemoveStacksIsClosing) return;
    panelWithRemoveStacksIsClosing = true;
    // Taken before the stack is cut, because this is the panel to be closed.
    engine::Ref<engine::Animator> old = _uiStack.back();
    if (deleteUntil) {
        // deleteUntil is removed too. With A, B, C on the stack, pushing D with deleteUntil B
        // leaves A, D. If deleteUntil is not on the stack, everything goes and only D is left.
        while (!_uiStack.empty()) {
            const bool last = _uiStack.back().get() == deleteUntil;
            _uiStack.pop_back();
            if (last) break;
        }
    }
    _uiStack.emplace_back(anim);
    anim->gameObject()->SetActive(true);
    startChange(old, anim);
}

void UIPanelsManager::ClosePanel_POP() {
    if (_uiStack.empty()) return;
    engine::Ref<engine::Animator> old = _uiStack.back();
    _uiStack.pop_back();
    // Taking off the last panel only empties the stack: with no panel to change to, no routine
    // runs and the panel is not told to close.
    if (_uiStack.empty()) return;
    engine::Ref<engine::Animator> top = _uiStack.back();
    if (top) top->gameObject()->SetActive(true);
    startChange(old, top);
}

// Deactivates the panels directly: the open bool is not changed, no closing animation is awaited
// and PanelOpenChanged is not raised.
void UIPanelsManager::closedAllPanelsOnStack() {
    while (!_uiStack.empty()) {
        if (engine::Animator* panel = _uiStack.back().get()) panel->gameObject()->SetActive(false);
        _uiStack.pop_back();
    }
}

engine::Event<const engine::Animator&, bool>& UIPanelsManager::PanelOpenChanged() {
    static engine::Event<const engine::Animator&, bool> changed;
    return changed;
}

// Both ways of opening and the closing pass through here, which keeps the animator's bool, the
// trace and the event in step.
void UIPanelsManager::setOpen(engine::Animator& anim, bool open) {
    anim.SetBool(OpenParameterId, open);
    GameTrace::Write(GameTrace::Kind::Panel,
                     [&] { return std::string(open ? "panel opened " : "panel closed ") + anim.gameObject()->name(); });
    PanelOpenChanged().Raise(anim, open);
}

void UIPanelsManager::SetSelected(engine::GameObject* go) {
    engine::EventSystem* system = eventsSystem ? eventsSystem.get() : engine::EventSystem::current();
    if (!system) return;
    system->SetSelectedGameObject(go);
    // The selection stays only under a standalone input module. With another module, or none, the
    // cast gives null and the selection is cleared again.
    if (!dynamic_cast<engine::StandaloneInputModule*>(system->currentInputModule())) system->SetSelectedGameObject(nullptr);
}

void UIPanelsManager::setEventSystemEnabled(bool enabled) {
    if (engine::EventSystem* system = eventsSystem.get()) system->SetEnabled(enabled);
}

// The references are taken by value, so the routine holds its own while it waits over several
// frames and can test after each wait whether a panel is gone.
engine::Routine UIPanelsManager::DisablePanelDeleyedAndActivateNewOne(engine::Ref<engine::Animator> anim,
                                                                      engine::Ref<engine::Animator> newAnim) {
    setEventSystemEnabled(false);
    closePanelAnimation.Raise();
    if (anim) setOpen(*anim, false);
    bool closedReached = false;
    // A panel destroyed while it closes counts as closed.
    while (!closedReached) {
        if (!anim) {
            closedReached = true;
            break;
        }
        // During a transition the panel is not at rest, so the state is compared only outside one.
        if (!anim->IsInTransition(0)) closedReached = anim->currentStateHash(0) == ClosedStateName;
        co_await engine::WaitForNextFrame();
    }
    // The old panel is switched off before input returns and before the new panel opens, so its
    // closing animation is seen to the end.
    if (anim) anim->gameObject()->SetActive(false);
    setEventSystemEnabled(true);
    openPanelAnimation.Raise();
    if (newAnim) setOpen(*newAnim, true);
    panelWithRemoveStacksIsClosing = false;
}

}  // namespace game
