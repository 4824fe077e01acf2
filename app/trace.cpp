#include "app/trace.h"

#include "app/inventory_trace.h"

#include <cstdio>

#include "engine/audio/audio_source.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "frontend/panels/modal_panel.h"
#include "frontend/panels/ui_panels_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene.h"
#include "frontend/audio/audio_object.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node.h"
#include "objects/action_animator_trigger_base.h"
#include "player/powers/player_power_event_data.h"
#include "player/powers/player_powers_manager.h"
#include "platform/game_services.h"
#include "platform/outreach_services.h"
#include "objects/observers/phase_observers.h"
#include "progress/saves/check_point_manager.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_manager.h"

namespace app {

namespace {
std::string StageName(const std::shared_ptr<game::Stage>& s) { return s ? s->StageName() : std::string("none"); }

bool IsBugReportLine(const std::string& text) { return text.find(" | ") != std::string::npos; }

// The audio item of a sound played by the audio manager; else the clip and the object playing it.
std::string AudioName(const engine::AudioSource& source) {
    if (auto* played = source.GetComponent<game::AudioObject>(); played && !played->AudioItemName().empty())
        return "\"" + played->AudioItemName() + "\"";
    const std::string clip = source.clip() ? source.clip()->name() : std::string("no clip");
    return "\"" + clip + "\" on " + source.gameObject()->name();
}

const char* PowerName(game::PlayerPowersEnum power) {
    switch (power) {
        case game::PlayerPowersEnum::NoneActivated: return "none";
        case game::PlayerPowersEnum::EchoWaves: return "echo waves";
        case game::PlayerPowersEnum::TimeShiftAnomalyPhase: return "time shift anomaly phase";
        case game::PlayerPowersEnum::TimeShiftTimeWindowPhase: return "time shift window phase";
        case game::PlayerPowersEnum::TimeShiftSpheresPhase: return "time shift spheres phase";
    }
    return "unknown";
}
}  // namespace

Trace::Trace(std::ostream& out, engine::Runtime& runtime, bool verbose) : out_(out), runtime_(runtime) {
    log_ = engine::Log::AddListener([this, verbose](const std::string& text, const std::string&, engine::LogType type) {
        const bool problem = type == engine::LogType::Exception || type == engine::LogType::Error ||
                             type == engine::LogType::Assert;
        if (verbose || problem || IsBugReportLine(text)) Line(std::string("log ") + engine::LogTypeName(type) + ": " + engine::FileSystem::WithoutDataFolder(text));
    });
    sceneLoaded_ = runtime.sceneLoaded.Subscribe([this](engine::Scene& s, engine::LoadSceneMode) {
        Line("scene loaded \"" + s.name() + "\"");
        HookScene();
    });
    signals_ = game::GraphicalLogicHandler::EventReceived().Subscribe(
        [this](const game::GraphicalLogicHandler& handler, const game::BaseEventData& event) {
            if (auto* signal = dynamic_cast<const game::CustomSignalEventData*>(&event))
                Line("signal \"" + signal->CustomSignal + "\" to " + handler.gameObject()->name());
            else if (auto* power = dynamic_cast<const game::PlayerPowerEventData*>(&event))
                Line(std::string("power event ") + PowerName(power->playerPower) + " to " + handler.gameObject()->name());
        });
    audio_ = engine::AudioSource::playbackChanged().Subscribe([this](const engine::AudioSource& source,
                                                                     engine::AudioSource::Playback playback) {
        Line(std::string(playback == engine::AudioSource::Playback::Started ? "audio started " : "audio stopped ") +
             AudioName(source));
    });
    menus_.Add(game::UIPanelsManager::PanelOpenChanged().Subscribe([this](const engine::Animator& panel, bool open) {
        Line(std::string(open ? "panel opened " : "panel closed ") + panel.gameObject()->name());
    }));
    menus_.Add(game::ModalPanel::TextsSet().Subscribe([this](const game::ModalPanel&, const std::string& title, const std::string& text) {
        Line("dialog \"" + title + "\" \"" + text + "\"");
    }));
    menus_.Add(engine::Application::Urls().opened.Subscribe([this](const std::string& url) { Line("url " + url); }));
    fileWritten_ = engine::FileSystem::written().Subscribe([this](const engine::FileSystem::Path& path) {
        Line("saved " + engine::FileSystem::DisplayName(path));
    });
    WatchPlatform(true);
}

Trace::~Trace() { WatchPlatform(false); }

// The recorded analytics events and achievement unlocks of the headless phone.
void Trace::WatchPlatform(bool watch) {
    if (auto* analytics = dynamic_cast<platform::HeadlessAnalyticsService*>(&platform::Analytics())) {
        analytics->onEvent = nullptr;
        if (watch) analytics->onEvent = [this](const std::string& event) { Line("analytics " + event); };
    }
    if (auto* services = dynamic_cast<platform::HeadlessGameServices*>(&platform::GameServicesPlatform())) {
        services->onUnlocked = nullptr;
        if (watch) services->onUnlocked = [this](const std::string& id) { Line("achievement unlocked " + id); };
    }
}

void Trace::Line(std::string_view text) { LineAt(runtime_.frameCount(), text); }

void Trace::LineAt(int frame, std::string_view text) { out_ << "[" << frame << "] " << text << "\n"; }

void Trace::Command(const InputScript::Command& command) {
    std::string text = "script line " + std::to_string(command.line) + ": " + command.text;
    if (command.press) {
        engine::RaycastHit hit;
        const engine::Camera* camera = engine::Camera::main();
        const bool hits = camera && engine::Physics::Raycast(
                                        camera->ScreenPointToRay(engine::Vector3(command.press->x, command.press->y, 0.0f)), hit);
        text += hits && hit.collider ? ", hits " + hit.collider->gameObject()->name() : std::string(", hits nothing");
    }
    // The input is read at the start of the next step, which is the frame its effects show at.
    LineAt(runtime_.frameCount() + 1, text);
}

void Trace::HookScene() {
    sceneHooks_.Clear();
    if (game::LocalisationManager::InstanceExists()) {
        auto* texts = game::LocalisationManager::Instance();
        sceneHooks_.Add(texts->languagePackChanged.Subscribe([this, texts] { Line("language " + texts->LanguageName()); }));
    }
    HookInventoryAndHints(*this, sceneHooks_);
    if (game::StageManager::InstanceExists()) {
        auto* stages = game::StageManager::Instance();
        sceneHooks_.Add(stages->NewStageEnter.Subscribe(
            [this](const std::shared_ptr<game::Stage>& from, const std::shared_ptr<game::Stage>& to) {
                Line("stage left " + StageName(from) + ", entered " + StageName(to));
            }));
    }
    if (game::CheckPointManager::InstanceExists()) {
        auto* checkpoints = game::CheckPointManager::Instance();
        sceneHooks_.Add(checkpoints->SaveGame.Subscribe([this] { Line("checkpoint"); }));
        if (auto& values = checkpoints->ValueProgressGraph()) {
            sceneHooks_.Add(values->ValueNodeChanged.Subscribe([this](game::ValueNode& node) {
                char number[32];
                std::snprintf(number, sizeof number, "%g", static_cast<double>(node.Value()));
                Line("value " + node.NodeName() + " = " + number);
            }));
        }
    }
    if (game::PlayerPowersManager::InstanceExists()) {
        auto* powers = game::PlayerPowersManager::Instance();
        sceneHooks_.Add(powers->PlayerPowerChanged.Subscribe(
            [this](game::PlayerPowersEnum power) { Line(std::string("power changed to ") + PowerName(power)); }));
        sceneHooks_.Add(powers->TimeHandleChanged.Subscribe([this](int window, float handle) {
            char number[32];
            std::snprintf(number, sizeof number, "%g", static_cast<double>(handle));
            Line("time window " + std::to_string(window) + " at handle " + number);
        }));
    }
    for (auto* animator : engine::FindObjectsOfType<game::ActionAnimatorTriggerBase>(true)) {
        const std::string name = animator->gameObject()->name();
        sceneHooks_.Add(animator->ImmediateTriggerEvent.Subscribe(
            [this, name](game::ActionAnimatorTriggerBase*) { Line("immediate trigger " + name); }));
        sceneHooks_.Add(animator->OrdinaryTriggerEvent.Subscribe(
            [this, name](game::ActionAnimatorTriggerBase*) { Line("trigger " + name); }));
    }
    for (auto* animator : engine::FindObjectsOfType<game::ActionAnimatorTriggerMovableSimpleBase>(true)) {
        const std::string name = animator->gameObject()->name();
        sceneHooks_.Add(animator->AnimatorSnapStart.Subscribe(
            [this, name](game::ActionAnimatorTriggerMovableSimpleBase*, bool) { Line("snap start " + name); }));
        sceneHooks_.Add(animator->AnimatorSnapEnd.Subscribe([this, name](game::ActionAnimatorTriggerMovableSimpleBase*, bool byUser) {
            Line((byUser ? "snap cut " : "snap end ") + name);
        }));
    }
    // Where an observer has put its objects once the mechanism it follows has snapped.
    for (auto* observer : engine::FindObjectsOfType<game::ObserveAndSetAngleValueLinear>(true)) {
        if (!observer->SimpleAnimator()) continue;
        sceneHooks_.Add(observer->SimpleAnimator()->AnimatorSnapEnd.Subscribe(
            [this, watched = engine::Ref<game::ObserveAndSetAngleValueLinear>(observer)](game::ActionAnimatorTriggerMovableSimpleBase*, bool) {
                if (!watched) return;
                for (const auto& object : watched->ObjectsToSet()) {
                    if (!object) continue;
                    const engine::Vector3 e = object->localEulerAngles();
                    char pose[96];
                    std::snprintf(pose, sizeof pose, " %.1f %.1f %.1f", static_cast<double>(e.x), static_cast<double>(e.y),
                                  static_cast<double>(e.z));
                    Line("pose " + object->gameObject()->name() + pose);
                }
            }));
    }
}

}  // namespace app
