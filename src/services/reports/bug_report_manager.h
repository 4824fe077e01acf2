#pragma once
// Keeps a written record of everything the engine logs, for players to send to the makers: each
// message becomes one entry in a ring of three report files under "BugReports", and the device's
// and build's facts go to a file of their own, rewritten at each scene start.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "foundation/mono_singleton.h"
#include "platform/mail_client.h"
#include "services/connection_settings.h"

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
    // Lengths in characters as the game counts them (UTF-16 units), cut between two characters. The
    // trace is cut too, so one entry stays within about 50 kB and the ring within its bounds.
    static constexpr std::size_t MAX_CONDITION_LENGHT = 5000;
    static constexpr std::size_t MAX_STACK_TRACE_LENGTH = 10000;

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

    // Run-time settings of the sending (environment or the data folder's settings file).
    static constexpr const char* UploadUrlSetting = "ECHOES_UPLOAD_URL";
    static constexpr const char* PageUrlSetting = "ECHOES_REPORT_PAGE_URL";
    static constexpr const char* SmtpHostSetting = "ECHOES_SMTP_HOST";
    static constexpr const char* SmtpPortSetting = "ECHOES_SMTP_PORT";
    static constexpr const char* MailFromSetting = "ECHOES_MAIL_FROM";
    static constexpr const char* MailPasswordSetting = "ECHOES_MAIL_PASSWORD";
    static constexpr const char* MailToSetting = "ECHOES_MAIL_TO";
    static constexpr const char* TrustedCertificatesSetting = game::TrustedCertificatesSetting;

    // The report mail with the archive attached, sent through the configured account; true when the
    // server accepted it. Without a password mail is off.
    bool sendEmail(const std::string& body, const std::string& subject);
    // Zips the report folder and uploads it; the support page opens afterwards, failed or not.
    void sendPostRequest();
    // Writes every file below attachmentsPath into the archive beside the report folder.
    bool zipBugReportsFile(const std::filesystem::path& attachmentsPath);
    bool AddAttachments(const std::filesystem::path& attachmentsPath);
    void AddAttachment(const std::filesystem::path& attachmentPath);
    void disposeAttachements();
    void AddFileToPostRequest(const std::filesystem::path& attachmentsPath);
    const std::string& PostFileURL() const { return postFileURL; }
    const std::string& GetFileURL() const { return getFileURL; }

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
    void writeEntries(std::span<const std::string> contents, BugReportPriorityEnum bugPriority, BugReportTagsEnum bugTag);
    // The ring file the next entry goes to, advancing the ring when the current one is full.
    engine::FileSystem::AppendHandle& ringFileForWrite();
    void append(engine::FileSystem::AppendHandle& file, const std::string& entry);
    void readSendingSettings();
    engine::Routine UploadLOGAndShowFAQ();

    std::filesystem::path persistentDataPath;
    std::filesystem::path pathToGlobalReportFileName;
    std::filesystem::path pathBugReportZipFile;
    int actualIndex = 1;
    std::string postFileURL;
    std::string getFileURL;
    // The message being sent; only during sendEmail.
    std::optional<platform::MailMessage> mail;
    bool capturing_ = false;
    bool loggingFailure_ = false;
    bool failed_ = false;
    std::deque<Message> pending_;
    engine::Subscription logMessages_;
    // The current ring file and the global information file, kept open: an entry costs one write.
    engine::FileSystem::AppendHandle ring_;
    engine::FileSystem::AppendHandle global_;
    int ringIndex_ = 0;  // the ring file ring_ names; 0 before the first line
};

}  // namespace game
