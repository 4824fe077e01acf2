#pragma once
// SHA-256 digests written as 64 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace platform {

// Digest of the given bytes (a UTF-8 text is hashed as its bytes, no byte-order mark).
std::string Sha256Hex(std::string_view utf8);

}  // namespace platform
