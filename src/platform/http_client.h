#pragma once
// Multipart form posts over HTTPS (plain HTTP only to this machine). A request runs in the background
// of the frame loop: the caller polls it once a frame until it is done.

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A text field, or a file field when fileName is set.
struct FormPart {
    std::string name;
    std::string value;  // the text, or the file's bytes
    std::string fileName;
    std::string contentType;
};

class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    // Advances the transfer without blocking; true once it has ended.
    virtual bool Poll() = 0;
    // Why it failed (a refused address, a transport error, an answer other than 2xx); empty on success.
    virtual const std::string& Error() const = 0;
};

class HttpService {
public:
    virtual ~HttpService() = default;
    // caFile: the certificate bundle to trust instead of the system's (empty: the system's).
    virtual std::unique_ptr<HttpRequest> PostForm(const std::string& url, const std::vector<FormPart>& form,
                                                  const std::string& caFile) = 0;
};

// Over libcurl: the server's certificate and name are checked against the trust store.
class CurlHttpService : public HttpService {
public:
    std::unique_ptr<HttpRequest> PostForm(const std::string& url, const std::vector<FormPart>& form,
                                          const std::string& caFile) override;
};

HttpService& Http();
// Null sets the real service back.
void SetHttp(HttpService* service);

}  // namespace platform
