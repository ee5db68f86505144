#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_socket.h"

namespace kuv::testing {

// Answers every GET on 127.0.0.1 with the same response, in a thread of its own, and remembers the
// request lines. It stops by itself after a few seconds without a request.
class HttpTestServer {
public:
    // `headers`: more header lines, each ending in CRLF.
    explicit HttpTestServer(std::string body, int status = 200, std::string headers = {}) {
        m_response = "HTTP/1.1 " + std::to_string(status) +
                     " Status\r\nContent-Type: text/html\r\n" + headers +
                     "Content-Length: " + std::to_string(body.size()) +
                     "\r\nConnection: close\r\n\r\n" + body;
        m_thread = std::thread([this] { serve(); });
    }
    ~HttpTestServer() {
        m_stop = true;
        m_thread.join();
    }

    int port() const { return m_listener.port(); }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port()) + path;
    }
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void serve() {
        for (int idle = 0; !m_stop && idle < 50;) {
            const auto fd = m_listener.accept(std::chrono::milliseconds(100));
            if (!fd) {
                ++idle;
                continue;
            }
            idle = 0;
            LoopbackConnection connection(*fd);
            const auto requestLine = connection.readLine();
            while (auto header = connection.readLine())
                if (header->empty()) break;
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(requestLine.value_or(""));
            }
            connection.send(m_response);
        }
    }

    LoopbackListener m_listener;
    std::string m_response;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

}  // namespace kuv::testing
