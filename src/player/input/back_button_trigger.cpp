/*
 * Turns the back key into a click on this object's button, provided the button could be pressed at
 * that moment.
 */
#include "player/input/back_button_trigger.h"

#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "frontend/panels/ui_panels_manager.h"
#include "player/input/input_manager_advanced.h"

namespace game {

void BackButtonTrigger::Awake() {
    compButton = GetComponent<engine::Button>();
    if (InputManagerAdvanced* input = InputManagerAdvanced::Instance())
        _backSubscription = input->BackButtonClicked.Subscribe([this] { BackButtonClicked(); });
}

void BackButtonTrigger::OnDestroy() {
    // The manager may already be gone at shutdown, so the subscription is only reset here while it
    // exists.
    if (InputManagerAdvanced::InstanceExists()) _backSubscription.Reset();
}

void BackButtonTrigger::BackButtonClicked() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // A hidden object or a disabled event system blocks the back key too.
    if (!events || !gameObject()->activeInHierarchy() || !events->enabled()) return;
    if (isOneStackPanel && UIPanelsManager::InstanceExists() && UIPanelsManager::Instance()->countStack() > 1) return;
    if (engine::Button* button = compButton.get()) button->onClick.Raise();
}

}  // namespace game
