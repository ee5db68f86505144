#include "net/http_get.h"

#include "core/output/install_settings.h"
#include "net/curl_easy.h"

namespace kuv {

namespace {

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    // Returning less than was given ends the transfer: enough has been read.
    if (body->size() + bytes > httpBodyLimit) return 0;
    body->append(data, bytes);
    return bytes;
}

}  // namespace

HttpResult httpGet(const std::string& url, std::chrono::milliseconds timeout,
                   std::shared_ptr<TransferControl> control) {
    HttpResult result;
    if (!isWebAddress(url)) {
        result.failure = "not an http or https address";
        return result;
    }
    CurlEasy curl(std::move(control));
    if (!curl) {
        result.failure = "libcurl could not be set up";
        return result;
    }
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &result.body);
    const CURLcode code = curl.perform(timeout);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    // A page cut at the limit still answered; any other failure leaves no usable page.
    result.answered = code == CURLE_OK || (code == CURLE_WRITE_ERROR && result.status != 0);
    if (!result.answered) {
        result.body.clear();
        result.failure = curl.failure();
    }
    return result;
}

}  // namespace kuv
