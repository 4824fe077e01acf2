#pragma once
// The least a crash-safe replacement of files costs: each file's bytes go to a temporary file that is
// flushed to disk and renamed over the target, then the folder is flushed once.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Each folder is flushed once, after every file is in place.
inline void ReplaceAtomically(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                              const std::vector<std::filesystem::path>& folders) {
    for (const auto& [path, bytes] : files) {
        const std::string temp = path.string() + ".min";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
        if (::write(fd, bytes.data(), bytes.size()) < 0) {}
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), path.c_str());
    }
    for (const auto& folder : folders) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
    }
}

inline void ReplaceAtomically(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                              const std::filesystem::path& folder) {
    ReplaceAtomically(files, std::vector<std::filesystem::path>{folder});
}

}  // namespace bench
