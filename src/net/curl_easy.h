#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

#include "net/transfer_control.h"

namespace kuv {

// One libcurl transfer handle, set up for use on a worker thread: no signals (a timeout would
// otherwise raise SIGALRM in whichever thread), no progress output, nothing printed. `control`
// lets another thread cancel it.
class CurlEasy {
public:
    explicit CurlEasy(std::shared_ptr<TransferControl> control = {});
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() const { return m_handle; }
    // Whether libcurl could be loaded and took every option set so far.
    explicit operator bool() const { return m_handle != nullptr && m_setupFailure == CURLE_OK; }
    // Sets an option. One that libcurl refuses (an older libcurl without it, a value it does not
    // know) fails the transfer before anything is sent: a limit dropped silently (the protocols
    // allowed, the encryption required) would be worse than no transfer.
    template <typename Value>
    void set(CURLoption option, Value value) {
        if (!m_handle || m_setupFailure != CURLE_OK) return;
        const CURLcode code = curl_easy_setopt(m_handle, option, value);
        if (code == CURLE_OK) return;
        m_setupFailure = code;
        m_failure = std::string("libcurl refused option ") + std::to_string(option) + ": " +
                    curl_easy_strerror(code);
    }
    // Runs the transfer for at most `limit`, every wait included: a server that stops answering
    // holds it no longer, nor does the polite goodbye at the end (the connection is shut down
    // without it). A cancel ends it at once with CURLE_ABORTED_BY_CALLBACK. The text of a failure
    // is libcurl's message for it. After a refused option nothing is sent and the refusal is
    // returned.
    CURLcode perform(std::chrono::milliseconds limit);
    const std::string& failure() const { return m_failure; }

private:
    std::shared_ptr<TransferControl> m_control;
    CURL* m_handle = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    std::string m_failure;
    CURLcode m_setupFailure = CURLE_OK;
};

}  // namespace kuv
