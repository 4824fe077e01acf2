#pragma once
// A runtime with the sample registered and a profile made by one visit of the main menu.

#include <filesystem>

#include "content/content.h"
#include "content/scenes.h"
#include "engine/file_system.h"
#include "engine/runtime.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

struct SampleGame {
    // Registered, in a fresh data folder, with no scene loaded yet.
    struct Unstarted {};
    SampleGame(Unstarted, const char* folderName) : folder(std::filesystem::temp_directory_path() / folderName) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::FileSystem::SetDataFolder(folder);
        content::RegisterAll(runtime);
    }
    explicit SampleGame(const char* folderName = "game_bench") : SampleGame(Unstarted{}, folderName) {
        runtime.LoadSceneNow(content::kMainMenuScene);
        Run(5);
    }
    ~SampleGame() { std::filesystem::remove_all(folder); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
    }
    void StartChapter() {
        runtime.LoadSceneNow(content::kChapterScene);
        Run(2);  // first-frame starts, then the stalled stage entry
    }
    std::filesystem::path folder;
    engine::Runtime runtime;
};

}  // namespace bench
