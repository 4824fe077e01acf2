#pragma once
// Presses its interface button when the back key (Escape, the Android back button) goes down.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/button.h"

namespace game {

class BackButtonTrigger : public engine::Script {
public:
    engine::Ref<engine::Button> compButton;
    // Only while the panel stack holds at most one panel.
    bool isOneStackPanel = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BackButtonClicked();

    engine::Subscription _backSubscription;
};

}  // namespace game
