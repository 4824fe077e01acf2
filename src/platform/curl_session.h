#pragma once
// libcurl set up once for the program, and the options every connection of the game shares.

#include <curl/curl.h>

#include <string>
#include <string_view>

namespace platform {

void EnsureCurlInitialised();

// Certificate and host-name checks on; the system's trust store, or caFile when set; no redirects.
// A host named as this machine (IsLoopbackHost) is connected to only at a loopback address, whatever
// its name resolves to, so nothing meant for this machine is spoken in clear anywhere else.
void ApplySafeTransport(CURL* curl, std::string_view host, const std::string& caFile);

// After a failed transfer: ends the connection without the protocol's goodbye, so cleaning the
// handle up waits for no answer from a server that has stopped answering.
void DropConnection(CURL* curl);

}  // namespace platform
