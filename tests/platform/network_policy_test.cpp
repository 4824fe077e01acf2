#include "platform/network_policy.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/uuid.h"

namespace platform {
namespace {

TEST(NetworkPolicyTest, EncryptedAnywherePlainOnlyOnThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://support.example.com/uploadlog", true},
        {"HTTPS://support.example.com", true},
        {"http://127.0.0.1:8080/uploadlog", true},
        {"http://127.8.9.1/x", true},
        {"http://localhost:1/x", true},
        {"http://[::1]:99/x", true},
        {"http://support.example.com/uploadlog", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://127.0.0.1@evil.example/x", false},  // the host is after the "@"
        {"http://evil.example/?u=http://127.0.0.1", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(CheckWebAddress(c.url, why), c.allowed) << c.url;
        EXPECT_EQ(why.empty(), c.allowed) << c.url;
    }
}

TEST(UuidTest, NewIdentifiersAreLowerCaseAndDistinct) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    const std::string a = NewUuid();
    const std::string b = NewUuid();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_TRUE(std::regex_match(b, form)) << b;
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace platform
