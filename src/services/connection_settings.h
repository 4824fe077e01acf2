#pragma once
// What every connection of the game reads from the run-time settings.

#include <string>

namespace game {

// The certificate bundle that connections trust instead of the system's store.
inline constexpr const char* TrustedCertificatesSetting = "ECHOES_TLS_CA_FILE";

// The bundle's path; empty when none is set (the system's store).
std::string TrustedCertificatesFile();

}  // namespace game
