// The player reads the game only through what starts it (the sample content) and the game's trace
// channel: every other header it includes is the engine's, the platform's or its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool Allowed(const std::string& header) {
    for (const char* folder : {"app/", "engine/", "platform/"})
        if (header.starts_with(folder)) return true;
    return header == "content/content.h" || header == "foundation/game_trace.h";
}

TEST(AppIncludes, NoGameHeaderButTheContentAndTheTraceChannel) {
    const fs::path app = fs::path(GAME_CONTENT_DIR).parent_path() / "app";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(app)) {
        ++files;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (!line.starts_with("#include \"")) continue;
            const std::string header = line.substr(10, line.find('"', 10) - 10);
            EXPECT_TRUE(Allowed(header)) << entry.path().filename().string() << ":" << number << " includes " << header;
        }
    }
    EXPECT_GT(files, 0) << app;
}

}  // namespace
