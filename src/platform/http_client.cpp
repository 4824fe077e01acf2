/*
 * Posts multipart forms with libcurl's multi interface, so a transfer moves forward only while its
 * owner polls it. PostForm checks the address first and hands back either a request that has
 * already ended with an error or a live CurlRequest. Both look the same to the caller: poll until
 * true, then read Error. Http returns the service set by SetHttp, or the shared real one when none
 * is set.
 */
#include "platform/http_client.h"

#include "platform/curl_session.h"
#include "platform/network_policy.h"

namespace platform {

namespace {

// Lets a refused address travel the same Poll and Error path as a failed transfer, so PostForm
// need not return null.
class FinishedRequest : public HttpRequest {
public:
    explicit FinishedRequest(std::string error) : error_(std::move(error)) {}
    bool Poll() override { return true; }
    const std::string& Error() const override { return error_; }

private:
    std::string error_;
};

class CurlRequest : public HttpRequest {
public:
    CurlRequest(const std::string& url, const std::vector<FormPart>& form, const std::string& caFile) {
        EnsureCurlInitialised();
        easy_ = curl_easy_init();
        multi_ = curl_multi_init();
        if (!easy_ || !multi_) {
            // Marks the request as ended, so Poll returns before it would use a null handle.
            finish("cannot start a transfer");
            return;
        }
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        ApplySafeTransport(easy_, HostOf(url), caFile);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
        // Without a write callback libcurl would print the answer's body to standard output.
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::Discard);
        mime_ = curl_mime_init(easy_);
        for (const FormPart& part : form) {
            curl_mimepart* p = curl_mime_addpart(mime_);
            curl_mime_name(p, part.name.c_str());
            // The explicit size keeps zero bytes inside a file's contents. libcurl copies the
            // data, so the form may go away after construction.
            curl_mime_data(p, part.value.data(), part.value.size());
            if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
            if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
        // This only attaches the transfer; the network work happens in Poll.
        curl_multi_add_handle(multi_, easy_);
    }

    ~CurlRequest() override {
        // The easy handle has to leave the multi handle before either is cleaned up. The null
        // checks cover a constructor that stopped early.
        if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
        if (easy_) curl_easy_cleanup(easy_);
        if (mime_) curl_mime_free(mime_);
        if (multi_) curl_multi_cleanup(multi_);
    }

    bool Poll() override {
        if (done_) return true;
        int running = 0;
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            finish("transfer failed");
            return true;
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const CURLcode code = msg->data.result;
            if (code != CURLE_OK) {
                // libcurl does not fill the buffer for every error, so the general text for the
                // code is the fallback.
                finish(errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code));
            } else {
                long status = 0;
                // A status of 204 ends with an empty error, while 302 ends with "HTTP 302".
                curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
                // Only a 2xx answer took the form; a redirect is not followed and counts as a failure.
                finish(status >= 200 && status < 300 ? std::string() : "HTTP " + std::to_string(status));
            }
        }
        return done_;
    }

    const std::string& Error() const override { return error_; }

private:
    // Reporting the full size counts the bytes as consumed; a smaller number would make libcurl
    // abort the transfer.
    static size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

    void finish(std::string error) {
        done_ = true;
        error_ = std::move(error);
    }

    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    curl_mime* mime_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    bool done_ = false;
    std::string error_;
};

CurlHttpService& RealHttp() {
    static CurlHttpService service;
    return service;
}

HttpService* g_http = nullptr;

}  // namespace

std::unique_ptr<HttpRequest> CurlHttpService::PostForm(const std::string& url, const std::vector<FormPart>& form,
                                                       const std::string& caFile) {
    std::string why;
    if (!CheckWebAddress(url, why)) return std::make_unique<FinishedRequest>("refused " + url + ": " + why);
    return std::make_unique<CurlRequest>(url, form, caFile);
}

HttpService& Http() { return g_http ? *g_http : RealHttp(); }
void SetHttp(HttpService* service) { g_http = service; }

}  // namespace platform
