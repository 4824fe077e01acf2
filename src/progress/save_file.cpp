#include "progress/save_file.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/culture.h"
#include "engine/file_system.h"
#include "foundation/helper_functions.h"
#include "foundation/logging.h"
#include "platform/utf16.h"

namespace game {

namespace {

using engine::FileSystem;

std::string StackAt(const char* where) { return std::string("\n   at game.SaveFile.") + where; }

[[noreturn]] void Fail(const std::string& message, const char* where) { throw SaveFileError(message, StackAt(where)); }

// Reads a UTF-8 text by lines and by UTF-16 code units; LF, CR and CR LF all end a line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    std::string_view Rest() const { return text_.substr(pos_); }

    // The next line without its end; nothing at the end of the text.
    std::optional<std::string_view> ReadLine() {
        if (pos_ >= text_.size()) return std::nullopt;
        const std::size_t start = pos_;
        SkipToLineEnd();
        const std::string_view line = text_.substr(start, pos_ - start);
        SkipLineEnd();
        return line;
    }

    // Exactly count UTF-16 code units into out; false when fewer are left.
    bool ReadUnits(std::size_t count, std::string& out) {
        const std::size_t bytes = platform::CopyUtf16Units(Rest(), count, out);
        if (bytes == std::string_view::npos) return false;
        pos_ += bytes;
        return true;
    }

    void SkipRestOfLine() {
        SkipToLineEnd();
        SkipLineEnd();
    }

private:
    void SkipToLineEnd() {
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    }
    void SkipLineEnd() {
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        else if (pos_ < text_.size() && text_[pos_] == '\n') { ++pos_; return; }
        else return;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// A whole-line decimal number within [0, max].
std::optional<std::int64_t> ParseCount(std::optional<std::string_view> line, std::int64_t max) {
    if (!line) return std::nullopt;
    std::int64_t value = 0;
    if (!engine::Culture::Invariant().ParseInt(*line, value)) return std::nullopt;
    if (value < 0 || value > max) return std::nullopt;
    return value;
}

// Profile folders already checked to lie inside their data root, kept open, by root and folder name.
// The check follows every link of the path, which costs more than the save itself.
std::unordered_map<std::string, FileSystem::KeptFolder>& KnownProfileFolders() {
    static std::unordered_map<std::string, FileSystem::KeptFolder> folders;
    return folders;
}

// How a profile folder checked before is taken again.
enum class Reuse {
    // For a save into the kept folder by name: no path is walked, so no look at the path is needed (a
    // folder deleted since is checked again by the write itself).
    AsKept,
    // For a use of its path: only while the path is still a real folder, not deleted and no link put
    // in its place; else it is checked again.
    WhileRealFolder,
};

// Data roots whose leftovers (of the profile list's interrupted writes) this process has swept.
std::unordered_set<std::string>& SweptDataRoots() {
    static std::unordered_set<std::string> roots;
    return roots;
}

bool IsRealFolder(const FileSystem::Path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::directory;
}

bool IsLink(const FileSystem::Path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::symlink;
}

FileSystem::Path WithoutTrailingSeparator(const FileSystem::Path& path) {
    return path.has_filename() || !path.has_parent_path() ? path : path.parent_path();
}

// The profile folder under the data root, checked and made when missing, kept open. Throws
// SaveFileError naming where when it leads out of the data root or cannot be made.
FileSystem::KeptFolder& ProfileFolder(const SaveFile::Path& dataRoot, std::string_view playerProfileFolder,
                                      const char* where, Reuse reuse) {
    if (playerProfileFolder.empty()) Fail("The profile has no folder name.", where);
    // An absolute root with a last name is its own resolved form: no copy of it is made to find the key.
    const bool plainRoot = dataRoot.is_absolute() && dataRoot.has_filename();
    std::string key = plainRoot ? dataRoot.native() : FileSystem::Resolve(WithoutTrailingSeparator(dataRoot)).native();
    key += '\0';
    key += playerProfileFolder;
    auto& known = KnownProfileFolders();
    const auto found = known.find(key);
    const bool checkedBefore = found != known.end();
    if (checkedBefore && (reuse == Reuse::AsKept || IsRealFolder(found->second.path()))) return found->second;
    // A folder that fails its check again is not written through what was kept of it either.
    if (checkedBefore) known.erase(found);

    FileSystem::KeptFolder folder;
    if (!folder.Open(WithoutTrailingSeparator(dataRoot), SaveFile::Path(playerProfileFolder)))
        Fail(FileSystem::lastError(), where);
    // Files of saves that were interrupted before their rename are never read again.
    if (!checkedBefore) FileSystem::RemoveTemporaryFiles(folder.path());
    return known.emplace(std::move(key), std::move(folder)).first->second;
}

}  // namespace

std::string SaveFile::EncodeEnvelope(std::string_view body) {
    const std::string digest = HelperFunctions::SHA256stringToHash(body);
    std::string bytes;
    bytes.reserve(2 + 2 * (digest.size() + LineSeparator.size() + body.size()));
    bytes.append("\xFF\xFE", 2);
    platform::AppendUtf8AsUtf16Le(bytes, digest);
    platform::AppendUtf8AsUtf16Le(bytes, LineSeparator);
    platform::AppendUtf8AsUtf16Le(bytes, body);
    return bytes;
}

void SaveFile::WriteEnvelope(const Path& path, std::string_view body) {
    if (!FileSystem::WriteAtomic(path, EncodeEnvelope(body))) Fail(FileSystem::lastError(), "WriteEnvelope");
}

std::string SaveFile::ReadEnvelope(const Path& path, std::string_view mismatchReport) {
    std::optional<std::string> text = FileSystem::ReadText(path, engine::TextEncoding::Utf16Le);
    if (!text) {
        if (!FileSystem::Exists(path)) Fail("Could not find file \"" + FileSystem::Resolve(path).string() + "\".", "ReadEnvelope");
        Fail(FileSystem::lastError(), "ReadEnvelope");
    }
    const std::string_view all(*text);
    if (all.empty()) Fail("The file \"" + FileSystem::Resolve(path).string() + "\" is empty.", "ReadEnvelope");
    const std::size_t end = all.find_first_of("\r\n");
    const std::string_view stored = all.substr(0, end);
    std::size_t bodyStart = all.size();
    if (end != std::string_view::npos) bodyStart = all.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    const std::string_view body = all.substr(bodyStart);
    if (stored != HelperFunctions::SHA256stringToHash(body)) {
        Logging::LogBugReport(mismatchReport, LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        Fail("The digest line of \"" + FileSystem::Resolve(path).string() + "\" does not match its content.",
             "ReadEnvelope");
    }
    return std::string(body);
}

std::int64_t SaveFile::CountValidData(const SaveRecords& dataArray) {
    std::int64_t n = 0;
    for (const auto& entry : dataArray)
        if (entry) ++n;
    return n;
}

std::string SaveFile::BuildBlockBody(const SaveRecords& dataArray) {
    // Written through a pointer into a body sized once for the most it can take (two separators and
    // at most twenty digits of length per record), then cut to what was written.
    std::size_t bytes = 24;
    for (const auto& entry : dataArray)
        if (entry) bytes += 2 * LineSeparator.size() + 20 + entry->size();
    std::string body(bytes, '\0');
    char* out = body.data();
    const auto putNumber = [&out](std::uint64_t value) { out = std::to_chars(out, out + 20, value).ptr; };
    const auto put = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    putNumber(static_cast<std::uint64_t>(CountValidData(dataArray)));
    for (const auto& entry : dataArray) {
        if (!entry) continue;
        put(LineSeparator);
        putNumber(platform::Utf16Length(*entry));
        put(LineSeparator);
        put(*entry);
    }
    body.resize(static_cast<std::size_t>(out - body.data()));
    return body;
}

std::vector<std::string> SaveFile::ParseBlockBody(std::string_view body) {
    // Read as UTF-8, the lengths counted in UTF-16 code units: the file is decoded only once.
    LineReader reader(body);
    // Every record takes at least its length line, so a count above what remains cannot be right.
    const std::optional<std::int64_t> count = ParseCount(reader.ReadLine(), std::numeric_limits<std::int64_t>::max());
    if (!count) Fail("The record count is missing or not a count.", "ParseBlockBody");
    if (static_cast<std::uint64_t>(*count) > platform::Utf16Length(reader.Rest())) {
        Fail("The file announces " + std::to_string(*count) + " records and holds fewer.", "ParseBlockBody");
    }
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(*count));
    for (std::int64_t i = 0; i < *count; ++i) {
        const std::optional<std::int64_t> length = ParseCount(reader.ReadLine(), std::numeric_limits<std::int32_t>::max());
        if (!length) Fail("Record " + std::to_string(i) + " has no valid length line.", "ParseBlockBody");
        std::string record;
        if (!reader.ReadUnits(static_cast<std::size_t>(*length), record))
            Fail("Record " + std::to_string(i) + " is shorter than its length.", "ParseBlockBody");
        reader.SkipRestOfLine();
        records.push_back(std::move(record));
    }
    return records;
}

SaveFile::Path SaveFile::CreateProfileDataFolderIfDoestExist(const Path& dataRoot) {
    if (!FileSystem::CreateDirectories(dataRoot)) Fail(FileSystem::lastError(), "CreateProfileDataFolderIfDoestExist");
    // Files of list writes that were interrupted before their rename are never read again.
    if (SweptDataRoots().insert(FileSystem::Resolve(WithoutTrailingSeparator(dataRoot)).native()).second)
        FileSystem::RemoveTemporaryFiles(dataRoot);
    return dataRoot;
}

std::optional<SaveFile::Path> SaveFile::CreatePlayerProfileFolderIfDoesntExist(const Path& dataRoot,
                                                                              std::string_view playerProfileFolder) {
    try {
        return ProfileFolder(dataRoot, playerProfileFolder, "CreatePlayerProfileFolderIfDoesntExist",
                             Reuse::WhileRealFolder)
            .path();
    } catch (const SaveFileError&) {
        return std::nullopt;
    }
}

SaveFile::Path SaveFile::RequireBlockPath(const Path& dataRoot, std::string_view profileFolder,
                                          std::string_view componentID, const char* where) {
    const Path& folder = ProfileFolder(dataRoot, profileFolder, where, Reuse::WhileRealFolder).path();
    // A plain name in a checked folder stays inside it unless the file is a link; links and names of
    // more than one part take the full check.
    if (FileSystem::IsPlainFileName(componentID)) {
        Path file = folder.has_filename() ? Path(std::string(folder.native()).append(1, '/').append(componentID))
                                          : folder / Path(componentID);
        if (!IsLink(file)) return file;
    }
    const std::optional<Path> file = FileSystem::SafeJoin(folder, Path(componentID));
    if (!file) Fail(FileSystem::lastError(), where);
    return *file;
}

void SaveFile::SaveObjectData(const Path& dataRoot, std::string_view profileFolder, std::string_view componentID,
                              const SaveRecords& dataArray) {
    if (componentID.empty() || CountValidData(dataArray) < 1) return;
    try {
        const std::string body = BuildBlockBody(dataArray);
        // A plain name is written by name into the kept folder: a link of that name is replaced, and
        // nothing is looked up on the way. Other names take the full check of their path.
        if (FileSystem::IsPlainFileName(componentID)) {
            FileSystem::KeptFolder& folder = ProfileFolder(dataRoot, profileFolder, "SaveObjectData", Reuse::AsKept);
            if (!folder.WriteAtomic(componentID, EncodeEnvelope(body))) Fail(FileSystem::lastError(), "WriteEnvelope");
        } else {
            WriteEnvelope(RequireBlockPath(dataRoot, profileFolder, componentID, "SaveObjectData"), body);
        }
    } catch (const SaveFileError& e) {
        std::string text = "Profile Manager SaveObjectData on component with ID:";
        text += componentID;
        text += " Exception! ";
        text += e.what();
        text += " StackTrace:";
        text += e.stackTrace();
        Logging::LogBugReportException(text);
    }
}

std::optional<std::vector<std::string>> SaveFile::LoadObjectData(const Path& dataRoot, std::string_view profileFolder,
                                                                 std::string_view componentID) {
    if (componentID.empty()) return std::nullopt;
    try {
        const Path path = RequireBlockPath(dataRoot, profileFolder, componentID, "LoadObjectData");
        return ParseBlockBody(
            ReadEnvelope(path, "Hashes are not same! In LoadObjectdata, Incosistent data! Error."));
    } catch (const SaveFileError& e) {
        ReportFailure(e);
        return std::nullopt;
    }
}

void SaveFile::ReportFailure(const SaveFileError& error) {
    Logging::LogBugReportException(std::string(error.what()) + error.stackTrace());
}

}  // namespace game
