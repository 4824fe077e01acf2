#pragma once
// Runs the sample content at a fixed frame time from a scripted input, writing a readable trace.

#include <ostream>
#include <string>

namespace app {

struct PlayerOptions {
    std::string dataDir = "game-data";
    std::string scene;       // empty: the first start-up scene
    std::string scriptPath;  // empty: no input
    std::string scriptText;  // used when scriptPath is empty
    int frames = -1;         // -1: the script's length plus settle time, or 600 without a script
    unsigned seed = 1;
    float frameTime = 1.0f / 60.0f;
    bool verbose = false;    // every engine log message into the trace
};

class HeadlessPlayer {
public:
    explicit HeadlessPlayer(PlayerOptions options) : options_(std::move(options)) {}
    // Plays through; returns the process exit code (0 on success).
    int Run(std::ostream& trace, std::ostream& errors);

private:
    PlayerOptions options_;
};

}  // namespace app
