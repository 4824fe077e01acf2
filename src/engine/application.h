#pragma once
// Requests to the operating system that leave the game: addresses opened in the browser, the store or
// the mail program. Headless, they are recorded for tests and the trace to read.

#include <string>
#include <vector>

#include "engine/engine_module.h"
#include "engine/event.h"

namespace engine {

class UrlRequests final : public EngineModule {
public:
    void Open(const std::string& url) {
        opened_.push_back(url);
        opened.Raise(url);
    }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    Event<const std::string&> opened;

private:
    std::vector<std::string> opened_;
};

class Application {
public:
    static void OpenURL(const std::string& url);
    // Every address opened in the current runtime, in order.
    static const std::vector<std::string>& openedUrls();
    static UrlRequests& Urls();

    // The running game's version, as the build stamps it.
    static const std::string& version();
    static void SetVersion(std::string version);
};

}  // namespace engine
