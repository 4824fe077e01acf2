/*
 * Formats log lines and passes them to the engine log. A bug report gets its tag, loses the data
 * folder from its text, is raised on GameTrace and only then copied to the engine log. A dated
 * line from DebugLog goes straight to the engine log and is not traced. Both routes end in
 * WriteToEngineLog, which picks the level from the priority.
 */
#include "foundation/logging.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "engine/clock.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "foundation/game_trace.h"

namespace game {

namespace {

// Indexed by the numeric value of LoggingColorsEnum, so the order here must follow the
// enumerators, and a new colour needs an entry at its own number.
constexpr std::array<const char*, 13> kColorMarkup = {
    "",
    "<color=red>",
    "<color=green>",
    "<color=yellow>",
    "<color=blue>",
    "<color=maroon>",
    "<color=grey>",
    "<color=cyan>",
    "<color=teal>",
    "<color=silver>",
    "<color=black>",
    "<color=white>",
    "<color=orange>",
};

}  // namespace

std::string LocalDateTimeText() {
    const engine::DateTime now = engine::Clock::LocalNow();
    // "MM/dd/yyyy HH:mm:ss", written digit by digit: every report line carries one.
    const auto valid = [](int v, int low, int high) { return v >= low && v <= high; };
    // The digit writer needs a four-digit year and two-digit fields; values outside these ranges
    // go to strftime below. Second 60 is let through for a leap second.
    if (valid(now.year, 1000, 9999) && valid(now.month, 1, 12) && valid(now.day, 1, 31) && valid(now.hour, 0, 23) &&
        valid(now.minute, 0, 59) && valid(now.second, 0, 60)) {
        // Exactly the 19 characters of the form, with no terminator, which is why the string is
        // built with an explicit length.
        char text[19];
        const auto two = [&](int at, int v) {
            text[at] = static_cast<char>('0' + v / 10);
            text[at + 1] = static_cast<char>('0' + v % 10);
        };
        two(0, now.month);
        text[2] = '/';
        two(3, now.day);
        text[5] = '/';
        // The year is written as two pairs: 2024 gives 20, then 24.
        two(6, now.year / 100);
        two(8, now.year % 100);
        text[10] = ' ';
        two(11, now.hour);
        text[13] = ':';
        two(14, now.minute);
        text[16] = ':';
        two(17, now.second);
        return std::string(text, sizeof text);
    }
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = now.year - 1900;
    local.tm_mon = now.month - 1;
    local.tm_mday = now.day;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &local);
    return buffer;
}

std::string LoggingTagName(LoggingTagsEnum tag) {
    switch (tag) {
        case LoggingTagsEnum::DEBUG: return "DEBUG";
        case LoggingTagsEnum::SUCCESS: return "SUCCESS";
        case LoggingTagsEnum::ERROR: return "ERROR";
        case LoggingTagsEnum::INFORMATION: return "INFORMATION";
        case LoggingTagsEnum::EXCEPTION: return "EXCEPTION";
        case LoggingTagsEnum::PROGRESSNODE: return "PROGRESSNODE";
        case LoggingTagsEnum::LOGICNODE: return "LOGICNODE";
    }
    // Reached only by a value cast from outside the list: 9 reads as "9".
    return std::to_string(static_cast<int>(tag));
}

// The bodies are empty, but callers still evaluate their arguments, so building a costly text for
// these calls is not free.
void Logging::Log(std::string_view, LoggingTagsEnum, LoggingPriorityEnum, LoggingColorsEnum, int) {}
void Logging::LogSuccess(std::string_view, int) {}
void Logging::LogWarning(std::string_view, int) {}
void Logging::LogError(std::string_view, int) {}

// The line does not depend on the singleton's state, so it is written without one: logging never
// creates a scene object and works while no scene is loaded.
void Logging::LogBugReport(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority) {
    WriteBugReportLine(text, tag, priority);
}

void Logging::LogBugReportException(std::string_view text) {
    LogBugReport(text, LoggingTagsEnum::EXCEPTION, LoggingPriorityEnum::ERROR);
}

// Colour and size matter only for the dated form; a bug-report line carries no markup.
void Logging::DebugLog(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority, bool bugReportLog,
                       LoggingColorsEnum color, int size) {
    if (bugReportLog) {
        WriteBugReportLine(text, tag, priority);
    } else {
        WriteToEngineLog(DatedLine(text, tag, color, size), priority);
    }
}

std::string Logging::formatStringByColor(std::string_view formatString, LoggingColorsEnum color) {
    const int index = static_cast<int>(color);
    // Keeps the array read below in bounds. DEFAULT and values outside the table return the text
    // without markup, so no closing tag is added without an opening one.
    if (index <= 0 || index >= static_cast<int>(kColorMarkup.size())) return std::string(formatString);
    std::string s = kColorMarkup[static_cast<std::size_t>(index)];
    s += formatString;
    s += "</color>";
    return s;
}

std::string Logging::formatStringBySize(std::string_view formatString, int size) {
    if (size <= 0) return std::string(formatString);
    std::string s = "<size=" + std::to_string(size) + ">";
    s += formatString;
    s += "</size>";
    return s;
}

std::string Logging::DatedLine(std::string_view text, LoggingTagsEnum tag, LoggingColorsEnum color, int size) {
    std::string line = "( " + LocalDateTimeText() + " ) " + LoggingTagName(tag) + " | ";
    line += text;
    // Colour is applied first, so the size markup encloses it; a size of 0 or less leaves it out.
    return formatStringBySize(formatStringByColor(line, color), size);
}

// The tag prefix keeps the line from being empty even for an empty text, so Raise does not drop
// it.
void Logging::WriteBugReportLine(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority) {
    std::string line = LoggingTagName(tag) + " | ";
    line += engine::FileSystem::WithoutDataFolder(text);  // reports may leave the device: no machine paths
    // Capturing by reference is enough because Report runs the function before it returns, while
    // line still exists.
    GameTrace::Report(line, [&] { WriteToEngineLog(line, priority); });
}

// DEBUG lines are written at the Info level; a priority outside the enum writes nothing.
void Logging::WriteToEngineLog(const std::string& message, LoggingPriorityEnum priority) {
    switch (priority) {
        case LoggingPriorityEnum::ERROR: engine::Log::Error(message); break;
        case LoggingPriorityEnum::WARNING: engine::Log::Warning(message); break;
        case LoggingPriorityEnum::DEBUG: engine::Log::Info(message); break;
    }
}

}  // namespace game
