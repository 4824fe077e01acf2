#pragma once
// Random universally unique identifiers.

#include <string>

namespace platform {

// A new random identifier in its 36-character lower-case form ("1b4e28ba-2fa1-11d2-883f-0016d3cca427").
std::string NewUuid();

}  // namespace platform
