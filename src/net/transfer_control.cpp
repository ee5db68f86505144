/*
 * One mutex guards the cancelled flag, the socket list and the multi handle. A cancel from another
 * thread therefore either finds a socket already listed and shuts it down, or comes first and
 * makes openSocket refuse with CURL_SOCKET_BAD.
 */
#include "net/transfer_control.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace kuv {

void TransferControl::cancel() {
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    shutDownLocked();
    // The wakeup runs under the lock, so detach cannot return while the handle is still in use
    // here.
    if (m_multi) curl_multi_wakeup(m_multi);
}

bool TransferControl::cancelled() const {
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

curl_socket_t TransferControl::openSocket(void* control, curlsocktype, curl_sockaddr* address) {
    auto* self = static_cast<TransferControl*>(control);
    const std::lock_guard lock(self->m_mutex);
    if (self->m_cancelled) return CURL_SOCKET_BAD;
    const curl_socket_t socket =
        ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD) self->m_sockets.push_back(socket);
    return socket;
}

int TransferControl::closeSocket(void* control, curl_socket_t socket) {
    auto* self = static_cast<TransferControl*>(control);
    const std::lock_guard lock(self->m_mutex);
    std::erase(self->m_sockets, socket);
    return ::close(socket);
}

void TransferControl::attach(CURLM* multi) {
    const std::lock_guard lock(m_mutex);
    m_multi = multi;
}

void TransferControl::detach() {
    const std::lock_guard lock(m_mutex);
    m_multi = nullptr;
}

void TransferControl::shutDownSockets() {
    const std::lock_guard lock(m_mutex);
    shutDownLocked();
}

void TransferControl::shutDownLocked() {
    // shutdown ends the traffic but keeps the descriptor open and listed; closeSocket still has to
    // remove and close it.
    for (const curl_socket_t socket : m_sockets) ::shutdown(socket, SHUT_RDWR);
}

}  // namespace kuv
