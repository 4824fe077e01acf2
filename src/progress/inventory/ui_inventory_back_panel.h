#pragma once
// The item view's back button, and the panel that shows it in place of the main-menu button while an
// item is viewed.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class Transform;
}

namespace game {

class UIInventoryBackButton : public engine::Script {
public:
    void BackButtonPress();
};

class UIInventoryBackPanel : public engine::Script {
public:
    engine::Ref<engine::Transform> backButton;
    engine::Ref<engine::Transform> mainMenuButton;

protected:
    void Start() override;

private:
    void showBack(bool back);
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
