#pragma once
// What the game's connections may reach: encrypted addresses anywhere, plain ones only on this machine.

#include <sys/socket.h>

#include <string>
#include <string_view>

namespace platform {

// This machine as a host is named: a loopback address written out ("127.x.y.z", each part 0 to 255;
// "::1", with or without brackets) or "localhost". Whether a name reaches this machine is known only
// once it is resolved: see IsLoopbackAddress.
bool IsLoopbackHost(std::string_view host);

// This machine as a connection reaches it: an address in 127.0.0.0/8, or ::1.
bool IsLoopbackAddress(const sockaddr* address);

// The host of an address "scheme://[user@]host[:port][/...]", brackets of an IPv6 host removed;
// empty when the address has no "://".
std::string HostOf(std::string_view url);

// True for an "https://" address, and for "http://" to a loopback host; otherwise false and why.
bool CheckWebAddress(std::string_view url, std::string& why);

}  // namespace platform
