#pragma once
// Runs the sample content at a fixed frame time from a scripted input, writing a readable trace.

#include <optional>
#include <ostream>
#include <string>

#include "engine/device.h"
#include "engine/file_system.h"

namespace app {

// The folder under the per-user data folder that holds the game's saves.
inline constexpr const char* GameFolderName = "echoes_game";

struct PlayerOptions {
    std::optional<std::string> dataDir;  // none: the per-user folder (see engine::FileSystem::PerUserDataFolder)
    std::optional<std::string> resourcesDir;  // none: found as app/resource_folder.h says
    std::string scene;       // empty: the first start-up scene
    std::string scriptPath;  // empty: no input
    std::string scriptText;  // used when scriptPath is empty
    int frames = -1;         // -1: the script's length plus settle time, or 600 without a script
    unsigned seed = 1;
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;
    float frameTime = 1.0f / 60.0f;
    bool verbose = false;    // every engine log message into the trace
};

class HeadlessPlayer {
public:
    explicit HeadlessPlayer(PlayerOptions options) : options_(std::move(options)) {}
    // Plays through; returns the process exit code (0 on success).
    int Run(std::ostream& trace, std::ostream& errors);

private:
    // Sets the data folder, takes its lock and checks it can be created and written: 0, or the exit
    // code once the reason is told.
    int UseDataFolder(std::ostream& errors);

    PlayerOptions options_;
    std::optional<engine::FileSystem::DataFolderLock> dataFolderLock_;  // held until the player is gone
};

}  // namespace app
