// The headless player: runs the sample content at a fixed frame time and prints a trace.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/content.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects.h"
#include "engine/resources.h"
#include "engine/scene.h"

namespace {

struct Options {
    std::string dataDir = "game-data";
    std::string scene;
    int frames = 600;
    unsigned seed = 1;
    float frameTime = 1.0f / 60.0f;
    bool trace = false;
};

void PrintHelp() {
    std::puts(
        "usage: game [options]\n"
        "  --data-dir DIR   folder for saves and reports (default: game-data)\n"
        "  --scene NAME     scene to start with (default: the first start-up scene)\n"
        "  --frames N       frames to run (default: 600)\n"
        "  --seed N         seed of the random source (default: 1)\n"
        "  --trace          also print every engine log message\n"
        "  --help           this text");
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "game: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            PrintHelp();
            std::exit(0);
        } else if (a == "--data-dir") o.dataDir = value("--data-dir");
        else if (a == "--scene") o.scene = value("--scene");
        else if (a == "--frames") o.frames = std::atoi(value("--frames"));
        else if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value("--seed"), nullptr, 10));
        else if (a == "--trace") o.trace = true;
        else {
            std::fprintf(stderr, "game: unknown option %s (see --help)\n", argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return 2;

    engine::FileSystem::SetDataFolder(opt.dataDir);
    engine::FileSystem::CreateDirectories(opt.dataDir);
    engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");

    engine::Runtime runtime;
    engine::Random::Global().SetSeed(opt.seed);
    auto logSub = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogType type) {
        if (opt.trace || type == engine::LogType::Exception || type == engine::LogType::Error)
            std::printf("[%s] %s\n", engine::LogTypeName(type), text.c_str());
    });
    auto loadSub = engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene& s, engine::LoadSceneMode) {
        std::printf("frame %d: scene loaded \"%s\"\n", runtime.frameCount(), s.name().c_str());
    });

    content::RegisterAll();
    const std::string first = opt.scene.empty() ? content::FirstScene() : opt.scene;
    if (!runtime.LoadSceneNow(first)) {
        std::fprintf(stderr, "game: no scene named \"%s\"\n", first.c_str());
        return 1;
    }
    for (int i = 0; i < opt.frames && !runtime.QuitRequested(); ++i) runtime.Step(opt.frameTime);
    std::printf("frame %d: done\n", runtime.frameCount());
    return 0;
}
