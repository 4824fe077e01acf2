#pragma once
// Leading and trailing white space removed from names read from data and files.

#include <string_view>

namespace game {

inline std::string_view TrimWhiteSpace(std::string_view text) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace game
