#pragma once
// A server for one connection on 127.0.0.1, on a free port, in a thread of its own. The handler speaks
// to the client; every read gives up at the deadline, and the destructor waits for the thread, so a
// test leaves nothing running.

#include <openssl/ssl.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackConnection {
public:
    LoopbackConnection(int socket, std::chrono::steady_clock::time_point deadline);
    ~LoopbackConnection();
    LoopbackConnection(const LoopbackConnection&) = delete;
    LoopbackConnection& operator=(const LoopbackConnection&) = delete;

    // A line without its CR LF; none when the client closed or the deadline passed.
    std::optional<std::string> ReadLine();
    std::optional<std::string> ReadExactly(std::size_t count);
    bool Write(const std::string& bytes);
    // Switches the connection to TLS as the server side.
    bool StartTls(SSL_CTX* context);
    bool Encrypted() const { return ssl_ != nullptr; }

private:
    bool fill();

    int socket_;
    std::chrono::steady_clock::time_point deadline_;
    SSL* ssl_ = nullptr;
    std::string buffer_;
};

class LoopbackServer {
public:
    using Handler = std::function<void(LoopbackConnection&)>;

    explicit LoopbackServer(Handler handler, std::chrono::milliseconds limit = std::chrono::seconds(20));
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // Waits until the handler has returned (at the latest at the deadline).
    void Join();

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A self-signed certificate for 127.0.0.1 made now, its key and a server context using both; the
// certificate is written to certificateFile, for the client to trust.
class TestCertificate {
public:
    explicit TestCertificate(const std::string& certificateFile);
    ~TestCertificate();
    SSL_CTX* Context() const { return context_; }

private:
    SSL_CTX* context_ = nullptr;
};

std::string Base64Decode(const std::string& text);

}  // namespace testing_support
