// The menus played by keyboard as a player would: a profile typed in (one name refused first), the
// language switched to German and back, the credits, the chapter's pause menu and the way back to
// the main menu; then, on the same data, a second profile made and the first one deleted.

#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/play_fixture.h"

namespace {

namespace fs = std::filesystem;

using e2e_test::SaveBody;

class MenusPlay : public e2e_test::PlayFixture {};

TEST_F(MenusPlay, AProfileIsTypedInTheLanguageSwitchedAndThePauseMenuLeadsBackToTheMainMenu) {
    const fs::path data = root / "data";
    const e2e_test::PlayRun run = Play(e2e_test::Script("menus.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    // In the order the player meets them.
    for (const char* line : {"scene loaded \"MainMenu\"", "panel opened NewProfilePanel",
                             "dialog \"MP_NewProfileWrongCharacters_Header\" \"MP_NewProfileWrongCharacters_Text\"",
                             "panel opened NewProfilePanel", "saved Profiles/plist",
                             "dialog \"MP_NewProfileSuccess_Header\" \"MP_NewProfileSuccess_Text\"", "panel opened MainMenuPanel",
                             "panel opened OptionsPanel", "language Francais", "saved Profiles/plist", "language Deutsch",
                             "saved Profiles/plist", "language Francais", "language English", "panel opened MainMenuPanel",
                             "signal \"credits\" to Stage Menu", "signal \"play\" to Stage Menu", "scene loaded \"Introduction\"",
                             "panel opened PauseMainPanel", "panel opened PauseMainPanel", "scene loaded \"Loading\"",
                             "scene loaded \"MainMenu\"", "panel opened MainMenuPanel"}) {
        ASSERT_GE(run.FrameOf(line, at, &at), 0) << line << "\n" << run.trace;
        ++at;
    }
    EXPECT_EQ(run.FrameOf("panel opened NewProfilePanel", at), -1) << "the second visit starts at the main menu";
    const std::string list = SaveBody(data / "Profiles" / "plist");
    EXPECT_NE(list.find("Ada"), std::string::npos) << list;
    EXPECT_EQ(list.find("Bad:Name"), std::string::npos) << list;
    EXPECT_NE(list.find("\nEN\n"), std::string::npos) << "the language is back to English: " << list;

    const e2e_test::PlayRun second = Play(e2e_test::Script("delete_profile.txt"), data);
    ASSERT_EQ(second.code, 0) << second.trace;
    at = 0;
    for (const char* line : {"panel opened ProfilesPanel", "panel opened NewProfilePanel",
                             "dialog \"MP_NewProfileSuccess_Header\" \"MP_NewProfileSuccess_Text\"", "panel opened ProfilesPanel",
                             "dialog \"MP_DelProfileQuestion_Header\" \"MP_DelProfileQuestion_Text\"", "saved Profiles/plist",
                             "panel opened ProfilesPanel"}) {
        ASSERT_GE(second.FrameOf(line, at, &at), 0) << line << "\n" << second.trace;
        ++at;
    }
    const std::string after = SaveBody(data / "Profiles" / "plist");
    EXPECT_EQ(after.find("Ada"), std::string::npos) << after;
    EXPECT_NE(after.find("Bea"), std::string::npos) << after;
}

// Two Enters within a frame or two on the main menu's options button: the second must not press it
// again while the menu closes, or the options panel is pushed over itself and ends inactive, and no
// key reaches any screen.
TEST_F(MenusPlay, TwoEntersAtOnceOpenTheOptionsOnceAndTheyTakeTheKeys) {
    const e2e_test::PlayRun run = Play(e2e_test::Script("menus_double_enter.txt"), root / "data");
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    for (const char* line : {"saved Profiles/plist", "panel opened MainMenuPanel", "panel opened OptionsPanel",
                             "language Francais", "language English", "panel opened MainMenuPanel"}) {
        ASSERT_GE(run.FrameOf(line, at, &at), 0) << line << "\n" << run.trace;
        ++at;
    }
    const auto opened = std::count_if(run.lines.begin(), run.lines.end(), [](const std::string& line) {
        return line.find("panel opened OptionsPanel") != std::string::npos;
    });
    EXPECT_EQ(opened, 1) << run.trace;
}

TEST_F(MenusPlay, SameScriptsGiveTheSameTraceAndFiles) {
    std::string traces[2];
    std::vector<std::string> files[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path data = root / std::to_string(i);
        traces[i] = Play(e2e_test::Script("menus.txt"), data).trace + Play(e2e_test::Script("delete_profile.txt"), data).trace;
        const std::string path = data.string();
        for (std::size_t p; (p = traces[i].find(path)) != std::string::npos;) traces[i].replace(p, path.size(), "DATA");
        for (const auto& entry : fs::recursive_directory_iterator(data / "Profiles"))
            if (entry.is_regular_file())
                files[i].push_back(fs::relative(entry.path(), data).string() + " " + e2e_test::ReadFile(entry.path()));
        std::sort(files[i].begin(), files[i].end());
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(files[0], files[1]);
}

}  // namespace
