// What a script writer reads in the trace: where the keyboard selection is, the pause menu with its
// time scale and audio pause, profile outcomes, the interface element a press hits, the tap once the
// input manager has decided it, bug-report lines as reports and failures as errors, and a key held.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>

#include "app/headless_player.h"
#include "e2e/play_fixture.h"

namespace {

namespace fs = std::filesystem;

using e2e_test::PlayRun;
using e2e_test::Script;

class ScriptWriterTrace : public e2e_test::PlayFixture {
protected:
    // Each text on a line of its own, in this order, from line `from` on; the frame of each.
    static std::vector<int> InOrder(const PlayRun& run, std::initializer_list<std::string> texts, std::size_t from = 0) {
        std::vector<int> frames;
        std::size_t at = from;
        for (const std::string& text : texts) {
            const int frame = run.FrameOf(text, at, &at);
            EXPECT_GE(frame, 0) << "no \"" << text << "\" after line " << at << "\n" << run.trace;
            if (frame < 0) break;
            frames.push_back(frame);
            ++at;
        }
        return frames;
    }
    static int Count(const PlayRun& run, const std::string& text) {
        int n = 0;
        for (const std::string& line : run.lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(ScriptWriterTrace, EachMoveOfTheKeyboardSelectionNamesTheControl) {
    const fs::path data = root / "data";
    const PlayRun menus = Play(Script("menus.txt"), data);
    ASSERT_EQ(menus.code, 0);
    // The first key on a screen only shows the selection; the next ones move it.
    InOrder(menus, {"script line 4: key down", "selected Name", "script line 8: key down", "selected Ok",
                    "script line 18: key down", "selected Play", "script line 19: key down", "selected Options",
                    "script line 22: key down", "selected Language", "script line 28: key down", "selected Hints",
                    "script line 29: key down", "selected Back"});
    // The second opening of the pause menu starts where the first left off.
    InOrder(menus, {"script line 46: key down", "selected Continue", "script line 51: key down", "selected Continue",
                    "script line 52: key down", "selected MainMenu"});
    // A profile list's entries carry their profile's name: up from New wraps to the last entry's delete.
    const PlayRun second = Play(Script("delete_profile.txt"), data);
    ASSERT_EQ(second.code, 0);
    InOrder(second, {"script line 21: key down", "selected New", "script line 22: key up", "selected Delete \"Ada\"",
                     "script line 25: key down", "selected Yes"});
}

TEST_F(ScriptWriterTrace, ThePauseMenuStopsTimeAndSoundAndItsCloseIsTraced) {
    const PlayRun run = Play(Script("menus.txt"), root / "data");
    ASSERT_EQ(run.code, 0);
    const std::vector<int> frames =
        InOrder(run, {"script line 44: key escape", "panel opened PauseMainPanel", "time scale 0", "audio paused",
                      "pause menu opened", "script line 47: key return", "time scale 1", "audio resumed",
                      "pause menu closed", "script line 49: key escape", "time scale 0"});
    ASSERT_EQ(frames.size(), 11u);
    EXPECT_EQ(frames[2], frames[0]) << "time stops with the key";
    EXPECT_EQ(frames[6], frames[5]) << "time runs on at the key that closes the menu";
    EXPECT_GT(frames[8], frames[6]) << "the menu is closed once its panel has finished closing";
}

TEST_F(ScriptWriterTrace, ProfileOutcomesNameTheProfile) {
    const fs::path data = root / "data";
    const PlayRun menus = Play(Script("menus.txt"), data);
    ASSERT_EQ(menus.code, 0);
    EXPECT_EQ(Count(menus, "profile created"), 1) << "the refused name creates nothing\n" << menus.trace;
    InOrder(menus, {"script line 13: type Ada\\n", "saved Profiles/plist", "profile created Ada in folder 0",
                    "profile chosen Ada"});
    const PlayRun second = Play(Script("delete_profile.txt"), data);
    ASSERT_EQ(second.code, 0);
    EXPECT_EQ(Count(second, "profile chosen Ada"), 0) << "a scene's start does not choose again\n" << second.trace;
    InOrder(second, {"profile created Bea in folder 1", "profile chosen Bea", "script line 26: key return",
                     "profile deleted Ada", "saved Profiles/plist"});
}

TEST_F(ScriptWriterTrace, APressNamesTheInterfaceElementItHitsAndTheTapShowsWhenDecided) {
    const PlayRun run = Play(Script("inventory.txt"), root / "data");
    ASSERT_EQ(run.code, 0);
    // Interface elements as the game finds them; a scene press keeps the camera's answer.
    InOrder(run, {"script line 14: tap 960 540, hits nothing", "script line 22: tap 100 100, hits Inventory slot 0",
                  "item view opened", "script line 26: tap 1820 980, hits Inventory back button",
                  "script line 28: drag 100 100 300 300 0.5, hits Inventory slot 0", "script line 32: tap 1820 100, hits Hint button"});
    // A tap on the hall takes effect once the double-tap wait (0.2 s) is over, which the trace says.
    const std::vector<int> frames =
        InOrder(run, {"script line 14: tap 960 540", "tap decided at 960 540", "stage left Hall, entered Desk"});
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_GE(frames[1], frames[0] + 1 + 12) << "released a frame after the press, then 0.2 s\n" << run.trace;
    EXPECT_EQ(frames[2], frames[1]);
}

TEST_F(ScriptWriterTrace, BugReportLinesAreReportsAndFailuresAreErrors) {
    const PlayRun run = Play(Script("menus.txt"), root / "data");
    ASSERT_EQ(run.code, 0);
    // The reports of a first start, as the game writes them, with their stack line.
    EXPECT_NE(run.trace.find("] report EXCEPTION | Could not find file \"Profiles/plist\".\n   at game.SaveFile.ReadEnvelope\n"),
              std::string::npos)
        << run.trace;
    EXPECT_TRUE(run.Has("report PROGRESSNODE | Actual stage is:  and moving to stage: Menu"));
    EXPECT_EQ(Count(run, "] log "), 0) << run.trace;
    EXPECT_EQ(Count(run, "error:"), 0) << run.trace;

    app::PlayerOptions options;
    options.dataDir = (root / "other").string();
    options.scene = "Nowhere";
    std::ostringstream out, errors;
    EXPECT_EQ(app::HeadlessPlayer(options).Run(out, errors), 1);
    EXPECT_EQ(out.str(), "[0] error: No scene registered as 'Nowhere'.\n");
}

TEST_F(ScriptWriterTrace, AHeldKeyStaysDownForItsTime) {
    // On the main menu, Down held for a second is one press, not sixty: it only shows the selection,
    // and the next key moves it one place on.
    const PlayRun run = Play("wait 5.5\nkey down\nkey return\ntype Ada\\n\nwait 0.5\nkey down\nkey return\nwait 0.5\n"
                             "hold down 1\nkey down\n",
                             root / "data");
    ASSERT_EQ(run.code, 0);
    const std::vector<int> frames = InOrder(run, {"panel opened MainMenuPanel", "script line 9: hold down 1", "selected Play",
                                                  "script line 10: key down", "selected Options"});
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[3] - frames[1], 61) << "sixty frames down, then the frame it is released";
    std::size_t hold = 0;
    run.FrameOf("script line 9: hold down 1", 0, &hold);
    const int moves = static_cast<int>(std::count_if(run.lines.begin() + static_cast<std::ptrdiff_t>(hold), run.lines.end(),
                                                     [](const std::string& line) { return line.find("selected") != std::string::npos; }));
    EXPECT_EQ(moves, 2) << run.trace;
}

}  // namespace
