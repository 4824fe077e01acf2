#pragma once
// Tester buttons for the achievement platform: show the platform's list, unlock the achievement typed
// in the field, and start the chapter again with the achievements reset.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class InputField;
}

namespace game {

class UIAchieTest : public engine::Script {
public:
    void ShowAchie();
    void UnlockAchie();
    void RestartAchie();

    engine::Ref<engine::InputField> inputField;
};

}  // namespace game
