#pragma once
// Reads the lines of a record text: LF, CR and CR LF all end a line; reading past the end throws.

#include <stdexcept>
#include <string_view>

#include "engine/text_lines.h"

namespace game {

class RecordLines {
public:
    explicit RecordLines(std::string_view text) : lines_(text) {}

    std::string_view Next() {
        if (const std::optional<std::string_view> line = lines_.Next()) return *line;
        throw std::runtime_error("The record ends too early.");
    }

private:
    engine::TextLines lines_;
};

}  // namespace game
