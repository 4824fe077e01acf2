#pragma once
// Every file read and write of the game goes through here. Relative paths are taken inside the
// per-user data folder; absolute paths are used as they are. Nothing throws: failures return
// false or an empty optional, and lastError() tells why.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"

namespace engine {

enum class TextEncoding { Utf8, Utf16Le };

// How far WriteAtomic takes the bytes before it returns. Either way the file is replaced atomically:
// a program killed at any point leaves the old file or the new one, whole.
enum class Durability {
    // On the disk: the file and its folder are flushed, so the new file also survives a power loss.
    Flushed,
    // Handed to the system, which writes them out in its own time: for diagnostic files rewritten
    // often, whose loss in a power cut costs nothing.
    HandedToSystem,
};

class FileSystem {
public:
    using Path = std::filesystem::path;

    // Sets the folder relative paths are taken in, kept absolute. An empty path or the file-system
    // root, also when reached through symbolic links, is refused (false, lastError() tells why) and
    // the folder set before stays. Every KeptFolder lets go of its folder.
    static bool SetDataFolder(const Path& folder);
    static const Path& dataFolder();
    // The per-user folder of a game: $XDG_DATA_HOME (when absolute) or ~/.local/share, then gameFolder;
    // nothing when neither is known.
    static std::optional<Path> PerUserDataFolder(std::string_view gameFolder);
    // The folder that holds the running program's file; none where the system does not say.
    static std::optional<Path> ProgramFolder();
    // How messages and reports name a path: relative to the data folder when inside it, else by its
    // file name only, so no text that may leave the device carries a machine path.
    static std::string DisplayName(const Path& path);
    // A text with every path inside the data folder written relative to it, for texts that name files
    // in words of their own (exception messages, reports).
    static std::string WithoutDataFolder(std::string_view text);
    // The path a call works on: relative paths are joined to the data folder.
    static Path Resolve(const Path& path);

    static bool CreateDirectories(const Path& path);
    static bool Exists(const Path& path);
    static bool IsDirectory(const Path& path);
    // Names of the files and folders directly inside a folder, sorted; empty when there is no folder.
    static std::vector<std::string> List(const Path& folder);
    static std::optional<std::uintmax_t> FileSize(const Path& path);

    static std::optional<std::string> ReadBytes(const Path& path);
    // Text as UTF-8: a leading byte-order mark (UTF-8, UTF-16LE or UTF-16BE) picks the encoding and is
    // dropped; without one the file is read in the given encoding.
    static std::optional<std::string> ReadText(const Path& path, TextEncoding withoutMark = TextEncoding::Utf8);

    // Replaces the whole file: the bytes go to a temporary file in the same folder, which is flushed
    // to disk (unless durability says otherwise) and renamed over the target. On failure the old file
    // stays as it was.
    static bool WriteAtomic(const Path& path, std::string_view bytes, Durability durability = Durability::Flushed);
    // While one lives, WriteAtomic leaves the flush of the folder to its end: every file is still
    // replaced atomically, and each folder written into is flushed once, after the last rename. For
    // saves that write several files in a row.
    class FolderFlushScope {
    public:
        FolderFlushScope();
        ~FolderFlushScope();
        FolderFlushScope(const FolderFlushScope&) = delete;
        FolderFlushScope& operator=(const FolderFlushScope&) = delete;
    };

    // A folder checked once and then kept open, for a writer that replaces files in it again and again.
    // Its files are replaced by name relative to the open folder (openat, renameat): a write walks no
    // path, so a symbolic link put in place of the folder, or of a folder on the way to it, after the
    // check is never followed. A folder deleted since, or one let go of because the data folder was
    // set again, is checked and opened once more by its path at the next write.
    class KeptFolder {
    public:
        KeptFolder() = default;
        ~KeptFolder();
        KeptFolder(KeptFolder&& other) noexcept;
        KeptFolder& operator=(KeptFolder&& other) noexcept;
        KeptFolder(const KeptFolder&) = delete;
        KeptFolder& operator=(const KeptFolder&) = delete;

        // Checks that relative leads to a folder strictly inside root (after links and ".."), creates
        // it when missing and opens it; false (lastError() tells why) and nothing kept otherwise.
        bool Open(const Path& root, const Path& relative);
        bool isOpen() const { return fd_ >= 0; }
        // root / relative, once checked.
        const Path& path() const { return path_; }
        // Replaces the file of that plain name (IsPlainFileName) in the folder as WriteAtomic replaces
        // a path; a link of that name is replaced, not followed.
        bool WriteAtomic(std::string_view name, std::string_view bytes, Durability durability = Durability::Flushed);

    private:
        friend class FileSystem;
        bool Reopen();
        bool Replace(std::string_view name, std::string_view bytes, Durability durability);
        void Close();
        Path root_;
        Path relative_;
        Path path_;
        int fd_ = -1;
    };

    // The temporary file the next WriteAtomic of path tries first; when that name is taken it tries
    // further ones.
    static Path TemporaryPathFor(const Path& path);
    // True for one name of a file in its folder: not empty, no separator, not "." or "..".
    static bool IsPlainFileName(std::string_view name);
    // True for the names WriteAtomic gives its temporary files: ".<name>.tmp<number>-<number>".
    static bool IsTemporaryName(std::string_view fileName);
    // Removes the temporary files that interrupted writes left directly inside a folder; returns how
    // many. Only while no other game holds the data folder's lock (see DataFolderLock): the files of a
    // game that is still running are not leftovers.
    static std::size_t RemoveTemporaryFiles(const Path& folder);

    // The lock file in the data folder that DataFolderLock holds.
    static inline const std::string LockFileName = ".lock";
    // One game at a time in a data folder: an exclusive lock (flock) on its lock file, taken when made
    // and held until destroyed, when the file is removed again. A second lock on the folder, from this
    // process or another, is refused at once. A game that ends without letting go (killed) leaves the
    // file, but the system drops its lock, and the next game takes it.
    class DataFolderLock {
    public:
        // Tries once, without waiting; held() tells whether it was taken, lastError() why not.
        DataFolderLock();
        ~DataFolderLock();
        DataFolderLock(const DataFolderLock&) = delete;
        DataFolderLock& operator=(const DataFolderLock&) = delete;
        bool held() const { return fd_ >= 0; }

    private:
        int fd_ = -1;
        Path file_;
        bool recorded_ = false;  // the first lock this process holds: the one NoOtherGameInDataFolder knows
    };
    // True when no other game holds the data folder's lock: this process holds it, or nobody does.
    static bool NoOtherGameInDataFolder();
    // Raised after each file WriteAtomic has replaced, with its full path.
    static Event<const Path&>& written();
    // Raised when WriteAtomic, Append or CreateDirectories fails, with the full path and lastError().
    static Event<const Path&, const std::string&>& writeFailed();
    // Adds bytes at the end of the file, creating it when missing.
    static bool Append(const Path& path, std::string_view bytes);
    // A file kept open for adding to its end, for a writer of many short entries: each Append is one
    // write of the whole entry (so a killed program never leaves part of one), with no open, close or
    // look-up around it. The file is opened (and created when missing) by the first Append after
    // Open or Close. It knows its size from then on by counting; a WriteAtomic of the same path closes
    // it, so the next Append writes to the new file. Failures are reported as Append's are.
    class AppendHandle {
    public:
        AppendHandle() = default;
        ~AppendHandle() { Close(); }
        AppendHandle(const AppendHandle&) = delete;
        AppendHandle& operator=(const AppendHandle&) = delete;

        // Names the file (resolved as every path is); nothing is opened yet.
        void Open(const Path& path);
        void Close();
        const Path& path() const { return path_; }
        // The file's size, opening it when it is not open; nothing when it cannot be opened.
        std::optional<std::uintmax_t> Size();
        bool Append(std::string_view bytes);

    private:
        bool EnsureOpen();
        Path path_;
        int fd_ = -1;
        std::uintmax_t size_ = 0;
        Subscription replaced_;
    };
    // Copies a file, replacing the target.
    static bool Copy(const Path& from, const Path& to);
    // Moves or renames a file or folder, replacing a target file.
    static bool Move(const Path& from, const Path& to);
    // True when the file existed and is gone.
    static bool DeleteFile(const Path& path);
    // True when the folder existed and is gone with everything in it.
    static bool DeleteDirectoryRecursive(const Path& path);

    // True when path lies strictly below root, after following symbolic links and "..".
    static bool IsInside(const Path& root, const Path& path);
    // root / relative, or nothing when relative is absolute, empty or leads out of root.
    static std::optional<Path> SafeJoin(const Path& root, const Path& relative);

    static const std::string& lastError();

    // Test hook: the next WriteAtomic writes at most this many bytes of its temporary file, then fails.
    static void SetFailNextWriteAfterBytes(std::size_t bytes);

private:
    static bool ReplaceFile(const Path& path, std::string_view bytes, Durability durability);
    static bool MakeDirectories(const Path& path);
    static bool AppendBytes(const Path& path, std::string_view bytes);
};

}  // namespace engine
