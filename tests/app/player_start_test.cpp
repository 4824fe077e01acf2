// What the player checks before it runs: its data folder (the per-user default, folders it refuses or
// cannot use) and its script file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/headless_player.h"
#include "engine/file_system.h"
#include "support/test_data_folder.h"

namespace {

namespace fs = std::filesystem;

// What a run inside the test process gives back: the exit code and everything written to the error
// stream.
struct Outcome {
    int code;
    std::string errors;
};

// Runs the player inside the test process, so the data folder it sets remains set in this process
// afterwards. No value for dataDir means the default folder, which is not the same as an empty
// string. The frame count keeps the run finite, and the normal output is dropped.
Outcome Play(std::optional<std::string> dataDir, int frames = 1) {
    app::PlayerOptions options;
    options.dataDir = std::move(dataDir);
    options.frames = frames;
    std::ostringstream out, err;
    const int code = app::HeadlessPlayer(options).Run(out, err);
    return {code, err.str()};
}

// A file that cannot be opened reads as an empty string, which lets a caller poll for a file that
// does not exist yet.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game itself, started as a process of its own with its output in files.
class GameProcess {
public:
    // Starts the program at once. Its output goes to the given path with ".out" and ".err" added,
    // and the extra options follow the fixed ones.
    GameProcess(const fs::path& dataDir, const char* frames, const fs::path& output,
                const fs::path& program = GAME_PLAYER_PATH, std::vector<std::string> more = {})
        : errors_(output.string() + ".err") {
        const std::string out = output.string() + ".out";
        std::vector<std::string> args = {program.string(), "--data-dir", dataDir.string(), "--frames", frames};
        args.insert(args.end(), more.begin(), more.end());
        // These pointers lead into the strings of args, so args must not change from here until
        // the spawn. The null pointer marks the end of the list.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // The child opens both files itself as its standard output and standard error. Truncating
        // them keeps the text of an earlier run out of the result.
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // posix_spawn returns the error number itself, so 0 is success. It takes a path and does
        // not search PATH.
        EXPECT_EQ(::posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
    }
    // Ends a child that is still going when a failed ASSERT leaves the test early; otherwise a run
    // of a million frames would carry on after it.
    ~GameProcess() {
        if (pid_ > 0) Kill();
    }
    pid_t pid() const { return pid_; }
    bool Running() {
        if (pid_ <= 0) return false;
        // With WNOHANG a result of 0 means the child has not ended. Any other result is taken as
        // its end, and the status stays in status_ for a later Wait.
        if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
        pid_ = -1;  // ended and reaped: its id is no longer ours
        return false;
    }
    // The exit code once it has ended; -1 when a signal ended it.
    int Wait() {
        // Skipped when Running has already reaped the child: the stored status is used then, and
        // waitpid with -1 would wait for any child of the test program.
        if (pid_ > 0) ::waitpid(pid_, &status_, 0);
        pid_ = -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    void Kill() {
        // The check matters, because kill with -1 signals every process the user may signal.
        // SIGKILL cannot be caught, so the player gets no chance to tidy up, which the tests of
        // leftovers rely on.
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        Wait();
    }
    std::string Errors() const { return ReadAll(errors_); }

private:
    // Positive only while there is a child that has not been reaped.
    pid_t pid_ = -1;
    int status_ = 0;
    std::string errors_;
};

// Goes through the life of the folder's lock: a first process takes it, a second process and a run
// inside the test are turned away, the first is killed, and the next run gets the folder.
TEST(PlayerDataFolder, ASecondPlayerOnTheSameFolderIsRefusedAtOnce) {
    const fs::path root = testing_support::TestDataFolder::Root();
    const fs::path folder = root / "shared";
    // The largest frame count the command line accepts, so that the first player is still running
    // while the others try.
    GameProcess first(folder, "1000000", root / "first");
    // It holds the folder once its lock file names it.
    const pid_t firstPid = first.pid();
    const std::string holder = std::to_string(firstPid) + "\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits for the full content and not just for the file, which might exist before the id is
    // written. The loop also stops when the first player ends or after 60 seconds, and the check
    // below then reports why.
    while (ReadAll(folder / ".lock") != holder && first.Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(ReadAll(folder / ".lock"), holder) << first.Errors();

    const std::string says = "game: cannot use the data folder " + folder.string() +
                             ": another game is playing in it (it holds the lock .lock)\n";
    GameProcess second(folder, "1", root / "second");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Errors(), says);
    // The same refusal inside the test process, with the same text and code as from a separate
    // program.
    const Outcome here = Play(folder.string());
    EXPECT_EQ(here.code, 1);
    EXPECT_EQ(here.errors, says);

    // Nothing the first one is writing is a leftover to anyone else.
    ASSERT_TRUE(engine::FileSystem::SetDataFolder(folder));
    // The name has the form of a temporary file of the first player, with its process id after
    // "tmp". The sweep must leave it alone as long as that player is running.
    const fs::path live = folder / ("..write-check.tmp" + std::to_string(firstPid) + "-9");
    std::ofstream(live) << "a live player's";
    EXPECT_EQ(engine::FileSystem::RemoveTemporaryFiles(folder), 0u);
    EXPECT_TRUE(fs::exists(live));

    EXPECT_TRUE(first.Running()) << "the first player plays on";
    first.Kill();
    // A killed player leaves its lock file, and nothing that holds the folder.
    EXPECT_TRUE(fs::exists(folder / ".lock"));
    // The lock file the killed player left must not block this run. The run then sweeps the
    // temporary file and, ending normally, removes the lock file as well.
    const Outcome after = Play(folder.string());
    EXPECT_EQ(after.code, 0) << after.errors;
    EXPECT_FALSE(fs::exists(live)) << "swept once no one else plays";
    EXPECT_FALSE(fs::exists(folder / ".lock"));
}

// Enough frames to reach the main menu, whose profile manager reads the profile list.
constexpr int kMainMenuFrames = 320;

// A player moved out of its build tree reads the language packs beside it, or those --resources names:
// the English pack's own name, which the trace shows once the main menu has read it, tells which.
TEST(PlayerResources, BesideTheMovedProgramOrWhereTheOptionSays) {
    const fs::path root = testing_support::TestDataFolder::Root() / "moved";
    // Copies the real English pack into the folder's Languages folder with only its own name
    // changed, so that the name in the trace tells which copy was read. The ASSERT inside leaves
    // just this lambda, not the test.
    const auto packNamed = [](const fs::path& folder, const std::string& name) {
        fs::create_directories(folder / "Languages");
        std::string pack = ReadAll(fs::path(GAME_CONTENT_DIR) / "resources" / "Languages" / "EN.xml");
        const std::string own = "name=\"English\"";
        ASSERT_NE(pack.find(own), std::string::npos);
        pack.replace(pack.find(own), own.size(), "name=\"" + name + "\"");
        std::ofstream(folder / "Languages" / "EN.xml", std::ios::binary) << pack;
    };
    fs::create_directories(root / "bin");
    const fs::path program = root / "bin" / "game";
    std::error_code linked;
    // A hard link gives the program a second real path without a copy, but it cannot cross file
    // systems. The error_code form reports that instead of throwing, and the copy steps in.
    fs::create_hard_link(GAME_PLAYER_PATH, program, linked);
    if (linked) fs::copy_file(GAME_PLAYER_PATH, program);
    // The default is a folder called "resources" next to the program, while --resources names the
    // folder that holds Languages directly.
    packNamed(root / "bin" / "resources", "Beside");
    packNamed(root / "named", "Named");

    const std::string frames = std::to_string(kMainMenuFrames);
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int code;
        const char* shows;
    };
    const Case cases[] = {
        {"beside the program", {}, 0, "] language Beside\n"},
        {"named by the option", {"--resources", (root / "named").string()}, 0, "] language Named\n"},
        {"a named folder that is not there", {"--resources", (root / "none").string()}, 2, ""},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path output = root / ("run" + std::to_string(run++));
        // The cases share one data folder, so each game has to end in Wait before the next one
        // starts. The output files are numbered per case and are read after the end, when they are
        // complete.
        GameProcess game(root / "data", frames.c_str(), output, program, c.options);
        EXPECT_EQ(game.Wait(), c.code) << game.Errors();
        const std::string trace = ReadAll(output.string() + ".out");
        if (c.code == 0) {
            EXPECT_NE(trace.find(c.shows), std::string::npos) << trace;
            EXPECT_EQ(game.Errors(), "");
        } else {
            // Code 2 goes with a single line that names the missing folder; the player does not
            // fall back to the folder beside the program, which is there.
            EXPECT_EQ(game.Errors(), "game: no resources folder " + (root / "none").string() + "\n");
        }
    }
}

TEST(PlayerDataFolder, LeftoversOfKilledRunsAreSweptAtStart) {
    const fs::path folder = testing_support::TestDataFolder::Root() / "left";
    fs::create_directories(folder / "Profiles");
    // Two names follow the pattern of a temporary file, with "tmp", a process id and a counter;
    // the third is the plain name of the write check. One lies in a subfolder, so sweeping the top
    // folder alone is not enough.
    const fs::path leftovers[] = {folder / "..write-check.tmp4242-0", folder / ".write-check",
                                  folder / "Profiles" / ".plist.tmp4242-3"};
    for (const fs::path& file : leftovers) std::ofstream(file) << "x";
    // Begins like a leftover but has no "tmp" part, so the sweep has to keep it.
    std::ofstream(folder / "Profiles" / ".plist.keep") << "kept";
    const Outcome run = Play(folder.string(), kMainMenuFrames);
    EXPECT_EQ(run.code, 0) << run.errors;
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(folder / "Profiles" / ".plist.keep"));
}

TEST(PlayerDataFolder, DefaultsToThePerUserFolder) {
    // XDG_DATA_HOME must be set here, as a path cannot be made from a null pointer. The test
    // support points it into the program's temporary folder, so the user's own data is not
    // touched.
    const fs::path expected = fs::path(std::getenv("XDG_DATA_HOME")) / app::GameFolderName;
    const Outcome run = Play(std::nullopt);
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(engine::FileSystem::dataFolder(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    // A default-made iterator is the end, so equality means that the folder is empty. That covers
    // the lock file too.
    EXPECT_EQ(fs::directory_iterator(expected), fs::directory_iterator()) << "the write check leaves nothing behind";
}

// The exit code separates two kinds of failure: 2 for a path that is refused for what it is, 1 for
// one that was tried and could not be used.
TEST(PlayerDataFolder, RefusedOrUnusableFoldersStopTheRunWithOneLine) {
    const fs::path root = testing_support::TestDataFolder::Root();
    std::ofstream(root / "a-file") << "x";
    // The link is an ordinary path by its spelling, so the refusal depends on where it leads.
    fs::create_symlink("/", root / "to-root");
    struct Case {
        std::string folder;
        int code;
        const char* says;
    };
    // "a-file" is a file and not a folder, and "below" cannot be created because its parent is
    // that file.
    const Case cases[] = {
        {"", 2, "game: bad data folder: The data folder cannot be an empty path\n"},
        {"/", 2, "game: bad data folder: The data folder cannot be the file-system root"},
        {(root / "to-root").string(), 2, "game: bad data folder: The data folder cannot be the file-system root"},
        {(root / "a-file").string(), 1, "game: cannot use the data folder "},
        {(root / "a-file" / "below").string(), 1, "game: cannot use the data folder "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const Outcome run = Play(c.folder);
        EXPECT_EQ(run.code, c.code);
        // rfind from position 0 matches only at the start, which leaves the rest of the message
        // open. The count of line ends then holds it to one line.
        EXPECT_EQ(run.errors.rfind(c.says, 0), 0u) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

TEST(PlayerDataFolder, ReadOnlyFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    const fs::path folder = testing_support::TestDataFolder::Root() / "read-only";
    fs::create_directories(folder);
    // The owner may list and enter the folder but not create files in it, so the player's write
    // check fails.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome run = Play(folder.string());
    // Gives the rights back as soon as the run is over, so that the folder can be cleaned up.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.errors.find("cannot use the data folder"), std::string::npos) << run.errors;
}

}  // namespace

namespace {

TEST(PlayerScriptFile, FolderOrMissingFileIsRefused) {
    const fs::path root = testing_support::TestDataFolder::Root();
    // The temporary stream closes at the end of the statement and leaves a file of length 0.
    std::ofstream(root / "empty.txt");
    struct Case {
        fs::path script;
        int code;
        std::string says;
    };
    // A folder gets its own reason in the message, a missing file just the path. An empty file is
    // a valid script without commands, so that run ends normally after its one frame.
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
