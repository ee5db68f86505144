#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

namespace kuv::testing {

// A listening TCP socket on 127.0.0.1 with a port the system picks. Nothing in the tests listens
// or connects anywhere else.
class LoopbackListener {
public:
    LoopbackListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_fd, 4) != 0)
            return;
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int port() const { return m_port; }
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    // A connection, or nullopt when none came within the time.
    std::optional<int> accept(std::chrono::milliseconds wait) const {
        pollfd p{m_fd, POLLIN, 0};
        if (m_fd < 0 || ::poll(&p, 1, static_cast<int>(wait.count())) != 1) return std::nullopt;
        const int connection = ::accept(m_fd, nullptr, nullptr);
        if (connection < 0) return std::nullopt;
        return connection;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Reads and writes one connection with a bounded wait for each piece.
class LoopbackConnection {
public:
    explicit LoopbackConnection(int fd) : m_fd(fd) {}
    ~LoopbackConnection() { ::close(m_fd); }
    LoopbackConnection(const LoopbackConnection&) = delete;
    LoopbackConnection& operator=(const LoopbackConnection&) = delete;

    void send(const std::string& text) const {
        std::size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(m_fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    // One line without its CRLF; nullopt when the peer closed or went quiet for five seconds.
    std::optional<std::string> readLine() {
        for (;;) {
            const std::size_t end = m_pending.find("\r\n");
            if (end != std::string::npos) {
                std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 2);
                return line;
            }
            if (!receive()) return std::nullopt;
        }
    }

private:
    bool receive() {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1) return false;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        m_pending.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int m_fd;
    std::string m_pending;
};

}  // namespace kuv::testing
