/*
 * Serves one TCP client on a background thread, with optional TLS. The constructor binds and
 * listens before it starts the thread, so a client may connect as soon as the object exists. The
 * thread waits for a client, wraps its socket in a connection and runs the handler on it. Reads
 * pass through fill(), which appends to a buffer that ReadLine and ReadExactly cut from. One
 * deadline, fixed at construction, covers the wait for the client and the reads.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace testing_support {

namespace {

// Clamped at zero because poll takes a negative timeout as "wait forever". With zero it still
// reports data that is already there.
int RemainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool WaitReadable(int socket, std::chrono::steady_clock::time_point deadline) {
    pollfd p{socket, POLLIN, 0};
    // A timeout (0) and an error (-1) both give false. A hangup also counts as readable, and the
    // read that follows then reports the end.
    return ::poll(&p, 1, RemainingMs(deadline)) > 0;
}

}  // namespace

LoopbackConnection::LoopbackConnection(int socket, std::chrono::steady_clock::time_point deadline)
    : socket_(socket), deadline_(deadline) {}

// The connection owns the socket. SSL_set_fd leaves closing it to the caller, so it is closed here
// after the TLS goodbye has been sent.
LoopbackConnection::~LoopbackConnection() {
    if (ssl_) {
        SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
    ::close(socket_);
}

bool LoopbackConnection::fill() {
    char chunk[4096];
    // TLS may hold decrypted bytes already taken off the socket. poll can't see those, so waiting
    // first could stall until the deadline with data at hand.
    if (ssl_ && SSL_pending(ssl_) > 0) {
        const int n = SSL_read(ssl_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
    if (!WaitReadable(socket_, deadline_)) return false;
    const long n = ssl_ ? SSL_read(ssl_, chunk, sizeof chunk) : ::recv(socket_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> LoopbackConnection::ReadLine() {
    for (;;) {
        // Searches the whole buffer each time, so a CR LF split between two reads is still found.
        // From "EHLO a\r\nQUIT\r\n" the first call returns "EHLO a" and leaves "QUIT\r\n" for the
        // next.
        const auto end = buffer_.find("\r\n");
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 2);
            return line;
        }
        if (!fill()) return std::nullopt;
    }
}

std::optional<std::string> LoopbackConnection::ReadExactly(std::size_t count) {
    // On failure the bytes received so far stay in the buffer. A count of zero returns an empty
    // string without reading.
    while (buffer_.size() < count)
        if (!fill()) return std::nullopt;
    std::string bytes = buffer_.substr(0, count);
    buffer_.erase(0, count);
    return bytes;
}

bool LoopbackConnection::Write(const std::string& bytes) {
    if (ssl_) return SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    // MSG_NOSIGNAL turns a write to a closed peer into a false result instead of a SIGPIPE that
    // would end the process.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<long>(bytes.size());
}

bool LoopbackConnection::StartTls(SSL_CTX* context) {
    ssl_ = SSL_new(context);
    SSL_set_fd(ssl_, socket_);
    // Drops plain text that arrived before the handshake, so later reads don't return it as if it
    // had come over TLS.
    buffer_.clear();
    // The socket is blocking; a receive timeout bounds the handshake.
    timeval tv{RemainingMs(deadline_) / 1000 + 1, 0};
    // The added second keeps the timeout above zero, which would mean no timeout: 2500 ms left
    // gives 3 s, 0 ms gives 1 s.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    return SSL_accept(ssl_) == 1;
}

LoopbackServer::LoopbackServer(Handler handler, std::chrono::milliseconds limit) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    thread_ = std::thread([this, handler = std::move(handler), deadline] {
        // Without a client by the deadline the thread ends and the handler is never called.
        if (!WaitReadable(listener_, deadline)) return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        LoopbackConnection connection(client, deadline);
        handler(connection);
    });
}

void LoopbackServer::Join() {
    if (thread_.joinable()) thread_.join();
}

LoopbackServer::~LoopbackServer() {
    // The thread uses the listener, so it has to end before the descriptor is closed.
    Join();
    if (listener_ >= 0) ::close(listener_);
}

TestCertificate::TestCertificate(const std::string& certificateFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago, so a small clock difference does no harm, until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    // Clients match an IP address against the alternative name, and CA:TRUE lets the certificate
    // act as its own trust root. Both must be added before signing, since the signature covers
    // them.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    if (FILE* f = std::fopen(certificateFile.c_str(), "w")) {
        PEM_write_X509(f, cert);
        std::fclose(f);
    }
    context_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context_, cert);
    SSL_CTX_use_PrivateKey(context_, key);
    // The context holds its own references to the certificate and key, so the local ones can go.
    X509_free(cert);
    EVP_PKEY_free(key);
}

TestCertificate::~TestCertificate() { SSL_CTX_free(context_); }

std::string Base64Decode(const std::string& text) {
    std::string clean;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != ' ') clean += c;
    std::string out(clean.size() / 4 * 3 + 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return {};
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts padding as decoded zero bytes, so one byte is dropped per "=": "YQ=="
    // decodes to 3, less 2, leaving "a".
    if (!clean.empty() && clean.back() == '=') --size;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

}  // namespace testing_support
