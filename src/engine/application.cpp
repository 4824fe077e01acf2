#include "engine/application.h"

#include "engine/runtime.h"

namespace engine {

UrlRequests& Application::Urls() { return Runtime::Current().GetSystem<UrlRequests>(); }
void Application::OpenURL(const std::string& url) { Urls().Open(url); }
const std::vector<std::string>& Application::OpenedUrls() { return Urls().Opened(); }

}  // namespace engine
