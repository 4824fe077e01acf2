#pragma once
// A mail server for the loopback server: enough SMTP for one message, recording what it was sent.

#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace testing_support {

// What the mail server saw.
struct SmtpCapture {
    std::vector<std::string> commands;  // AUTH lines decoded
    std::string data;
    bool encryptedBeforeAuth = false;
    bool accepted = false;
};

struct SmtpPeerOptions {
    SSL_CTX* tls = nullptr;  // offers STARTTLS with this context when set
    // False: takes the message and never answers its end, holding the connection until the client
    // closes it or the deadline passes.
    bool answerEndOfData = true;
};

// Speaks EHLO, STARTTLS (when offered), AUTH PLAIN, MAIL, RCPT, DATA and QUIT; the capture is filled,
// under the lock, when the connection ends.
LoopbackServer::Handler SmtpOnce(SmtpCapture& capture, std::mutex& lock, SmtpPeerOptions options = {});

}  // namespace testing_support
