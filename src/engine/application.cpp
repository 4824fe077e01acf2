/*
 * Forwards address requests to the UrlRequests system of the current runtime, so the record
 * follows the runtime, while the version is one string for the whole process.
 */
#include "engine/application.h"

#include "engine/runtime.h"

namespace engine {

UrlRequests& Application::Urls() { return Runtime::Current().GetSystem<UrlRequests>(); }
void Application::OpenURL(const std::string& url) { Urls().Open(url); }
const std::vector<std::string>& Application::openedUrls() { return Urls().openedUrls(); }

namespace {
// Made on first use, so callers in other static initialisers find it constructed.
std::string& Version() {
    static std::string version = "1.0";
    return version;
}
}  // namespace

const std::string& Application::version() { return Version(); }
void Application::SetVersion(std::string version) { Version() = std::move(version); }

}  // namespace engine
