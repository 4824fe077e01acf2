#pragma once
// Run-time settings (server addresses, accounts): never built into the code. A setting is the
// environment variable of its name, else its line "NAME=value" in the file "settings.txt" of the
// data folder (lines end at LF, CR or CR LF); lines starting with "#" are comments.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static inline const std::string FileName = "settings.txt";

    // None when the setting is not set or empty.
    static std::optional<std::string> Get(std::string_view name);
};

}  // namespace engine
