#pragma once
// The game's logging facade. The general calls are silent; bug-report lines ("TAG | text") go to the
// engine log at the level of their priority, where the bug-report manager collects them.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/mono_singleton.h"

namespace game {

enum class LoggingTagsEnum { DEBUG = 0, SUCCESS = 1, ERROR = 2, INFORMATION = 3, EXCEPTION = 4, PROGRESSNODE = 5, LOGICNODE = 6 };

enum class LoggingPriorityEnum { DEBUG = 0, WARNING = 1, ERROR = 2 };

enum class LoggingColorsEnum {
    DEFAULT = 0,
    RED = 1,
    GREEN = 2,
    YELLOW = 3,
    BLUE = 4,
    MAROON = 5,
    GREY = 6,
    CYAN = 7,
    TEAL = 8,
    SILVER = 9,
    BLACK = 10,
    WHITE = 11,
    ORANGE = 12,
};

// The tag's name ("EXCEPTION"); a value outside the list reads as its number.
std::string LoggingTagName(LoggingTagsEnum tag);

// The local date and time in the general form "MM/dd/yyyy HH:mm:ss", as log lines and reports carry it.
std::string LocalDateTimeText();

class Logging : public MonoSingleton<Logging> {
public:
    static constexpr int DefaultSize = 11;

    static void Log(std::string_view text, LoggingTagsEnum tag = LoggingTagsEnum::DEBUG,
                    LoggingPriorityEnum priority = LoggingPriorityEnum::DEBUG,
                    LoggingColorsEnum color = LoggingColorsEnum::DEFAULT, int size = DefaultSize);
    static void LogSuccess(std::string_view text, int size = DefaultSize);
    static void LogWarning(std::string_view text, int size = DefaultSize);
    static void LogError(std::string_view text, int size = DefaultSize);

    static void LogBugReport(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority);
    static void LogBugReportException(std::string_view text);

    // Formats a message (a bare bug-report line, or a dated line with markup) and hands it to the
    // engine log at the level of priority.
    void DebugLog(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority, bool bugReportLog,
                  LoggingColorsEnum color, int size);

    static std::string formatStringByColor(std::string_view formatString, LoggingColorsEnum color);
    static std::string formatStringBySize(std::string_view formatString, int size);

    // "( date time ) TAG | text" with colour, then size markup: the form of a line shown to testers.
    static std::string DatedLine(std::string_view text, LoggingTagsEnum tag, LoggingColorsEnum color, int size);

    std::vector<std::string> logList;

private:
    static void WriteBugReportLine(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority);
    static void WriteToEngineLog(const std::string& message, LoggingPriorityEnum priority);
};

}  // namespace game
