#pragma once
// Zip archives built in memory.

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ZipEntry {
    std::string name;  // path inside the archive
    std::string bytes;
};

// The bytes of a zip archive holding the entries in order (deflated); none, with error set, when
// libzip refuses them (two entries of one name, for instance).
std::optional<std::string> ZipArchive(const std::vector<ZipEntry>& entries, std::string& error);

}  // namespace platform
