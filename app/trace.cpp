#include "app/trace.h"

#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene.h"
#include "foundation/game_trace.h"
#include "platform/game_services.h"
#include "platform/outreach_services.h"

namespace app {

Trace::Trace(std::ostream& out, engine::Runtime& runtime, bool verbose) : out_(out), runtime_(runtime) {
    hooks_.Add(game::GameTrace::Listen([this](game::GameTrace::Kind kind, std::string_view text) {
        if (kind != game::GameTrace::Kind::Report) Line(text);
    }));
    hooks_.Add(engine::Log::AddListener([this, verbose](const std::string& text, const std::string&, engine::LogType type) {
        const bool problem = type == engine::LogType::Exception || type == engine::LogType::Error ||
                             type == engine::LogType::Assert;
        if (verbose || problem || game::GameTrace::WritingReport())
            Line(std::string("log ") + engine::LogTypeName(type) + ": " + engine::FileSystem::WithoutDataFolder(text));
    }));
    hooks_.Add(runtime.sceneLoaded.Subscribe(
        [this](engine::Scene& s, engine::LoadSceneMode) { Line("scene loaded \"" + s.name() + "\""); }));
    hooks_.Add(engine::Application::Urls().opened.Subscribe([this](const std::string& url) { Line("url " + url); }));
    hooks_.Add(engine::FileSystem::written().Subscribe([this](const engine::FileSystem::Path& path) {
        Line("saved " + engine::FileSystem::DisplayName(path));
    }));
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

}  // namespace app
