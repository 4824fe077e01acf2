#include "app/trace.h"

#include "engine/log.h"
#include "engine/scene.h"

namespace app {

Trace::Trace(std::ostream& out, engine::Runtime& runtime, bool verbose) : out_(out), runtime_(runtime) {
    log_ = engine::Log::AddListener([this, verbose](const std::string& text, const std::string&, engine::LogType type) {
        const bool problem = type == engine::LogType::Exception || type == engine::LogType::Error ||
                             type == engine::LogType::Assert;
        if (verbose || problem) Line(std::string("log ") + engine::LogTypeName(type) + ": " + text);
    });
    sceneLoaded_ = runtime.sceneLoaded.Subscribe([this](engine::Scene& s, engine::LoadSceneMode) {
        Line("scene loaded \"" + s.name() + "\"");
        HookScene();
    });
}

void Trace::Line(std::string_view text) {
    out_ << "[" << runtime_.frameCount() << "] " << text << "\n";
}

void Trace::HookScene() { sceneHooks_.Clear(); }

}  // namespace app
