/*
 * Turns events of the game, the engine and the platform services into "[frame] text" lines on one
 * stream. The constructor hooks a callback to each source, and these end in Line, which stamps the
 * current frame. The echo of a pressing script command is held in echo_ until the game names what
 * was hit or another line is due. Line and Command therefore flush it before they do anything
 * else, which keeps the output in order.
 */
#include "app/trace.h"

#include <cctype>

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

namespace {

using game::GameTrace;

// "error: ...", "exception: ...", and with --trace also "warning: ..." and "log: ...".
std::string LogLine(engine::LogType type, const std::string& text) {
    std::string line = engine::LogTypeName(type);
    // Only the first letter is lowered. The cast to unsigned char matters because tolower is
    // undefined for negative char values.
    line[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
    return line + ": " + engine::FileSystem::WithoutDataFolder(text);
}

}  // namespace

Trace::Trace(std::ostream& out, engine::Runtime& runtime, bool verbose) : out_(out), runtime_(runtime) {
    hooks_.Add(GameTrace::Listen([this](GameTrace::Kind kind, std::string_view text) {
        switch (kind) {
            case GameTrace::Kind::Report: Line("report " + std::string(text)); break;
            case GameTrace::Kind::Press:
                // The game's answer replaces the ray's result from Command, so ", hits nothing"
                // can become ", hits Door". The echo then goes out under the frame stored in it.
                // With no echo waiting, the press gets a line of its own.
                if (echo_) {
                    echo_->hit = ", hits " + std::string(text);
                    FlushEcho();
                } else {
                    Line("press hits " + std::string(text));
                }
                break;
            default: Line(text); break;
        }
    }));
    // The game's bug-report lines come as reports above: their copies in the engine log are left out.
    hooks_.Add(engine::Log::AddListener([this, verbose](const std::string& text, const std::string&, engine::LogType type) {
        if (GameTrace::WritingReport()) return;
        // These three types are written even without verbose, the other types only with it.
        const bool problem = type == engine::LogType::Exception || type == engine::LogType::Error ||
                             type == engine::LogType::Assert;
        if (verbose || problem) Line(LogLine(type, text));
    }));
    hooks_.Add(runtime.sceneLoaded.Subscribe(
        [this](engine::Scene& s, engine::LoadSceneMode) { Line("scene loaded \"" + s.name() + "\""); }));
    hooks_.Add(engine::Application::Urls().opened.Subscribe([this](const std::string& url) { Line("url " + url); }));
    hooks_.Add(engine::FileSystem::written().Subscribe([this](const engine::FileSystem::Path& path) {
        Line("saved " + engine::FileSystem::DisplayName(path));
    }));
    WatchPlatform(true);
}

// The platform callbacks capture this and are not held in hooks_, so they have to be cleared here
// before the object goes.
Trace::~Trace() { WatchPlatform(false); }

// The recorded analytics events and achievement unlocks of the headless phone.
void Trace::WatchPlatform(bool watch) {
    // The cast gives null when another implementation is installed, and that service is then left
    // alone.
    if (auto* analytics = dynamic_cast<platform::HeadlessAnalyticsService*>(&platform::Analytics())) {
        analytics->onEvent = nullptr;
        if (watch) analytics->onEvent = [this](const std::string& event) { Line("analytics " + event); };
    }
    if (auto* services = dynamic_cast<platform::HeadlessGameServices*>(&platform::GameServicesPlatform())) {
        services->onUnlocked = nullptr;
        if (watch) services->onUnlocked = [this](const std::string& id) { Line("achievement unlocked " + id); };
    }
}

void Trace::Line(std::string_view text) {
    FlushEcho();
    LineAt(runtime_.frameCount(), text);
}

void Trace::LineAt(int frame, std::string_view text) { out_ << "[" << frame << "] " << text << "\n"; }

void Trace::FlushEcho() {
    if (!echo_) return;
    // LineAt is used here because Line would call back into this method. The reset is needed as
    // well, since an optional that was moved from still holds a value and the echo would be
    // written again.
    const Echo echo = std::move(*echo_);
    echo_.reset();
    LineAt(echo.frame, echo.text + echo.hit);
}

void Trace::Command(const InputScript::Command& command) {
    FlushEcho();
    // The input is read at the start of the next step, which is the frame its effects show at.
    Echo echo{runtime_.frameCount() + 1, "script line " + std::to_string(command.line) + ": " + command.text, ""};
    // Without a press there is nothing to wait for, so the echo is written at once. With
    // frameCount() at 41 it is stamped [42].
    if (!command.press) return LineAt(echo.frame, echo.text);
    engine::RaycastHit hit;
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera no ray is cast and the echo says "hits nothing".
    const bool hits = camera && engine::Physics::Raycast(
                                    camera->ScreenPointToRay(engine::Vector3(command.press->x, command.press->y, 0.0f)), hit);
    echo.hit = hits && hit.collider ? ", hits " + hit.collider->gameObject()->name() : std::string(", hits nothing");
    echo_ = std::move(echo);
}

}  // namespace app
