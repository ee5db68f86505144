#include "net/curl_easy.h"

#include <mutex>

namespace kuv {

namespace {

// libcurl's global set-up is not safe to run from two threads at once; the first transfer does
// it, whichever thread that is on.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlEasy::CurlEasy() {
    initialiseCurlOnce();
    m_handle = curl_easy_init();
    if (!m_handle) return;
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(m_handle, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_errorBuffer);
}

CurlEasy::~CurlEasy() {
    if (m_handle) curl_easy_cleanup(m_handle);
}

CURLcode CurlEasy::perform() {
    m_errorBuffer[0] = '\0';
    const CURLcode code = curl_easy_perform(m_handle);
    if (code != CURLE_OK)
        m_failure = m_errorBuffer[0] ? std::string(m_errorBuffer) : curl_easy_strerror(code);
    return code;
}

}  // namespace kuv
