#pragma once
// The lines of a text, one at a time: LF, CR and CR LF each end a line. The text after the last line
// end is the last line, even when it is empty.

#include <optional>
#include <string_view>

namespace engine {

class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    // The next line without its end; nothing once the last line was read.
    std::optional<std::string_view> Next() {
        if (ended_) return std::nullopt;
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

}  // namespace engine
