/*
 * Compares Sha256Hex with known digests of empty, ASCII and UTF-8 text, and checks that a zero
 * byte is hashed like any other.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sha256.h"

namespace {

struct DigestCase {
    std::string text;
    const char* hex;
};

TEST(Sha256Hex, MatchesPublishedDigestsInLowerCase) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"\xC3\xA9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},  // é as UTF-8
        {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84",
         "bc5348fd7c2dd8bbf411f0b9268265f7c2e0d31ebf314695882b8170c7e1e9d7"},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::Sha256Hex(c.text), c.hex);
    }
}

TEST(Sha256Hex, HashesEmbeddedZeroBytes) {
    // The length of 3 is passed because construction from the bare literal would stop at the zero
    // and give "a". Dropping the zero would make the digest equal that of "ab".
    const std::string withZero("a\0b", 3);
    EXPECT_NE(platform::Sha256Hex(withZero), platform::Sha256Hex("ab"));
    // 32 bytes as two hex digits each.
    EXPECT_EQ(platform::Sha256Hex(withZero).size(), 64u);
}

}  // namespace
