/*
 * Builds a handler that plays the server side of one mail session: it greets, then reads a command
 * line, records it and answers by its verb until the client quits or reading fails. It records
 * into a local capture and moves that into the caller's at the end, under the lock, so a reader
 * holding the lock never sees a half-filled one. The caller's capture and mutex are held by
 * reference and must outlive the handler.
 */
#include "support/smtp_peer.h"

#include <algorithm>
#include <cctype>

namespace testing_support {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

LoopbackServer::Handler SmtpOnce(SmtpCapture& capture, std::mutex& lock, SmtpPeerOptions options) {
    return [&capture, &lock, options](LoopbackConnection& c) {
        SmtpCapture got;
        c.Write("220 127.0.0.1 test ESMTP\r\n");
        while (auto line = c.ReadLine()) {
            // Without a space, find returns npos and the whole line becomes the verb; "MAIL
            // FROM:<a>" gives "mail".
            const std::string verb = Lower(line->substr(0, line->find(' ')));
            got.commands.push_back(verb == "auth" ? "AUTH" : *line);
            if (verb == "ehlo") {
                std::string reply = "250-127.0.0.1\r\n";
                // Offered only in plain text, so the EHLO a client repeats after the handshake
                // gets a list without it.
                if (options.tls && !c.Encrypted()) reply += "250-STARTTLS\r\n";
                c.Write(reply + "250-AUTH PLAIN\r\n250 8BITMIME\r\n");
            } else if (verb == "starttls" && options.tls) {
                c.Write("220 go ahead\r\n");
                if (!c.StartTls(options.tls)) break;
            } else if (verb == "auth") {
                // "AUTH PLAIN " is 11 characters, and the rest is the response. A bare "AUTH
                // PLAIN" leaves it empty, so it is asked for with 334 and read from the next line.
                std::string response = line->size() > 11 ? line->substr(11) : "";
                if (response.empty()) {
                    c.Write("334 \r\n");
                    response = c.ReadLine().value_or("");
                }
                std::string plain = Base64Decode(response);
                // PLAIN separates its fields with zero bytes; as bars they can be compared as
                // text, such as "AUTH |user|pw".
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
                if (!options.answerEndOfData) {
                    // Reads and discards until the client closes or the deadline passes, which
                    // keeps the connection open without an answer.
                    while (c.ReadLine()) {
                    }
                    break;
                }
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

}  // namespace testing_support
