/*
 * Checks which web addresses the policy admits, what counts as this machine, and the form of new
 * identifiers. This machine is recognised in two ways: from the host as text, where the spelling
 * matters, and from the binary socket address of a connection. Each test walks a table of inputs
 * with the expected answer.
 */
#include "platform/network_policy.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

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
        {"http://127.0.0.999/x", false},  // no address: it would go to the resolver
        {"http://127.300.0.1/x", false},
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
        // The reason is filled in exactly when the address is refused.
        EXPECT_EQ(why.empty(), c.allowed) << c.url;
    }
}

TEST(NetworkPolicyTest, ThisMachineIsALoopbackAddressWrittenOutOrLocalhost) {
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"127.0.0.1", true},   {"127.255.255.255", true}, {"127.1.2.3", true},   {"::1", true},
        {"[::1]", true},       {"0:0:0:0:0:0:0:1", true}, {"localhost", true},   {"LocalHost", true},
        {"127.0.0.999", false}, {"127.300.0.1", false},   {"127.0.0.256", false}, {"127.0.0", false},
        {"127.1", false},      {"127.0.0.1.", false},     {"127.0.0.01", false},  {"127.0.0.0x1", false},
        {"0.0.0.0", false},    {"128.0.0.1", false},      {"::2", false},         {"[::1", false},
        {"::ffff:10.0.0.1", false}, {"localhost.", false}, {"localhost.example", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(NetworkPolicyTest, ConnectedAddressIsOnThisMachineOnlyInsideTheLoopbackRanges) {
    struct Case {
        const char* address;
        bool loopback;
    };
    const Case cases[] = {
        {"127.0.0.1", true}, {"127.200.3.4", true}, {"::1", true},          {"0.0.0.0", false},
        {"10.0.0.1", false}, {"192.0.2.2", false},  {"126.255.255.255", false}, {"::", false},
        {"::ffff:10.0.0.1", false}, {"2001:db8::1", false},
    };
    for (const Case& c : cases) {
        // Large enough for either family and zeroed, so the family stays 0 when neither parser
        // accepts the text, and the assertion below catches a mistyped case.
        sockaddr_storage storage{};
        auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        if (inet_pton(AF_INET, c.address, &v4->sin_addr) == 1) v4->sin_family = AF_INET;
        else if (inet_pton(AF_INET6, c.address, &v6->sin6_addr) == 1) v6->sin6_family = AF_INET6;
        ASSERT_NE(storage.ss_family, 0) << c.address;
        EXPECT_EQ(IsLoopbackAddress(reinterpret_cast<const sockaddr*>(&storage)), c.loopback) << c.address;
    }
    // A Unix socket is local by nature, yet it has no IP address to lie in a loopback range, so
    // the answer is no.
    sockaddr unix_socket{};
    unix_socket.sa_family = AF_UNIX;
    EXPECT_FALSE(IsLoopbackAddress(&unix_socket));
}

TEST(UuidTest, NewIdentifiersAreLowerCaseAndDistinct) {
    // regex_match must cover the whole string, so an upper-case digit, braces or extra characters
    // would fail.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    const std::string a = NewUuid();
    const std::string b = NewUuid();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_TRUE(std::regex_match(b, form)) << b;
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace platform
