#pragma once
// Reads the lines of a record text: LF, CR and CR LF all end a line; reading past the end throws.

#include <stdexcept>
#include <string_view>

namespace game {

class RecordLines {
public:
    explicit RecordLines(std::string_view text) : rest_(text) {}

    std::string_view Next() {
        if (ended_) throw std::runtime_error("The record ends too early.");
        const std::size_t end = rest_.find_first_of("\r\n");
        const std::string_view line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            ended_ = true;
            rest_ = {};
        } else {
            const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
            rest_.remove_prefix(end + (crlf ? 2 : 1));
        }
        return line;
    }

private:
    std::string_view rest_;
    bool ended_ = false;
};

}  // namespace game
