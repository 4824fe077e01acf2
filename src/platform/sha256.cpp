#include "platform/sha256.h"

// The digest's own functions, not the EVP interface: EVP's first use loads the library's
// configuration and providers, which costs a start-up of the game more than all its hashing.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <array>

namespace platform {

std::string Sha256Hex(std::string_view utf8) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256_CTX context;
    const bool ok = SHA256_Init(&context) == 1 && SHA256_Update(&context, utf8.data(), utf8.size()) == 1 &&
                    SHA256_Final(digest.data(), &context) == 1;
    if (!ok) return {};

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const unsigned char byte : digest) {
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 0x0F]);
    }
    return hex;
}

}  // namespace platform
