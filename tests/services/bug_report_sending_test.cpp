#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/application.h"
#include "engine/file_system.h"
#include "platform/mail_client.h"
#include "progress/progress_fixture.h"
#include "services/reports/bug_report_manager.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/zip_reader.h"

namespace game {
namespace {

using engine::FileSystem;
using testing_support::LoopbackConnection;
using testing_support::LoopbackServer;
namespace fs = std::filesystem;

struct Part {
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The parts of a MIME multipart body.
std::vector<Part> SplitMultipart(const std::string& body, const std::string& boundary) {
    std::vector<Part> parts;
    const std::string marker = "--" + boundary;
    std::size_t pos = body.find(marker);
    while (pos != std::string::npos) {
        pos += marker.size();
        if (body.compare(pos, 2, "--") == 0) break;
        pos += 2;  // CR LF
        const std::size_t next = body.find("\r\n" + marker, pos);
        if (next == std::string::npos) break;
        const std::string chunk = body.substr(pos, next - pos);
        const std::size_t split = chunk.find("\r\n\r\n");
        Part part;
        std::size_t line = 0;
        while (line < split) {
            const std::size_t end = std::min(chunk.find("\r\n", line), split);
            const std::string header = chunk.substr(line, end - line);
            const auto colon = header.find(':');
            if (colon != std::string::npos)
                part.headers[Lower(header.substr(0, colon))] = header.substr(header.find_first_not_of(' ', colon + 1));
            line = end + 2;
        }
        part.body = split == std::string::npos ? "" : chunk.substr(split + 4);
        parts.push_back(std::move(part));
        pos = next + 2;
    }
    return parts;
}

std::string Header(const Part& part, const std::string& name) {
    const auto it = part.headers.find(name);
    return it == part.headers.end() ? "" : it->second;
}

std::string Param(const std::string& header, const std::string& name) {
    const std::regex re(name + "=\"?([^\";]*)\"?");
    std::smatch m;
    return std::regex_search(header, m, re) ? m[1].str() : "";
}

// What one HTTP request carried.
struct HttpCapture {
    std::string requestLine;
    std::vector<Part> parts;
};

// Reads one multipart request and answers 200.
LoopbackServer::Handler HttpOnce(HttpCapture& capture, std::mutex& lock) {
    return [&capture, &lock](LoopbackConnection& c) {
        HttpCapture got;
        got.requestLine = c.ReadLine().value_or("");
        std::map<std::string, std::string> headers;
        while (auto line = c.ReadLine()) {
            if (line->empty()) break;
            const auto colon = line->find(':');
            if (colon != std::string::npos) headers[Lower(line->substr(0, colon))] = line->substr(colon + 2);
        }
        if (Lower(headers["expect"]) == "100-continue") c.Write("HTTP/1.1 100 Continue\r\n\r\n");
        const auto body = c.ReadExactly(std::stoul(headers["content-length"].empty() ? "0" : headers["content-length"]));
        got.parts = SplitMultipart(body.value_or(""), Param(headers["content-type"], "boundary"));
        c.Write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        std::lock_guard<std::mutex> guard(lock);
        capture = std::move(got);
    };
}

// What the mail server saw.
struct SmtpCapture {
    std::vector<std::string> commands;  // AUTH lines decoded
    std::string data;
    bool encryptedBeforeAuth = false;
    bool accepted = false;
};

// Speaks enough SMTP for one message: EHLO, STARTTLS (when a context is given), AUTH PLAIN, MAIL,
// RCPT, DATA and QUIT.
LoopbackServer::Handler SmtpOnce(SmtpCapture& capture, std::mutex& lock, SSL_CTX* tls) {
    return [&capture, &lock, tls](LoopbackConnection& c) {
        SmtpCapture got;
        c.Write("220 127.0.0.1 test ESMTP\r\n");
        while (auto line = c.ReadLine()) {
            const std::string verb = Lower(line->substr(0, line->find(' ')));
            got.commands.push_back(verb == "auth" ? "AUTH" : *line);
            if (verb == "ehlo") {
                std::string reply = "250-127.0.0.1\r\n";
                if (tls && !c.Encrypted()) reply += "250-STARTTLS\r\n";
                c.Write(reply + "250-AUTH PLAIN\r\n250 8BITMIME\r\n");
            } else if (verb == "starttls" && tls) {
                c.Write("220 go ahead\r\n");
                if (!c.StartTls(tls)) break;
            } else if (verb == "auth") {
                std::string response = line->size() > 11 ? line->substr(11) : "";
                if (response.empty()) {
                    c.Write("334 \r\n");
                    response = c.ReadLine().value_or("");
                }
                std::string plain = testing_support::Base64Decode(response);
                std::replace(plain.begin(), plain.end(), '\0', '|');
                got.commands.back() = "AUTH " + plain;
                got.encryptedBeforeAuth = c.Encrypted();
                c.Write("235 ok\r\n");
            } else if (verb == "data") {
                c.Write("354 go on\r\n");
                while (auto dataLine = c.ReadLine()) {
                    if (*dataLine == ".") break;
                    got.data += *dataLine + "\r\n";
                }
                got.accepted = true;
                c.Write("250 queued\r\n");
            } else if (verb == "quit") {
                c.Write("221 bye\r\n");
                break;
            } else {
                c.Write("250 ok\r\n");
            }
        }
        std::lock_guard<std::mutex> guard(lock);
        capture = std::move(got);
    };
}

class BugReportSendingTest : public progress_test::DataFolderTest {
protected:
    void Settings(const std::string& lines) { ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "settings.txt", lines)); }
    BugReportManager* Start() {
        manager = engine::GameObject::Create("Reports")->AddComponent<BugReportManager>();
        return manager;
    }
    fs::path Reports() const { return folder_ / "BugReports"; }
    // Steps the frame loop until count pages have been opened, for at most 20 s.
    void UntilOpened(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::Application::openedUrls().size() < count && std::chrono::steady_clock::now() < deadline) {
            rt.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(engine::Application::openedUrls().size(), count);
    }
    // The report files by name, as they are on disk now.
    std::map<std::string, std::string> ReportFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(Reports()))
            if (e.is_regular_file()) files[e.path().filename().string()] = FileSystem::ReadBytes(e.path()).value_or("");
        return files;
    }
    static std::map<std::string, std::string> Unzipped(const std::string& bytes) {
        std::string error;
        auto entries = testing_support::UnzipArchive(bytes, error);
        EXPECT_TRUE(entries) << error;
        std::map<std::string, std::string> files;
        if (entries)
            for (auto& e : *entries) files[e.name] = e.bytes;
        return files;
    }

    BugReportManager* manager = nullptr;
};

TEST_F(BugReportSendingTest, ArchiveHoldsEveryReportFileAtItsTopLevel) {
    Start();
    engine::Log::Info("DEBUG | first entry");
    fs::create_directories(Reports() / "older");
    ASSERT_TRUE(FileSystem::WriteAtomic(Reports() / "older" / "notes.txt", "kept"));
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "BugReports.zip", "an old archive"));
    ASSERT_TRUE(manager->zipBugReportsFile(Reports()));
    const auto files = ReportFiles();
    const auto zipped = Unzipped(FileSystem::ReadBytes(folder_ / "BugReports.zip").value_or(""));
    EXPECT_EQ(zipped, files);
    EXPECT_EQ(zipped.size(), 3u);  // the ring file in use, the global file and notes.txt
    EXPECT_EQ(zipped.count("notes.txt"), 1u);
}

TEST_F(BugReportSendingTest, UploadSendsTheFormAndOpensThePageOfItsIdentifier) {
    HttpCapture got;
    std::mutex lock;
    LoopbackServer server(HttpOnce(got, lock));
    Settings("# support server\nECHOES_UPLOAD_URL = http://127.0.0.1:" + std::to_string(server.Port()) +
             "/uploadlog\nECHOES_REPORT_PAGE_URL=https://support.example/faq\n");
    Start();
    engine::Log::Warning("ERROR | something to report");
    manager->sendPostRequest();
    UntilOpened(1);
    server.Join();
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(got.requestLine, "POST /uploadlog HTTP/1.1");
    ASSERT_EQ(got.parts.size(), 2u);
    EXPECT_EQ(Param(Header(got.parts[0], "content-disposition"), "name"), "logID");
    const std::string id = got.parts[0].body;
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    const Part& file = got.parts[1];
    EXPECT_EQ(Param(Header(file, "content-disposition"), "name"), "logDATA");
    EXPECT_EQ(Param(Header(file, "content-disposition"), "filename"), "log.zip");
    EXPECT_EQ(Header(file, "content-type"), "application/zip");
    const auto zipped = Unzipped(file.body);
    EXPECT_EQ(zipped.size(), 2u);
    EXPECT_NE(zipped.at("BugReport-1.txt").find("something to report"), std::string::npos);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://support.example/faq?logID=" + id);
}

TEST_F(BugReportSendingTest, FailedUploadsStillOpenThePageEachWithItsOwnIdentifier) {
    struct Case {
        const char* upload;
        const char* why;
    };
    const Case cases[] = {
        {"http://127.0.0.1:1/uploadlog", "Neuploadnuly se soubory na server z duvodu: "},
        {"http://support.example/uploadlog", "plain http is refused"},  // refused before any connection
    };
    std::size_t opened = 0;
    for (const Case& c : cases) {
        Settings(std::string("ECHOES_UPLOAD_URL=") + c.upload + "\nECHOES_REPORT_PAGE_URL=https://support.example/faq\n");
        if (manager) engine::DestroyImmediate(manager->gameObject());
        Start();
        testing_support::LogCapture log;
        manager->sendPostRequest();
        manager->sendPostRequest();
        opened += 2;
        UntilOpened(opened);
        const auto& urls = engine::Application::openedUrls();
        EXPECT_NE(urls[opened - 1], urls[opened - 2]) << c.upload;
        EXPECT_EQ(urls[opened - 1].rfind("https://support.example/faq?logID=", 0), 0u);
        int failures = 0;
        for (const auto& m : log.messages)
            failures += m.text.rfind("EXCEPTION | Neuploadnuly se soubory na server z duvodu: ", 0) == 0 &&
                        m.text.find(c.why) != std::string::npos;
        EXPECT_EQ(failures, 2) << c.upload;
    }
}

class MailTest : public BugReportSendingTest {
protected:
    void MailSettings(int port, const std::string& extra = "") {
        Settings("ECHOES_SMTP_HOST=127.0.0.1\nECHOES_SMTP_PORT=" + std::to_string(port) +
                 "\nECHOES_MAIL_FROM=game@example.com\nECHOES_MAIL_PASSWORD=secret-password-17\n"
                 "ECHOES_MAIL_TO=makers@example.com\n" + extra);
    }
    // The message's MIME parts, after its headers.
    static std::vector<Part> MailParts(const std::string& data) {
        const std::regex boundary("boundary=\"?([^\"\r\n;]+)");
        std::smatch m;
        if (!std::regex_search(data, m, boundary)) return {};
        return SplitMultipart(data, m[1].str());
    }
    void ExpectReportMail(const SmtpCapture& got) {
        EXPECT_TRUE(got.accepted);
        const auto has = [&](const std::string& c) {
            return std::find(got.commands.begin(), got.commands.end(), c) != got.commands.end();
        };
        EXPECT_TRUE(has("AUTH |game@example.com|secret-password-17"));
        EXPECT_TRUE(has("MAIL FROM:<game@example.com>"));
        EXPECT_TRUE(has("RCPT TO:<makers@example.com>"));
        // The subject's line breaks are gone: no header can be smuggled in.
        EXPECT_NE(got.data.find("\r\nSubject: Crash in the cellarBcc: x@evil.example\r\n"), std::string::npos);
        EXPECT_EQ(got.data.find("\r\nBcc:"), std::string::npos);
        const auto parts = MailParts(got.data);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_NE(parts[0].body.find("It froze on the stairs."), std::string::npos);
        EXPECT_EQ(Param(Header(parts[1], "content-disposition"), "filename"), "BugReports.zip");
        EXPECT_EQ(Header(parts[1], "content-type").rfind("application/zip", 0), 0u);
        EXPECT_EQ(Unzipped(testing_support::Base64Decode(parts[1].body)).size(), 2u);
    }
    bool Send() { return manager->sendEmail("It froze on the stairs.", "Crash in the cellar\r\nBcc: x@evil.example"); }
    // No report file holds the password.
    void ExpectNoPasswordInReports() {
        for (const auto& [name, text] : ReportFiles())
            EXPECT_EQ(text.find("secret-password-17"), std::string::npos) << name;
    }
};

TEST_F(MailTest, ReportMailOverPlainLoopback) {
    SmtpCapture got;
    std::mutex lock;
    LoopbackServer server(SmtpOnce(got, lock, nullptr));
    MailSettings(server.Port());
    Start();
    EXPECT_TRUE(Send());
    server.Join();
    std::lock_guard<std::mutex> guard(lock);
    ExpectReportMail(got);
    EXPECT_FALSE(got.encryptedBeforeAuth);
    ExpectNoPasswordInReports();
}

TEST_F(MailTest, ReportMailSwitchesToTlsAndChecksTheCertificate) {
    const std::string certificate = (folder_ / "test-ca.pem").string();
    testing_support::TestCertificate tls(certificate);
    {
        SmtpCapture got;
        std::mutex lock;
        LoopbackServer server(SmtpOnce(got, lock, tls.Context()));
        MailSettings(server.Port(), "ECHOES_TLS_CA_FILE=" + certificate + "\n");
        Start();
        EXPECT_TRUE(Send());
        server.Join();
        std::lock_guard<std::mutex> guard(lock);
        ExpectReportMail(got);
        EXPECT_TRUE(got.encryptedBeforeAuth);
    }
    {
        // Without the test certificate trusted the handshake fails and nothing is sent.
        SmtpCapture got;
        std::mutex lock;
        LoopbackServer server(SmtpOnce(got, lock, tls.Context()));
        MailSettings(server.Port());
        testing_support::LogCapture log;
        EXPECT_FALSE(Send());
        server.Join();
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_FALSE(got.accepted);
        EXPECT_TRUE(log.Contains("EXCEPTION | BugReportManager sendEmail: "));
    }
    ExpectNoPasswordInReports();
}

TEST_F(MailTest, WithoutPasswordMailIsOffWithOneLine) {
    Settings("ECHOES_SMTP_HOST=127.0.0.1\nECHOES_MAIL_FROM=game@example.com\nECHOES_MAIL_TO=makers@example.com\n");
    Start();
    testing_support::LogCapture log;
    EXPECT_FALSE(Send());
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].text.find("mail is off"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder_ / "BugReports.zip")) << "nothing prepared for a mail that cannot go";
}

}  // namespace
}  // namespace game
