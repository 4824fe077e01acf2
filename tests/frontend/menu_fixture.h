#pragma once
// A menu scene: a panel stack whose start panel is the main menu, a dialog template, the profiles of
// a fresh data folder, and a journal of what the player sees: "open Main", "close Main",
// "dialog MP_Title/MP_Text", "signal play", "scene Loading".

#include <memory>
#include <string>
#include <vector>

#include "content/scene_parts.h"
#include "engine/animation/animator.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/ui/event_system.h"
#include "frontend/panels/modal_panel.h"
#include "frontend/panels/ui_panels_manager.h"
#include "frontend_fixture.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "progress/stages/stage_manager.h"
#include "progress/stages/stages_graph.h"

namespace frontend_test {

class MenuSceneTest : public MenuTest {
protected:
    using Lines = std::vector<std::string>;

    MenuSceneTest() {
        Profiles();
        canvas = engine::GameObject::Create("Canvas");
        eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        mainPanel = progress_test::PanelObject("Main", "Open", canvas->transform());
        panels = engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();
        panels->SetUIOpenOnInit(mainPanel);
        panels->SetUIOpenFirstRunApllication(mainPanel);
        panels->SetEventsSystem(eventSystem);
        dialogTemplate = MakeDialogTemplate();
        subs.Add(game::UIPanelsManager::PanelOpenChanged().Subscribe([this](const engine::Animator& a, bool open) {
            journal.push_back((open ? "open " : "close ") + a.gameObject()->name());
        }));
        subs.Add(game::ModalPanel::TextsSet().Subscribe([this](const game::ModalPanel&, const std::string& t, const std::string& b) {
            journal.push_back("dialog " + t + "/" + b);
        }));
        subs.Add(engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene& s, engine::LoadSceneMode) { journal.push_back("scene " + s.name()); }));
        engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {});
    }

    // A stage graph scene whose current stage journals the custom signals it receives.
    void WithCurrentStage() {
        auto stagesGraph = engine::MakeAsset<game::StagesGraph>("Menu stages");
        auto stage = content::MakeStage("Menu", stagesGraph, false);
        auto* stages = content::AddStageManager(nullptr);
        auto* control = content::AddStageControl(stage, content::MakeId("Menu_1"), content::MakeId("MenuHandler_1"),
                                                 engine::MakeAsset<game::LogicGraph>("Menu graph"), {0, 0, 0});
        stages->SetStartingStageControl(control);
        subs.Add(game::GraphicalLogicHandler::EventReceived().Subscribe(
            [this](const game::GraphicalLogicHandler&, const game::BaseEventData& e) {
                if (auto* s = dynamic_cast<const game::CustomSignalEventData*>(&e)) journal.push_back("signal " + s->CustomSignal);
            }));
        Frames(2);
        ASSERT_NE(stages->CurrentStageControl(), nullptr);
    }

    // The inactive dialog template: a stack panel with a title, a body and its two button groups.
    game::ModalPanel* MakeDialogTemplate() {
        engine::Animator* anim = progress_test::PanelObject("Dialog", "Open");
        engine::GameObject* go = anim->gameObject();
        go->SetTag("ModalPanel");
        auto* dialog = go->AddComponent<game::ModalPanel>();
        dialog->TitleSetter = Label("Title", go->transform());
        dialog->TextSetter = Label("Body", go->transform());
        dialog->modalPanelQuestionButtons = engine::GameObject::Create("Question", go->transform());
        dialog->modalPanelInformationButtons = engine::GameObject::Create("Information", go->transform());
        return dialog;
    }

    // The dialog on top of the stack, or null.
    game::ModalPanel* TopDialog() const {
        if (panels->countStack() == 0) return nullptr;
        return panels->StackPeek()->GetComponent<game::ModalPanel>();
    }
    int LiveDialogs() const { return static_cast<int>(engine::FindObjectsOfType<game::ModalPanel>(true).size()) - 1; }
    // Steps until the stack's changes have settled (each panel blends for 0.1 s).
    void Settle() { Frames(8); }
    Lines Take() {
        Lines out;
        out.swap(journal);
        return out;
    }

    engine::GameObject* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::Animator* mainPanel = nullptr;
    game::UIPanelsManager* panels = nullptr;
    game::ModalPanel* dialogTemplate = nullptr;
    Lines journal;
    engine::SubscriptionSet subs;
};

}  // namespace frontend_test
