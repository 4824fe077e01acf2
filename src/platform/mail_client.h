#pragma once
// Mail over SMTP with STARTTLS. Sending blocks until the server has answered.

#include <string>
#include <vector>

namespace platform {

struct MailAttachment {
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

struct SmtpAccount {
    std::string host;
    int port = 587;
    std::string user;
    std::string password;  // never logged
    std::string caFile;    // trust this certificate bundle instead of the system store (empty: system)
    long timeoutSeconds = 30;
};

class MailService {
public:
    virtual ~MailService() = default;
    // True when the server accepted the message; otherwise false and why.
    virtual bool Send(const SmtpAccount& account, const MailMessage& message, std::string& error) = 0;
};

// Over libcurl. The connection must switch to TLS (STARTTLS) with a checked certificate; only a server
// on this machine may be spoken to in plain text when it offers no TLS. CR and LF are removed from the
// header fields before use.
class CurlMailService : public MailService {
public:
    bool Send(const SmtpAccount& account, const MailMessage& message, std::string& error) override;
};

// A header field's text with every CR and LF removed.
std::string HeaderSafe(std::string_view text);

MailService& Mail();
// Null sets the real service back.
void SetMail(MailService* service);

}  // namespace platform
