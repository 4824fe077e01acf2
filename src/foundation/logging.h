#pragma once
// The game's logging facade. The general calls are silent; bug-report lines ("TAG | text") go to the
// engine log at the level of their priority, where the bug-report manager collects them. The testers'
// panel (DebugLogUI and what it calls) reaches the saves and profiles, so it is built in
// services/reports/logging_debug_panel.cpp.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "foundation/mono_singleton.h"

namespace engine {
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace engine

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

// The engine clock's local date and time in the general form "MM/dd/yyyy HH:mm:ss", as log lines and
// reports carry it.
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

    // The testers' panel over the game, built from the resource "DebugPanel/Canvas" by the first line
    // shown on it: the log with its filter, the switches, the chapter's save snapshots, a reload and
    // the hint times. Only in a development build; a release build shows and builds nothing.
    void DebugLogUI(std::string_view text, LoggingTagsEnum tag = LoggingTagsEnum::DEBUG,
                    LoggingPriorityEnum priority = LoggingPriorityEnum::DEBUG,
                    LoggingColorsEnum color = LoggingColorsEnum::DEFAULT, int size = DefaultSize);
    void createUI();
    void refreshUI(const std::vector<std::string>& lines);
    void clearList();
    void filterList();
    // Whether a line passes the filter typed in the panel (letter case ignored; no filter passes all).
    bool FilterListByString(std::string_view s) const;
    void enableTextPanel();
    void enableUI();
    void saveGame();
    void loadGame(bool withSetActive);
    void OnButtonClick(const std::string& level);
    void OnButtonClickRemove(const std::string& level);
    void removeAll();
    void reLoadGame();
    void applyHintTimers();
    static void DestroyChildren(engine::Transform* root);

    // Suffixes of a snapshot's three files.
    static constexpr const char* progress = "_PROGRESS";
    static constexpr const char* stageInfo = "_STAGEINFO";
    static constexpr const char* previousStageInfo = "_PSTAGEINFO";
    // Snapshot names are file names: letters, digits, '_' and '-', at most this long.
    static constexpr std::size_t MaxSnapshotNameLength = 64;

    std::vector<std::string> logList;

    engine::Ref<engine::Text> loggingTarget;
    engine::Ref<engine::InputField> inputFieldFilter;
    engine::Ref<engine::InputField> saveGameFilter;
    engine::Ref<engine::GameObject> panelTextLogging;
    engine::Ref<engine::GameObject> parentUI;
    engine::Ref<engine::GameObject> loadList;
    engine::Ref<engine::Transform> buttonList;
    engine::Ref<engine::GameObject> performancePanel;
    engine::Ref<engine::Text> FirstHintTimer;
    engine::Ref<engine::Text> SecondHintTimer;
    engine::Ref<engine::Text> ThirdHintTimer;

private:
    // The active scene's snapshot folder of the current profile, or nothing without a profile.
    static std::optional<std::filesystem::path> snapshotFolder();
    void connect(const char* buttonName, std::function<void(Logging&)> action);
    engine::Ref<engine::Transform> _panelRoot;
    bool _panelMissingReported = false;
    engine::SubscriptionSet _panelButtons;
    engine::SubscriptionSet _rowButtons;

    static void WriteBugReportLine(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority);
    static void WriteToEngineLog(const std::string& message, LoggingPriorityEnum priority);
};

}  // namespace game
