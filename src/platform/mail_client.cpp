/*
 * Builds one mail message and sends it over SMTP with a blocking libcurl transfer. Send checks the
 * host, sets up transport and login, then the envelope, the header lines and the MIME parts, and
 * finally performs the transfer. A local Transfer owns the libcurl objects, so each return path
 * frees them. Text that goes into the host, the addresses, the subject and the attachment fields
 * passes through HeaderSafe first. Mail returns the service set by SetMail, or a shared real one.
 */
#include "platform/mail_client.h"

#include "platform/curl_session.h"
#include "platform/network_policy.h"

namespace platform {

namespace {

// A subject with bytes beyond ASCII goes as an encoded word.
std::string EncodedSubject(const std::string& subject) {
    bool ascii = true;
    for (unsigned char c : subject) ascii = ascii && c < 0x80;
    if (ascii) return subject;
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The word is base64 between fixed marks: "é" is the bytes C3 A9, which become "w6k=", so the
    // result is "=?UTF-8?B?w6k=?=".
    std::string out = "=?UTF-8?B?";
    std::size_t i = 0;
    // Each three bytes become four digits of six bits. The loop leaves zero, one or two bytes, and
    // the branches below pad those to a full group with "=".
    for (; i + 2 < subject.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(subject[i]) << 16 | static_cast<unsigned char>(subject[i + 1]) << 8 |
                           static_cast<unsigned char>(subject[i + 2]);
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], digits[v & 63]};
    }
    if (i + 1 == subject.size()) {
        const unsigned v = static_cast<unsigned char>(subject[i]) << 16;
        out += {digits[v >> 18], digits[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == subject.size()) {
        const unsigned v = static_cast<unsigned char>(subject[i]) << 16 | static_cast<unsigned char>(subject[i + 1]) << 8;
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], '='};
    }
    return out + "?=";
}

// Owns all that one send allocates. The lists and the MIME tree must stay alive until the transfer
// has ended, because libcurl keeps pointers to them instead of copies.
struct Transfer {
    CURL* curl = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {};  // written by libcurl until the handle is cleaned up
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    ~Transfer() {
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        if (mime) curl_mime_free(mime);
        if (curl) curl_easy_cleanup(curl);
    }
};

MailService* g_mail = nullptr;

}  // namespace

// A line break ends a header field, so a value that kept one could start another field:
// "Hi\r\nBcc: x" comes out as "HiBcc: x".
std::string HeaderSafe(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

bool CurlMailService::Send(const SmtpAccount& account, const MailMessage& message, std::string& error) {
    const std::string host = HeaderSafe(account.host);
    // These characters would end the host part of the URL built below or shift where it begins, so
    // a host such as "mail/x" is refused before any connection.
    if (host.empty() || host.find_first_of("/?#@ ") != std::string::npos) {
        error = "no usable mail host";
        return false;
    }
    // Has to run before Transfer is constructed, since its member initialiser already calls
    // curl_easy_init.
    EnsureCurlInitialised();
    Transfer t;
    if (!t.curl) {
        error = "cannot start a transfer";
        return false;
    }
    const std::string from = HeaderSafe(message.from);
    const std::string to = HeaderSafe(message.to);
    const bool ipv6 = host.find(':') != std::string::npos;
    const std::string url = "smtp://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(account.port);
    curl_easy_setopt(t.curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t.curl, CURLOPT_PROTOCOLS_STR, "smtp");
    ApplySafeTransport(t.curl, host, account.caFile);
    // The account's timeout bounds the whole send and every wait for an answer within it.
    curl_easy_setopt(t.curl, CURLOPT_TIMEOUT, account.timeoutSeconds);
    curl_easy_setopt(t.curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, account.timeoutSeconds);
    curl_easy_setopt(t.curl, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // TLS is required, except that a server on this machine that offers none is spoken to in plain text.
    curl_easy_setopt(t.curl, CURLOPT_USE_SSL, IsLoopbackHost(host) ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    curl_easy_setopt(t.curl, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(t.curl, CURLOPT_PASSWORD, account.password.c_str());
    // The envelope sender and recipient steer the delivery; the From and To lines added later are
    // only what the reader sees. The temporary string is fine here because libcurl copies string
    // options.
    curl_easy_setopt(t.curl, CURLOPT_MAIL_FROM, ("<" + from + ">").c_str());
    t.recipients = curl_slist_append(t.recipients, ("<" + to + ">").c_str());
    curl_easy_setopt(t.curl, CURLOPT_MAIL_RCPT, t.recipients);

    t.headers = curl_slist_append(t.headers, ("From: <" + from + ">").c_str());
    t.headers = curl_slist_append(t.headers, ("To: <" + to + ">").c_str());
    t.headers = curl_slist_append(t.headers, ("Subject: " + EncodedSubject(HeaderSafe(message.subject))).c_str());
    curl_easy_setopt(t.curl, CURLOPT_HTTPHEADER, t.headers);

    t.mime = curl_mime_init(t.curl);
    curl_mimepart* text = curl_mime_addpart(t.mime);
    curl_mime_data(text, message.body.data(), message.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Keeps the body in short ASCII lines for servers that do not take 8-bit text.
    curl_mime_encoder(text, "quoted-printable");
    for (const MailAttachment& a : message.attachments) {
        curl_mimepart* part = curl_mime_addpart(t.mime);
        curl_mime_data(part, a.bytes.data(), a.bytes.size());
        curl_mime_filename(part, HeaderSafe(a.fileName).c_str());
        curl_mime_type(part, HeaderSafe(a.contentType).c_str());
        // Attachments may hold any bytes, and base64 carries them as plain ASCII.
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(t.curl, CURLOPT_MIMEPOST, t.mime);

    const CURLcode code = curl_easy_perform(t.curl);
    if (code != CURLE_OK) {
        // The buffer can be empty after a failure; the general text for the code then stands in.
        error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        DropConnection(t.curl);
        return false;
    }
    return true;
}

MailService& Mail() {
    static CurlMailService real;
    return g_mail ? *g_mail : real;
}

void SetMail(MailService* service) { g_mail = service; }

}  // namespace platform
