/*
 * Reads the setting on each call; an unset one becomes an empty path.
 */
#include "services/connection_settings.h"

#include "engine/settings.h"

namespace game {

std::string TrustedCertificatesFile() { return engine::Settings::Get(TrustedCertificatesSetting).value_or(""); }

}  // namespace game
