/*
 * Decides which addresses the game may connect to, using only the text of an address or an already
 * resolved socket address; no name is looked up here. CheckWebAddress takes the host with HostOf
 * and, for plain http, asks IsLoopbackHost. That function parses a written address and leaves the
 * range test to IsLoopbackAddress, so both kinds of check share one rule.
 */
#include "platform/network_policy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    std::string h = Lower(host);
    if (h == "localhost") return true;
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    // Only an address written out in full: anything else would go to the resolver.
    sockaddr_storage address{};
    // Both pointers view the same storage. The family is set only after a successful parse, and
    // IsLoopbackAddress relies on it to choose the layout.
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (inet_pton(AF_INET, h.c_str(), &v4->sin_addr) == 1) v4->sin_family = AF_INET;
    else if (inet_pton(AF_INET6, h.c_str(), &v6->sin6_addr) == 1) v6->sin6_family = AF_INET6;
    else return false;
    return IsLoopbackAddress(reinterpret_cast<const sockaddr*>(&address));
}

bool IsLoopbackAddress(const sockaddr* address) {
    if (address->sa_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24) == 127;
    if (address->sa_family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return false;
}

std::string HostOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // Brackets are handled before the port, because an IPv6 host has colons of its own: "[::1]:80"
    // gives "::1".
    if (StartsWith(rest, "[")) {
        const auto close = rest.find(']');
        return std::string(rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

bool CheckWebAddress(std::string_view url, std::string& why) {
    const std::string lower = Lower(url);
    if (StartsWith(lower, "https://") && !HostOf(url).empty()) return true;
    if (StartsWith(lower, "http://")) {
        if (IsLoopbackHost(HostOf(url))) return true;
        why = "plain http is refused except to this machine";
        return false;
    }
    why = "not an https address";
    return false;
}

}  // namespace platform
