/*
 * Plays the content for a bounded number of frames and reports how it went through the exit code.
 * The script is read and parsed and the resources are found before the data folder is touched, so
 * mistakes there leave no trace on disk. Then the runtime is built, the first scene loaded and the
 * frames stepped, with the script's input fed in ahead of each step. Code 2 stands for options,
 * script or folders that cannot be made sense of, 1 for a data folder that refuses use, a scene
 * that does not load or saves that failed.
 */
#include "app/headless_player.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/input_script.h"
#include "app/resource_folder.h"
#include "app/trace.h"
#include "content/content.h"
#include "engine/file_system.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects.h"
#include "engine/resources.h"

namespace app {

int HeadlessPlayer::UseDataFolder(std::ostream& errors) {
    using engine::FileSystem;
    const std::optional<FileSystem::Path> folder =
        options_.dataDir ? std::optional<FileSystem::Path>(*options_.dataDir) : FileSystem::PerUserDataFolder(GameFolderName);
    if (!folder) {
        errors << "game: no per-user data folder ($XDG_DATA_HOME and $HOME are unset); give --data-dir\n";
        return 2;
    }
    // Has to come before the steps below, which work on FileSystem::dataFolder().
    if (!FileSystem::SetDataFolder(*folder)) {
        errors << "game: bad data folder: " << FileSystem::lastError() << "\n";
        return 2;
    }
    // Reads lastError() when called, so call it straight after the step that failed.
    const auto refused = [&] {
        errors << "game: cannot use the data folder " << FileSystem::dataFolder().string() << ": "
               << FileSystem::lastError() << "\n";
        return 1;
    };
    if (!FileSystem::CreateDirectories(FileSystem::dataFolder())) return refused();
    // One game at a time in a folder, for as long as this one plays.
    if (!dataFolderLock_.emplace().held()) return refused();
    // Leftovers of interrupted saves are swept first. Then a probe file written and removed again: a
    // folder that cannot take it cannot take saves either. It is not flushed to disk, as it is gone
    // at once; a probe a killed run left is written on and removed.
    FileSystem::RemoveTemporaryFiles(FileSystem::dataFolder());
    const FileSystem::Path probe = FileSystem::dataFolder() / ".write-check";
    if (!FileSystem::Append(probe, "probe") || !FileSystem::DeleteFile(probe)) return refused();
    return 0;
}

int HeadlessPlayer::Run(std::ostream& out, std::ostream& errors) {
    std::optional<InputScript> script;
    std::string text = options_.scriptText;
    if (!options_.scriptPath.empty()) {
        std::error_code error;
        // A folder can be opened as a stream on some platforms and then fails only on reading, so
        // it is told apart first. With the error code the check does not throw; a missing path
        // gives false and is reported below.
        if (std::filesystem::is_directory(options_.scriptPath, error)) {
            errors << "game: cannot read script " << options_.scriptPath << ": it is a folder\n";
            return 2;
        }
        std::ifstream in(options_.scriptPath, std::ios::binary);
        if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            errors << "game: cannot read script " << options_.scriptPath << "\n";
            return 2;
        }
    }
    // Empty text counts as no script, which gives 600 frames by default. A script of comments
    // alone does parse, to 0 frames, and runs for 120.
    if (!text.empty()) {
        std::string error;
        script = InputScript::Parse(text, options_.frameTime, error);
        if (!script) {
            errors << "game: bad script: " << error << "\n";
            return 2;
        }
    }

    const std::optional<std::filesystem::path> resources = FindResourceFolder(
        options_.resourcesDir, engine::FileSystem::ProgramFolder(), GAME_CONTENT_DIR "/resources");
    if (!resources) {
        errors << "game: no resources folder " << *options_.resourcesDir << "\n";
        return 2;
    }
    if (const int code = UseDataFolder(errors)) return code;
    engine::Resources::SetResourceFolder(*resources);

    int failedWrites = 0;
    std::string firstFailure;
    // Subscribed before the runtime exists, so failed writes during registration and scene loading
    // count too. Being declared earlier, the counter and the text also outlive the runtime.
    const engine::Subscription failures = engine::FileSystem::writeFailed().Subscribe(
        [&](const engine::FileSystem::Path&, const std::string& reason) {
            if (failedWrites++ == 0) firstFailure = reason;
        });

    engine::Device::Current().systemLanguage = options_.systemLanguage;
    engine::Runtime runtime;
    // Seeded before the content is registered, so numbers drawn during set-up depend on the seed
    // as well.
    engine::Random::Global().SetSeed(options_.seed);
    Trace trace(out, runtime, options_.verbose);

    content::RegisterAll(runtime);
    const std::string first = options_.scene.empty() ? content::FirstScene() : options_.scene;
    if (!runtime.LoadSceneNow(first)) {
        errors << "game: no scene named \"" << first << "\"\n";
        return 1;
    }
    const int scriptFrames = script ? script->FrameCount() : 0;
    // A script of 180 frames runs for 300. An explicit count wins, even when it cuts the script
    // short, and 0 skips the loop altogether.
    const int frames = options_.frames >= 0 ? options_.frames : (script ? scriptFrames + 120 : 600);
    auto& source = engine::Input::scripted();
    std::size_t nextCommand = 0;
    for (int i = 0; i < frames && !runtime.quitRequested(); ++i) {
        if (script) {
            const auto& commands = script->Commands();
            // Commands are in frame order, so nextCommand stays at the first one not yet reached.
            // Each is traced before the step that sees its input.
            for (; nextCommand < commands.size() && commands[nextCommand].frame == i; ++nextCommand)
                trace.Command(commands[nextCommand]);
            script->Apply(i, source);
        }
        runtime.Step(options_.frameTime);
    }
    trace.Line("done");
    if (failedWrites > 0) {
        errors << "game: " << failedWrites << (failedWrites == 1 ? " save" : " saves") << " failed; the first: "
               << firstFailure << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
