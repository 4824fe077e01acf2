/*
 * Resolves relative paths against one data folder and reads, replaces, appends to and deletes
 * files there, keeping failure reasons in a shared lastError. Whole-file writes from ReplaceFile
 * and KeptFolder meet in ReplaceAt, which renames a finished temporary file over the target and
 * raises written(), so an AppendHandle on that path lets go of the old file. WriteAtomic, Append
 * and CreateDirectories pass their results through Reported, which raises writeFailed(). All of
 * this shares one State without a mutex, so calls must not overlap between threads. SetDataFolder
 * comes first, as relative paths and the lock file build on it.
 */
#include "engine/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/utf16.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path dataFolder;
    std::string lastError;
    // When set, the next ReplaceAt that gets its temporary file open stops after this many bytes
    // and fails.
    std::optional<std::size_t> failAfterBytes;
    // Shared by all writes of the process and never reset, so two writes of the same file get
    // different names.
    unsigned tempCounter = 0;
    std::string pidText;  // in every temporary name, read once: the system is asked at each call
    // Depth of nested FolderFlushScope objects; above zero, folder flushes are collected in
    // foldersToFlush instead of done at once.
    int flushScopes = 0;
    std::vector<fs::path> foldersToFlush;
    std::vector<FileSystem::KeptFolder*> keptFolders;  // those holding their folder open
    fs::path lockedFolder;  // the data folder whose lock this process holds, or empty
};

State& GetState() {
    static State state;
    return state;
}

// Returns false so that a caller can record the reason and leave in one statement. Success does
// not clear the message, so lastError means something only right after a failure.
bool Fail(std::string message) {
    GetState().lastError = std::move(message);
    return false;
}

bool Fail(std::string_view what, const fs::path& path, const std::error_code& error) {
    return Fail(std::string(what) + " " + FileSystem::DisplayName(path) + ": " + error.message());
}

// Bounds the search for an unused temporary name and also the tries to lock a lock file that keeps
// being replaced.
constexpr int kTemporaryNameAttempts = 64;

// Reads errno on entry, so it has to run before any cleanup, such as close or unlink, that could
// overwrite it.
bool FailErrno(std::string_view what, const fs::path& path) {
    return Fail(what, path, std::error_code(errno, std::generic_category()));
}

// Writes all bytes to a descriptor, retrying short writes.
bool WriteAll(int fd, std::string_view bytes) {
    // With 10 bytes and a write that takes 4, the view shrinks to the last 6 and the loop goes
    // round again. Empty input succeeds without a system call. On false, errno holds the cause and
    // part of the bytes may already be in the file.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Adds the name of the temporary file a write of the file fileName goes through: hidden, beside it,
// unique to this process and write. Appended piece by piece: GCC 12 reports a false overlap
// (-Wrestrict) for a literal put in front of a string.
void AppendTemporaryName(std::string& out, std::string_view fileName, unsigned counter) {
    std::string& pid = GetState().pidText;
    if (pid.empty()) pid = std::to_string(::getpid());
    out += '.';
    out += fileName;
    out += ".tmp";
    out += pid;
    out += '-';
    out += std::to_string(counter);
}

// Flushes a folder's entries so that a rename in it survives a power loss; best effort.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Where a replace happens: a file named relative to an open folder, or to the working folder
// (AT_FDCWD) when its name is a full path.
struct ReplaceTarget {
    // AT_FDCWD goes with a prefix that holds the folder part; a real descriptor goes with an empty
    // prefix, since its names are already relative to it. The views, pointer and references below
    // own nothing, so the caller's strings and paths must outlive the call.
    int folderFd;
    std::string_view prefix;    // what goes before a name to name a file of the same folder
    std::string_view fileName;  // the file's own name
    const char* name;           // prefix and fileName
    const fs::path& folder;     // the folder's full path
    const fs::path& full;       // the file's full path
};

// NoFolder is kept apart from No so that KeptFolder::Replace can tell a vanished folder, which is
// worth opening again, from other failures.
enum class Replaced { Yes, No, NoFolder };

// The one replace every atomic write goes through: the bytes to a fresh temporary file beside the
// target, flushed when durability asks, renamed over the target, the folder flushed (or left to the
// flush scope). On failure the old file stays as it was.
Replaced ReplaceAt(const ReplaceTarget& target, std::string_view bytes, Durability durability) {
    State& state = GetState();
    // Only for messages: with AT_FDCWD the temporary name already carries the folder, otherwise
    // the folder is put in front.
    const auto inFolder = [&](const std::string& name) {
        return target.folderFd == AT_FDCWD ? fs::path(name) : target.folder / name;
    };

    // A name left by an earlier run (the process id comes round again) is skipped, not reused.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temp.assign(target.prefix);
        AppendTemporaryName(temp, target.fileName, state.tempCounter++);
        // O_EXCL makes the open fail with EEXIST if the name is taken, even by a link, so an
        // existing file is never written into. Each attempt uses up a counter value, and any other
        // error ends the loop.
        fd = ::openat(target.folderFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
        // openat gives ENOENT here when the folder is gone. It is read before FailErrno, whose
        // string work may change errno.
        const bool noFolder = errno == ENOENT;
        FailErrno("Cannot create", inFolder(temp));
        return noFolder ? Replaced::NoFolder : Replaced::No;
    }

    // Taken and cleared in one step, so one request fails one write. With a limit of 10 and 25
    // bytes, 10 are written, EIO is reported and the temporary file is removed; a limit of 100
    // writes all 25 and still fails.
    const std::optional<std::size_t> failAfter = std::exchange(state.failAfterBytes, std::nullopt);
    const bool flushed = durability == Durability::Flushed;
    bool ok;
    if (failAfter) {
        WriteAll(fd, bytes.substr(0, std::min(*failAfter, bytes.size())));
        errno = EIO;
        ok = false;
    } else {
        // The contents are flushed before the rename; otherwise a power loss could leave the
        // target's name on a file whose data never reached the disk.
        ok = WriteAll(fd, bytes) && (!flushed || ::fsync(fd) == 0);
    }
    // close may overwrite errno, so the cause of a failed write is saved first. A failed close
    // counts as a failed write too, since it can be where a delayed write error shows up.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed) {
        Fail("Cannot write", inFolder(temp), std::error_code(ok ? errno : writeErrno, std::generic_category()));
        ::unlinkat(target.folderFd, temp.c_str(), 0);
        return Replaced::No;
    }
    // A folder in the way is found by the rename itself, not by a look beforehand.
    if (::renameat(target.folderFd, temp.c_str(), target.folderFd, target.name) != 0) {
        // The rename fails with EISDIR when a folder has the target's name; that case gets a
        // plainer message than the system's.
        if (errno == EISDIR) Fail("Cannot replace a folder with a file: " + FileSystem::DisplayName(target.full));
        else FailErrno("Cannot replace", target.full);
        ::unlinkat(target.folderFd, temp.c_str(), 0);
        return Replaced::No;
    }
    // Within a flush scope each folder is noted once, so ten flushed writes to one folder cost ten
    // file flushes but a single folder flush. Outside one, the folder is flushed now, through the
    // open descriptor if there is one. A failed folder flush does not undo or fail the write.
    if (flushed && state.flushScopes > 0) {
        auto& folders = state.foldersToFlush;
        if (std::find(folders.begin(), folders.end(), target.folder) == folders.end()) folders.push_back(target.folder);
    } else if (flushed && target.folderFd != AT_FDCWD) {
        ::fsync(target.folderFd);
    } else if (flushed) {
        SyncFolder(target.folder);
    }
    // Raised only once the new file is in place, with the full path, which AppendHandle compares
    // with its own.
    FileSystem::written().Raise(target.full);
    return Replaced::Yes;
}

// Compares whole path elements, not text: for root /a/b, /a/b/c is below, while /a/bc and /a/b
// itself are not. Links and ".." are not resolved here, so callers pass paths that are already
// normalized or canonical.
bool IsStrictlyBelow(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue;  // trailing separator of the root
        if (c == candidate.end() || *r != *c) return false;
    }
    // Something other than a trailing separator must remain: /a/b/ leaves only an empty element
    // and is still the root.
    for (; c != candidate.end(); ++c) {
        if (!c->empty()) return true;
    }
    return false;
}

// A path ending in a separator has no filename, so /a/b/ becomes /a/b, while / and an empty path
// come back unchanged.
fs::path WithoutTrailingSeparator(const fs::path& path) {
    return path.has_filename() || !path.has_parent_path() ? path : path.parent_path();
}

// weakly_canonical follows links in the part of the path that exists and normalizes the rest by
// text, so a file about to be created can be checked as well. Returns nothing if the path cannot
// be resolved.
std::optional<fs::path> Canonical(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) return std::nullopt;
    fs::path canonical = fs::weakly_canonical(absolute, error);
    if (error) return std::nullopt;
    return canonical;
}

}  // namespace

bool FileSystem::SetDataFolder(const Path& folder) {
    if (folder.empty()) return Fail("The data folder cannot be an empty path");
    // Kept absolute: paths built from it are resolved again, and must not gain the folder twice.
    std::error_code error;
    Path absolute = fs::absolute(folder, error);
    if (error) return Fail("Cannot use the data folder", folder, error);
    absolute = absolute.lexically_normal();
    // A symbolic link to the root is the root as well.
    const std::optional<Path> resolved = Canonical(absolute);
    if (absolute.relative_path().empty() || (resolved && resolved->relative_path().empty()))
        return Fail("The data folder cannot be the file-system root: " + folder.string());
    State& state = GetState();
    // One spelling without a trailing separator lets the lock code compare data folders with ==.
    // Kept folders opened under the old data folder are closed next; each is resolved again at its
    // next write. That loop ends because Close takes an open folder off the list.
    state.dataFolder = WithoutTrailingSeparator(absolute);
    while (!state.keptFolders.empty()) state.keptFolders.back()->Close();
    return true;
}

std::optional<FileSystem::Path> FileSystem::PerUserDataFolder(std::string_view gameFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME. The folder is only named
    // here, not created.
    if (xdg && *xdg && Path(xdg).is_absolute()) return Path(xdg) / gameFolder;
    const char* home = std::getenv("HOME");
    if (home && *home && Path(home).is_absolute()) return Path(home) / ".local" / "share" / gameFolder;
    return std::nullopt;
}

std::optional<FileSystem::Path> FileSystem::ProgramFolder() {
    std::error_code error;
    // On Linux this link names the running executable, wherever the working folder is.
    const Path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return std::nullopt;
    return program.parent_path();
}

// Keeps full paths out of messages: with data folder /d, /d/saves/a.sav shows as saves/a.sav, and
// a path outside it, or any path before a data folder is set, shows as its last name only.
std::string FileSystem::DisplayName(const Path& path) {
    const Path& root = GetState().dataFolder;
    const Path full = Resolve(path).lexically_normal();
    if (!root.empty() && IsStrictlyBelow(root, full)) return full.lexically_relative(root).generic_string();
    return WithoutTrailingSeparator(full).filename().string();
}

std::string FileSystem::WithoutDataFolder(std::string_view text) {
    const Path& root = GetState().dataFolder;
    std::string result(text);
    if (root.empty()) return result;
    const std::string prefix = (root / "").string();
    // The search goes on from the same position, because the erase moved the following text there.
    for (std::size_t at = result.find(prefix); at != std::string::npos; at = result.find(prefix, at))
        result.erase(at, prefix.size());
    return result;
}

const FileSystem::Path& FileSystem::dataFolder() { return GetState().dataFolder; }

// Without a data folder a relative path stays relative to the working folder. Nothing confines the
// result: ".." can lead out of the data folder, and SafeJoin is the call that refuses that.
FileSystem::Path FileSystem::Resolve(const Path& path) {
    if (path.is_absolute()) return path;
    return GetState().dataFolder / path;
}

bool FileSystem::MakeDirectories(const Path& path) {
    const Path full = Resolve(path);
    std::error_code error;
    fs::create_directories(full, error);
    if (error) return Fail("Cannot create the folder", full, error);
    if (!fs::is_directory(full, error)) return Fail("Not a folder:", full, error);
    return true;
}

// A path that cannot be examined counts as absent, and lastError is left as it was.
bool FileSystem::Exists(const Path& path) {
    std::error_code error;
    return fs::exists(Resolve(path), error);
}

bool FileSystem::IsDirectory(const Path& path) {
    std::error_code error;
    return fs::is_directory(Resolve(path), error);
}

// Sorted because directory order is unspecified. After an error midway the names found so far are
// returned, so neither an empty nor a filled list proves success. Hidden and temporary files are
// included.
std::vector<std::string> FileSystem::List(const Path& folder) {
    std::vector<std::string> names;
    const Path full = Resolve(folder);
    std::error_code error;
    fs::directory_iterator it(full, error);
    if (error) {
        Fail("Cannot list the folder", full, error);
        return names;
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) Fail("Cannot list the folder", full, error);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::uintmax_t> FileSystem::FileSize(const Path& path) {
    const Path full = Resolve(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(full, error);
    if (error) {
        Fail("Cannot read the size of", full, error);
        return std::nullopt;
    }
    return size;
}

std::optional<std::string> FileSystem::ReadBytes(const Path& path) {
    const Path full = Resolve(path);
    std::error_code error;
    // Opening a folder as a stream can succeed on Linux and fail only when read, so it is ruled
    // out first.
    if (fs::is_directory(full, error)) {
        Fail("Cannot read a folder as a file: " + DisplayName(full));
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        FailErrno("Cannot open", full);
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Fail("Cannot read " + DisplayName(full));
        return std::nullopt;
    }
    return bytes;
}

// A byte-order mark in the file outranks withoutMark, which decides only when there is none. The
// UTF-8 mark is cut off here, while text with a UTF-16 mark is handed to the converter with the
// mark still on it.
std::optional<std::string> FileSystem::ReadText(const Path& path, TextEncoding withoutMark) {
    std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    const std::string_view view(*bytes);
    if (view.starts_with("\xEF\xBB\xBF")) return bytes->substr(3);
    if (view.starts_with("\xFF\xFE") || view.starts_with("\xFE\xFF")) return platform::Utf16BytesToUtf8(view);
    if (withoutMark == TextEncoding::Utf16Le) return platform::Utf16BytesToUtf8(view);
    return bytes;
}

// Records a failure in lastError but does not raise writeFailed; WriteAtomic adds that.
bool FileSystem::ReplaceFile(const Path& path, std::string_view bytes, Durability durability) {
    const Path full = Resolve(path);
    const std::string& text = full.native();
    const std::size_t nameStart = text.rfind('/') + 1;  // 0 without a separator
    const Path folder = full.parent_path();
    // For /d/saves/a.sav nameStart is 9, giving the prefix /d/saves/ and the name a.sav. Both are
    // views into full, which lives until ReplaceAt returns.
    const ReplaceTarget target{AT_FDCWD, std::string_view(text).substr(0, nameStart),
                               std::string_view(text).substr(nameStart), text.c_str(), folder, full};
    return ReplaceAt(target, bytes, durability) == Replaced::Yes;
}

FileSystem::FolderFlushScope::FolderFlushScope() { ++GetState().flushScopes; }

FileSystem::FolderFlushScope::~FolderFlushScope() {
    State& state = GetState();
    // Only the outermost scope flushes; an inner one leaves its folders to it. Until then the
    // renames are visible but may not survive a power loss.
    if (--state.flushScopes > 0) return;
    for (const fs::path& folder : state.foldersToFlush) SyncFolder(folder);
    state.foldersToFlush.clear();
}

// Gives the first name the next replace of this path would try. The counter is not advanced, so
// the answer goes stale with the next write of any file.
FileSystem::Path FileSystem::TemporaryPathFor(const Path& path) {
    Path temp = Resolve(path);
    std::string name;
    AppendTemporaryName(name, temp.filename().native(), GetState().tempCounter);
    temp.replace_filename(name);
    return temp;
}

// A separator would let a name reach out of the open folder, and a NUL would cut it short when
// passed on as a C string.
bool FileSystem::IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool FileSystem::IsTemporaryName(std::string_view fileName) {
    // ".<name>.tmp<digits>-<digits>", the name itself not empty.
    if (fileName.size() < 2 || fileName[0] != '.') return false;
    // Works from the end: in .a.sav.tmp123-7 it strips 7, requires the dash, strips 123 and is
    // left with .a.sav.tmp.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t end = fileName.size();
    std::size_t start = end;
    while (start > 0 && isDigit(fileName[start - 1])) --start;
    if (start == end || start == 0 || fileName[start - 1] != '-') return false;
    end = start - 1;
    start = end;
    while (start > 0 && isDigit(fileName[start - 1])) --start;
    if (start == end) return false;
    const std::string_view head = fileName.substr(0, start);
    // More than five characters means the leading dot, at least one character of name and .tmp;
    // ..tmp1-2 leaves exactly five and is refused.
    return head.size() > 5 && head.ends_with(".tmp");
}

std::size_t FileSystem::RemoveTemporaryFiles(const Path& folder) {
    // Another running game may be in the middle of a write, and deleting its temporary file would
    // make its rename fail.
    if (!NoOtherGameInDataFolder()) return 0;
    const Path full = Resolve(folder);
    std::size_t removed = 0;
    std::error_code error;
    fs::directory_iterator it(full, error);
    if (error) return 0;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (!IsTemporaryName(it->path().filename().native())) continue;
        std::error_code typeError;
        // The entry itself is examined, not what it links to: a link with a temporary name is
        // removed, a real folder is skipped.
        if (fs::is_directory(it->symlink_status(typeError))) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

// Does not wait and does not throw: on failure fd_ is left unset and lastError says why. Only the
// data folder at this moment is locked; a later SetDataFolder does not move the lock.
FileSystem::DataFolderLock::DataFolderLock() {
    const Path folder = GetState().dataFolder;
    if (folder.empty()) {
        Fail("No data folder to lock");
        return;
    }
    const Path file = folder / LockFileName;
    // A game that ends removes the file while it still holds the lock; a lock taken on the file it
    // removed, after it let go, is a lock on nothing, so the path must still name the file locked.
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            FailErrno("Cannot open the lock file", file);
            return;
        }
        // flock belongs to the open file, not the process, so a second DataFolderLock in this same
        // process is refused as well.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) Fail("another game is playing in it (it holds the lock " + DisplayName(file) + ")");
            else Fail("Cannot lock", file, std::error_code(error, std::generic_category()));
            return;
        }
        struct stat locked {}, named {};
        // Device and inode together identify a file. If the holder unlinked it between our open
        // and our lock, the path names a different file or none, and the next attempt starts over.
        if (::fstat(fd, &locked) == 0 && ::stat(file.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino) {
            // The holder's process id, for whoever wonders who holds it.
            const std::string pid = std::to_string(::getpid()) + "\n";
            // Truncated first so that no digits of a longer earlier id remain. The id is only
            // information: failing to write it does not fail the lock.
            if (::ftruncate(fd, 0) == 0) WriteAll(fd, pid);
            fd_ = fd;
            file_ = file;
            // Lets NoOtherGameInDataFolder recognize this process's own lock. recorded_ marks the
            // object that made the entry, so only that one clears it.
            Path& recorded = GetState().lockedFolder;
            if (recorded.empty()) {
                recorded = folder;
                recorded_ = true;
            }
            return;
        }
        ::close(fd);
    }
    Fail("Cannot lock " + DisplayName(file) + ": it keeps being replaced");
}

FileSystem::DataFolderLock::~DataFolderLock() {
    if (fd_ < 0) return;
    // Removed before the lock goes, so that no one takes a lock on a file that is no longer there.
    ::unlink(file_.c_str());
    ::close(fd_);
    if (recorded_) GetState().lockedFolder.clear();
}

bool FileSystem::NoOtherGameInDataFolder() {
    const State& state = GetState();
    // Needed because trying the lock again would be refused by our own.
    if (!state.lockedFolder.empty() && state.lockedFolder == state.dataFolder) return true;
    const std::string error = state.lastError;  // a question, not a failure of the caller's
    // The temporary lock is released at the end of this statement, so the answer is about that
    // moment only. Failing to lock for any reason, including having no data folder, counts as not
    // free.
    const bool free = DataFolderLock().held();
    GetState().lastError = error;
    return free;
}

Event<const FileSystem::Path&>& FileSystem::written() {
    static Event<const Path&> written;
    return written;
}

Event<const FileSystem::Path&, const std::string&>& FileSystem::writeFailed() {
    static Event<const Path&, const std::string&> failed;
    return failed;
}

namespace {
// Hands the result straight back so that a call can be wrapped in a return. Listeners get the
// resolved path.
bool Reported(bool done, const fs::path& path) {
    if (!done) {
        const std::string reason = GetState().lastError;  // a listener may fail a call of its own
        FileSystem::writeFailed().Raise(FileSystem::Resolve(path), reason);
    }
    return done;
}
}  // namespace

bool FileSystem::WriteAtomic(const Path& path, std::string_view bytes, Durability durability) {
    return Reported(ReplaceFile(path, bytes, durability), path);
}

namespace {
// True when the open folder is the folder at path and path lies strictly inside root, both after
// following links: a link put in place of the folder between its check and its open is found here.
bool HoldsFolderInside(int fd, const fs::path& root, const fs::path& path) {
    const std::optional<fs::path> canonicalRoot = Canonical(FileSystem::Resolve(root));
    const std::optional<fs::path> canonical = Canonical(path);
    if (!canonicalRoot || !canonical || !IsStrictlyBelow(*canonicalRoot, *canonical)) return false;
    // The descriptor and the path must lead to the same device and inode; if a link was swapped in
    // between, they differ.
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(canonical->c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}
}  // namespace

FileSystem::KeptFolder::~KeptFolder() { Close(); }

FileSystem::KeptFolder::KeptFolder(KeptFolder&& other) noexcept { *this = std::move(other); }

FileSystem::KeptFolder& FileSystem::KeptFolder::operator=(KeptFolder&& other) noexcept {
    if (this == &other) return *this;
    Close();
    root_ = std::move(other.root_);
    relative_ = std::move(other.relative_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    auto& kept = GetState().keptFolders;
    // The list holds raw pointers, so the entry must follow the move. A stale entry would have fd_
    // -1, Close would return without removing it, and the loop in SetDataFolder would not end.
    if (fd_ >= 0) std::replace(kept.begin(), kept.end(), &other, this);
    return *this;
}

void FileSystem::KeptFolder::Close() {
    // A KeptFolder is on the list exactly while fd_ is set. root_ and relative_ stay, so a later
    // Replace can reopen it.
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    auto& kept = GetState().keptFolders;
    kept.erase(std::remove(kept.begin(), kept.end(), this), kept.end());
}

bool FileSystem::KeptFolder::Open(const Path& root, const Path& relative) {
    Close();
    // Stored even if opening fails, which lets Replace try again by itself.
    root_ = root;
    relative_ = relative;
    return Reopen();
}

bool FileSystem::KeptFolder::Reopen() {
    Close();
    // The path is checked before any folder is created, and the opened descriptor is checked again
    // afterwards, since the path could change in between.
    const std::optional<Path> folder = SafeJoin(root_, relative_);
    if (!folder || !CreateDirectories(*folder)) return false;
    const int fd = ::open(folder->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FailErrno("Cannot open the folder", *folder);
    if (!HoldsFolderInside(fd, root_, *folder)) {
        ::close(fd);
        return Fail("Refused path outside its folder: " + relative_.string());
    }
    fd_ = fd;
    path_ = *folder;
    GetState().keptFolders.push_back(this);
    return true;
}

bool FileSystem::KeptFolder::Replace(std::string_view name, std::string_view bytes, Durability durability) {
    if (!IsPlainFileName(name)) return Fail("Not a plain file name: " + std::string(name));
    if (fd_ < 0 && !Reopen()) return false;
    const std::string target(name);
    // Reads fd_ and path_ anew at each call, because Reopen changes both before the second try.
    const auto replace = [&] {
        const Path full = path_ / target;
        return ReplaceAt(ReplaceTarget{fd_, {}, target, target.c_str(), path_, full}, bytes, durability);
    };
    Replaced replaced = replace();
    // A folder deleted since it was opened takes no new file: it is checked and opened again, once.
    if (replaced == Replaced::NoFolder && Reopen()) replaced = replace();
    return replaced == Replaced::Yes;
}

bool FileSystem::KeptFolder::WriteAtomic(std::string_view name, std::string_view bytes, Durability durability) {
    if (Replace(name, bytes, durability)) return true;
    return Reported(false, path_ / Path(name));
}

bool FileSystem::CreateDirectories(const Path& path) { return Reported(MakeDirectories(path), path); }

bool FileSystem::Append(const Path& path, std::string_view bytes) { return Reported(AppendBytes(path, bytes), path); }

// Not atomic: a failure can leave part of the bytes at the end of the file. Nothing is flushed to
// disk, and neither written nor writeFailed is raised here.
bool FileSystem::AppendBytes(const Path& path, std::string_view bytes) {
    const Path full = Resolve(path);
    const int fd = ::open(full.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return FailErrno("Cannot open", full);
    const bool written = WriteAll(fd, bytes);
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        return Fail("Cannot append to", full, std::error_code(written ? errno : writeErrno, std::generic_category()));
    }
    return true;
}

// Only remembers the path; the file is opened at the first Size or Append. The listener captures
// this, so the handle must stay at its address while subscribed.
void FileSystem::AppendHandle::Open(const Path& path) {
    Close();
    path_ = Resolve(path);
    // Another write that replaces the file leaves this one writing to the old file: let go of it.
    replaced_ = written().Subscribe([this](const Path& written) {
        // Paths are compared as written, without following links. The next use opens the new file
        // and takes its size.
        if (fd_ >= 0 && written == path_) {
            ::close(fd_);
            fd_ = -1;
        }
    });
}

// Keeps the path and the subscription, so a later Append simply opens the file again.
void FileSystem::AppendHandle::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FileSystem::AppendHandle::EnsureOpen() {
    if (fd_ >= 0) return true;
    if (path_.empty()) return Fail("No file named to append to");
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return FailErrno("Cannot open", path_);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // The message is recorded before close can change errno.
        const bool failed = FailErrno("Cannot read the size of", path_);
        ::close(fd);
        return failed;
    }
    fd_ = fd;
    size_ = static_cast<std::uintmax_t>(info.st_size);
    return true;
}

// Creates the file if it is missing. The size is the one found at opening plus this handle's own
// appends; what others append is not counted until it is reopened.
std::optional<std::uintmax_t> FileSystem::AppendHandle::Size() {
    if (!Reported(EnsureOpen(), path_)) return std::nullopt;
    return size_;
}

bool FileSystem::AppendHandle::Append(std::string_view bytes) {
    if (!Reported(EnsureOpen(), path_)) return false;
    if (!WriteAll(fd_, bytes)) {
        const bool failed = FailErrno("Cannot append to", path_);
        // Part of the bytes may have been written, so size_ can no longer be relied on; reopening
        // reads it afresh.
        Close();
        return Reported(failed, path_);
    }
    size_ += bytes.size();
    return true;
}

// Overwrites the target in place rather than through a temporary file, and raises neither event.
bool FileSystem::Copy(const Path& from, const Path& to) {
    const Path source = Resolve(from);
    const Path target = Resolve(to);
    std::error_code error;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error) return Fail("Cannot copy " + DisplayName(source) + " to", target, error);
    return true;
}

// A rename: it replaces an existing target file and fails if the two paths lie on different file
// systems.
bool FileSystem::Move(const Path& from, const Path& to) {
    const Path source = Resolve(from);
    const Path target = Resolve(to);
    std::error_code error;
    fs::rename(source, target, error);
    if (error) return Fail("Cannot move " + DisplayName(source) + " to", target, error);
    return true;
}

bool FileSystem::DeleteFile(const Path& path) {
    const Path full = Resolve(path);
    std::error_code error;
    // fs::remove would also delete an empty folder, so folders are refused first. A link to a
    // folder passes, and only the link is removed.
    if (fs::is_directory(fs::symlink_status(full, error))) return Fail("Not a file: " + DisplayName(full));
    const bool removed = fs::remove(full, error);
    if (error) return Fail("Cannot delete", full, error);
    // A missing file is no error to fs::remove, which just returns false; here it is a failure.
    if (!removed) return Fail("No such file: " + DisplayName(full));
    return true;
}

bool FileSystem::DeleteDirectoryRecursive(const Path& path) {
    const Path full = Resolve(path);
    std::error_code error;
    // A link to a folder is refused, not followed. If the removal fails partway, what was already
    // deleted stays deleted.
    if (!fs::is_directory(fs::symlink_status(full, error))) return Fail("No such folder: " + DisplayName(full));
    fs::remove_all(full, error);
    if (error) return Fail("Cannot delete", full, error);
    return true;
}

// Links are followed on both sides. The root itself is not inside, and a path that cannot be
// resolved counts as outside.
bool FileSystem::IsInside(const Path& root, const Path& path) {
    const std::optional<Path> canonicalRoot = Canonical(Resolve(root));
    const std::optional<Path> canonicalPath = Canonical(Resolve(path));
    return canonicalRoot && canonicalPath && IsStrictlyBelow(*canonicalRoot, *canonicalPath);
}

std::optional<FileSystem::Path> FileSystem::SafeJoin(const Path& root, const Path& relative) {
    const std::string& text = relative.native();
    // An absolute path would replace the root when joined, so it is refused before the join.
    if (text.empty() || relative.has_root_path() || text.find('\0') != std::string::npos) {
        Fail("Refused path: " + relative.string());
        return std::nullopt;
    }
    Path joined = Resolve(root) / relative;
    // Judged by where the path ends up: under mods, a/../b is accepted and ../saves/x refused. The
    // joined path is returned as spelled, with links unresolved.
    if (!IsInside(root, joined)) {
        Fail("Refused path outside its folder: " + relative.string());
        return std::nullopt;
    }
    return joined;
}

const std::string& FileSystem::lastError() { return GetState().lastError; }

void FileSystem::SetFailNextWriteAfterBytes(std::size_t bytes) { GetState().failAfterBytes = bytes; }

}  // namespace engine
