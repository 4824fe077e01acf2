/*
 * Drives the BugReportManager through the engine log and reads back the files it writes under
 * BugReports. A log line goes from the engine log to the manager, which splits off its tag, folds
 * line breaks, cuts long text and appends the entry to the current file of a ring of three, or to
 * the global file when the tag says so. The tests parse these files back into entries and compare
 * them. The manager must be started before anything is logged, since it hears only what is logged
 * while it lives. Other tests cover the ring's size limit, failed writes and the end of listening.
 */
#include "services/reports/bug_report_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_system.h"
#include "foundation/logging.h"
#include "platform/utf16.h"
#include "progress/progress_fixture.h"
#include "support/flush_counter.h"
#include "support/log_capture.h"

namespace game {
namespace {

using engine::FileSystem;
namespace fs = std::filesystem;

// The four variable fields of one entry's header line, in the order of the capture groups that
// fill them; the date and time are matched but not kept.
struct Entry {
    std::string tag, profile, priority, content;
};

// The entries of a report file: each begins on a new line with its dated header.
std::vector<Entry> Entries(const fs::path& file) {
    // A missing file reads as empty text and gives no entries, so callers check the count before
    // they index.
    const std::string text = FileSystem::ReadBytes(file).value_or("");
    // The profile group is lazy and ends at the first " > ! PRI ", while the content takes the
    // rest of the line, further bars included. A dot matches no line break, so a carriage return
    // left in the content makes the match fail.
    static const std::regex header(R"(^\( \d\d/\d\d/\d{4} \d\d:\d\d:\d\d \| T (\w+) \| < PRO (.*?) > ! PRI (\w+) ! \): (.*)$)");
    std::vector<Entry> entries;
    std::size_t pos = 0;
    while (pos < text.size()) {
        EXPECT_EQ(text[pos], '\n') << "each entry starts with a newline";
        // Entries start with a newline and do not end with one, so the last one is found by the
        // missing next newline. A raw newline inside a content would give a line without a header
        // and fail the match.
        const std::size_t next = text.find('\n', pos + 1);
        const std::string line = text.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        std::smatch m;
        EXPECT_TRUE(std::regex_match(line, m, header)) << line;
        // A match has five parts, the whole line and four groups; a failed one has none. A bad
        // line is therefore reported above and left out here.
        if (m.size() == 5) entries.push_back({m[1], m[2], m[3], m[4]});
        if (next == std::string::npos) break;
        // Stays on the newline itself, because the loop expects each entry to begin with it.
        pos = next;
    }
    return entries;
}

class BugReportTest : public progress_test::DataFolderTest {
protected:
    // The component belongs to its game object, so tests end a manager by destroying
    // manager->gameObject().
    BugReportManager* Start() {
        return engine::GameObject::Create("Reports")->AddComponent<BugReportManager>();
    }
    fs::path Ring(int i) const { return folder_ / "BugReports" / ("BugReport-" + std::to_string(i) + ".txt"); }
    // The filler has no newline and is not a valid entry. Any of it left in a file that should
    // have been emptied makes Entries fail at its first character.
    static void Fill(const fs::path& file, std::size_t bytes) {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(FileSystem::WriteAtomic(file, std::string(bytes, 'x')));
    }
    // The entries of the file written last, after the filler.
    static std::vector<Entry> TailEntries(const fs::path& file) {
        std::string text = FileSystem::ReadBytes(file).value_or("");
        const auto start = text.find('\n');
        if (start == std::string::npos) return {};
        const fs::path copy = file.string() + ".tail";
        FileSystem::WriteAtomic(copy, text.substr(start));
        auto entries = Entries(copy);
        FileSystem::DeleteFile(copy);
        return entries;
    }
};

// The text before the first bar counts as a tag only if it is a known one, after trimming and in
// any letter case. Otherwise the tag is UNKNOWN and the message stays whole, as with NOTATAG. Only
// the first bar is used up: "EXCEPTION | a | b | c" keeps "a | b | c". A stack trace follows after
// "##". A CR LF pair becomes one space, but two carriage returns become two.
TEST_F(BugReportTest, CaptureReadsTheLeadingTagOnceAndFoldsLines) {
    struct Case {
        const char* condition;
        const char* stack;
        engine::LogType type;
        const char* tag;
        const char* priority;
        const char* content;
    };
    const Case cases[] = {
        {"PROGRESSNODE | stage saved", "", engine::LogType::Log, "PROGRESSNODE", "DEBUG", "stage saved"},
        {"no bar at all", "", engine::LogType::Log, "UNKNOWN", "DEBUG", "no bar at all"},
        {"NOTATAG | kept whole", "", engine::LogType::Warning, "UNKNOWN", "WARNING", "NOTATAG | kept whole"},
        {"  logicnode |lower case", "", engine::LogType::Assert, "LOGICNODE", "DEBUG", "lower case"},
        {"EXCEPTION | a | b | c", "l1\nl2\r\nl3", engine::LogType::Error, "EXCEPTION", "ERROR", "a | b | c##l1 l2 l3"},
        {"ERROR | first\nsecond | part\r\rthird", "", engine::LogType::Log, "ERROR", "DEBUG",
         "first second | part  third"},
        {"boom", "  at Update", engine::LogType::Exception, "UNKNOWN", "ERROR", "boom##  at Update"},
        {"globalinformation | not the global file", "", engine::LogType::Log, "GLOBALINFORMATION", "DEBUG",
         "not the global file"},
    };
    Start();
    for (const Case& c : cases) engine::Log::Write(c.type, c.condition, c.stack);
    const auto ring = Entries(Ring(1));
    const auto global = Entries(folder_ / "BugReports" / "GlobalInformationReport.txt");
    // The global-information tag sends an entry to the global file.
    ASSERT_EQ(ring.size(), std::size(cases) - 1);
    ASSERT_FALSE(global.empty());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Start-up has already written the device facts to the global file, so the logged entry is
        // the last one there, not the first.
        const Entry& e = i + 1 < std::size(cases) ? ring[i] : global.back();
        EXPECT_EQ(e.tag, c.tag) << c.condition;
        EXPECT_EQ(e.priority, c.priority) << c.condition;
        EXPECT_EQ(e.content, c.content) << c.condition;
        EXPECT_EQ(e.profile, "NOT INITIALIZED") << c.condition;
    }
}

TEST_F(BugReportTest, BugReportLinesCarryTheCurrentProfileAndLongMessagesAreCut) {
    Start();
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->ActivateAnotherProfile("Ann", false);
    Logging::LogBugReport("after sign-in", LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
    // Without a bar the whole text is the message: 6000 characters go in and 5000 are kept.
    engine::Log::Info(std::string(6000, 'y'));
    const auto entries = Entries(Ring(1));
    ASSERT_GE(entries.size(), 2u);
    // Creating and activating the profile may log lines too, so the two entries of interest are
    // counted from the end.
    const Entry& line = entries[entries.size() - 2];
    EXPECT_EQ(line.tag, "INFORMATION");
    EXPECT_EQ(line.priority, "WARNING");
    EXPECT_EQ(line.profile, "Ann");
    EXPECT_EQ(line.content, "after sign-in");
    EXPECT_EQ(entries.back().content, std::string(5000, 'y'));
    EXPECT_NE(FileSystem::ReadBytes(Ring(1))->back(), '\n');
}

std::string Repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Messages and traces are cut at a number of characters (UTF-16 units, as the game counts them),
// never inside one, so the file stays valid UTF-8 and one huge trace cannot outgrow the ring.
TEST_F(BugReportTest, MessagesAndTracesAreCutBetweenCharacters) {
    // The euro sign takes three bytes but one UTF-16 unit; the smiley takes four bytes and two
    // units, a surrogate pair. Together they tell a limit in units from one in bytes or in code
    // points.
    const std::string euro = "\xE2\x82\xAC", smile = "\xF0\x9F\x98\x80";
    const struct {
        // The limits are 5000 units for the message and 10000 for the trace. With 4998 letters the
        // smiley ends exactly at 5000 and stays; with 4999 it would end at 5001, so it is dropped
        // whole. The trace of 9999 letters loses its smiley in the same way.
        std::string condition, stack, content;
    } cases[] = {
        {Repeat(euro, 6000), "", Repeat(euro, 5000)},
        {std::string(4999, 'a') + smile + "b", "", std::string(4999, 'a')},  // the pair would end past 5000
        {std::string(4998, 'a') + smile + "b", "", std::string(4998, 'a') + smile},
        {"boom", Repeat(euro, 12000), "boom##" + Repeat(euro, 10000)},
        {"deep", std::string(9999, 's') + smile, "deep##" + std::string(9999, 's')},
    };
    Start();
    for (const auto& c : cases) engine::Log::Write(engine::LogType::Error, c.condition, c.stack);
    const std::string text = FileSystem::ReadBytes(Ring(1)).value_or("");
    // The contents after each header (long lines are read without the header pattern).
    std::vector<std::string> contents;
    for (std::size_t at = text.find(" ! ): "); at != std::string::npos; at = text.find(" ! ): ", at)) {
        // The marker is six characters long. Moving past it gives the start of the content and
        // lets the next search go on from there.
        at += 6;
        contents.push_back(text.substr(at, text.find('\n', at) - at));
    }
    ASSERT_EQ(contents.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string expected = cases[i].content;
        // Error entries carry the "##" separator even when the trace is empty; the table leaves it
        // out for those cases.
        if (expected.find("##") == std::string::npos) expected += "##";
        // Compared inside EXPECT_TRUE so that a failure prints two sizes instead of tens of
        // thousands of bytes.
        EXPECT_TRUE(contents[i] == expected) << i << ": " << contents[i].size() << " bytes, " << expected.size() << " expected";
    }
    EXPECT_EQ(platform::Utf16ToUtf8(platform::Utf8ToUtf16(text)), text) << "valid UTF-8";

    // The five entries so far come to about 65 KB, far below the ring's limit, so the huge one is
    // appended to the same file and the growth can be measured there.
    const std::uintmax_t before = fs::file_size(Ring(1));
    engine::Log::Write(engine::LogType::Exception, "huge", std::string(2'000'000, 't'));
    EXPECT_LT(fs::file_size(Ring(1)) - before, 10'200u) << "a 2 MB trace adds about 10,000 characters";
}

TEST_F(BugReportTest, GlobalFileIsRewrittenWithTheDeviceFactsAtEachStart) {
    const fs::path global = folder_ / "BugReports" / "GlobalInformationReport.txt";
    // Old content that must vanish: one filler byte left at the front would fail the newline check
    // in Entries.
    Fill(global, 100);
    // Set before Start, because the facts are written once, during start-up.
    engine::Device::Current().deviceModel = "Pixel Test";
    const testing_support::FlushCounter flushes;
    Start();
    EXPECT_EQ(flushes.count(), 0) << "a diagnostic file is replaced whole but not flushed to disk";
    const auto entries = Entries(global);
    // The facts come in a fixed order, so the checks below go by index. The first and last are
    // compared by name only, without their values.
    ASSERT_EQ(entries.size(), 27u);
    for (const Entry& e : entries) {
        EXPECT_EQ(e.tag, "GLOBALINFORMATION");
        EXPECT_EQ(e.priority, "INFO");
    }
    EXPECT_EQ(entries[0].content.rfind("versionCode - ", 0), 0u);
    EXPECT_EQ(entries[2].content, "versionCompression - ASTC");
    EXPECT_EQ(entries[3].content, "deviceModel - Pixel Test");
    EXPECT_EQ(entries[5].content, "deviceType - Handheld");
    EXPECT_EQ(entries[13].content, "graphicsMultiThreaded - False");
    EXPECT_EQ(entries[20].content, "supportsComputeShaders - True");
    EXPECT_EQ(entries[26].content.rfind("qualitySettingsName - ", 0), 0u);
}

// A file is full from 500000 bytes on. Start-up picks the first file below that, or file 3 when
// none is. An entry that finds its file full moves to the next one, with 1 following 3, and
// empties it first.
TEST_F(BugReportTest, RingAdvancesPastFullFilesAndEmptiesTheNextOne) {
    struct Case {
        // Bytes of filler in files 1 to 3; zero means the file does not exist.
        std::size_t sizes[3];
        int startIndex;
        int writtenTo;
        int afterIndex;
    };
    const Case cases[] = {
        {{499999, 0, 0}, 1, 1, 1},            // at the limit still takes the entry
        {{500000, 300, 0}, 2, 2, 2},          // start-up skips the full file; file 2 keeps its text
        {{500000, 500000, 500000}, 3, 1, 1},  // all full: start at 3, the entry empties 1
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_ / "BugReports");
        for (int i = 0; i < 3; ++i)
            if (c.sizes[i] > 0) Fill(Ring(i + 1), c.sizes[i]);
        BugReportManager* manager = Start();
        EXPECT_EQ(manager->ActualIndex(), c.startIndex);
        engine::Log::Info("DEBUG | entry");
        EXPECT_EQ(manager->ActualIndex(), c.afterIndex);
        // Searched as plain text, since a file that was not emptied still has its filler in front
        // and Entries would reject it.
        const auto text = FileSystem::ReadBytes(Ring(c.writtenTo)).value_or("");
        EXPECT_NE(text.find("): entry"), std::string::npos) << c.startIndex;
        // The old manager has to go before the next case, or it would go on writing entries beside
        // the new one.
        engine::DestroyImmediate(manager->gameObject());
    }

    // While writing: a file grown past the limit hands the next entry to the following file, emptied.
    fs::remove_all(folder_ / "BugReports");
    BugReportManager* manager = Start();
    // The file grows behind the manager's back, so the move succeeds only if the size is looked at
    // when an entry is written, not just at start-up.
    Fill(Ring(1), 500000);
    Fill(Ring(2), 1000);
    engine::Log::Info("DEBUG | moves on");
    EXPECT_EQ(manager->ActualIndex(), 2);
    const auto entries = Entries(Ring(2));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].content, "moves on");
    Fill(Ring(2), 500001);
    Fill(Ring(3), 500001);
    engine::Log::Info("DEBUG | to three");
    EXPECT_EQ(manager->ActualIndex(), 3);
    // File 3 is full again and file 1 still holds its filler from above. A single clean entry in
    // file 1 proves that it was emptied on the way round.
    Fill(Ring(3), 500001);
    const testing_support::FlushCounter flushes;
    engine::Log::Info("DEBUG | round to one");
    EXPECT_EQ(flushes.count(), 0);
    EXPECT_EQ(manager->ActualIndex(), 1);
    ASSERT_EQ(Entries(Ring(1)).size(), 1u);
}

TEST_F(BugReportTest, FailedWriteIsReportedOnceAndLoggingGoesOn) {
    Start();
    // The ring file is a folder: every append fails, the report of that fails too.
    fs::remove(Ring(1));
    fs::create_directories(Ring(1));
    // Something that logs on every failed write logs again while the entry is written.
    const engine::Subscription echo = FileSystem::writeFailed().Subscribe(
        [](const FileSystem::Path&, const std::string&) { engine::Log::Warning("write failed"); });
    testing_support::LogCapture log;
    engine::Log::Info("DEBUG | lost");
    int reports = 0;
    // Adds one for each message that begins with the report's prefix. The echoed warnings are
    // captured too but do not match, so the sum counts only the manager's own reports.
    for (const auto& m : log.messages) reports += m.text.rfind("EXCEPTION | BugReportManager logReceived: ", 0) == 0;
    EXPECT_EQ(reports, 1);

    // With the folder gone the path can be a file again. One entry afterwards means the manager
    // kept listening and did not save up the lost lines for later.
    fs::remove(Ring(1));
    engine::Log::Info("DEBUG | kept");
    const auto entries = Entries(Ring(1));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].content, "kept");
}

TEST_F(BugReportTest, DestroyedManagerStopsListening) {
    BugReportManager* manager = Start();
    engine::DestroyImmediate(manager->gameObject());
    engine::Log::Info("DEBUG | after");
    // The file may be missing or empty; both read as an empty string.
    EXPECT_EQ(FileSystem::ReadBytes(Ring(1)).value_or(""), "");
}

}  // namespace
}  // namespace game
