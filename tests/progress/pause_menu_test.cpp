#include <gtest/gtest.h>

#include "engine/animation/animator.h"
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

std::shared_ptr<engine::AnimatorController> Controller(const char* parameter) {
    auto c = engine::MakeAsset<engine::AnimatorController>("panel");
    c->parameters.push_back({parameter, engine::AnimatorControllerParameterType::Bool});
    engine::AnimatorControllerLayer layer;
    layer.states = {{"Closed", 1.0f}, {"Opened", 1.0f}};
    engine::AnimatorStateTransition open{0, 1, {}, false, 1.0f, 0.1f};
    open.conditions.emplace_back(parameter, engine::AnimatorConditionMode::If);
    engine::AnimatorStateTransition close{1, 0, {}, false, 1.0f, 0.1f};
    close.conditions.emplace_back(parameter, engine::AnimatorConditionMode::IfNot);
    layer.transitions = {open, close};
    c->layers.push_back(layer);
    return c;
}

engine::Animator* Panel(const char* name, const char* parameter) {
    auto* go = engine::GameObject::Create(name);
    auto* a = go->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(Controller(parameter));
    a->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    go->SetActive(false);
    return a;
}

TEST(PauseMenuTest, TheToggleStopsTheGameAndReleasesItOnlyOnceTheMenuRestsOpenAndHasClosed) {
    engine::Runtime rt;
    auto* stack = engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    auto* menuAnimator = Panel("Pause panel", "ChangeState");
    auto* pausePanel = menuAnimator->gameObject()->AddComponent<game::BaseAnimationUI>();
    pausePanel->SetPanelAnimator(menuAnimator);
    engine::Animator* main = Panel("Main panel", "Open");
    auto* managerObject = engine::GameObject::Create("Pause");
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
    for (int i = 0; i < 6; ++i) rt.Step(0.05f);
    EXPECT_TRUE(pausePanel->panelInOpenedState());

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
