// The sending half of the bug-report manager: the archive of the report folder, the report mail and
// the upload to the support server.

#include <charconv>
#include <memory>

#include "engine/application.h"
#include "engine/file_system.h"
#include "engine/routine.h"
#include "engine/settings.h"
#include "foundation/logging.h"
#include "platform/http_client.h"
#include "platform/uuid.h"
#include "platform/zip_writer.h"
#include "services/reports/bug_report_manager.h"

namespace game {

namespace {

using engine::FileSystem;
using Path = std::filesystem::path;

// Stands in only for an empty port setting; a setting that holds anything malformed turns mail off
// instead of falling back to this.
constexpr int kSmtpPort = 587;

// A missing setting reads as an empty string, so the callers below test for emptiness alone and
// treat "not set" and "set to nothing" alike.
std::string Setting(std::string_view name) { return engine::Settings::Get(name).value_or(""); }

// A port is a whole number from 1 to 65535 and nothing else.
std::optional<int> PortNumber(std::string_view text) {
    int port = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so the test last != end refuses
    // "587x". An empty text or a number too large for int sets failure, and "70000" parses but
    // falls to the range test.
    const auto [last, failure] = std::from_chars(text.data(), end, port);
    if (failure != std::errc{} || last != end || port < 1 || port > 65535) return std::nullopt;
    return port;
}

// Every file below folder, subfolders included, by its file name alone.
void CollectFiles(const Path& folder, std::vector<platform::ZipEntry>& entries, std::string& error) {
    for (const std::string& name : FileSystem::List(folder)) {
        const Path path = folder / name;
        if (FileSystem::IsDirectory(path)) {
            CollectFiles(path, entries, error);
        } else if (auto bytes = FileSystem::ReadBytes(path)) {
            entries.push_back({name, std::move(*bytes)});
        } else if (error.empty()) {
            // The first failure is kept and the walk goes on. zipBugReportsFile then makes no
            // archive at all, so one unreadable file stops the whole report.
            error = "cannot read " + FileSystem::DisplayName(path) + ": " + FileSystem::lastError();
        }
    }
}

}  // namespace

// Fills the two addresses that UploadLOGAndShowFAQ uses, so it has to run before an upload. The
// mail settings are not kept here; sendEmail reads them afresh on each call.
void BugReportManager::readSendingSettings() {
    postFileURL = Setting(UploadUrlSetting);
    getFileURL = Setting(PageUrlSetting);
}

bool BugReportManager::zipBugReportsFile(const Path& attachmentsPath) {
    // The previous archive goes before anything is collected, so that a run that fails is not left
    // with an older report under the same path.
    if (FileSystem::Exists(pathBugReportZipFile)) FileSystem::DeleteFile(pathBugReportZipFile);
    std::vector<platform::ZipEntry> entries;
    std::string error;
    CollectFiles(attachmentsPath, entries, error);
    std::optional<std::string> archive;
    if (error.empty()) archive = platform::ZipArchive(entries, error);
    if (archive && FileSystem::WriteAtomic(pathBugReportZipFile, *archive)) return true;
    // An error that is still empty here was set by neither the reading nor the archiving, so the
    // file system's last error is taken as the reason the write failed.
    if (error.empty()) error = FileSystem::lastError();
    Logging::LogBugReportException("BugReportManager zipBugReportsFile: " + error);
    return false;
}

// Needs mail to hold a message already. The archive is built first, and the attachment list is
// emptied only once that has succeeded.
bool BugReportManager::AddAttachments(const Path& attachmentsPath) {
    if (!zipBugReportsFile(attachmentsPath)) return false;
    mail->attachments.clear();
    AddAttachment(pathBugReportZipFile);
    return true;
}

void BugReportManager::AddAttachment(const Path& attachmentPath) {
    auto bytes = FileSystem::ReadBytes(attachmentPath);
    if (!bytes) {
        Logging::LogBugReportException("BugReportManager AddAttachment: " + FileSystem::lastError());
        return;
    }
    // The content type is fixed, so this suits zip files only. The recipient sees the bare file
    // name, not the path on the device.
    mail->attachments.push_back({attachmentPath.filename().string(), "application/zip", std::move(*bytes)});
}

// Drops the whole message, not just its attachments. AddAttachments and AddAttachment dereference
// mail, so they must not run again until sendEmail has set a new one.
void BugReportManager::disposeAttachements() { mail.reset(); }

bool BugReportManager::sendEmail(const std::string& body, const std::string& subject) {
    platform::SmtpAccount account;
    account.host = Setting(SmtpHostSetting);
    account.user = Setting(MailFromSetting);
    account.password = Setting(MailPasswordSetting);
    account.caFile = TrustedCertificatesFile();
    const std::string to = Setting(MailToSetting);
    // The settings are checked before the message and the archive are made, so switched-off mail
    // costs no file work and leaves the last archive untouched.
    if (account.password.empty()) {
        Logging::LogBugReport("BugReportManager sendEmail: mail is off, no password is set (" +
                                  std::string(MailPasswordSetting) + ")",
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        return false;
    }
    if (account.host.empty() || account.user.empty() || to.empty()) {
        Logging::LogBugReport("BugReportManager sendEmail: mail is off, the mail host, sender or recipient is not set",
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        return false;
    }
    const std::string port = Setting(SmtpPortSetting);
    // An empty setting gives 587 and "2525" gives 2525, while "0" or "abc" gives no value and ends
    // the sending below.
    const std::optional<int> portNumber = port.empty() ? kSmtpPort : PortNumber(port);
    if (!portNumber) {
        Logging::LogBugReport("BugReportManager sendEmail: mail is off, " + std::string(SmtpPortSetting) +
                                  " is not a port number from 1 to 65535: " + port,
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        return false;
    }
    account.port = *portNumber;

    // The message must exist before AddAttachments, which writes into it. The account's user name
    // doubles as the sender address.
    mail = platform::MailMessage{account.user, to, subject, body, {}};
    std::string error;
    bool sent = false;
    if (!AddAttachments(persistentDataPath / reportBugFolder)) {
        // zipBugReportsFile has already logged the detailed cause; this text only says why no mail
        // went out.
        error = "the report archive could not be written";
    } else {
        sent = platform::Mail().Send(account, *mail, error);
    }
    if (!sent) Logging::LogBugReportException("BugReportManager sendEmail: " + error);
    disposeAttachements();
    return sent;
}

void BugReportManager::sendPostRequest() {
    const Path folder = persistentDataPath / reportBugFolder;
    // Without an archive there is neither an upload nor a support page; the failure has been
    // logged by then.
    if (!zipBugReportsFile(folder)) return;
    AddFileToPostRequest(folder);
}

// The path is not used, as the routine reads the archive from pathBugReportZipFile. The call only
// starts the routine, so the result of the upload is not known when it returns.
void BugReportManager::AddFileToPostRequest(const Path&) { StartRoutine(UploadLOGAndShowFAQ()); }

engine::Routine BugReportManager::UploadLOGAndShowFAQ() {
    // One identifier ties the two halves together: it goes to the server with the archive and
    // again into the address of the support page.
    const std::string logID = platform::NewUuid();
    std::unique_ptr<platform::HttpRequest> request;
    if (auto archive = FileSystem::ReadBytes(pathBugReportZipFile)) {
        // The request is owned by the routine and so lives across the frames it waits. It is
        // polled once a frame, and its error is read only after Poll has reported the end.
        request = platform::Http().PostForm(postFileURL, {{"logID", logID, "", ""},
                                                          {"logDATA", std::move(*archive), "log.zip", "application/zip"}},
                                            TrustedCertificatesFile());
        while (!request->Poll()) co_await engine::WaitForNextFrame{};
        if (!request->Error().empty())
            Logging::LogBugReportException("Neuploadnuly se soubory na server z duvodu: " + request->Error());
    } else {
        Logging::LogBugReportException("Neuploadnuly se soubory na server z duvodu: " + FileSystem::lastError());
    }
    // Reached after a failed upload as well, so the player still gets the support page; only an
    // empty page address ends the routine here.
    if (getFileURL.empty()) {
        Logging::LogBugReport("BugReportManager: no support page is set (" + std::string(PageUrlSetting) + ")",
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        co_return;
    }
    // The query is appended as it stands, so the page setting must not bring a '?' part of its
    // own.
    engine::Application::OpenURL(getFileURL + "?logID=" + logID);
}

}  // namespace game
