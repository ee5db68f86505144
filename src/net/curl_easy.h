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
    explicit operator bool() const { return m_handle != nullptr; }
    // Runs the transfer for at most `limit`, every wait included: a server that stops answering
    // holds it no longer, nor does the polite goodbye at the end (the connection is shut down
    // without it). A cancel ends it at once with CURLE_ABORTED_BY_CALLBACK. The text of a failure
    // is libcurl's message for it.
    CURLcode perform(std::chrono::milliseconds limit);
    const std::string& failure() const { return m_failure; }

private:
    std::shared_ptr<TransferControl> m_control;
    CURL* m_handle = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    std::string m_failure;
};

}  // namespace kuv
