/*
 * Turns engine log messages into one-line entries in a ring of size-limited files. Init() empties
 * the global file, picks a ring file with room and only then subscribes to the log. A message goes
 * through Application_logMessageReceived(), which guards against re-entry, to capture(), which
 * splits off the tag, and on to writeEntries(), which chooses the file. Write failures travel back
 * as exceptions: to capture() during a capture, otherwise to a log line in writeEntries().
 * actualIndex names the ring file in use and ringIndex_ the one that is open; ringFileForWrite()
 * brings them together.
 */
#include "services/reports/bug_report_manager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/file_system.h"
#include "foundation/logging.h"
#include "platform/utf16.h"
#include "progress/profiles/profile_manager.h"
#include "services/reports/global_settings_manager.h"

namespace game {

namespace {

using engine::FileSystem;
using Path = std::filesystem::path;

constexpr std::uintmax_t kFullAbove = BugReportManager::maxSize - 1;  // a file of 499,999 bytes takes more
// Messages logged while an entry is being written wait here; past this many the rest are dropped.
constexpr std::size_t kMaxPending = 256;

std::string TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n\v\f");
    return std::string(s.substr(first, last - first + 1));
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// At most `characters` UTF-16 units of text, never half a character.
std::string Cut(const std::string& text, std::size_t characters) {
    return text.substr(0, platform::Utf8PrefixOfUtf16Units(text, characters));
}

// Every "\r\n", "\r" or "\n" as one space.
std::string OneLine(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
            out += ' ';
        } else if (s[i] == '\n') {
            out += ' ';
        } else {
            out += s[i];
        }
    }
    return out;
}

bool TagByName(const std::string& name, BugReportTagsEnum& tag) {
    // Relies on the tags running from 0 without gaps and UNKNOWN being the last; a tag added after
    // it would not be found.
    for (int i = 0; i <= static_cast<int>(BugReportTagsEnum::UNKNOWN); ++i) {
        const auto candidate = static_cast<BugReportTagsEnum>(i);
        if (BugReportTagName(candidate) == name) {
            tag = candidate;
            return true;
        }
    }
    return false;
}

const std::string& CurrentProfileName() {
    static const std::string none = "NOT INITIALIZED";
    // Asked first so that logging before the profiles are up does not call Instance().
    if (ProfileManager::InstanceExists()) {
        const ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
        if (profile && !profile->ProfileName().empty()) return profile->ProfileName();
    }
    return none;
}

// Built in place: a line is written on every log message.
std::string Entry(const std::string& content, BugReportPriorityEnum priority, BugReportTagsEnum tag) {
    const std::string& profile = CurrentProfileName();
    std::string entry;
    entry.reserve(80 + profile.size() + content.size());
    // The line break stands at the start of an entry, not at its end. A sample is ( time | T ERROR
    // | < PRO NOT INITIALIZED > ! PRI ERROR ! ): text.
    entry += "\n( ";
    entry += LocalDateTimeText();
    entry += " | T ";
    entry += BugReportTagName(tag);
    entry += " | < PRO ";
    entry += profile;
    entry += " > ! PRI ";
    entry += BugReportPriorityName(priority);
    entry += " ! ): ";
    entry += content;
    return entry;
}

void EnsureFile(const Path& file) {
    if (!FileSystem::Exists(file) && !FileSystem::Append(file, ""))
        throw std::runtime_error("cannot create " + FileSystem::DisplayName(file) + ": " + FileSystem::lastError());
}

// Report files are diagnostics rewritten at every scene start: replaced whole, not flushed to disk.
void Empty(const Path& file) {
    if (!FileSystem::WriteAtomic(file, "", engine::Durability::HandedToSystem))
        throw std::runtime_error("cannot empty " + FileSystem::DisplayName(file) + ": " + FileSystem::lastError());
}

// An unknown size counts as 0, so the file is taken to have room.
bool Full(const Path& file) { return FileSystem::FileSize(file).value_or(0) > kFullAbove; }

}  // namespace

// Also the spelling that TagByName() compares with after upper-casing, so a name with small
// letters here would not match. A value outside the enum is written as its number.
std::string BugReportTagName(BugReportTagsEnum tag) {
    switch (tag) {
        case BugReportTagsEnum::DEBUG: return "DEBUG";
        case BugReportTagsEnum::SUCCESS: return "SUCCESS";
        case BugReportTagsEnum::ERROR: return "ERROR";
        case BugReportTagsEnum::INFORMATION: return "INFORMATION";
        case BugReportTagsEnum::EXCEPTION: return "EXCEPTION";
        case BugReportTagsEnum::PROGRESSNODE: return "PROGRESSNODE";
        case BugReportTagsEnum::LOGICNODE: return "LOGICNODE";
        case BugReportTagsEnum::GLOBALINFORMATION: return "GLOBALINFORMATION";
        case BugReportTagsEnum::UNKNOWN: return "UNKNOWN";
    }
    return std::to_string(static_cast<int>(tag));
}

std::string BugReportPriorityName(BugReportPriorityEnum priority) {
    switch (priority) {
        case BugReportPriorityEnum::DEBUG: return "DEBUG";
        case BugReportPriorityEnum::WARNING: return "WARNING";
        case BugReportPriorityEnum::ERROR: return "ERROR";
        case BugReportPriorityEnum::INFO: return "INFO";
    }
    return std::to_string(static_cast<int>(priority));
}

Path BugReportManager::RingFilePath(int index) const {
    return ReportFolder() / (ReportBugFileName + "-" + std::to_string(index) + ".txt");
}

void BugReportManager::Init() {
    MonoSingleton::Init();
    persistentDataPath = FileSystem::dataFolder();
    FileSystem::CreateDirectories(ReportFolder());
    pathToGlobalReportFileName = ReportFolder() / (GlobalReportFileName + ".txt");
    global_.Open(pathToGlobalReportFileName);
    pathBugReportZipFile = persistentDataPath / (reportBugFolder + ".zip");
    readSendingSettings();

    try {
        Empty(pathToGlobalReportFileName);
    } catch (const std::exception& e) {
        Logging::LogBugReportException(std::string("BugReportManager Init: ") + e.what());
    }
    writeContent(GlobalSettingsManager::Instance()->getInformationToBugReport(), BugReportPriorityEnum::INFO,
                 BugReportTagsEnum::GLOBALINFORMATION);

    // Stands when all files are full or one cannot be created. If the last file is full, the next
    // write moves on to file 1 and empties it.
    actualIndex = countFiles;
    try {
        for (int i = 1; i <= countFiles; ++i) {
            EnsureFile(RingFilePath(i));
            if (!Full(RingFilePath(i))) {
                actualIndex = i;
                break;
            }
        }
    } catch (const std::exception& e) {
        Logging::LogBugReportException(std::string("BugReportManager Init: ") + e.what());
    }

    logMessages_ = engine::Log::AddListener([this](const std::string& condition, const std::string& stackTrace,
                                                   engine::LogType type) {
        Application_logMessageReceived(condition, stackTrace, type);
    });
}

void BugReportManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Unsubscribed before the handles close, so no message arrives for a closed file.
    logMessages_.Reset();
    ring_.Close();
    global_.Close();
    ringIndex_ = 0;
}

FileSystem::AppendHandle& BugReportManager::ringFileForWrite() {
    if (ringIndex_ != actualIndex) {
        ring_.Open(RingFilePath(actualIndex));
        ringIndex_ = actualIndex;
    }
    const std::optional<std::uintmax_t> size = ring_.Size();  // creates the file when missing
    if (!size) throw std::runtime_error("cannot write " + FileSystem::DisplayName(ring_.path()) + ": " + FileSystem::lastError());
    // The size is checked before the entry is added, so a file may end up past maxSize by one
    // entry.
    if (*size <= kFullAbove) return ring_;
    // Goes from 1 to 2, from 2 to 3, and back to 1, since 3 % 3 + 1 is 1.
    actualIndex = actualIndex % countFiles + 1;
    const Path next = RingFilePath(actualIndex);
    // Discards what the next file held. If this throws, ringIndex_ still names the earlier file,
    // so the next call opens the new index and checks its size afresh.
    Empty(next);
    ring_.Open(next);
    ringIndex_ = actualIndex;
    return ring_;
}

void BugReportManager::append(FileSystem::AppendHandle& file, const std::string& entry) {
    if (!file.Append(entry))
        throw std::runtime_error("cannot write " + FileSystem::DisplayName(file.path()) + ": " + FileSystem::lastError());
}

void BugReportManager::writeContent(const std::string& content, BugReportPriorityEnum bugPriority,
                                    BugReportTagsEnum bugTag) {
    writeEntries(std::span<const std::string>(&content, 1), bugPriority, bugTag);
}

void BugReportManager::writeContent(const std::vector<std::string>& contents, BugReportPriorityEnum bugPriority,
                                    BugReportTagsEnum bugTag) {
    writeEntries(contents, bugPriority, bugTag);
}

void BugReportManager::writeEntries(std::span<const std::string> contents, BugReportPriorityEnum bugPriority,
                                    BugReportTagsEnum bugTag) {
    // The first failure ends the loop; the remaining entries are not written.
    try {
        for (const std::string& content : contents) {
            // The file is chosen for each entry, so a list can run over into the next ring file.
            // The tag alone decides: a logged message that starts with GLOBALINFORMATION | goes to
            // the global file, which has no size limit here.
            append(bugTag != BugReportTagsEnum::GLOBALINFORMATION ? ringFileForWrite() : global_,
                   Entry(content, bugPriority, bugTag));
        }
    } catch (const std::exception& e) {
        if (capturing_) throw;  // the capture reports it
        Logging::LogBugReportException(std::string("BugReportManager writeContent: ") + e.what());
    }
}

// Writing an entry may log again (a failure, a file-system message): such messages wait until the
// entry is written instead of starting a second write inside the first. Once a write has failed, the
// failure is reported once and later messages of the same call are dropped, since each would fail
// and log again.
void BugReportManager::Application_logMessageReceived(const std::string& condition, const std::string& stackTrace,
                                                      engine::LogType type) {
    // Messages logged while a failure is being reported carry false here, so a failure to write
    // them is not reported in turn.
    Message message{Cut(condition, MAX_CONDITION_LENGHT), Cut(stackTrace, MAX_STACK_TRACE_LENGTH), type,
                    !loggingFailure_};
    if (capturing_) {
        // After a failure only messages logged while reporting it are still queued. Example:
        // writing A fails, its report R waits here, and the loop below tries to write R once.
        if ((!failed_ || loggingFailure_) && pending_.size() < kMaxPending) pending_.push_back(std::move(message));
        return;
    }
    // Set before capture() so that a message logged by the write lands in pending_. capture()
    // catches std::exception, so a failed write still reaches the reset below.
    capturing_ = true;
    failed_ = false;
    capture(message);
    // Captured messages can log more, so the loop is bounded too: after 256 the rest are cleared.
    for (std::size_t handled = 0; !pending_.empty() && handled < kMaxPending; ++handled) {
        const Message next = std::move(pending_.front());
        pending_.pop_front();
        capture(next);
    }
    pending_.clear();
    capturing_ = false;
}

void BugReportManager::capture(const Message& m) {
    try {
        BugReportTagsEnum tag = BugReportTagsEnum::UNKNOWN;
        std::string text = m.condition;
        // The tag is what stands before the first "|"; only that one leading "TAG |" is taken off.
        const auto bar = m.condition.find('|');
        // "error | Disk full" gives tag ERROR and text "Disk full". "info | Ready" matches no tag,
        // because INFO is only a priority name, and keeps its whole text.
        if (bar != std::string::npos && TagByName(Upper(TrimBlanks(std::string_view(m.condition).substr(0, bar))), tag)) {
            text = TrimBlanks(std::string_view(m.condition).substr(bar + 1));
        } else {
            tag = BugReportTagsEnum::UNKNOWN;
        }
        text = OneLine(text);
        // The priority comes from the engine's type, not from the tag: an ordinary log line tagged
        // ERROR is still written with priority DEBUG.
        switch (m.type) {
            case engine::LogType::Exception:
            case engine::LogType::Error:
                writeContent(text + "##" + OneLine(m.stackTrace), BugReportPriorityEnum::ERROR, tag);
                break;
            case engine::LogType::Warning: writeContent(text, BugReportPriorityEnum::WARNING, tag); break;
            case engine::LogType::Assert:
            case engine::LogType::Log: writeContent(text, BugReportPriorityEnum::DEBUG, tag); break;
        }
    } catch (const std::exception& e) {
        // Read before failed_ is set, since it must tell the first failure of this call from later
        // ones.
        const bool report = m.reportFailure && !failed_;
        failed_ = true;
        if (!report) return;
        // True only around this log call, so the report is queued although failed_ is set.
        loggingFailure_ = true;
        Logging::LogBugReport(std::string("BugReportManager logReceived: ") + e.what(), LoggingTagsEnum::EXCEPTION,
                              LoggingPriorityEnum::ERROR);
        loggingFailure_ = false;
    }
}

}  // namespace game
