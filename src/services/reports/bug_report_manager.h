#pragma once
// Keeps a written record of everything the engine logs, for players to send to the makers: each
// message becomes one entry in a ring of three report files under "BugReports", and the device's
// and build's facts go to a file of their own, rewritten at each scene start.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/log.h"
#include "foundation/mono_singleton.h"

namespace game {

enum class BugReportTagsEnum {
    DEBUG = 0,
    SUCCESS = 1,
    ERROR = 2,
    INFORMATION = 3,
    EXCEPTION = 4,
    PROGRESSNODE = 5,
    LOGICNODE = 6,
    GLOBALINFORMATION = 7,
    UNKNOWN = 8,
};

enum class BugReportPriorityEnum { DEBUG = 0, WARNING = 1, ERROR = 2, INFO = 3 };

std::string BugReportTagName(BugReportTagsEnum tag);
std::string BugReportPriorityName(BugReportPriorityEnum priority);

class BugReportManager : public MonoSingleton<BugReportManager> {
public:
    static inline const std::string ReportBugFileName = "BugReport";
    static inline const std::string GlobalReportFileName = "GlobalInformationReport";
    static inline const std::string reportBugFolder = "BugReports";
    static constexpr std::uintmax_t maxSize = 500000;
    static constexpr int countFiles = 3;
    static constexpr std::size_t MAX_CONDITION_LENGHT = 5000;

    void writeContent(const std::string& content, BugReportPriorityEnum bugPriority, BugReportTagsEnum bugTag);
    void writeContent(const std::vector<std::string>& contents, BugReportPriorityEnum bugPriority,
                      BugReportTagsEnum bugTag);

    // The capture of one engine log message.
    void Application_logMessageReceived(const std::string& condition, const std::string& stackTrace,
                                        engine::LogType type);

    int ActualIndex() const { return actualIndex; }
    const std::filesystem::path& PersistentDataPath() const { return persistentDataPath; }
    std::filesystem::path ReportFolder() const { return persistentDataPath / reportBugFolder; }
    const std::filesystem::path& PathToGlobalReportFileName() const { return pathToGlobalReportFileName; }
    const std::filesystem::path& PathBugReportZipFile() const { return pathBugReportZipFile; }
    // Ring file 1, 2 or 3.
    std::filesystem::path RingFilePath(int index) const;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    struct Message {
        std::string condition;
        std::string stackTrace;
        engine::LogType type;
        bool reportFailure;
    };

    void capture(const Message& message);
    // The ring file the next entry goes to, advancing the ring when the current one is full.
    std::filesystem::path ringFileForWrite();
    void append(const std::filesystem::path& file, const std::string& entry);

    std::filesystem::path persistentDataPath;
    std::filesystem::path pathToGlobalReportFileName;
    std::filesystem::path pathBugReportZipFile;
    int actualIndex = 1;
    bool capturing_ = false;
    bool loggingFailure_ = false;
    bool failed_ = false;
    std::deque<Message> pending_;
    engine::Subscription logMessages_;
};

}  // namespace game
