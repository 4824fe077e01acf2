/*
 * Toggles the pause menu open and closed and follows two clocks: game time, which stops and
 * resumes within the call, and the panel animation, which settles frames later. The menu panel
 * animates on its own while the main panel goes onto the panel stack, and PauseMenuChangedEvent
 * reports the menu as shown or hidden.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "panel_controller.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/audio_object.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/ui_panels_manager.h"

namespace {

TEST(PauseMenuTest, TheToggleStopsTheGameAndReleasesItOnlyOnceTheMenuRestsOpenAndHasClosed) {
    engine::Runtime rt;
    auto* stack = engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    auto* menuAnimator = progress_test::PanelObject("Pause panel");
    auto* pausePanel = menuAnimator->gameObject()->AddComponent<game::BaseAnimationUI>();
    pausePanel->SetPanelAnimator(menuAnimator);
    engine::Animator* main = progress_test::PanelObject("Main panel", "Open");
    auto* managerObject = engine::GameObject::Create("Pause");
    // The manager stays inactive until both panels are set, so it never becomes active without
    // them.
    managerObject->SetActive(false);
    auto* pause = managerObject->AddComponent<game::PauseMenuManager>();
    pause->SetPausePanel(pausePanel);
    pause->SetInitPanel(main);
    managerObject->SetActive(true);
    std::vector<bool> changes;
    auto sub = pause->PauseMenuChangedEvent.Subscribe([&](bool shown) { changes.push_back(shown); });
    rt.Step(0.05f);
    (void)audio;

    pause->PauseMenu();
    EXPECT_TRUE(pause->PauseMenuShowed());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(stack->countStack(), 1);
    EXPECT_EQ(changes, std::vector<bool>{true});
    pause->PauseMenu();  // still opening: nothing
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is 0 here, so the panel reaches Opened in these 0.3 s because its animator
    // runs on unscaled time.
    for (int i = 0; i < 6; ++i) rt.Step(0.05f);
    EXPECT_TRUE(pausePanel->panelInOpenedState());

    // The closing toggle releases game time and empties the stack at once, while PauseMenuShowed
    // stays true until the panel's blend is over.
    pause->PauseMenu();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(stack->countStack(), 0);
    EXPECT_TRUE(pause->PauseMenuShowed());  // until the panel has closed
    for (int i = 0; i < 8; ++i) rt.Step(0.05f);
    EXPECT_FALSE(pause->PauseMenuShowed());
    EXPECT_FALSE(menuAnimator->gameObject()->activeSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
