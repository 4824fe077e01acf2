#include "app/headless_player.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "app/input_script.h"
#include "app/trace.h"
#include "content/content.h"
#include "engine/file_system.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects.h"
#include "engine/resources.h"

namespace app {

int HeadlessPlayer::Run(std::ostream& out, std::ostream& errors) {
    std::optional<InputScript> script;
    std::string text = options_.scriptText;
    if (!options_.scriptPath.empty()) {
        std::ifstream in(options_.scriptPath, std::ios::binary);
        if (!in) {
            errors << "game: cannot read script " << options_.scriptPath << "\n";
            return 2;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    if (!text.empty()) {
        std::string error;
        script = InputScript::Parse(text, options_.frameTime, error);
        if (!script) {
            errors << "game: bad script: " << error << "\n";
            return 2;
        }
    }

    engine::FileSystem::SetDataFolder(options_.dataDir);
    engine::FileSystem::CreateDirectories(options_.dataDir);
    engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");

    engine::Runtime runtime;
    engine::Random::Global().SetSeed(options_.seed);
    Trace trace(out, runtime, options_.verbose);

    content::RegisterAll(runtime);
    const std::string first = options_.scene.empty() ? content::FirstScene() : options_.scene;
    if (!runtime.LoadSceneNow(first)) {
        errors << "game: no scene named \"" << first << "\"\n";
        return 1;
    }
    const int scriptFrames = script ? script->FrameCount() : 0;
    const int frames = options_.frames >= 0 ? options_.frames : (script ? scriptFrames + 120 : 600);
    auto& source = engine::Input::Scripted();
    for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) {
        if (script) script->Apply(i, source);
        runtime.Step(options_.frameTime);
    }
    trace.Line("done");
    return 0;
}

}  // namespace app
