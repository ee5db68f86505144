#pragma once

#include <curl/curl.h>

#include <mutex>
#include <vector>

namespace kuv {

// Lets another thread end a transfer at once: closing the window must not wait for a server
// that does not answer. Shared by whoever may cancel and the worker that runs the transfer.
// Cancelling shuts the transfer's connections down (which ends even a wait libcurl makes without
// returning, such as for the last reply of a mail) and wakes the loop that waits for them; a
// transfer started after the cancel ends at once.
class TransferControl {
public:
    TransferControl() = default;
    TransferControl(const TransferControl&) = delete;
    TransferControl& operator=(const TransferControl&) = delete;

    void cancel();
    bool cancelled() const;

private:
    friend class CurlEasy;
    // libcurl's socket callbacks: every connection of the transfer is known, so it can be shut
    // down from another thread; a socket is closed under the lock, so that its number is never
    // shut down after the system gave it to someone else.
    static curl_socket_t openSocket(void* control, curlsocktype purpose, curl_sockaddr* address);
    static int closeSocket(void* control, curl_socket_t socket);
    void attach(CURLM* multi);
    void detach();
    // Ends every connection still open: nothing after the transfer waits for a server's reply.
    void shutDownSockets();
    void shutDownLocked();  // with m_mutex held

    mutable std::mutex m_mutex;
    bool m_cancelled = false;
    CURLM* m_multi = nullptr;
    std::vector<curl_socket_t> m_sockets;
};

}  // namespace kuv
