// What the player checks before it runs: its data folder (the per-user default, folders it refuses or
// cannot use) and its script file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless_player.h"
#include "engine/file_system.h"
#include "support/test_data_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string errors;
};

Outcome Play(std::optional<std::string> dataDir) {
    app::PlayerOptions options;
    options.dataDir = std::move(dataDir);
    options.frames = 1;
    std::ostringstream out, err;
    const int code = app::HeadlessPlayer(options).Run(out, err);
    return {code, err.str()};
}

TEST(PlayerDataFolder, DefaultsToThePerUserFolder) {
    const fs::path expected = fs::path(std::getenv("XDG_DATA_HOME")) / app::GameFolderName;
    const Outcome run = Play(std::nullopt);
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(engine::FileSystem::dataFolder(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(fs::directory_iterator(expected), fs::directory_iterator()) << "the write check leaves nothing behind";
}

TEST(PlayerDataFolder, RefusedOrUnusableFoldersStopTheRunWithOneLine) {
    const fs::path root = testing_support::TestDataFolder::Root();
    std::ofstream(root / "a-file") << "x";
    struct Case {
        std::string folder;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"", 2, "game: bad data folder: The data folder cannot be an empty path\n"},
        {"/", 2, "game: bad data folder: The data folder cannot be the file-system root"},
        {(root / "a-file").string(), 1, "game: cannot use the data folder "},
        {(root / "a-file" / "below").string(), 1, "game: cannot use the data folder "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const Outcome run = Play(c.folder);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.errors.rfind(c.says, 0), 0u) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

TEST(PlayerDataFolder, ReadOnlyFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    const fs::path folder = testing_support::TestDataFolder::Root() / "read-only";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome run = Play(folder.string());
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.errors.find("cannot use the data folder"), std::string::npos) << run.errors;
}

}  // namespace

namespace {

TEST(PlayerScriptFile, FolderOrMissingFileIsRefused) {
    const fs::path root = testing_support::TestDataFolder::Root();
    std::ofstream(root / "empty.txt");
    struct Case {
        fs::path script;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {root, 2, "game: cannot read script " + root.string() + ": it is a folder\n"},
        {root / "missing.txt", 2, "game: cannot read script " + (root / "missing.txt").string() + "\n"},
        {root / "empty.txt", 0, ""},
    };
    for (const Case& c : cases) {
        app::PlayerOptions options;
        options.scriptPath = c.script.string();
        options.frames = 1;
        std::ostringstream out, err;
        EXPECT_EQ(app::HeadlessPlayer(options).Run(out, err), c.code) << c.script;
        EXPECT_EQ(err.str(), c.says);
    }
}

}  // namespace
