/*
 * Runs one transfer to its end on the calling thread, in a loop that can be cancelled and has a
 * deadline. The constructor makes the handle and routes the opening and closing of sockets through
 * the shared control; callers add their options with set and then call perform. A missing handle
 * or a refused option is remembered and makes perform return before it touches the network.
 */
#include "net/curl_easy.h"

#include <algorithm>
#include <mutex>

namespace kuv {

namespace {

// libcurl's global set-up is not safe to run from two threads at once; the first transfer does
// it, whichever thread that is on.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// How long one wait for the network lasts at most before the deadline is looked at again.
constexpr std::chrono::milliseconds kLongestWait{250};

}  // namespace

CurlEasy::CurlEasy(std::shared_ptr<TransferControl> control)
    : m_control(control ? std::move(control) : std::make_shared<TransferControl>()) {
    initialiseCurlOnce();
    m_handle = curl_easy_init();
    if (!m_handle) {
        m_failure = "libcurl could not be loaded or set up";
        return;
    }
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROGRESS, 1L);
    set(CURLOPT_VERBOSE, 0L);
    set(CURLOPT_ERRORBUFFER, m_errorBuffer);
    set(CURLOPT_OPENSOCKETFUNCTION, &TransferControl::openSocket);
    set(CURLOPT_OPENSOCKETDATA, m_control.get());
    set(CURLOPT_CLOSESOCKETFUNCTION, &TransferControl::closeSocket);
    set(CURLOPT_CLOSESOCKETDATA, m_control.get());
}

CurlEasy::~CurlEasy() {
    // Runs before the members are destroyed, so a socket closed by the cleanup still finds the
    // control its callback was given as a raw pointer.
    if (m_handle) curl_easy_cleanup(m_handle);
}

CURLcode CurlEasy::perform(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    if (!m_handle) return CURLE_FAILED_INIT;
    if (m_setupFailure != CURLE_OK) return m_setupFailure;
    // Keeps the text of an earlier run from being reported for this one.
    m_errorBuffer[0] = '\0';
    CURLcode code = CURLE_OK;
    // The multi interface, so that this thread waits where a cancel can wake it.
    CURLM* multi = curl_multi_init();
    if (!multi || curl_multi_add_handle(multi, m_handle) != CURLM_OK) {
        if (multi) curl_multi_cleanup(multi);
        code = CURLE_OUT_OF_MEMORY;
        m_failure = curl_easy_strerror(code);
        return code;
    }
    // From here on every exit goes through the detach and cleanup below the loop, which is why the
    // loop breaks and never returns.
    m_control->attach(multi);
    const Clock::time_point deadline = Clock::now() + limit;
    for (bool done = false; !done;) {
        if (m_control->cancelled()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_OUT_OF_MEMORY;
            break;
        }
        int queued = 0;
        // The transfer's own result arrives only as a message; curl_multi_perform's return value
        // tells of the multi handle alone.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == m_handle) {
                code = message->data.result;
                done = true;
            }
        }
        if (done) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            code = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        // With a limit of 600 ms and a silent server the waits are about 250, 250 and 100 ms, then
        // the deadline check ends the loop.
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min(left, kLongestWait).count()),
                        nullptr);
    }
    // The order matters: the control lets go of the multi handle before it is destroyed, and the
    // sockets are shut down before libcurl closes the connection, so that closing doesn't wait for
    // the server.
    m_control->detach();
    m_control->shutDownSockets();
    curl_multi_remove_handle(multi, m_handle);
    curl_multi_cleanup(multi);
    // The buffer can be empty, as when this loop chose the code itself; the general text for the
    // code then serves.
    if (code != CURLE_OK)
        m_failure = m_errorBuffer[0] ? std::string(m_errorBuffer) : curl_easy_strerror(code);
    return code;
}

}  // namespace kuv
