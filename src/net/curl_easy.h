#pragma once

#include <curl/curl.h>

#include <string>

namespace kuv {

// One libcurl transfer handle, set up for use on a worker thread: no signals (a timeout would
// otherwise raise SIGALRM in whichever thread), no progress output, nothing printed.
class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // Runs the transfer; the text of a failure is libcurl's message for it.
    CURLcode perform();
    const std::string& failure() const { return m_failure; }

private:
    CURL* m_handle = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    std::string m_failure;
};

}  // namespace kuv
