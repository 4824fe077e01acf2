/*
 * Exercises the file layer against real files in a throwaway data folder: atomic replacement,
 * appending, locking, sweeping of leftovers, path checks and failure reports. The fixture points
 * the process-wide data folder at a fresh directory before a test body runs, so relative names in
 * the tests resolve inside it, and puts the former folder back afterwards. Failures are provoked
 * either through a hook that makes the next write fail or by real obstacles such as a folder where
 * a file should go. Most checks then look at the result on disk, the last error text and, for
 * durability, the number of flushes.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/file_system.h"
#include "support/flush_counter.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSystem;

// A fresh data folder per test, removed afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    // The former data folder has to be read before SetDataFolder replaces it, or TearDown would
    // have nothing to restore.
    void SetUp() override {
        // The process id and the test name keep test programs that run side by side, and tests
        // within one program, out of each other's folders.
        root_ = fs::temp_directory_path() /
                ("fs_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed before TearDown may have left a folder under the same process id,
        // so the path is cleared before it is made.
        fs::remove_all(root_);
        fs::create_directories(root_);
        previous_ = FileSystem::dataFolder();
        FileSystem::SetDataFolder(root_);
    }
    // The data folder is pointed elsewhere before the directory goes, so the global setting does
    // not name a deleted folder.
    void TearDown() override {
        FileSystem::SetDataFolder(previous_);
        fs::remove_all(root_);
    }

    fs::path root_;
    // The data folder is state of the whole process and outlives one test, hence this copy of its
    // earlier value.
    fs::path previous_;
};

// The second content is shorter on purpose: "short" written over the 27 bytes of the first without
// truncation would leave a tail, while a true replacement has 5 bytes. The listing has to show the
// one name, since a temporary file beside it would appear there too.
TEST_F(FileSystemTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(FileSystem::CreateDirectories("Profiles/0"));
    ASSERT_TRUE(FileSystem::WriteAtomic("Profiles/0/block", "a much longer first content"));
    ASSERT_TRUE(FileSystem::WriteAtomic("Profiles/0/block", "short"));
    EXPECT_EQ(FileSystem::ReadBytes("Profiles/0/block"), "short");
    EXPECT_EQ(FileSystem::FileSize(root_ / "Profiles/0/block"), 5u);
    EXPECT_EQ(FileSystem::List("Profiles/0"), std::vector<std::string>{"block"});
}

TEST_F(FileSystemTest, FailedWriteAtomicKeepsTheOldFileWhole) {
    ASSERT_TRUE(FileSystem::WriteAtomic("plist", "old content"));
    // The new content has 28 bytes, so 0 and 3 stop it before the first byte and partway through.
    // 100 lies past its end and the write must still fail, which covers a failure after the last
    // byte.
    for (const std::size_t failAfter : {0u, 3u, 100u}) {
        SCOPED_TRACE(failAfter);
        FileSystem::SetFailNextWriteAfterBytes(failAfter);
        EXPECT_FALSE(FileSystem::WriteAtomic("plist", "new content that never lands"));
        EXPECT_FALSE(FileSystem::lastError().empty());
        EXPECT_EQ(FileSystem::ReadBytes("plist"), "old content");
        // The half-written temporary file must be gone as well, not just the old content kept.
        EXPECT_EQ(FileSystem::List(""), std::vector<std::string>{"plist"});
    }
    // The hook fires once only.
    EXPECT_TRUE(FileSystem::WriteAtomic("plist", "next"));
    EXPECT_EQ(FileSystem::ReadBytes("plist"), "next");
}

// Both kinds of replace are atomic; only a flushed one waits for the disk, once for the file and once
// for its folder (once per folder inside a flush scope).
TEST_F(FileSystemTest, ReplacesAreAtomicEitherWayAndOnlyFlushedOnesFlush) {
    const struct {
        engine::Durability durability;
        int flushesPerWrite;
    } cases[] = {{engine::Durability::Flushed, 2}, {engine::Durability::HandedToSystem, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.durability));
        ASSERT_TRUE(FileSystem::WriteAtomic("report.txt", "old lines", c.durability));
        for (const std::size_t failAfter : {0u, 4u}) {
            FileSystem::SetFailNextWriteAfterBytes(failAfter);
            EXPECT_FALSE(FileSystem::WriteAtomic("report.txt", "new lines that never land", c.durability));
            EXPECT_EQ(FileSystem::ReadBytes("report.txt"), "old lines");
            EXPECT_EQ(FileSystem::List(""), std::vector<std::string>{"report.txt"});
        }
        // Created after the setup write and the failed ones, so the count covers the single write
        // that follows.
        const testing_support::FlushCounter flushes;
        ASSERT_TRUE(FileSystem::WriteAtomic("report.txt", "new", c.durability));
        EXPECT_EQ(FileSystem::ReadBytes("report.txt"), "new");
        EXPECT_EQ(flushes.count(), c.flushesPerWrite);
    }
    const testing_support::FlushCounter flushes;
    {
        // The braces end this scope before the count is read, so a folder flush put off until the
        // scope closes is included. "a" and "b" cost one flush each and their shared folder one,
        // giving 3; without the scope it would be 2 + 2 = 4. The write handed to the system adds
        // none.
        const FileSystem::FolderFlushScope once;
        ASSERT_TRUE(FileSystem::WriteAtomic("a", "1"));
        ASSERT_TRUE(FileSystem::WriteAtomic("report.txt", "2", engine::Durability::HandedToSystem));
        ASSERT_TRUE(FileSystem::WriteAtomic("b", "3"));
    }
    EXPECT_EQ(flushes.count(), 3) << "two files and their folder once";
}

TEST_F(FileSystemTest, WriteAtomicSkipsATemporaryNameThatIsTaken) {
    // A leftover of an earlier run whose process had the same id.
    const fs::path taken = FileSystem::TemporaryPathFor("block");
    // The name has to match the pattern that the sweep recognises, or leftovers of this kind would
    // stay for good.
    ASSERT_TRUE(FileSystem::IsTemporaryName(taken.filename().native()));
    ASSERT_TRUE(FileSystem::Append(taken, "leftover"));
    ASSERT_TRUE(FileSystem::WriteAtomic("block", "new")) << FileSystem::lastError();
    EXPECT_EQ(FileSystem::ReadBytes("block"), "new");
    // A write that reused the taken name would have overwritten or renamed this file, so its old
    // content shows that another name was picked.
    EXPECT_EQ(FileSystem::ReadBytes(taken), "leftover");
}

TEST_F(FileSystemTest, TemporaryNamesAndTheirRemoval) {
    // The accepted shape is a dot, a name of at least one character, ".tmp", digits, a dash and
    // digits. ".tmp1-0" fails for want of a name, "x.tmp1-2" for want of the leading dot, and
    // ".x.tmp1-2a" because of the letter after the digits. Dots inside the name are fine, as
    // ".a.b.tmp99-12" shows.
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".CH1_TIME.tmp1234-7", true}, {".plist.tmp1-0", true}, {".a.b.tmp99-12", true},
        {"CH1_TIME", false},           {".tmp1-0", false},      {"x.tmp1-2", false},
        {".x.tmp-1", false},           {".x.tmp12", false},     {".x.tmp1-", false},
        {".x.tmp1-2a", false},         {".x.tmpa-2", false},    {".hidden", false},
    };
    // A folder whose name fits the pattern must survive the sweep, so it is among the kept names
    // from the start.
    ASSERT_TRUE(FileSystem::CreateDirectories("Profiles/0/.d.tmp1-1"));
    std::vector<std::string> kept{".d.tmp1-1"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileSystem::IsTemporaryName(c.name), c.temporary);
        ASSERT_TRUE(FileSystem::Append(fs::path("Profiles/0") / c.name, "x"));
        if (!c.temporary) kept.push_back(c.name);
    }
    // The expected names are compared with the listing as an ordered vector, so they are sorted
    // first.
    std::sort(kept.begin(), kept.end());
    // Three rows of the table are marked temporary, and the folder with a matching name is not
    // counted.
    EXPECT_EQ(FileSystem::RemoveTemporaryFiles("Profiles/0"), 3u);
    EXPECT_EQ(FileSystem::List("Profiles/0"), kept) << "only files of the temporary pattern go";
    // Sweeping a folder that does not exist counts as nothing removed.
    EXPECT_EQ(FileSystem::RemoveTemporaryFiles("absent"), 0u);
}

// A lock on the data folder's lock file taken the way another game's process takes it: its own open
// file, which flock counts as another holder even inside this process.
class OtherGame {
public:
    // O_CREAT makes the lock file if there is none, just as a first game would. The separate open
    // matters because flock ties a lock to the open file description, so this one conflicts with a
    // lock the same process takes through another open.
    OtherGame() : fd_(::open((FileSystem::dataFolder() / FileSystem::LockFileName).c_str(), O_RDWR | O_CREAT, 0644)) {
        // LOCK_NB turns a conflict into an immediate failure; without it the test would hang until
        // the other holder let go.
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the descriptor releases the lock but leaves the file on disk, the same state a
    // killed game leaves behind.
    ~OtherGame() { ::close(fd_); }

private:
    int fd_;
};

TEST_F(FileSystemTest, OneLockOnTheDataFolderAtATime) {
    {
        OtherGame other;
        // Built while the other holder is alive. Refusal shows in held() and in the error text,
        // not as an exception.
        const FileSystem::DataFolderLock refused;
        EXPECT_FALSE(refused.held());
        EXPECT_NE(FileSystem::lastError().find("another game is playing in it"), std::string::npos)
            << FileSystem::lastError();
    }
    // A file left by a game that was killed holds nothing.
    ASSERT_TRUE(fs::exists(root_ / ".lock"));
    {
        const FileSystem::DataFolderLock lock;
        ASSERT_TRUE(lock.held()) << FileSystem::lastError();
        // The holder writes its process id and a newline into the lock file.
        EXPECT_EQ(FileSystem::ReadBytes(".lock"), std::to_string(::getpid()) + "\n");
        // This second lock is a temporary, destroyed at the end of the statement. Its destructor
        // runs before the next checks, which is how they can show that a refused lock does not
        // remove the file of the one that is held.
        EXPECT_FALSE(FileSystem::DataFolderLock().held()) << "a second lock of the same process";
        // The question is about other games, so a lock held by this process does not count against
        // it.
        EXPECT_TRUE(FileSystem::NoOtherGameInDataFolder());
        EXPECT_TRUE(fs::exists(root_ / ".lock")) << "a refused lock leaves the held one's file";
    }
    EXPECT_FALSE(fs::exists(root_ / ".lock")) << "the folder is left as it was";
    EXPECT_TRUE(FileSystem::NoOtherGameInDataFolder());
    EXPECT_EQ(FileSystem::List(""), std::vector<std::string>{}) << "asking leaves no file either";

    // The link points at a name that does not exist. Opening it with creation allowed and links
    // followed would make "elsewhere", so the absence of that file proves the link was left alone.
    fs::create_symlink(root_ / "elsewhere", root_ / ".lock");
    EXPECT_FALSE(FileSystem::DataFolderLock().held()) << "a lock file that is a link is not followed";
    EXPECT_FALSE(fs::exists(root_ / "elsewhere"));
}

TEST_F(FileSystemTest, LeftoversAreSweptOnlyWhileNoOtherGameHoldsTheFolder) {
    ASSERT_TRUE(FileSystem::CreateDirectories("Profiles/0"));
    // The files stand for writes in progress at three depths of the data folder. The last name has
    // two leading dots because the file it belongs to, ".write-check", starts with a dot itself.
    const char* temporary[] = {"Profiles/0/.CH1.tmp4242-0", "Profiles/.plist.tmp4242-1", "..write-check.tmp4242-2"};
    for (const char* name : temporary) ASSERT_TRUE(FileSystem::Append(name, "a live game's"));
    {
        OtherGame other;
        EXPECT_FALSE(FileSystem::NoOtherGameInDataFolder());
        // With another holder present the sweep must remove nothing, since a matching file may
        // belong to a write that game is about to finish.
        for (const char* folder : {"Profiles/0", "Profiles", ""}) EXPECT_EQ(FileSystem::RemoveTemporaryFiles(folder), 0u);
        for (const char* name : temporary) EXPECT_TRUE(FileSystem::Exists(name)) << name;
    }
    // The other holder's scope has ended, so this lock can be taken even though its lock file is
    // still there.
    const FileSystem::DataFolderLock lock;
    ASSERT_TRUE(lock.held());
    // One matching file sits in each of the three folders, so each call reports 1.
    for (const char* folder : {"Profiles/0", "Profiles", ""}) EXPECT_EQ(FileSystem::RemoveTemporaryFiles(folder), 1u);
    for (const char* name : temporary) EXPECT_FALSE(FileSystem::Exists(name)) << name;
}

TEST_F(FileSystemTest, WriteAtomicFailsCleanlyWithoutItsFolderOrOverAFolder) {
    // A missing parent folder makes the write fail instead of being created on the way; the
    // listing at the end would show it.
    EXPECT_FALSE(FileSystem::WriteAtomic("missing/file", "x"));
    ASSERT_TRUE(FileSystem::CreateDirectories("dir"));
    EXPECT_FALSE(FileSystem::WriteAtomic("dir", "x"));
    EXPECT_NE(FileSystem::lastError().find("Cannot replace a folder with a file: dir"), std::string::npos)
        << FileSystem::lastError();
    EXPECT_TRUE(FileSystem::IsDirectory("dir"));
    EXPECT_EQ(FileSystem::List(""), std::vector<std::string>{"dir"});
}

TEST_F(FileSystemTest, ReadTextFollowsTheByteOrderMark) {
    // A mark in the file wins over the encoding passed in: the two marked UTF-16 rows pass Utf8
    // and are still decoded as UTF-16. The bytes FF FE 61 00 E9 00 are U+0061 and U+00E9, which
    // come out as 61 C3 A9. Strings with zero bytes need an explicit length, and "a" stands in its
    // own literal after a hex escape because it would otherwise be read as another hex digit.
    const struct {
        const char* name;
        std::string bytes;
        engine::TextEncoding withoutMark;
        std::string text;
    } cases[] = {
        {"utf-8 plain", "a\xC3\xA9", engine::TextEncoding::Utf8, "a\xC3\xA9"},
        {"utf-8 mark", "\xEF\xBB\xBF" "a", engine::TextEncoding::Utf8, "a"},
        {"utf-16le mark", std::string("\xFF\xFE" "a\0\xE9\0", 6), engine::TextEncoding::Utf8, "a\xC3\xA9"},
        {"utf-16be mark", std::string("\xFE\xFF\0a", 4), engine::TextEncoding::Utf8, "a"},
        {"utf-16le without mark", std::string("h\0i\0", 4), engine::TextEncoding::Utf16Le, "hi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FileSystem::WriteAtomic("text", c.bytes));
        EXPECT_EQ(FileSystem::ReadText("text", c.withoutMark), c.text);
    }
    // A missing file gives no value, which callers can tell apart from an empty text.
    EXPECT_EQ(FileSystem::ReadText("absent"), std::nullopt);
    EXPECT_EQ(FileSystem::ReadBytes(""), std::nullopt);  // the data folder itself
}

// A kept-open file: created by the first entry, its size counted, let go of when the file is replaced,
// failures reported as Append's are.
TEST_F(FileSystemTest, AppendHandleWritesEachEntryWholeAndFollowsAReplacedFile) {
    ASSERT_TRUE(FileSystem::CreateDirectories("BugReports"));
    // Opening just records the path, so the handle can be set up before it is known whether there
    // will be anything to write.
    FileSystem::AppendHandle file;
    file.Open("BugReports/ring.txt");
    EXPECT_FALSE(FileSystem::Exists("BugReports/ring.txt")) << "nothing is opened before the first entry";
    ASSERT_TRUE(file.Append("\none"));
    ASSERT_TRUE(file.Append("\ntwo"));
    // "\none" and "\ntwo" are 4 bytes each, the newline included.
    EXPECT_EQ(file.Size(), 8u);
    EXPECT_EQ(FileSystem::ReadBytes("BugReports/ring.txt"), "\none\ntwo");

    // An atomic replace puts a different file under the same name. A descriptor kept from before
    // would still refer to the old one, so the size of 3 and the next entry landing after "xyz"
    // show that the handle noticed.
    ASSERT_TRUE(FileSystem::WriteAtomic("BugReports/ring.txt", "xyz"));
    EXPECT_EQ(file.Size(), 3u);
    ASSERT_TRUE(file.Append("\nthree"));
    EXPECT_EQ(FileSystem::ReadBytes("BugReports/ring.txt"), "xyz\nthree");

    // Declared before the subscription whose callback refers to it, so it is destroyed after it.
    int failures = 0;
    const engine::Subscription failed =
        FileSystem::writeFailed().Subscribe([&](const FileSystem::Path&, const std::string&) { ++failures; });
    // A folder in the place of the file makes opening for append fail, whatever rights the test
    // runs with.
    ASSERT_TRUE(FileSystem::CreateDirectories("BugReports/folder.txt"));
    FileSystem::AppendHandle folder;
    folder.Open("BugReports/folder.txt");
    EXPECT_FALSE(folder.Append("\nlost"));
    EXPECT_FALSE(folder.Size().has_value());
    // The failed Append and the failed Size together raise two notices.
    EXPECT_EQ(failures, 2);
    EXPECT_NE(FileSystem::lastError().find("BugReports/folder.txt"), std::string::npos) << FileSystem::lastError();
}

TEST_F(FileSystemTest, AppendCopyMoveAndDelete) {
    ASSERT_TRUE(FileSystem::CreateDirectories("BugReports"));
    ASSERT_TRUE(FileSystem::Append("BugReports/BugReport-1.txt", "\none"));
    ASSERT_TRUE(FileSystem::Append("BugReports/BugReport-1.txt", "\ntwo"));
    EXPECT_EQ(FileSystem::ReadBytes("BugReports/BugReport-1.txt"), "\none\ntwo");

    // The target already exists with other content, so this also checks that Copy overwrites.
    ASSERT_TRUE(FileSystem::WriteAtomic("BugReports/BugReport-2.txt", "stale"));
    ASSERT_TRUE(FileSystem::Copy("BugReports/BugReport-1.txt", "BugReports/BugReport-2.txt"));
    EXPECT_EQ(FileSystem::ReadBytes("BugReports/BugReport-2.txt"), "\none\ntwo");
    ASSERT_TRUE(FileSystem::Move("BugReports/BugReport-2.txt", "BugReports/BugReport-3.txt"));
    EXPECT_FALSE(FileSystem::Exists("BugReports/BugReport-2.txt"));
    EXPECT_EQ(FileSystem::List("BugReports"),
              (std::vector<std::string>{"BugReport-1.txt", "BugReport-3.txt"}));

    EXPECT_TRUE(FileSystem::DeleteFile("BugReports/BugReport-3.txt"));
    // The same call succeeds once and then returns false, because a missing file is reported as
    // not deleted.
    EXPECT_FALSE(FileSystem::DeleteFile("BugReports/BugReport-3.txt"));
    EXPECT_FALSE(FileSystem::DeleteFile("BugReports"));  // a folder is not a file
    EXPECT_TRUE(FileSystem::DeleteDirectoryRecursive("BugReports"));
    EXPECT_FALSE(FileSystem::DeleteDirectoryRecursive("BugReports"));
    EXPECT_FALSE(FileSystem::Exists("BugReports"));
    // Listing a folder that is gone gives an empty list, so an empty result does not prove that
    // the folder exists.
    EXPECT_TRUE(FileSystem::List("BugReports").empty());
    EXPECT_FALSE(FileSystem::Copy("absent", "copy"));
    EXPECT_FALSE(FileSystem::Move("absent", "moved"));
}

TEST_F(FileSystemTest, DeletingAFolderThroughASymlinkLeavesTheTargetAlone) {
    ASSERT_TRUE(FileSystem::CreateDirectories(root_ / "outside"));
    ASSERT_TRUE(FileSystem::WriteAtomic("outside/keep", "x"));
    fs::create_directory_symlink(root_ / "outside", root_ / "link");
    // Following the link would delete the content of a folder elsewhere, so the call is refused
    // and the target keeps its file.
    EXPECT_FALSE(FileSystem::DeleteDirectoryRecursive("link"));
    EXPECT_TRUE(FileSystem::Exists("outside/keep"));
}

TEST_F(FileSystemTest, SafeJoinStaysInsideItsRoot) {
    const fs::path profiles = root_ / "Profiles";
    ASSERT_TRUE(FileSystem::CreateDirectories(profiles / "0"));
    ASSERT_TRUE(FileSystem::CreateDirectories(root_ / "secret"));
    // The link's own path lies inside the root and its target outside, a case that comparing path
    // text alone would let through.
    fs::create_directory_symlink(root_ / "secret", profiles / "escape");

    // A path may name things that do not exist yet ("new/file") and may contain ".." as long as it
    // ends inside: "0/../1" comes to "1". Paths that come to the root itself ("", ".", "0/..") are
    // refused along with those that leave it, and so is an absolute path.
    const struct {
        const char* relative;
        bool allowed;
    } cases[] = {
        {"0", true},
        {"0/block", true},
        {"new/file", true},
        {"0/../1", true},
        {"", false},
        {".", false},
        {"0/..", false},
        {"..", false},
        {"../secret", false},
        {"0/../../secret", false},
        {"/etc/passwd", false},
        {"escape", false},
        {"escape/file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        const std::optional<fs::path> joined = FileSystem::SafeJoin(profiles, c.relative);
        EXPECT_EQ(joined.has_value(), c.allowed);
        if (joined) {
            // The joined path comes back as it was given, not normalised: "0/../1" keeps its dots,
            // and path equality compares element by element.
            EXPECT_EQ(*joined, profiles / c.relative);
        }
    }
    // System calls end a path at the first zero byte and would see just "a", a different name from
    // the one that was checked.
    EXPECT_FALSE(FileSystem::SafeJoin(profiles, std::string("a\0b", 3)).has_value());
    // "Profiles2" starts with the text "Profiles" but is a sibling, so the comparison has to go by
    // path components and not by string prefix.
    EXPECT_FALSE(FileSystem::IsInside(profiles, root_ / "Profiles2"));
    EXPECT_TRUE(FileSystem::IsInside("Profiles", "Profiles/0"));
}

// A kept folder is written by name into the folder it checked and opened: a link put in the folder's
// place later is never followed, a folder deleted since is checked and made again, and a link of the
// file's own name is replaced.
TEST_F(FileSystemTest, AKeptFolderIsWrittenByNameAndNeverThroughALinkPutInItsPlace) {
    const fs::path profiles = root_ / "Profiles";
    const fs::path folder = profiles / "0";
    const fs::path secret = root_ / "secret";
    const auto linkInPlace = [&] { fs::create_directory_symlink(secret, folder); };
    // The rows differ in what happens to the folder between two writes. Moved away, the opened
    // folder still exists and the write follows it to "moved", whatever now stands at the old
    // path. Deleted, it has to be looked up again, and that lookup meets the link and is refused.
    const struct {
        const char* name;
        std::function<void()> change;
        bool written;
        fs::path newFile;
    } cases[] = {
        {"nothing changed", [] {}, true, folder / "BLOCK"},
        {"deleted", [&] { fs::remove_all(folder); }, true, folder / "BLOCK"},
        {"deleted, a link to outside in its place", [&] { fs::remove_all(folder); linkInPlace(); }, false, {}},
        {"moved away, a link to outside in its place",
         [&] { fs::rename(folder, profiles / "moved"); linkInPlace(); }, true, profiles / "moved" / "BLOCK"},
        {"the file a link to outside", [&] { fs::remove(folder / "BLOCK"); fs::create_symlink(secret / "BLOCK", folder / "BLOCK"); },
         true, folder / "BLOCK"},
        {"the data folder set again", [&] { FileSystem::SetDataFolder(root_); }, true, folder / "BLOCK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes a link itself and not what it points to, so a link left by the
        // previous row does no harm here.
        fs::remove_all(profiles);
        fs::remove_all(secret);
        ASSERT_TRUE(FileSystem::CreateDirectories(secret));
        ASSERT_TRUE(FileSystem::WriteAtomic(secret / "BLOCK", "outside"));
        FileSystem::KeptFolder kept;
        ASSERT_TRUE(kept.Open(profiles, "0")) << FileSystem::lastError();
        EXPECT_EQ(kept.path(), folder);
        EXPECT_TRUE(fs::is_directory(folder)) << "made when missing";
        ASSERT_TRUE(kept.WriteAtomic("BLOCK", "old"));
        c.change();
        // Counts from after the change, so the first write and the setup are left out.
        const testing_support::FlushCounter flushes;
        EXPECT_EQ(kept.WriteAtomic("BLOCK", "new"), c.written) << FileSystem::lastError();
        // Checked for every row: whether the write succeeds or is refused, the file outside keeps
        // its content and gets no neighbours.
        EXPECT_EQ(FileSystem::ReadBytes(secret / "BLOCK"), "outside");
        EXPECT_EQ(FileSystem::List(secret), std::vector<std::string>{"BLOCK"});
        if (c.written) {
            EXPECT_EQ(FileSystem::ReadBytes(c.newFile), "new");
            // A link under the file's own name is replaced by a regular file; writing through it
            // would have changed the one outside.
            EXPECT_FALSE(fs::is_symlink(c.newFile));
            EXPECT_EQ(flushes.count(), 2) << "the file and its folder";
        } else {
            EXPECT_NE(FileSystem::lastError().find("Refused path outside its folder"), std::string::npos)
                << FileSystem::lastError();
        }
    }

    FileSystem::KeptFolder refused;
    for (const char* relative : {"..", "../secret", "0/../..", ""}) EXPECT_FALSE(refused.Open(profiles, relative)) << relative;
    EXPECT_FALSE(refused.isOpen());
    FileSystem::KeptFolder kept;
    ASSERT_TRUE(kept.Open(profiles, "1"));
    // The name must be a single component that can be a file. "a/b" would reach into a subfolder,
    // and "." and ".." name folders.
    for (const char* name : {"", ".", "..", "a/b"}) EXPECT_FALSE(kept.WriteAtomic(name, "x")) << name;
    EXPECT_EQ(FileSystem::List(profiles / "1"), std::vector<std::string>{});
    FileSystem::SetDataFolder(root_);
    EXPECT_FALSE(kept.isOpen()) << "a data folder set again lets go of every kept folder";
}

}  // namespace

namespace {

// The player is usually given a relative data folder ("game-data"); paths built from it must still be
// accepted inside it.
TEST_F(FileSystemTest, RelativeDataFolderIsKeptAbsolute) {
    // The working directory belongs to the whole process, so it is saved here and put back at the
    // end, before TearDown removes the folder it was moved to.
    const fs::path cwd = fs::current_path();
    fs::current_path(root_);
    // Set after the change of directory, because a relative name is resolved against the directory
    // current at that moment.
    FileSystem::SetDataFolder("game-data");
    EXPECT_TRUE(FileSystem::dataFolder().is_absolute());
    EXPECT_EQ(FileSystem::dataFolder(), root_ / "game-data");
    const fs::path profiles = FileSystem::dataFolder() / "Profiles";
    ASSERT_TRUE(FileSystem::CreateDirectories(profiles / "0"));
    const auto joined = FileSystem::SafeJoin(profiles, "0");
    ASSERT_TRUE(joined.has_value()) << FileSystem::lastError();
    EXPECT_TRUE(FileSystem::WriteAtomic(*joined / "block", "x"));
    EXPECT_TRUE(fs::exists(root_ / "game-data" / "Profiles" / "0" / "block"));
    fs::current_path(cwd);
}

}  // namespace

namespace {

TEST_F(FileSystemTest, EmptyOrRootDataFolderIsRefusedAndTheOldOneKept) {
    fs::create_symlink("/", root_ / "to-root");
    fs::create_symlink(root_ / "to-root", root_ / "to-link-to-root");
    // Links to the root are covered directly, with a trailing slash, through a second link, and by
    // a path that goes through the link and climbs back. None of them reads as "/" in its text, so
    // refusing them takes resolving the links.
    const std::string links[] = {
        (root_ / "to-root").string(), (root_ / "to-root/").string(), (root_ / "to-link-to-root").string(),
        (root_ / "to-root" / "tmp" / "..").string(),
    };
    std::vector<std::string> folders = {"", "/", "/.", "/tmp/.."};
    folders.insert(folders.end(), std::begin(links), std::end(links));
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(FileSystem::SetDataFolder(folder));
        EXPECT_FALSE(FileSystem::lastError().empty());
        // Nothing is changed by a refused call, so later relative paths still land in the old
        // folder.
        EXPECT_EQ(FileSystem::dataFolder(), root_);
    }
    // The trailing slash is dropped; otherwise the path would have an extra empty last element and
    // compare unequal.
    EXPECT_TRUE(FileSystem::SetDataFolder(root_ / "inner/"));
    EXPECT_EQ(FileSystem::dataFolder(), root_ / "inner");
}

// Sets an environment variable for one scope, or unsets it for a null value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may stop being valid once the
        // variable is set again.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Kept as a pointer, not a copy, so the text must outlive this object; string literals do.
    const char* name_;
    // No value means the variable was not set, which is restored by unsetting it; an empty string
    // is a value of its own.
    std::optional<std::string> old_;
};

TEST(FileSystemPerUser, FolderComesFromXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> folder;
    };
    // An empty, relative or unset XDG_DATA_HOME falls back to .local/share under HOME. Without a
    // usable HOME, whether empty or unset, there is no folder at all.
    const Case cases[] = {
        {"/x/data", "/home/u", fs::path("/x/data/game")},
        {"", "/home/u", fs::path("/home/u/.local/share/game")},
        {"relative/data", "/home/u", fs::path("/home/u/.local/share/game")},
        {nullptr, "/home/u", fs::path("/home/u/.local/share/game")},
        {nullptr, "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // Building a std::string from a null pointer is undefined, so unset variables get a label
        // in the trace.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(FileSystem::PerUserDataFolder("game"), c.folder);
    }
}

TEST_F(FileSystemTest, DisplayNameIsRelativeToTheDataFolderAndNeverAMachinePath) {
    EXPECT_EQ(FileSystem::DisplayName(root_ / "Profiles" / "0" / "block"), "Profiles/0/block");
    EXPECT_EQ(FileSystem::DisplayName("Profiles/plist"), "Profiles/plist");
    // The dots are resolved before the data folder is cut off, giving "plist".
    EXPECT_EQ(FileSystem::DisplayName(root_ / "Profiles" / ".." / "plist"), "plist");
    EXPECT_EQ(FileSystem::DisplayName("/somewhere/else/report.txt"), "report.txt");
    // Once resolved this path lies outside the data folder, so just its last part is shown.
    EXPECT_EQ(FileSystem::DisplayName(root_ / ".." / "sibling"), "sibling");

    // Failure texts name files the same way.
    EXPECT_FALSE(FileSystem::ReadBytes("Profiles/missing"));
    EXPECT_NE(FileSystem::lastError().find("Profiles/missing"), std::string::npos) << FileSystem::lastError();
    EXPECT_EQ(FileSystem::lastError().find(root_.string()), std::string::npos) << FileSystem::lastError();
}

}  // namespace

namespace {

TEST_F(FileSystemTest, FailedWritesAreRaisedWithTheirPathAndReason) {
    // Collects path and reason in the order raised, which the indexed checks below rely on.
    std::vector<std::pair<fs::path, std::string>> failed;
    const engine::Subscription sub = FileSystem::writeFailed().Subscribe(
        [&](const fs::path& path, const std::string& reason) { failed.emplace_back(path, reason); });
    ASSERT_TRUE(FileSystem::CreateDirectories("folder"));
    ASSERT_TRUE(FileSystem::WriteAtomic("file", "x"));
    ASSERT_TRUE(FileSystem::Append("log", "x"));
    EXPECT_TRUE(failed.empty());

    EXPECT_FALSE(FileSystem::WriteAtomic("folder", "x"));
    // "file" is a regular file, so no folder can be made below it.
    EXPECT_FALSE(FileSystem::CreateDirectories("file/below"));
    EXPECT_FALSE(FileSystem::Append("folder", "x"));
    EXPECT_FALSE(FileSystem::ReadBytes("missing")) << "a failed read is no failed write";
    // An ASSERT, because the lines below index the first three entries.
    ASSERT_EQ(failed.size(), 3u);
    // The calls were given relative names, but the notice carries the full path. The reason text,
    // in contrast, must not contain the data folder's location.
    EXPECT_EQ(failed[0].first, root_ / "folder");
    EXPECT_EQ(failed[1].first, root_ / "file/below");
    EXPECT_EQ(failed[2].first, root_ / "folder");
    for (const auto& [path, reason] : failed) {
        EXPECT_FALSE(reason.empty()) << path;
        EXPECT_EQ(reason.find(root_.string()), std::string::npos) << reason;
    }
}

}  // namespace
