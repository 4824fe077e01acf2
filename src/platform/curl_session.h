#pragma once
// libcurl set up once for the program, and the options every connection of the game shares.

#include <curl/curl.h>

#include <string>

namespace platform {

void EnsureCurlInitialised();

// Certificate and host-name checks on; the system's trust store, or caFile when set; no redirects.
void ApplySafeTransport(CURL* curl, const std::string& caFile);

}  // namespace platform
