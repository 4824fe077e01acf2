/*
 * Tests how bug reports leave the device: packed into BugReports.zip, uploaded as a form over
 * HTTP, or mailed over SMTP. Loopback servers play the other side on real sockets and store what
 * they received in a capture guarded by a mutex; the tests join the server before they read it. An
 * upload runs while the frame loop is stepped and ends by opening a web page, whether it succeeded
 * or not, so success is judged by the log and the capture. Mail is sent within the call and
 * returns its result. The address, port and certificate come from settings.txt, which each test
 * writes before it sends.
 */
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
#include "support/smtp_peer.h"
#include "support/zip_reader.h"

namespace game {
namespace {

using engine::FileSystem;
using testing_support::LoopbackConnection;
using testing_support::LoopbackServer;
using testing_support::SmtpCapture;
using testing_support::SmtpOnce;
namespace fs = std::filesystem;

struct Part {
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

std::string Lower(std::string s) {
    // Taking each byte as unsigned char matters, because std::tolower is undefined for negative
    // values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The parts of a MIME multipart body.
std::vector<Part> SplitMultipart(const std::string& body, const std::string& boundary) {
    std::vector<Part> parts;
    const std::string marker = "--" + boundary;
    // Text before the first marker is ignored, which lets MailParts pass a whole message with its
    // headers.
    std::size_t pos = body.find(marker);
    while (pos != std::string::npos) {
        pos += marker.size();
        // Two dashes right after the marker mean the closing boundary, so no further part follows.
        if (body.compare(pos, 2, "--") == 0) break;
        pos += 2;  // CR LF
        // The CR LF in front of a marker belongs to the boundary and not to the part. Searching
        // for both together keeps a binary body, such as a zip file, exact to the byte.
        const std::size_t next = body.find("\r\n" + marker, pos);
        if (next == std::string::npos) break;
        const std::string chunk = body.substr(pos, next - pos);
        const std::size_t split = chunk.find("\r\n\r\n");
        Part part;
        std::size_t line = 0;
        while (line < split) {
            // The last header line ends where the blank line starts, so the end is limited to the
            // split.
            const std::size_t end = std::min(chunk.find("\r\n", line), split);
            const std::string header = chunk.substr(line, end - line);
            const auto colon = header.find(':');
            if (colon != std::string::npos)
                part.headers[Lower(header.substr(0, colon))] = header.substr(header.find_first_not_of(' ', colon + 1));
            line = end + 2;
        }
        part.body = split == std::string::npos ? "" : chunk.substr(split + 4);
        parts.push_back(std::move(part));
        // Skips only the CR LF, so that the marker found here opens the next round.
        pos = next + 2;
    }
    return parts;
}

// The keys were stored in lower case, so the name must be given that way. A missing header reads
// as an empty string.
std::string Header(const Part& part, const std::string& name) {
    const auto it = part.headers.find(name);
    return it == part.headers.end() ? "" : it->second;
}

// Takes the value with or without quotes, up to the next quote or semicolon. The name becomes part
// of a pattern and the first hit counts: "name" also fits the end of "filename", so it relies on
// the name parameter standing first.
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

struct HttpAnswer {
    // Placed right behind "HTTP/1.1 ", so "302 Found\r\nLocation: ..." adds a header of its own.
    std::string status = "200 OK";  // with any further header lines
    SSL_CTX* tls = nullptr;         // speaks HTTPS with this context when set
};

// Reads one multipart request and answers it.
LoopbackServer::Handler HttpOnce(HttpCapture& capture, std::mutex& lock, HttpAnswer answer = {}) {
    return [&capture, &lock, answer](LoopbackConnection& c) {
        if (answer.tls && !c.StartTls(answer.tls)) return;
        HttpCapture got;
        got.requestLine = c.ReadLine().value_or("");
        std::map<std::string, std::string> headers;
        while (auto line = c.ReadLine()) {
            if (line->empty()) break;
            const auto colon = line->find(':');
            if (colon != std::string::npos) headers[Lower(line->substr(0, colon))] = line->substr(colon + 2);
        }
        // A client that sends this header holds its body back until it gets the interim answer, so
        // the answer must go out before the body is read.
        if (Lower(headers["expect"]) == "100-continue") c.Write("HTTP/1.1 100 Continue\r\n\r\n");
        // A request without a length is read as having no body.
        const auto body = c.ReadExactly(std::stoul(headers["content-length"].empty() ? "0" : headers["content-length"]));
        got.parts = SplitMultipart(body.value_or(""), Param(headers["content-type"], "boundary"));
        c.Write("HTTP/1.1 " + answer.status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // The lock is taken only after the exchange, and the finished capture is moved in as a
        // whole.
        std::lock_guard<std::mutex> guard(lock);
        capture = std::move(got);
    };
}

class BugReportSendingTest : public progress_test::DataFolderTest {
protected:
    void Settings(const std::string& lines) { ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "settings.txt", lines)); }
    // Remembers the latest manager for the test and its helpers. Tests that start several destroy
    // the earlier one first, since this overwrites the pointer.
    BugReportManager* Start() {
        manager = engine::GameObject::Create("Reports")->AddComponent<BugReportManager>();
        return manager;
    }
    fs::path Reports() const { return folder_ / "BugReports"; }
    // Steps the frame loop until count pages have been opened, for at most 20 s.
    void UntilOpened(std::size_t count) {
        // The list of opened pages grows over the whole test, so count is the total so far and not
        // the number of new ones. The sleep between frames gives the transfer real time to move
        // on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::Application::openedUrls().size() < count && std::chrono::steady_clock::now() < deadline) {
            rt.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Fails on a timeout and also when more pages were opened than expected.
        ASSERT_EQ(engine::Application::openedUrls().size(), count);
    }
    // The report files by name, as they are on disk now.
    std::map<std::string, std::string> ReportFiles() const {
        // Keyed by the bare file name, without the subfolder, to match an archive that stores
        // everything at its top level.
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(Reports()))
            if (e.is_regular_file()) files[e.path().filename().string()] = FileSystem::ReadBytes(e.path()).value_or("");
        return files;
    }
    static std::map<std::string, std::string> Unzipped(const std::string& bytes) {
        std::string error;
        auto entries = testing_support::UnzipArchive(bytes, error);
        // A broken archive fails the check and gives an empty map, so the caller can go on
        // comparing.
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
    // This is not a zip file, so reading the archive back works only if the old content was
    // replaced.
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / "BugReports.zip", "an old archive"));
    ASSERT_TRUE(manager->zipBugReportsFile(Reports()));
    const auto files = ReportFiles();
    const auto zipped = Unzipped(FileSystem::ReadBytes(folder_ / "BugReports.zip").value_or(""));
    // Compares names and contents in one go. The archive lies beside the report folder and not in
    // it, so it cannot contain itself.
    EXPECT_EQ(zipped, files);
    EXPECT_EQ(zipped.size(), 3u);  // the ring file in use, the global file and notes.txt
    EXPECT_EQ(zipped.count("notes.txt"), 1u);
}

TEST_F(BugReportSendingTest, UploadSendsTheFormAndOpensThePageOfItsIdentifier) {
    HttpCapture got;
    std::mutex lock;
    LoopbackServer server(HttpOnce(got, lock));
    // The comment line and the spaces around the equals sign are part of the test: the settings
    // reader has to accept both.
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
    // The identifier is checked for its form here and looked for again in the page address at the
    // end, which ties the opened page to this upload.
    const std::string id = got.parts[0].body;
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    const Part& file = got.parts[1];
    EXPECT_EQ(Param(Header(file, "content-disposition"), "name"), "logDATA");
    EXPECT_EQ(Param(Header(file, "content-disposition"), "filename"), "log.zip");
    EXPECT_EQ(Header(file, "content-type"), "application/zip");
    const auto zipped = Unzipped(file.body);
    // The ring file in use and the global information file.
    EXPECT_EQ(zipped.size(), 2u);
    EXPECT_NE(zipped.at("BugReport-1.txt").find("something to report"), std::string::npos);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://support.example/faq?logID=" + id);
}

TEST_F(BugReportSendingTest, FailedUploadsStillOpenThePageEachWithItsOwnIdentifier) {
    struct Case {
        const char* upload;
        const char* why;
    };
    // Nothing is expected to listen on port 1, so the first upload fails while connecting. Its
    // text is just the common prefix, because the reason may vary. The second address is refused
    // because plain HTTP is taken for the loopback host, as the other tests show, but not for this
    // one.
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
        // Two uploads are asked for with no frame between them, so each must carry its own
        // identifier and open its own page.
        manager->sendPostRequest();
        manager->sendPostRequest();
        opened += 2;
        UntilOpened(opened);
        const auto& urls = engine::Application::openedUrls();
        // The last two addresses belong to this case; they differ only if the identifiers do.
        EXPECT_NE(urls[opened - 1], urls[opened - 2]) << c.upload;
        EXPECT_EQ(urls[opened - 1].rfind("https://support.example/faq?logID=", 0), 0u);
        int failures = 0;
        for (const auto& m : log.messages)
            failures += m.text.rfind("EXCEPTION | Neuploadnuly se soubory na server z duvodu: ", 0) == 0 &&
                        m.text.find(c.why) != std::string::npos;
        EXPECT_EQ(failures, 2) << c.upload;
    }
}

TEST_F(BugReportSendingTest, OnlyA2xxAnswerTakesTheUpload) {
    struct Case {
        const char* status;
        const char* failure;  // empty: no failure line
    };
    const Case cases[] = {
        {"200 OK", ""},
        {"204 No Content", ""},
        {"302 Found\r\nLocation: http://127.0.0.1:1/elsewhere", "HTTP 302"},  // not followed, not taken
        {"304 Not Modified", "HTTP 304"},
        {"404 Not Found", "HTTP 404"},
        {"503 Service Unavailable", "HTTP 503"},
    };
    std::size_t opened = 0;
    for (const Case& c : cases) {
        HttpCapture got;
        std::mutex lock;
        LoopbackServer server(HttpOnce(got, lock, {.status = c.status}));
        Settings("ECHOES_UPLOAD_URL=http://127.0.0.1:" + std::to_string(server.Port()) +
                 "/uploadlog\nECHOES_REPORT_PAGE_URL=https://support.example/faq\n");
        if (manager) engine::DestroyImmediate(manager->gameObject());
        Start();
        testing_support::LogCapture log;
        manager->sendPostRequest();
        // Counts up by one page per case, since pages opened in earlier cases stay in the list.
        UntilOpened(++opened);
        server.Join();
        const int failures = log.Count("EXCEPTION | Neuploadnuly se soubory na server z duvodu: ");
        // True when the expected failure text is not empty.
        if (*c.failure) {
            EXPECT_EQ(failures, 1) << c.status;
            EXPECT_TRUE(log.Contains(std::string("z duvodu: ") + c.failure)) << c.status;
        } else {
            EXPECT_EQ(failures, 0) << c.status;
        }
    }
}

TEST_F(BugReportSendingTest, UploadTrustsTheConfiguredCertificates) {
    // The same path goes to the test certificate and into ECHOES_TLS_CA_FILE, which is what makes
    // the client accept the server.
    const std::string certificate = (folder_ / "test-ca.pem").string();
    testing_support::TestCertificate tls(certificate);
    HttpCapture got;
    std::mutex lock;
    LoopbackServer server(HttpOnce(got, lock, {.tls = tls.Context()}));
    Settings("ECHOES_UPLOAD_URL=https://127.0.0.1:" + std::to_string(server.Port()) +
             "/uploadlog\nECHOES_REPORT_PAGE_URL=https://support.example/faq\nECHOES_TLS_CA_FILE=" + certificate + "\n");
    Start();
    testing_support::LogCapture log;
    manager->sendPostRequest();
    UntilOpened(1);
    server.Join();
    // The page opens after a failed upload as well, so the missing failure line is the sign that
    // the certificate was accepted.
    EXPECT_FALSE(log.Contains("Neuploadnuly")) << (log.messages.empty() ? "" : log.messages.back().text);
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(got.requestLine, "POST /uploadlog HTTP/1.1");
    EXPECT_EQ(got.parts.size(), 2u);
}

// Adds mail settings and message checks to the sending fixture and keeps its settings, start-up
// and archive helpers.
class MailTest : public BugReportSendingTest {
protected:
    void MailSettings(int port, const std::string& extra = "") { MailSettings(std::to_string(port), extra); }
    // Takes the port as text, so that tests can write values that are no number at all; the
    // overload above covers real ports.
    void MailSettings(const std::string& port, const std::string& extra = "") {
        Settings("ECHOES_SMTP_HOST=127.0.0.1\nECHOES_SMTP_PORT=" + port +
                 "\nECHOES_MAIL_FROM=game@example.com\nECHOES_MAIL_PASSWORD=secret-password-17\n"
                 "ECHOES_MAIL_TO=makers@example.com\n" + extra);
    }
    // The message's MIME parts, after its headers.
    static std::vector<Part> MailParts(const std::string& data) {
        // The boundary may be quoted or bare and ends at a quote, a semicolon or the line end.
        const std::regex boundary("boundary=\"?([^\"\r\n;]+)");
        std::smatch m;
        if (!std::regex_search(data, m, boundary)) return {};
        return SplitMultipart(data, m[1].str());
    }
    void ExpectReportMail(const SmtpCapture& got) {
        EXPECT_TRUE(got.accepted);
        // Looks for a whole recorded command, so extra text on the line counts as a miss.
        const auto has = [&](const std::string& c) {
            return std::find(got.commands.begin(), got.commands.end(), c) != got.commands.end();
        };
        EXPECT_TRUE(has("AUTH |game@example.com|secret-password-17"));
        EXPECT_TRUE(has("MAIL FROM:<game@example.com>"));
        EXPECT_TRUE(has("RCPT TO:<makers@example.com>"));
        // The subject's line breaks are gone: no header can be smuggled in.
        EXPECT_NE(got.data.find("\r\nSubject: Crash in the cellarBcc: x@evil.example\r\n"), std::string::npos);
        // Together with the subject check above: the text after the removed line break stays
        // inside the subject and does not start a line of its own.
        EXPECT_EQ(got.data.find("\r\nBcc:"), std::string::npos);
        const auto parts = MailParts(got.data);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_NE(parts[0].body.find("It froze on the stairs."), std::string::npos);
        EXPECT_EQ(Param(Header(parts[1], "content-disposition"), "filename"), "BugReports.zip");
        EXPECT_EQ(Header(parts[1], "content-type").rfind("application/zip", 0), 0u);
        // The attachment travels as Base64 and must be decoded before it is unzipped. It holds the
        // ring file and the global file.
        EXPECT_EQ(Unzipped(testing_support::Base64Decode(parts[1].body)).size(), 2u);
    }
    // The body comes first and the subject second. The subject carries a line break and a Bcc line
    // on purpose, for ExpectReportMail to look for.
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
    LoopbackServer server(SmtpOnce(got, lock));
    MailSettings(server.Port());
    Start();
    EXPECT_TRUE(Send());
    server.Join();
    std::lock_guard<std::mutex> guard(lock);
    ExpectReportMail(got);
    // The peer was given no TLS context, so the login goes over the plain loopback connection.
    EXPECT_FALSE(got.encryptedBeforeAuth);
    ExpectNoPasswordInReports();
}

TEST_F(MailTest, ReportMailSwitchesToTlsAndChecksTheCertificate) {
    const std::string certificate = (folder_ / "test-ca.pem").string();
    testing_support::TestCertificate tls(certificate);
    {
        SmtpCapture got;
        std::mutex lock;
        LoopbackServer server(SmtpOnce(got, lock, {.tls = tls.Context()}));
        MailSettings(server.Port(), "ECHOES_TLS_CA_FILE=" + certificate + "\n");
        Start();
        EXPECT_TRUE(Send());
        server.Join();
        std::lock_guard<std::mutex> guard(lock);
        // The same content checks as for plain mail; the only difference expected is that
        // encryption began before the login.
        ExpectReportMail(got);
        EXPECT_TRUE(got.encryptedBeforeAuth);
    }
    {
        // Without the test certificate trusted the handshake fails and nothing is sent.
        SmtpCapture got;
        std::mutex lock;
        LoopbackServer server(SmtpOnce(got, lock, {.tls = tls.Context()}));
        // Rewrites the settings without the certificate line while the same manager keeps running.
        // The changed result shows that they are read for each mail and not only at start-up.
        MailSettings(server.Port());
        testing_support::LogCapture log;
        EXPECT_FALSE(Send());
        server.Join();
        std::lock_guard<std::mutex> guard(lock);
        // The failure comes before the peer accepts any message, and sendEmail reports it both by
        // its result and by a log line.
        EXPECT_FALSE(got.accepted);
        EXPECT_TRUE(log.Contains("EXCEPTION | BugReportManager sendEmail: "));
    }
    ExpectNoPasswordInReports();
}

TEST_F(MailTest, WithoutPasswordMailIsOffWithOneLine) {
    // The settings name the host, sender and receiver but no password.
    Settings("ECHOES_SMTP_HOST=127.0.0.1\nECHOES_MAIL_FROM=game@example.com\nECHOES_MAIL_TO=makers@example.com\n");
    Start();
    testing_support::LogCapture log;
    EXPECT_FALSE(Send());
    // Exactly one line, so no second failure is logged after the refusal.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].text.find("mail is off"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder_ / "BugReports.zip")) << "nothing prepared for a mail that cannot go";
}

TEST_F(MailTest, PortIsAWholeNumberFrom1To65535OrMailIsOffWithOneLine) {
    Start();
    // Covers trailing text, both ends of the range, signs, hexadecimal, a fraction and a number
    // too large for 32 bits. "25abc", "+25" and "0x19" could all pass as 25 with a lenient parser,
    // so the whole text must be plain digits.
    for (const char* port : {"25abc", "0", "65536", "-25", "+25", "0x19", "2.5", "99999999999"}) {
        MailSettings(port);
        testing_support::LogCapture log;
        EXPECT_FALSE(Send()) << port;
        ASSERT_EQ(log.messages.size(), 1u) << port;
        // The line repeats the rejected value as it was written, which tells the reader of the log
        // what to correct.
        EXPECT_NE(log.messages[0].text.find("mail is off, ECHOES_SMTP_PORT is not a port number from 1 to 65535: " +
                                            std::string(port)),
                  std::string::npos)
            << log.messages[0].text;
        // The port is checked before the archive is made, so a refused mail leaves no file behind.
        EXPECT_FALSE(fs::exists(folder_ / "BugReports.zip")) << port;
    }
}

}  // namespace
}  // namespace game
