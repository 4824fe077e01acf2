/*
 * Checks the exact text and log type that the logging functions send to the engine log, and the
 * date text they build. Most tests open a LogCapture, make a call and then look at the recorded
 * messages, so the capture has to exist before the call. The formatting helpers are tested
 * directly by their return value, and the date test drives an engine runtime frame by frame.
 */
#include "foundation/logging.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/clock.h"
#include "engine/file_system.h"
#include "engine/runtime.h"
#include "support/log_capture.h"

namespace game {
namespace {

using testing_support::LogCapture;

// Tag and priority are independent: the tag supplies the word before the bar, the priority alone
// the log type. INFORMATION with WARNING therefore arrives as a warning.
TEST(LoggingTest, BugReportLineCarriesTagAndLevelOfPriority) {
    struct Case {
        LoggingTagsEnum tag;
        LoggingPriorityEnum priority;
        const char* expected;
        engine::LogType type;
    };
    const Case cases[] = {
        {LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR, "ERROR | lost", engine::LogType::Error},
        {LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING, "INFORMATION | lost", engine::LogType::Warning},
        {LoggingTagsEnum::PROGRESSNODE, LoggingPriorityEnum::DEBUG, "PROGRESSNODE | lost", engine::LogType::Log},
        {LoggingTagsEnum::LOGICNODE, LoggingPriorityEnum::DEBUG, "LOGICNODE | lost", engine::LogType::Log},
        {LoggingTagsEnum::SUCCESS, LoggingPriorityEnum::WARNING, "SUCCESS | lost", engine::LogType::Warning},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so the count of one below does not include messages from
        // earlier cases.
        LogCapture log;
        Logging::LogBugReport("lost", c.tag, c.priority);
        ASSERT_EQ(log.messages.size(), 1u) << c.expected;
        EXPECT_EQ(log.messages[0].text, c.expected);
        EXPECT_EQ(log.messages[0].type, c.type) << c.expected;
    }
}

TEST(LoggingTest, ExceptionReportIsAnErrorWithTheTextUnchanged) {
    LogCapture log;
    // The text itself contains a bar and a line break, which must not be taken for the separator
    // or cut off.
    Logging::LogBugReportException("Load failed: a | b\nat frame");
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "EXCEPTION | Load failed: a | b\nat frame");
    EXPECT_EQ(log.messages[0].type, engine::LogType::Error);
}

TEST(LoggingTest, ReportNamesFilesRelativeToTheDataFolder) {
    const std::string folder = engine::FileSystem::dataFolder().string();
    LogCapture log;
    // Three forms of the folder: inside quotes, bare, and as the start of a longer name. The last
    // one, folder2/y, must stay whole, so a match needs the slash after the folder name.
    Logging::LogBugReportException("Could not find file \"" + folder + "/Profiles/plist\"; also " + folder + "/x and " +
                                   folder + "2/y");
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text,
              "EXCEPTION | Could not find file \"Profiles/plist\"; also x and " + folder + "2/y");
}

TEST(LoggingTest, PriorityOutsideTheListLogsNothing) {
    LogCapture log;
    // A value outside the enum matches no log type, and the message is dropped rather than logged
    // under a default.
    Logging::LogBugReport("x", LoggingTagsEnum::DEBUG, static_cast<LoggingPriorityEnum>(7));
    EXPECT_TRUE(log.messages.empty());
}

TEST(LoggingTest, GeneralCallsProduceNothing) {
    LogCapture log;
    Logging::Log("a", LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR, LoggingColorsEnum::RED, 11);
    Logging::LogSuccess("b", 11);
    Logging::LogWarning("c", 11);
    Logging::LogError("d", 11);
    EXPECT_TRUE(log.messages.empty());
}

TEST(LoggingTest, MarkupFormatting) {
    EXPECT_EQ(Logging::formatStringBySize("abc", 11), "<size=11>abc</size>");
    // Zero and negative sizes add no tag and return the text as it came.
    EXPECT_EQ(Logging::formatStringBySize("abc", 0), "abc");
    EXPECT_EQ(Logging::formatStringBySize("abc", -3), "abc");
    EXPECT_EQ(Logging::formatStringByColor("abc", LoggingColorsEnum::RED), "<color=red>abc</color>");
    EXPECT_EQ(Logging::formatStringByColor("abc", LoggingColorsEnum::ORANGE), "<color=orange>abc</color>");
    EXPECT_EQ(Logging::formatStringByColor("abc", LoggingColorsEnum::DEFAULT), "abc");
    // Numbers beyond either end of the colour list behave like DEFAULT, so a bad cast cannot index
    // outside the names.
    EXPECT_EQ(Logging::formatStringByColor("abc", static_cast<LoggingColorsEnum>(13)), "abc");
    EXPECT_EQ(Logging::formatStringByColor("abc", static_cast<LoggingColorsEnum>(-1)), "abc");
}

TEST(LoggingTest, DebugLogWithoutBugReportIsDatedAndMarkedUp) {
    Logging logging;
    LogCapture log;
    logging.DebugLog("hello", LoggingTagsEnum::SUCCESS, LoggingPriorityEnum::WARNING, false, LoggingColorsEnum::GREEN,
                     11);
    ASSERT_EQ(log.messages.size(), 1u);
    const std::string& text = log.messages[0].text;
    EXPECT_EQ(log.messages[0].type, engine::LogType::Warning);
    // rfind with position 0 tests for a prefix. The date between the brackets is not compared
    // here, just what stands before and after it.
    EXPECT_EQ(text.rfind("<size=11><color=green>( ", 0), 0u) << text;
    EXPECT_NE(text.find(" ) SUCCESS | hello</color></size>"), std::string::npos) << text;
}

TEST(LoggingTest, DebugLogAsBugReportHasNoMarkup) {
    Logging logging;
    LogCapture log;
    // The bug report flag wins over the colour and size passed along with it, and no date is
    // added.
    logging.DebugLog("t", LoggingTagsEnum::PROGRESSNODE, LoggingPriorityEnum::ERROR, true, LoggingColorsEnum::RED, 20);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "PROGRESSNODE | t");
}

// Dates come from the engine clock: the same text in every time zone and at every hour of the machine.
TEST(LoggingTest, DatesAreTheEngineClocksAndRunWithTheFrames) {
    const char* zone = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer from getenv; afterwards zone
    // serves merely to tell whether the variable was set.
    const std::string saved = zone ? zone : "";
    for (const char* tz : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        ::setenv("TZ", tz, 1);
        // A new runtime for each zone puts the clock back to its start date.
        engine::Runtime rt;
        EXPECT_EQ(LocalDateTimeText(), "01/01/2000 00:00:00") << tz;
        // 3661 steps of one second make 1 hour, 1 minute and 1 second.
        for (int i = 0; i < 3661; ++i) rt.Step(1.0f);
        EXPECT_EQ(LocalDateTimeText(), "01/01/2000 01:01:01") << tz;
        // Moving the start keeps the 3661 seconds already run: 23:59:58 plus 01:01:01 passes
        // midnight and gives 01:00:59 on the 31st.
        rt.GetSystem<engine::Clock>().SetStart({2026, 12, 30, 23, 59, 58});
        EXPECT_EQ(LocalDateTimeText(), "12/31/2026 01:00:59") << tz;
    }
    if (zone) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
}

}  // namespace
}  // namespace game
