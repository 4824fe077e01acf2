/*
 * Builds the scene side of the chapter's powers and the hall graph's answer to them. AddPowers
 * runs once per scene: it hangs two extra cameras on the primary one, places the objects the
 * powers act on, then builds the interface and wires screen presses to it. AddPowerNodes works on
 * the graph asset instead, when the chapter's assets are made. The two sides meet through the
 * hall's stage and handler id in ChapterAssets.
 */
#include "content/power_content.h"

#include "content/graph_builder.h"
#include "content/sample_assets.h"
#include "content/scene_parts.h"
#include "content/screen_press_binding.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/camera/camera.h"
#include "engine/objects.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/powers/main_special_powers_btn.h"
#include "frontend/powers/power_activation_btn.h"
#include "frontend/powers/time_shift_window_phase_slider.h"
#include "frontend/powers/ui_special_power_panel.h"
#include "logic/nodes/custom_signal_event_sender_logic_node.h"
#include "player/camera/camera_primary.h"
#include "player/camera/camera_secondary.h"
#include "player/powers/objects/special_object.h"
#include "player/powers/objects/time_anomaly_object.h"
#include "player/powers/objects/time_shift_object_base.h"
#include "player/powers/player_power_changed_verifier.h"
#include "player/powers/player_powers_manager.h"

namespace content {

namespace {

// An interface object with an animated panel; the caller adds to it.
engine::GameObject* PanelObject(const char* name) {
    // The controller is built around the switch parameter that BaseAnimationUI itself names, so
    // panel and animator agree on it. Callers rely on both components being there, and AddHud
    // fetches the panel back with GetComponent.
    auto* go = engine::GameObject::Create(name);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PanelController(game::BaseAnimationUI::StringSwitchParam, 0.2f));
    go->AddComponent<game::BaseAnimationUI>()->SetPanelAnimator(animator);
    return go;
}

// Takes the centre, while the press areas in AddHud are given by corner and size, so the two forms
// have to be converted when one of them moves.
engine::RectTransform* ScreenRect(const char* name, engine::Vector3 centre, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(centre);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

void AddSecondaryCameras() {
    auto* primary = engine::FindObjectOfType<game::CameraPrimary>();
    // A scene without a primary camera gets no secondary ones; the rest of the powers are still
    // built.
    if (!primary) return;
    auto secondary = [primary](const char* name) {
        // Made as a child of the primary camera, so it moves and turns with it.
        auto* go = engine::GameObject::Create(name, primary->transform());
        auto* camera = go->AddComponent<engine::Camera>();
        auto* s = go->AddComponent<game::CameraSecondary>();
        s->SetCameraComponent(camera);
        return s;
    };
    primary->SetCameraForSpecialObjects(secondary("Special objects camera"));
    primary->SetCameraForTimeShiftedObjects(secondary("Time-shifted objects camera"));
}

void AddWorldObjects(const ChapterAssets& a) {
    auto shader = engine::MakeAsset<engine::Shader>("Dissolve");
    auto* echo = engine::GameObject::Create("Hidden inscription");
    echo->transform()->SetPosition({0, 1.5f, 3});
    echo->AddComponent<engine::Renderer>(engine::MakeAsset<engine::Material>("Inscription", shader));
    // The inscription belongs to the hall alone, as does the anomaly below: both list a.hall,
    // which must therefore be set before the scene is built.
    echo->AddComponent<game::SpecialObject>()->ActiveInStages().push_back(a.hall);

    auto* anomalyObject = engine::GameObject::Create("Time anomaly");
    auto* anomaly = anomalyObject->AddComponent<game::TimeAnomalyObject>();
    // Must match the loop below, which makes one interval for each window, numbered from 1.
    anomaly->SetNumberOfTimeWindows(2);
    anomaly->SetDefaultTimePosition(0.25f);
    anomaly->AnomalyStages().push_back(a.hall);

    auto* past = engine::GameObject::Create("Old clock");
    past->transform()->SetPosition({1, 1.5f, 3});
    auto* renderer = past->AddComponent<engine::Renderer>(engine::MakeAsset<engine::Material>("Old clock"));
    auto* shifted = past->AddComponent<game::TimeShiftObjectDiscrete>();
    // The clock finds its windows through this anomaly, so the anomaly is created first.
    shifted->SetTimeAnomalyObject(anomaly);
    shifted->AnomalyRenderers().emplace_back(renderer);
    for (int window = 1; window <= 2; ++window) {
        auto interval = std::make_shared<game::TimeWindowInterval>();
        // Equal ends make the interval cover a single window. Window 2 gets the range 2 to 2 and
        // the signal "clockInWindow2", addressed to the hall's handler; a graph that listens for
        // it has to use that exact name.
        interval->SetMaxValue(window);
        interval->SetMinValue(window);
        interval->SetWindowSignal("clockInWindow" + std::to_string(window));
        interval->SetSinalLogicReciever(a.hallHandlerId);
        shifted->TimeWindows().push_back(interval);
    }
}

void AddHud() {
    // The manager is used without a check, so it must exist in the scene before AddPowers is
    // called.
    auto* powers = game::PlayerPowersManager::Instance();
    powers->EnergyOverlay().EnergyStreamsMaterial = engine::MakeAsset<engine::Material>("Energy streams");
    powers->EnergyOverlay().EnergyWindowMaterial = engine::MakeAsset<engine::Material>("Energy window");

    engine::GameObject* glove = PanelObject("Glove");
    auto* main = glove->AddComponent<game::MainSpecialPowersBtn>();
    auto* glovePanel = glove->GetComponent<game::BaseAnimationUI>();

    auto* echoObject = engine::GameObject::Create("Echo button");
    auto* echo = echoObject->AddComponent<game::EchoWavesActivationBtn>();
    // Both power buttons share the glove's panel as their main panel, although the time-shift
    // button also has an animated panel of its own.
    echo->SetMainPanel(glovePanel);
    echo->SetGlowImage(engine::GameObject::Create("Echo glow")->AddComponent<engine::Image>());

    engine::GameObject* timeObject = PanelObject("Time-shift button");
    auto* time = timeObject->AddComponent<game::TimeShiftActivationBtn>();
    time->SetMainPanel(glovePanel);
    time->SetGlowImage(engine::GameObject::Create("Time-shift glow")->AddComponent<engine::Image>());
    main->SetEchoWavesActBtn(echo);
    main->SetTimeShiftActBtn(time);

    engine::GameObject* powerPanel = PanelObject("Power panel");
    powerPanel->AddComponent<game::UISpecialPowerPanel>()->SetExclusionZone(
        ScreenRect("Power zone", {1800, 540, 0}, {200, 200}));

    auto* button = engine::GameObject::Create("Power button wiring")->AddComponent<ScreenPressBinding>();
    // Corner and size: x 1700 to 1900 and y 440 to 640, the same square as the power zone centred
    // on (1800, 540). Move both together.
    button->area = engine::Rect(1700, 440, 200, 200);
    // The handlers keep a plain pointer to the glove's component, so the glove must live as long
    // as this wiring object.
    button->onDown = [main] { main->openSpecialPowerPanel(); };
    button->onUp = [main] { main->closeSpecialPowerPanel(); };

    auto* sliderObject = engine::GameObject::Create("Time slider");
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    sliderObject->AddComponent<game::TimeShiftWindowPhaseSlider>()->SetSliderKnob(
        ScreenRect("Time slider knob", {960, 70, 0}, {1000, 60}));
    auto* drag = engine::GameObject::Create("Time slider wiring")->AddComponent<ScreenPressBinding>();
    drag->area = engine::Rect(460, 40, 1000, 60);
    // The offset and width repeat the area above, so that its left edge gives 0 and its right edge
    // 1. A hold at x 710 gives (710 - 460) / 1000 = 0.25, the anomaly's default time position.
    drag->onHold = [slider](engine::Vector3 p) { slider->SetValue((p.x - 460.0f) / 1000.0f); };
}

}  // namespace

void AddPowerNodes(game::LogicGraph& hallGraph) {
    // An entry of the graph, so it needs no node before it. It watches only the time-window phase
    // of the time shift, not the other powers.
    auto opened = AddEntry<game::PlayerPowerChangedVerifier>(hallGraph);
    opened->SetPlayerPower(game::PlayerPowersEnum::TimeShiftTimeWindowPhase);
    auto say = AddNode<game::CustomSignalEventSenderLogicNode>(hallGraph);
    say->SetCustomSignal("timeWindowsOpen");
    // The signal goes back to the graph's own handler, so other hall nodes can react to
    // "timeWindowsOpen" without being connected to this one.
    say->SetSendToSelf(true);
    Connect(opened, say);
}

void AddPowers(const ChapterAssets& a) {
    // The primary camera and the powers manager have to be in the scene already. The three steps
    // don't use one another's results.
    AddSecondaryCameras();
    AddWorldObjects(a);
    AddHud();
}

}  // namespace content
