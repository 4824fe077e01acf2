/*
 * Checks how a block of text records is saved to a profile folder and read back, using real files
 * in a temporary directory. Saving drops empty slots, builds a body of counts and lengths, puts
 * its SHA-256 line in front and writes the whole as UTF-16 LE; loading undoes these steps and
 * returns nothing, with a log report, when one fails. Tests of good data go through SaveFile on
 * both sides, while tests of damaged data write the bytes themselves and use SaveFile only to
 * read.
 */
#include "progress/save_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/file_system.h"
#include "support/flush_counter.h"
#include "support/log_capture.h"
#include "platform/sha256.h"
#include "platform/utf16.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;

// A temporary data folder with the profile data root inside it, as the profile manager builds it.
class SaveFileTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters inside the buffer it is given, so the pattern must be a
    // writable string and holds the real folder name afterwards. The Profiles folder is not
    // created here: the code under test has to do that.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "save_file_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        engine::FileSystem::SetDataFolder(dataFolder);
        root = (dataFolder / "Profiles").string() + "/";
    }
    void TearDown() override { fs::remove_all(dataFolder); }

    // Must name the same file that SaveFile uses for profile "0", since tests use it to inspect or
    // damage what SaveFile wrote.
    fs::path BlockPath(const char* id) const { return dataFolder / "Profiles" / "0" / id; }

    // Writes raw file bytes for a body whose digest line is given (or computed when empty).
    void WriteRaw(const char* id, const std::string& digest, const std::string& lineEnd, const std::string& body) {
        // Raw writing goes round SaveFile, which would otherwise create the profile folder.
        fs::create_directories(BlockPath(id).parent_path());
        // The digest is taken over the UTF-8 body before conversion and does not cover the line
        // end between the two. With an empty digest argument the digest is right, so only the body
        // can be at fault.
        const std::string text = (digest.empty() ? platform::Sha256Hex(body) : digest) + lineEnd + body;
        // A failed ASSERT in a helper leaves only the helper, not the test that called it.
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(BlockPath(id), platform::Utf8ToUtf16LeBytes(text, true)));
    }

    // No value means the block could not be read; an empty vector means it was read and holds no
    // records.
    std::optional<std::vector<std::string>> Load(const char* id) { return SaveFile::LoadObjectData(root, "0", id); }

    fs::path dataFolder;
    fs::path root;
};

TEST_F(SaveFileTest, RecordsSurviveARoundTripThroughTheFileSystem) {
    // in and out differ only where a slot is empty, because such slots are not stored and the
    // texts after them move down.
    struct Case {
        const char* name;
        SaveRecords in;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {"text and empty", {"Hall", ""}, {"Hall", ""}},
        {"line ends inside a record", {"3\nA\n1\r\nB\n0,5", "x"}, {"3\nA\n1\r\nB\n0,5", "x"}},
        {"empty slots shift later texts down", {"first", std::nullopt, "second"}, {"first", "second"}},
        {"letters beyond ASCII", {"\xC3\xA9", "\xF0\x9F\x98\x80 end"}, {"\xC3\xA9", "\xF0\x9F\x98\x80 end"}},
        {"single empty record", {""}, {""}},
    };
    for (const Case& c : cases) {
        // All cases use one block, so each save must also fully replace the file of the case
        // before.
        SaveFile::SaveObjectData(root, "0", "CH1_PROGRESS", c.in);
        const auto loaded = Load("CH1_PROGRESS");
        ASSERT_TRUE(loaded.has_value()) << c.name;
        EXPECT_EQ(*loaded, c.out) << c.name;
    }
}

TEST_F(SaveFileTest, FileLayoutIsMarkDigestLineAndCountedBody) {
    SaveFile::SaveObjectData(root, "0", "CH1_STAGE", {"Hall", std::nullopt, ""});
    // Read as: two records; length 4, Hall; length 0, nothing. The final line end closes the
    // length line "0"; no line end follows the last record itself.
    const std::string body = "2\n4\nHall\n0\n";
    EXPECT_EQ(SaveFile::BuildBlockBody({"Hall", ""}), body);

    const auto bytes = engine::FileSystem::ReadBytes(BlockPath("CH1_STAGE"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, platform::Utf8ToUtf16LeBytes(platform::Sha256Hex(body) + "\n" + body, true));
    EXPECT_EQ(bytes->substr(0, 2), "\xFF\xFE");
    // The mark takes 2 bytes and the 64 hex digits 2 bytes each, so the line end begins at 2 + 128
    // = 130. The explicit length is needed because a plain literal would stop at its zero byte.
    EXPECT_EQ(bytes->substr(130, 2), std::string("\x0A\x00", 2));

    // Lengths count UTF-16 code units while the digest covers UTF-8 bytes.
    EXPECT_EQ(SaveFile::BuildBlockBody({"\xC3\xA9"}), "1\n1\n\xC3\xA9");
    // Four UTF-8 bytes, but a surrogate pair in UTF-16, so the length line says 2.
    EXPECT_EQ(SaveFile::BuildBlockBody({"\xF0\x9F\x98\x80"}), "1\n2\n\xF0\x9F\x98\x80");
}

TEST_F(SaveFileTest, NothingToSaveLeavesTheOldFileAndCreatesNone) {
    // A list with only empty slots is treated like an empty list: no file is written.
    SaveFile::SaveObjectData(root, "0", "OTHER", {std::nullopt, std::nullopt});
    SaveFile::SaveObjectData(root, "0", "OTHER", {});
    EXPECT_FALSE(fs::exists(BlockPath("OTHER")));

    SaveFile::SaveObjectData(root, "0", "OTHER", {"kept"});
    SaveFile::SaveObjectData(root, "0", "OTHER", {std::nullopt});
    // An empty block id writes nothing, so "kept" survives this call as well as the one before.
    SaveFile::SaveObjectData(root, "0", "", {"lost"});
    EXPECT_EQ(Load("OTHER"), std::vector<std::string>{"kept"});
    // An empty text is a valid record; only a missing one is not counted.
    EXPECT_EQ(SaveFile::CountValidData({"a", std::nullopt, ""}), 2);
    EXPECT_EQ(SaveFile::CountValidData({}), 0);
}

TEST_F(SaveFileTest, DigestThatDoesNotMatchTheBodyReadsAsNothing) {
    // This body is well formed, so the digest comparison alone can make the load fail.
    const std::string body = "1\n4\nHall";
    std::string upper = platform::Sha256Hex(body);
    // The cast to unsigned char is required because toupper is undefined for negative values.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        const char* name;
        std::string digest;
        std::string body;
    };
    const Case cases[] = {
        {"body edited after writing", platform::Sha256Hex(body), "1\n4\nHalt"},
        {"digest in upper case", upper, body},
    };
    for (const Case& c : cases) {
        WriteRaw("BLOCK", c.digest, "\n", c.body);
        LogCapture log;
        EXPECT_FALSE(Load("BLOCK").has_value()) << c.name;
        // A mismatch gives two reports, the error naming the hashes and then the exception. A body
        // that fails in parsing gives just the second.
        ASSERT_EQ(log.messages.size(), 2u) << c.name;
        EXPECT_EQ(log.messages[0].text, "ERROR | Hashes are not same! In LoadObjectdata, Incosistent data! Error.");
        EXPECT_EQ(log.messages[0].type, engine::LogType::Error);
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with".
        EXPECT_EQ(log.messages[1].text.rfind("EXCEPTION | ", 0), 0u);
    }
}

TEST_F(SaveFileTest, MalformedBodiesReadAsNothingWithAnExceptionReport) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The first count promises 3 records where 2 follow. 9223372036854775807 is the largest signed
    // 64-bit value, so a 64-bit range check alone would let it pass, while the twenty-digit count
    // overflows. The length 2147483648 is one above the largest signed 32-bit value.
    const Case cases[] = {
        {"announces more records than it holds", "3\n1\na\n1\nb"},
        {"count far beyond the file", "9223372036854775807\n1\na"},
        {"count beyond 64 bits", "99999999999999999999\n1\na"},
        {"negative count", "-1\n1\na"},
        {"count not a number", "two\n1\na"},
        {"length not a number", "1\nfour\nHall"},
        {"negative length", "1\n-4\nHall"},
        {"length beyond 32 bits", "1\n2147483648\nHall"},
        {"record shorter than its length", "1\n10\nHall"},
        {"empty body", ""},
    };
    for (const Case& c : cases) {
        // The empty digest argument makes WriteRaw compute a matching one, so every case gets past
        // the digest check and fails on the body.
        WriteRaw("BLOCK", "", "\n", c.body);
        LogCapture log;
        EXPECT_FALSE(Load("BLOCK").has_value()) << c.name;
        ASSERT_EQ(log.messages.size(), 1u) << c.name;
        EXPECT_EQ(log.messages[0].text.rfind("EXCEPTION | ", 0), 0u) << c.name;
        EXPECT_EQ(log.messages[0].type, engine::LogType::Error) << c.name;
    }
}

// In the first body, record one takes both units. Record two takes one, and the other half and the
// x are skipped up to the line end, so that the third length is read from its own line.
TEST(SaveFileBodyTest, LengthsCountUtf16UnitsEvenWhenOneCutsACharacterInTwo) {
    // U+1F600 takes two units: a length of one keeps half of it (read as U+FFFD) and the rest of its line.
    EXPECT_EQ(SaveFile::ParseBlockBody("3\n2\n\xF0\x9F\x98\x80\n1\n\xF0\x9F\x98\x80x\n1\nb"),
              (std::vector<std::string>{"\xF0\x9F\x98\x80", "\xEF\xBF\xBD", "b"}));
    // The stray byte 0xFF is not valid UTF-8 and turns into one U+FFFD, which counts as one unit,
    // so "a" plus it satisfies the length 2.
    EXPECT_EQ(SaveFile::ParseBlockBody("1\n2\na\xFF"), (std::vector<std::string>{"a\xEF\xBF\xBD"}));
}

TEST_F(SaveFileTest, CountZeroReadsAsAnEmptyArray) {
    // SaveObjectData does not write such a file, as it skips saves without records, so it is
    // written raw.
    WriteRaw("BLOCK", "", "\n", "0");
    const auto loaded = Load("BLOCK");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->empty());
}

TEST_F(SaveFileTest, CrLfFileReadsBackTheSameRecords) {
    // The digest covers the body with its CR LF pairs as they stand. The zero-length record shows
    // as an empty line between "0" and "2".
    WriteRaw("BLOCK", "", "\r\n", "3\r\n4\r\nHall\r\n0\r\n\r\n2\r\nab");
    EXPECT_EQ(Load("BLOCK"), (std::vector<std::string>{"Hall", "", "ab"}));
    // A lone CR ends a line too, including the digest line.
    WriteRaw("BLOCK", "", "\r", "1\r4\rHall");
    EXPECT_EQ(Load("BLOCK"), std::vector<std::string>{"Hall"});
}

TEST_F(SaveFileTest, TruncatedFileReadsAsNothing) {
    SaveFile::SaveObjectData(root, "0", "BLOCK", {"a long record text", "another"});
    // Taken once before the loop, because each pass overwrites the file with a shorter piece.
    const std::string bytes = *engine::FileSystem::ReadBytes(BlockPath("BLOCK"));
    // The cuts fall at different places: the last character missing, a few characters into the
    // body (the digest line ends at byte 132), inside the digest, one byte after the mark, and an
    // empty file.
    for (std::size_t keep : {bytes.size() - 2, std::size_t{140}, std::size_t{64}, std::size_t{3}, std::size_t{0}}) {
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(BlockPath("BLOCK"), bytes.substr(0, keep)));
        LogCapture log;
        EXPECT_FALSE(Load("BLOCK").has_value()) << keep;
        EXPECT_TRUE(log.Contains("EXCEPTION | ")) << keep;
    }
}

TEST_F(SaveFileTest, SaveThatFailsHalfWayLeavesTheOldFileReadable) {
    SaveFile::SaveObjectData(root, "0", "CH1", {"old"});
    // 40 bytes end inside the digest line, so writing straight over the old file would have
    // destroyed it.
    engine::FileSystem::SetFailNextWriteAfterBytes(40);
    LogCapture log;
    SaveFile::SaveObjectData(root, "0", "CH1", {"new", "texts"});
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text.rfind("EXCEPTION | Profile Manager SaveObjectData on component with ID:CH1 Exception! ", 0), 0u)
        << log.messages[0].text;
    EXPECT_NE(log.messages[0].text.find(" StackTrace:"), std::string::npos);
    EXPECT_EQ(Load("CH1"), std::vector<std::string>{"old"});
    EXPECT_EQ(engine::FileSystem::List(BlockPath("CH1").parent_path()), std::vector<std::string>{"CH1"})
        << "no temporary file is left behind";
}

TEST_F(SaveFileTest, MissingFileReadsAsNothingWithAReport) {
    LogCapture log;
    EXPECT_FALSE(Load("NEVER_WRITTEN").has_value());
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].text.find("Could not find file"), std::string::npos) << log.messages[0].text;
    EXPECT_TRUE(fs::is_directory(BlockPath("NEVER_WRITTEN").parent_path())) << "the profile folder is created";
}

TEST_F(SaveFileTest, FirstUseOfAProfileFolderRemovesLeftoversOfInterruptedSaves) {
    WriteRaw("CH1", "", "\n", "1\n3\nold");
    const fs::path folder = BlockPath("CH1").parent_path();
    // WriteRaw did not go through SaveFile, so the Load below is its first use of this folder.
    // Names with a leading dot and a .tmp number pair are removed, also those of other blocks.
    // ".hidden" has no such ending and "notes.tmp1-1" no leading dot, so both stay.
    for (const char* name : {".CH1.tmp4242-0", ".CH1_TIME.tmp7-3", ".plist.tmp1-1", ".hidden", "notes.tmp1-1"})
        ASSERT_TRUE(engine::FileSystem::Append(folder / name, "leftover"));
    EXPECT_EQ(Load("CH1"), std::vector<std::string>{"old"});
    EXPECT_EQ(engine::FileSystem::List(folder), (std::vector<std::string>{".hidden", "CH1", "notes.tmp1-1"}));
}

// A block save writes into the profile folder it checked, by name, with both flushes; a link put in
// place of the folder afterwards takes nothing, and a folder deleted is made again.
TEST_F(SaveFileTest, SavesNeverGoThroughALinkPutInPlaceOfTheProfileFolder) {
    const fs::path folder = BlockPath("CH1").parent_path();
    const fs::path outside = dataFolder / "outside";
    fs::create_directories(outside);
    {
        // The counter's scope holds exactly one save, so the count of 2 belongs to that save.
        const testing_support::FlushCounter flushes;
        SaveFile::SaveObjectData(root, "0", "CH1", {"old"});
        EXPECT_EQ(flushes.count(), 2) << "the file and its folder";
    }
    // The folder was used as a real directory just before, so an earlier check of it must not be
    // relied on after the swap.
    fs::remove_all(folder);
    fs::create_directory_symlink(outside, folder);
    {
        LogCapture log;
        SaveFile::SaveObjectData(root, "0", "CH1", {"through the link"});
        EXPECT_TRUE(log.Contains("EXCEPTION | Profile Manager SaveObjectData on component with ID:CH1"));
        EXPECT_FALSE(Load("CH1").has_value());
    }
    EXPECT_TRUE(fs::is_empty(outside));
    // Removes the link itself, not the folder it points to. The next save then finds no folder and
    // makes a real one.
    fs::remove(folder);
    SaveFile::SaveObjectData(root, "0", "CH1", {"new"});
    EXPECT_EQ(Load("CH1"), std::vector<std::string>{"new"});
    EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(SaveFileTest, PathsFromStoredTextStayInsideTheDataRoot) {
    struct Case {
        const char* folder;
        const char* id;
    };
    // An absolute id needs its own case: joining paths with / drops the left side when the right
    // side is absolute, so the data root would vanish from the result.
    const Case cases[] = {
        {"..", "escaped"}, {"../..", "escaped"}, {"0", "../../escaped"}, {"0", "/tmp/escaped_save_file_test"}, {"", "x"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        SaveFile::SaveObjectData(root, c.folder, c.id, {"evil"});
        EXPECT_TRUE(log.Contains("EXCEPTION | Profile Manager SaveObjectData")) << c.folder << " " << c.id;
        EXPECT_FALSE(SaveFile::LoadObjectData(root, c.folder, c.id).has_value());
    }
    // Both {"..", "escaped"} and {"0", "../../escaped"} would end here, while {"../..", "escaped"}
    // would end one folder higher.
    EXPECT_FALSE(fs::exists(dataFolder / "escaped"));
    EXPECT_FALSE(fs::exists(dataFolder.parent_path() / "escaped"));
    EXPECT_FALSE(fs::exists("/tmp/escaped_save_file_test"));

    EXPECT_FALSE(SaveFile::CreatePlayerProfileFolderIfDoesntExist(root, "").has_value());
    EXPECT_FALSE(SaveFile::CreatePlayerProfileFolderIfDoesntExist(root, "../up").has_value());
    const auto folder = SaveFile::CreatePlayerProfileFolderIfDoesntExist(root, "7");
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(fs::is_directory(*folder));
    EXPECT_TRUE(fs::is_directory(SaveFile::CreateProfileDataFolderIfDoestExist(root)));
}

}  // namespace
}  // namespace game
