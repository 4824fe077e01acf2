#include "services/advertising/adv_id.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/file_system.h"
#include "platform/advertising_id_service.h"
#include "platform/http_client.h"
#include "progress/progress_fixture.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace game {
namespace {

// Records each post instead of sending it.
class RecordingHttp : public platform::HttpService {
public:
    std::vector<std::vector<platform::FormPart>> posts;
    std::unique_ptr<platform::HttpRequest> PostForm(const std::string&, const std::vector<platform::FormPart>& form,
                                                    const std::string&) override {
        posts.push_back(form);
        return platform::CurlHttpService().PostForm("ftp://refused", form, "");  // finished at once
    }
};

class AdvIDTest : public progress_test::DataFolderTest {
protected:
    AdvIDTest() { platform::SetAdvertisingIds(&ids); }
    ~AdvIDTest() override {
        // The service was registered by address, so it is unregistered while the ids member still
        // exists. The HTTP service is reset as well, because a test may have put a local object
        // there.
        platform::SetAdvertisingIds(nullptr);
        platform::SetHttp(nullptr);
    }
    platform::HeadlessAdvertisingIdService ids;
};

TEST_F(AdvIDTest, NothingIsSentUnlessTrackingIsAllowedWithoutErrorAndAnIdentifier) {
    struct Case {
        bool tracking;
        const char* error;
        const char* id;
        const char* why;
    };
    // Each case breaks one condition and leaves the other two good, so a refusal can only come
    // from the condition under test.
    const Case cases[] = {
        {false, "", "abc", "tracking is not allowed"},
        {true, "no service", "abc", "an error: no service"},
        {true, "", "", "the identifier is empty"},
    };
    RecordingHttp http;
    platform::SetHttp(&http);
    engine::FileSystem::WriteAtomic("settings.txt", "ECHOES_ADVERTISEMENT_URL=https://support.example/advertisementid.php\n");
    for (const Case& c : cases) {
        ids.trackingEnabled = c.tracking;
        ids.error = c.error;
        ids.identifier = c.id;
        testing_support::LogCapture log;
        auto* go = engine::GameObject::Create("AdvID");
        go->AddComponent<AdvID>();
        rt.Step(0.02f);
        rt.Step(0.02f);
        EXPECT_TRUE(http.posts.empty()) << c.why;
        // The capture is created anew for each case, so one message here means one line per
        // refusal, not one in total.
        ASSERT_EQ(log.messages.size(), 1u) << c.why;
        EXPECT_NE(log.messages[0].text.find(c.why), std::string::npos) << log.messages[0].text;
        engine::DestroyImmediate(go);
    }
    // The counter is not reset between cases: three components, one request each, even where
    // tracking is off.
    EXPECT_EQ(ids.requests, 3);
}

TEST_F(AdvIDTest, AllowedIdentifierIsPostedOnceAsItsFormField) {
    const std::string certificate = (folder_ / "test-ca.pem").string();
    testing_support::TestCertificate tls(certificate);
    struct Case {
        const char* scheme;
        SSL_CTX* context;  // HTTPS with this context, trusted through the settings
    };
    const Case cases[] = {{"http", nullptr}, {"https", tls.Context()}};
    for (const Case& c : cases) {
        std::string request;
        testing_support::LoopbackServer::Handler handler = [&request, &c](testing_support::LoopbackConnection& connection) {
            if (c.context && !connection.StartTls(c.context)) return;
            std::string got;
            std::size_t length = 0;
            while (auto line = connection.ReadLine()) {
                if (line->empty()) break;
                // Header lines are stored with a bare \n, while the body is read raw and keeps its
                // CR LF. The two expectations on the request text below differ in their line ends
                // for that reason.
                got += *line + "\n";
                // The prefix "Content-Length: " has 16 characters, so the number starts at index
                // 16.
                if (line->rfind("Content-Length: ", 0) == 0) length = std::stoul(line->substr(16));
            }
            got += connection.ReadExactly(length).value_or("");
            connection.Write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            request = got;
        };
        testing_support::LoopbackServer server(handler);
        // The port is known only once the server exists, so the settings are written after it and
        // before the component is created.
        engine::FileSystem::WriteAtomic("settings.txt", std::string("ECHOES_ADVERTISEMENT_URL=") + c.scheme +
                                                            "://127.0.0.1:" + std::to_string(server.Port()) +
                                                            "/advertisementid.php\nECHOES_TLS_CA_FILE=" + certificate + "\n");
        ids.trackingEnabled = true;
        ids.identifier = "38400000-8cf0-11bd-b23e-10b96e40000d";
        ids.requests = 0;
        auto* go = engine::GameObject::Create("AdvID");
        go->AddComponent<AdvID>();
        // Gives up after 1000 frames, at least two seconds of sleeping. A request that never came
        // then shows up as an empty string in the checks.
        for (int i = 0; i < 1000 && request.empty(); ++i) {
            rt.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        server.Join();
        EXPECT_EQ(request.rfind("POST /advertisementid.php HTTP/1.1\n", 0), 0u) << c.scheme << ": " << request;
        EXPECT_NE(request.find("name=\"adID\"\r\n\r\n38400000-8cf0-11bd-b23e-10b96e40000d\r\n"), std::string::npos)
            << c.scheme << ": " << request;
        EXPECT_EQ(ids.requests, 1);
        engine::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace game
