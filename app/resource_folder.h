#pragma once
// Where the player finds its resources (the language packs): the folder --resources names, else the
// "resources" folder beside the program, else the source tree the program was built from.

#include <filesystem>
#include <optional>

namespace app {

// The folder to use, or none when the named folder is not a folder. builtIn is the build tree's folder.
std::optional<std::filesystem::path> FindResourceFolder(const std::optional<std::filesystem::path>& named,
                                                        const std::optional<std::filesystem::path>& programFolder,
                                                        const std::filesystem::path& builtIn);

}  // namespace app
