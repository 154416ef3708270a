/*
 * Runs each GET as a libcurl transfer of its own, which moves forward when it is polled. The
 * constructor puts one easy handle into one multi handle, and Poll drives the pair until curl
 * reports the end. The caller gets the status and an error text, while the body is thrown away.
 */
#include "platform/web/CurlWebClient.h"

#include <algorithm>

#include <curl/curl.h>

namespace Platform {
namespace {

constexpr long MaxRedirects = 5;

// Claims the whole chunk as handled, since any other count would make curl abort the transfer.
// Without a write function curl would print the body to standard output.
size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

class CurlTransfer : public Engine::WebTransfer {
public:
    CurlTransfer(const std::string& address, float timeoutSeconds) {
        curl_easy_setopt(_easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Curl takes 0 as no limit at all, so a timeout of 0.0004 seconds, which truncates to 0,
        // is raised to 1 millisecond.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(timeoutSeconds * 1000)));
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // A status of 400 or more ends as a curl error, so the response then carries both the
        // status and an error text.
        curl_easy_setopt(_easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Or a request that times out would wait, within a frame, for its name lookup to give up too.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, DiscardBody);
        curl_multi_add_handle(_multi, _easy);
    }

    CurlTransfer(const CurlTransfer&) = delete;

    ~CurlTransfer() override {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
    }

    std::optional<Engine::WebResponse> Poll() override {
        int count = 0;
        if (const CURLMcode failure = curl_multi_perform(_multi, &count)) {
            return Engine::WebResponse{.error = curl_multi_strerror(failure)};
        }
        // Curl hands out the end message once. A poll after the final response finds none and
        // looks like a transfer still running.
        const CURLMsg* done = curl_multi_info_read(_multi, &count);
        if (!done) return std::nullopt;

        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        const CURLcode result = done->data.result;
        return Engine::WebResponse{.status = int(status),
                                   .error = result == CURLE_OK ? "" : curl_easy_strerror(result)};
    }

private:
    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
};

}  // namespace

CurlWebClient::CurlWebClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlWebClient::~CurlWebClient() {
    curl_global_cleanup();
}

std::unique_ptr<Engine::WebTransfer> CurlWebClient::Get(const std::string& address, float timeoutSeconds) {
    return std::make_unique<CurlTransfer>(address, timeoutSeconds);
}

}  // namespace Platform
