/*
 * Checks the test support that keeps each test's files inside a temporary folder of the test
 * program. The data folder, XDG_DATA_HOME and the system's temporary folder must all lead there,
 * so that code under test which uses a default location does not write into the user's folders.
 * The last test upsets this state and expects Reset to restore it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/file_system.h"
#include "support/test_data_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestDataFolder;

// Compares the spelling only and follows no links. For root /a the path /a/b gives "b" and counts
// as below, while /c gives "../c" and does not; the root itself gives "." and counts.
bool Below(const fs::path& root, const fs::path& path) {
    const fs::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

TEST(TestDataFolder, EveryTestStartsInsideTheProgramsOwnTemporaryFolder) {
    const fs::path data = engine::FileSystem::dataFolder();
    EXPECT_EQ(data, TestDataFolder::DataFolder());
    EXPECT_TRUE(Below(fs::temp_directory_path(), data)) << data;
    EXPECT_TRUE(fs::is_directory(data));
    ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);
    EXPECT_TRUE(Below(TestDataFolder::Root(), std::getenv("XDG_DATA_HOME")));
}

TEST(TestDataFolder, TheTemporaryFolderOfEveryTestIsTheProgramsOwn) {
    const fs::path temp = fs::temp_directory_path();
    EXPECT_EQ(temp.lexically_normal(), TestDataFolder::Root().lexically_normal()) << temp;
    ASSERT_NE(std::getenv("TMPDIR"), nullptr);
}

TEST(TestDataFolder, ResetTakesBackWhatATestLeftBehind) {
    const fs::path elsewhere = TestDataFolder::Root() / "left-behind";
    ASSERT_TRUE(engine::FileSystem::SetDataFolder(elsewhere));
    // Together with the line above this upsets both things Reset must repair: the folder in use
    // and its presence on disk.
    fs::remove_all(TestDataFolder::DataFolder());
    TestDataFolder::Reset();
    EXPECT_EQ(engine::FileSystem::dataFolder(), TestDataFolder::DataFolder());
    EXPECT_TRUE(fs::is_directory(TestDataFolder::DataFolder()));
}

}  // namespace
