/*
 * Tries up to three folders in order of preference, asking the disk about the first two and
 * handing back the last one unchecked.
 */
#include "app/resource_folder.h"

#include <system_error>

namespace app {

std::optional<std::filesystem::path> FindResourceFolder(const std::optional<std::filesystem::path>& named,
                                                        const std::optional<std::filesystem::path>& programFolder,
                                                        const std::filesystem::path& builtIn) {
    std::error_code error;
    if (named) {
        // A named folder that fails the check ends the search, so a wrong name never falls through
        // to another folder.
        if (!std::filesystem::is_directory(*named, error)) return std::nullopt;
        return *named;
    }
    if (programFolder) {
        const std::filesystem::path beside = *programFolder / "resources";
        if (std::filesystem::is_directory(beside, error)) return beside;
    }
    return builtIn;
}

}  // namespace app
