/*
 * Looks a setting up in the environment first, then line by line in the settings file, which is
 * read again whenever the environment has no value.
 */
#include "engine/settings.h"

#include <cstdlib>

#include "engine/file_system.h"
#include "engine/text_lines.h"

namespace engine {

namespace {

std::string TrimSpaces(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::optional<std::string> Settings::Get(std::string_view name) {
    const std::string key(name);
    // An empty variable counts as unset, so the file is still tried.
    if (const char* value = std::getenv(key.c_str()); value && *value) return std::string(value);
    const auto text = FileSystem::ReadText(FileName);
    if (!text) return std::nullopt;
    TextLines lines(*text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        const std::string trimmed = TrimSpaces(*line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // Only the first "=" splits the line: "A=b=c" gives A the value "b=c".
        const auto eq = trimmed.find('=');
        if (eq == std::string::npos || TrimSpaces(std::string_view(trimmed).substr(0, eq)) != key) continue;
        std::string value = TrimSpaces(std::string_view(trimmed).substr(eq + 1));
        // The first line with the name decides; an empty value there ends the search even if a
        // later line has one.
        if (value.empty()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace engine
