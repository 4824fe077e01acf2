#include "platform/curl_session.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "support/loopback_server.h"

namespace platform {
namespace {

using testing_support::LoopbackConnection;
using testing_support::LoopbackServer;

// A plain GET of "/" from host, its name resolved to address; true when the server answered.
bool GetThrough(const std::string& host, const std::string& address, int port) {
    EnsureCurlInitialised();
    CURL* curl = curl_easy_init();
    const std::string where = host + ":" + std::to_string(port);
    curl_slist* resolve = curl_slist_append(nullptr, (where + ":" + address).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, ("http://" + where + "/").c_str());
    curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve);
    ApplySafeTransport(curl, host, "");
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_slist_free_all(resolve);
    return code == CURLE_OK;
}

TEST(CurlSessionTest, HostNamedAsThisMachineIsReachedOnlyAtALoopbackAddress) {
    struct Case {
        const char* host;
        const char* address;  // what its name resolves to
        bool reached;
    };
    // 0.0.0.0 reaches this machine's listeners but is no loopback address: it stands for whatever a
    // planted hosts entry makes of the name.
    const Case cases[] = {
        {"localhost", "127.0.0.1", true},
        {"localhost", "0.0.0.0", false},
        {"example.test", "0.0.0.0", true},  // not named as this machine: no address rule (and TLS elsewhere)
    };
    for (const Case& c : cases) {
        std::atomic<bool> contacted = false;
        LoopbackServer server(
            [&contacted](LoopbackConnection& connection) {
                contacted = true;
                while (auto line = connection.ReadLine())
                    if (line->empty()) break;
                connection.Write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            },
            std::chrono::seconds(2));
        EXPECT_EQ(GetThrough(c.host, c.address, server.Port()), c.reached) << c.host << " at " << c.address;
        server.Join();
        EXPECT_EQ(contacted, c.reached) << c.host << " at " << c.address;
    }
}

}  // namespace
}  // namespace platform
