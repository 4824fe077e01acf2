#pragma once
// What the game's connections may reach: encrypted addresses anywhere, plain ones only on this machine.

#include <string>
#include <string_view>

namespace platform {

// "127.0.0.1" (any 127.x.y.z), "::1" (with or without brackets) and "localhost".
bool IsLoopbackHost(std::string_view host);

// The host of an address "scheme://[user@]host[:port][/...]", brackets of an IPv6 host removed;
// empty when the address has no "://".
std::string HostOf(std::string_view url);

// True for an "https://" address, and for "http://" to a loopback host; otherwise false and why.
bool CheckWebAddress(std::string_view url, std::string& why);

}  // namespace platform
