#pragma once
// The checksummed text files that hold saved state. Every file is UTF-16LE with a byte-order mark;
// its first line is the lower-case SHA-256 hex digest of the UTF-8 bytes of the rest (the body), and
// lines end with LF. A save-block file's body is a record count, then per record its length in UTF-16
// code units and the record text. Saves replace their file atomically.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The texts a save block hands over; an empty slot is skipped when written.
using SaveRecords = std::vector<std::optional<std::string>>;

// A save or load step that failed; caught inside the step and reported.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), stackTrace_(std::move(stackTrace)) {}
    const std::string& stackTrace() const { return stackTrace_; }

private:
    std::string stackTrace_;
};

class SaveFile {
public:
    using Path = std::filesystem::path;

    static constexpr std::string_view LineSeparator = "\n";

    // The file bytes of a body: mark, digest line, body.
    static std::string EncodeEnvelope(std::string_view body);
    // Replaces the file with the envelope of body. Throws SaveFileError; the old file stays whole.
    static void WriteEnvelope(const Path& path, std::string_view body);
    // The verified body of a file. On a digest mismatch mismatchReport is written as an error
    // bug-report line first. Throws SaveFileError on any failure.
    static std::string ReadEnvelope(const Path& path, std::string_view mismatchReport);

    // Number of texts in the records (empty slots do not count).
    static std::int64_t CountValidData(const SaveRecords& dataArray);
    static std::string BuildBlockBody(const SaveRecords& dataArray);
    // Throws SaveFileError for a count or length that does not parse or is negative, and for a body
    // that holds less than it announces.
    static std::vector<std::string> ParseBlockBody(std::string_view body);

    // The data root, created if missing. Throws SaveFileError when it cannot be created.
    static Path CreateProfileDataFolderIfDoestExist(const Path& dataRoot);
    // The profile folder under the data root, created if missing; nothing for an empty name, a name
    // that leads out of the data root, or a folder that cannot be created.
    static std::optional<Path> CreatePlayerProfileFolderIfDoesntExist(const Path& dataRoot,
                                                                      std::string_view playerProfileFolder);

    // Writes the block file componentID of a profile folder. Nothing for an empty identifier or when
    // no record holds a text; failures are reported and the old file stays.
    static void SaveObjectData(const Path& dataRoot, std::string_view profileFolder, std::string_view componentID,
                               const SaveRecords& dataArray);
    // Reads and verifies a block file; nothing for an empty identifier or on any failure (reported).
    static std::optional<std::vector<std::string>> LoadObjectData(const Path& dataRoot, std::string_view profileFolder,
                                                                  std::string_view componentID);

    // The path of the block file componentID of a profile folder (the folder is made if missing).
    // Throws SaveFileError, naming where, when either leads out of the data root.
    static Path RequireBlockPath(const Path& dataRoot, std::string_view profileFolder, std::string_view componentID,
                                 const char* where);

    // The exception report of a failure: its message followed directly by its stack trace.
    static void ReportFailure(const SaveFileError& error);
};

}  // namespace game
