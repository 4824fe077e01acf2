/*
 * Writes the same settings with four styles of line end and expects equal answers from each, then
 * checks that the environment outranks the file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/file_system.h"
#include "engine/settings.h"

namespace {

using engine::Settings;

TEST(SettingsTest, EveryLineEndOfTheFileEndsASetting) {
    // The mixed row also has an empty line, made by two CRs in a row, which must not disturb the
    // settings after it. Spaces around the equals sign are dropped, and the last setting counts
    // with or without a line end.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"LF", "# mail\nGAME_TEST_HOST=mail.example\nGAME_TEST_PORT = 2525\nGAME_TEST_EMPTY=\nGAME_TEST_LAST=x"},
        {"CR", "# mail\rGAME_TEST_HOST=mail.example\rGAME_TEST_PORT = 2525\rGAME_TEST_EMPTY=\rGAME_TEST_LAST=x\r"},
        {"CR LF", "# mail\r\nGAME_TEST_HOST=mail.example\r\nGAME_TEST_PORT = 2525\r\nGAME_TEST_EMPTY=\r\nGAME_TEST_LAST=x\r\n"},
        {"mixed", "# mail\r\rGAME_TEST_HOST=mail.example\nGAME_TEST_PORT = 2525\r\nGAME_TEST_EMPTY=\rGAME_TEST_LAST=x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(Settings::FileName, c.file));
        EXPECT_EQ(Settings::Get("GAME_TEST_HOST"), "mail.example");
        EXPECT_EQ(Settings::Get("GAME_TEST_PORT"), "2525");
        // A name with nothing after the equals sign reads as not set.
        EXPECT_EQ(Settings::Get("GAME_TEST_EMPTY"), std::nullopt);
        EXPECT_EQ(Settings::Get("GAME_TEST_LAST"), "x");
        EXPECT_EQ(Settings::Get("# mail"), std::nullopt);
    }
    ::setenv("GAME_TEST_HOST", "from.environment", 1);
    EXPECT_EQ(Settings::Get("GAME_TEST_HOST"), "from.environment") << "the environment comes first";
    ::unsetenv("GAME_TEST_HOST");
    engine::FileSystem::DeleteFile(Settings::FileName);
    // Deleting the file takes its values away, so Get must not answer from an earlier read.
    EXPECT_EQ(Settings::Get("GAME_TEST_PORT"), std::nullopt);
}

}  // namespace
