#pragma once
// Plays the sample headlessly from a script into a fresh folder of the test's own, and reads the trace;
// or plays it on a runtime that the test keeps, to read the scene after the last frame.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/input_script.h"
#include "content/content.h"
#include "engine/file_system.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "platform/utf16.h"

namespace e2e_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string Script(const char* name) { return ReadFile(fs::path(GAME_CONTENT_DIR) / "scripts" / name); }

// The body of a save file after its digest line, read as UTF-16.
inline std::string SaveBody(const fs::path& file) {
    const std::string text = platform::Utf16BytesToUtf8(ReadFile(file));
    const auto newline = text.find('\n');
    return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}

struct PlayRun {
    std::string trace;
    std::vector<std::string> lines;
    int code = -1;

    // The frame of the first line containing text after line `from`, or -1.
    int FrameOf(const std::string& text, std::size_t from = 0, std::size_t* at = nullptr) const {
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(text) == std::string::npos) continue;
            if (at) *at = i;
            return std::stoi(lines[i].substr(1));
        }
        return -1;
    }
    bool Has(const std::string& text) const { return FrameOf(text) >= 0; }
};

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("e2e_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        runtime.reset();  // its last saves go to the data folder before the folder goes
        fs::remove_all(root);
    }

    PlayRun Play(const std::string& script, const fs::path& dataDir) {
        app::PlayerOptions options;
        options.dataDir = dataDir.string();
        options.scriptText = script;
        std::ostringstream out, err;
        PlayRun run;
        run.code = app::HeadlessPlayer(options).Run(out, err);
        run.trace = out.str();
        std::istringstream lines(run.trace);
        for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
        EXPECT_EQ(err.str(), "");
        return run;
    }

    // Plays a script in this process from the first scene, then extraFrames more, so that the scene can
    // be read afterwards through `runtime`, which lives until the test ends.
    void PlayHere(const std::string& script, const fs::path& dataDir, int extraFrames = 60) {
        engine::FileSystem::SetDataFolder(dataDir);
        engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");
        std::string error;
        auto parsed = app::InputScript::Parse(script, kFrameTime, error);
        ASSERT_TRUE(parsed) << error;
        runtime.reset();  // one runtime at a time
        runtime = std::make_unique<engine::Runtime>();
        engine::Random::Global().SetSeed(1);
        content::RegisterAll(*runtime);
        ASSERT_TRUE(runtime->LoadSceneNow(content::FirstScene()));
        for (int i = 0; i < parsed->FrameCount() + extraFrames; ++i) {
            parsed->Apply(i, engine::Input::scripted());
            runtime->Step(kFrameTime);
        }
    }

    // The resume script played here from the saves in dataDir.
    void Resume(const fs::path& dataDir) { PlayHere(Script("resume.txt"), dataDir); }

    static constexpr float kFrameTime = 1.0f / 60.0f;
    fs::path root;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace e2e_test
