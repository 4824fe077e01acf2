#pragma once
// Percent-encoding of a text for a URL: every byte but ASCII letters, digits and - _ . ~ becomes %XX.

#include <string>
#include <string_view>

namespace game {

std::string UrlEscape(std::string_view text);

}  // namespace game
