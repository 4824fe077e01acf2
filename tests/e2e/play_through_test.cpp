// The sample played through as a player would: from a fresh data folder through the splash, the menu
// and the loading scene into the chapter, and a second start that resumes. Assertions read the trace
// and the files only.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/input_script.h"
#include "engine/device.h"
#include "play_fixture.h"
#include "platform/sha256.h"
#include "platform/utf16.h"

namespace {

namespace fs = std::filesystem;
using e2e_test::PlayRun;
using e2e_test::Script;
using e2e_test::ReadFile;

// Runs the headless player on scripts, each run with a data folder under the test's own root, and
// compares the trace, the exit code and the save files with what the script should cause. Resuming
// is tested by a second run on the folder that the first one left. Runs expected to succeed in the
// default language go through the fixture's Play, which also demands an empty error stream; the
// others call the player directly. The SaveBody here hides the namespace's laxer function of that
// name and checks the byte-order mark and digest too.
class PlayThrough : public e2e_test::PlayFixture {
protected:
    // Checks the envelope of a save file and returns its body.
    static std::string SaveBody(const fs::path& file) {
        const std::string bytes = ReadFile(file);
        EXPECT_GE(bytes.size(), 2u) << file;
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2)) << file << " starts with the byte-order mark";
        const std::string text = platform::Utf16BytesToUtf8(bytes);
        const auto newline = text.find('\n');
        EXPECT_NE(newline, std::string::npos) << file;
        // The digest is taken over the body after its conversion to UTF-8, not over the UTF-16
        // bytes on disk. The checks are EXPECTs because a function that returns a value cannot use
        // ASSERT; with no newline, npos + 1 wraps to 0 and the body is the whole text.
        const std::string digest = text.substr(0, newline);
        const std::string body = text.substr(newline + 1);
        EXPECT_TRUE(std::regex_match(digest, std::regex("[0-9a-f]{64}"))) << file << ": " << digest;
        EXPECT_EQ(digest, platform::Sha256Hex(body)) << file;
        return body;
    }
};

TEST_F(PlayThrough, FromAFreshStartToAnOpenedDrawerThenResume) {
    const fs::path data = root / "data";
    const std::string script = Script("play_through.txt");
    const PlayRun first = Play(script, data);
    ASSERT_EQ(first.code, 0) << first.trace;

    // The start-up chain, in order.
    std::size_t at = 0;
    // `at` moves to each match, so the scenes must load in this order. The quotes around the name
    // keep "Start" from matching a longer name.
    for (const char* scene : {"Start", "SplashScreen", "MainMenu", "Loading", "Introduction"}) {
        EXPECT_GE(first.FrameOf("scene loaded \"" + std::string(scene) + "\"", at, &at), 0) << scene << "\n" << first.trace;
    }
    // The searches below each start from the chapter's load, so lines from the menus cannot
    // satisfy them; their order among themselves is checked only through frame numbers.
    const std::size_t chapter = at;
    EXPECT_GE(first.FrameOf("signal \"sys_stageManagerStarted\" to Stages", chapter), 0) << first.trace;
    EXPECT_GE(first.FrameOf("stage left none, entered Hall", chapter), 0) << first.trace;
    EXPECT_GE(first.FrameOf("stage left Hall, entered Desk", chapter), 0) << "a tap changes the stage\n" << first.trace;

    // The drag: its release frame carries the trigger, the checkpoint value and both files.
    const std::string upToRelease = script.substr(0, script.find('\n', script.find("drag ")) + 1);
    std::string error;
    const auto prefix = app::InputScript::Parse(upToRelease, 1.0f / 60.0f, error);
    ASSERT_TRUE(prefix) << error;
    // The script is cut after its drag line, so its frame count is the number of the frame that
    // ends the drag. Script frames count from 0 and trace frames from 1: with N frames, the last
    // has index N - 1 and is traced as N. The frame length must match the player's, or the two
    // numbers drift apart.
    const int releaseFrame = prefix->FrameCount();
    EXPECT_EQ(first.FrameOf("trigger DrawerLinear", chapter), releaseFrame) << first.trace;
    EXPECT_EQ(first.FrameOf("value DrawerOpened = 1", chapter), releaseFrame);
    EXPECT_EQ(first.FrameOf("saved Profiles/0/INTRO_PROGRESS", chapter), releaseFrame);
    EXPECT_EQ(first.FrameOf("saved Profiles/0/INTRO_TIME", chapter), releaseFrame);
    EXPECT_EQ(first.FrameOf("checkpoint", chapter), releaseFrame);
    EXPECT_GE(first.FrameOf("stage left Desk, entered Window", chapter), releaseFrame);

    const std::string progress = SaveBody(data / "Profiles" / "0" / "INTRO_PROGRESS");
    EXPECT_NE(progress.find("DrawerOpened\n1"), std::string::npos) << progress;
    const std::string time = SaveBody(data / "Profiles" / "0" / "INTRO_TIME");
    EXPECT_FALSE(time.empty());
    EXPECT_NE(SaveBody(data / "Profiles" / "0" / "INTRO_STAGE").find("Desk"), std::string::npos)
        << "the window does not save on entry, so the desk is the stage to resume at";
    EXPECT_NE(SaveBody(data / "Profiles" / "plist").find("Introduction"), std::string::npos);

    // The second start resumes at the desk, the drawer restored while the chapter loads: a mere tap on
    // it, with no drag, already lies in its open range.
    const PlayRun second = Play(Script("resume.txt"), data);
    ASSERT_EQ(second.code, 0);
    std::size_t loaded = 0;
    ASSERT_GE(second.FrameOf("scene loaded \"Introduction\"", 0, &loaded), 0) << second.trace;
    const int restored = second.FrameOf("value DrawerOpened = 1", loaded);
    const int entered = second.FrameOf("stage left none, entered Desk", loaded);
    EXPECT_GE(restored, 0) << second.trace;
    // FrameOf gives -1 for a missing line, so this also fails if the desk was never entered, as
    // `restored` is at least 0 by then.
    EXPECT_GE(entered, restored);
    EXPECT_LT(second.FrameOf("entered Hall", loaded), 0) << second.trace;
    EXPECT_GT(second.FrameOf("trigger DrawerLinear", loaded), entered) << second.trace;
    EXPECT_LT(second.FrameOf("checkpoint", loaded), 0) << "restoring saves nothing";
}

TEST_F(PlayThrough, SameScriptAndSeedGiveTheSameTraceAndFiles) {
    const std::string script = Script("play_through.txt");
    PlayRun a = Play(script, root / "a");
    PlayRun b = Play(script, root / "b");
    const std::string pathA = (root / "a").string(), pathB = (root / "b").string();
    // The data folder's path is the one difference allowed between the traces. The loop ends
    // because the replacement, which differs from pathB in its last letter, does not contain
    // pathB.
    for (std::size_t p; (p = b.trace.find(pathB)) != std::string::npos;) b.trace.replace(p, pathB.size(), pathA);
    EXPECT_EQ(a.trace, b.trace);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "a")) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), root / "a");
        files.push_back(relative.generic_string());
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(root / "b" / relative)) << relative;
    }
    // Keeps the comparison above from passing on an empty or nearly empty folder.
    EXPECT_GE(files.size(), 4u);
}

// Each command is echoed at the frame its input is read, with what its press hits; files are named
// relative to the data folder, so the trace carries no machine path.
TEST_F(PlayThrough, TraceEchoesScriptCommandsAndNamesNoMachinePath) {
    const fs::path data = root / "data";
    const std::string script = Script("play_through.txt");
    const PlayRun run = Play(script, data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::string error;
    const auto parsed = app::InputScript::Parse(script, 1.0f / 60.0f, error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_FALSE(parsed->Commands().empty());
    for (const auto& command : parsed->Commands()) {
        // Only a command that presses names what it hits.
        const std::string echo =
            "script line " + std::to_string(command.line) + ": " + command.text + (command.press ? ", hits " : "");
        // A command's frame counts from 0 and the trace's from 1, so a command on frame 0 is
        // echoed at frame 1.
        EXPECT_EQ(run.FrameOf(echo), command.frame + 1) << echo << "\n" << run.trace;
    }
    const auto drag = std::find_if(parsed->Commands().begin(), parsed->Commands().end(),
                                   [](const auto& c) { return c.text.starts_with("drag "); });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(drag, parsed->Commands().end());
    EXPECT_TRUE(run.Has("script line " + std::to_string(drag->line) + ": " + drag->text + ", hits Drawer"))
        << run.trace;
    EXPECT_EQ(run.trace.find(root.string()), std::string::npos) << run.trace;
}

TEST_F(PlayThrough, ANewUserPlaysInTheDevicesSystemLanguage) {
    struct Case {
        engine::SystemLanguage language;
        const char* mark;
    };
    for (const Case c : {Case{engine::SystemLanguage::German, "DE"}, Case{engine::SystemLanguage::Japanese, "JA"}}) {
        SCOPED_TRACE(c.mark);
        // A folder for each language, so that both runs start without a profile and have to take
        // the language from the device.
        const fs::path data = root / c.mark;
        app::PlayerOptions options;
        options.dataDir = data.string();
        options.scriptText = Script("play_through.txt");
        options.systemLanguage = c.language;
        std::ostringstream out, err;
        EXPECT_EQ(app::HeadlessPlayer(options).Run(out, err), 0) << err.str();
        const std::string list = SaveBody(data / "Profiles" / "plist");
        // The language code is matched as a whole line directly after the chapter's name, so the
        // same letters elsewhere in the list do not count.
        EXPECT_NE(list.find("\nIntroduction\n" + std::string(c.mark) + "\n"), std::string::npos) << list;
    }
    // The device profile is shared by the whole process; putting the default back keeps the last
    // case's Japanese from reaching later tests.
    engine::Device::Current() = engine::DeviceProfile{};
}

TEST_F(PlayThrough, SavesThatFailEndTheRunWithOneLineAndAnErrorCode) {
    const fs::path data = root / "data";
    fs::create_directories(data / "Profiles");
    // A regular file holds the name that the profile's folder needs, so the folder cannot be
    // created. The temporary stream closes at the end of this statement, before the player starts.
    std::ofstream(data / "Profiles" / "0") << "a file where the new profile's folder goes";
    app::PlayerOptions options;
    options.dataDir = data.string();
    options.scriptText = Script("play_through.txt");
    std::ostringstream out, err;
    EXPECT_EQ(app::HeadlessPlayer(options).Run(out, err), 1) << out.str();
    const std::string errors = err.str();
    // The regex must match the whole error text, so however many saves fail, there is one line,
    // with the count and the first failure.
    EXPECT_TRUE(std::regex_match(errors, std::regex("game: [0-9]+ saves? failed; the first: [^\n]*\n"))) << errors;
    EXPECT_NE(errors.find("Profiles/0"), std::string::npos) << errors;
    EXPECT_EQ(errors.find(root.string()), std::string::npos) << errors;
    EXPECT_NE(out.str().find("] done\n"), std::string::npos) << "the run itself goes on";
}

TEST_F(PlayThrough, BadScriptIsRefusedBeforeAnythingRuns) {
    app::PlayerOptions options;
    options.dataDir = (root / "data").string();
    options.scriptText = "press 1 2\n";
    std::ostringstream out, err;
    EXPECT_EQ(app::HeadlessPlayer(options).Run(out, err), 2);
    EXPECT_NE(err.str().find("finger 0 is still down at the end"), std::string::npos);
    // SetUp creates only the root, so this folder would exist only if the player had made it
    // before refusing the script.
    EXPECT_FALSE(fs::exists(root / "data"));
}

}  // namespace
