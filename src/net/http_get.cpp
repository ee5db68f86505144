/*
 * Fetches a page into memory and sorts the outcome into three: answered, failed, or unavailable
 * because the transfer could not be set up. httpGet checks the address, sets the options and
 * blocks in CurlEasy::perform, during which libcurl hands each piece of the page to appendBody.
 * That callback writes straight into the result's body, so the result must stay in place until the
 * transfer is over.
 */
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
    // A piece is taken whole or not at all: with 1,040,000 bytes held, a piece of 16,384 would
    // pass the limit of 1,048,576, so the body stays at 1,040,000.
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
    curl.set(CURLOPT_URL, url.c_str());
    curl.set(CURLOPT_PROTOCOLS_STR, "http,https");
    curl.set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.set(CURLOPT_MAXREDIRS, 5L);
    curl.set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl.set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl.set(CURLOPT_WRITEFUNCTION, appendBody);
    curl.set(CURLOPT_WRITEDATA, &result.body);
    // One check covers all the options, since set does nothing more after the first refusal.
    if (!curl) {
        result.unavailable = true;
        result.failure = curl.failure();
        return result;
    }
    const CURLcode code = curl.perform(timeout);
    // The status stays 0 when no response came, which tells a page cut short from a write error
    // without one.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
    // A page cut at the limit still answered; any other failure leaves no usable page.
    result.answered = code == CURLE_OK || (code == CURLE_WRITE_ERROR && result.status != 0);
    if (!result.answered) {
        result.body.clear();
        result.failure = curl.failure();
    }
    return result;
}

}  // namespace kuv
