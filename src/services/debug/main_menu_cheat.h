#pragma once
// The hidden chapter jump list of the main menu: a tester activates it by hand.

#include "engine/component.h"

namespace game {

class MainMenuCheat : public engine::Script {
public:
    void Intro();
    void CH1();
    void CH2();
    void CH3a();
    void CH3b();
    void CH4();
    void CH5();
    void CH5B();

protected:
    void Awake() override;
};

}  // namespace game
