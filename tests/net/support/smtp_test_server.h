/*
 * Plays the server side of one SMTP dialogue on a loopback port, in a background thread, and keeps
 * what the client said for a test to inspect. The constructor starts the thread, which waits for a
 * client and then answers it line by line, passing AUTH lines to a separate login step. That
 * thread writes into one record under a mutex, and the test copies the record out under the same
 * mutex, even while the dialogue runs. The destructor raises a stop flag and joins the thread.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_socket.h"

namespace kuv::testing {

// What the test SMTP server was told during one dialogue.
struct SmtpRecord {
    // Answers to a 334 prompt land here too, still in Base64; user and password hold them decoded.
    std::vector<std::string> commands;  // every line outside the mail, in order
    std::string user;
    std::string password;
    std::string mailFrom;
    std::vector<std::string> recipients;
    std::string data;  // the mail as sent after DATA, CRLF line ends, dots unstuffed
};

// Base64 to bytes; characters outside the alphabet (padding, line breaks) are skipped.
inline std::string decodeBase64(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Only the low count bits are still unused, so older bits may shift out at the top. "TWE="
    // gives 19, 22 and 4: after two characters 12 bits yield 0x4D, after the third 10 bits yield
    // 0x61, and the last 2 bits are dropped, leaving "Ma".
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const std::size_t value = alphabet.find(c);
        if (value == std::string::npos) continue;  // padding and line breaks
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// A small SMTP server on 127.0.0.1 for one dialogue: EHLO, optionally STARTTLS (always refused,
// as it has no certificate), AUTH LOGIN or PLAIN, MAIL, RCPT, DATA, QUIT. It stops by itself after
// a few seconds without a client.
class SmtpTestServer {
public:
    struct Options {
        std::string user = "feedback";
        std::string password = "s3cret-pass";
        bool offerStartTls = false;
        bool acceptLogin = true;
        bool silentAfterData = false;  // takes the mail and then never answers again
    };
    explicit SmtpTestServer(Options options) : m_options(std::move(options)) {
        // The listener is already bound here, so port() is valid and a client may connect before
        // the thread first accepts.
        m_thread = std::thread([this] { serve(); });
    }
    SmtpTestServer() : SmtpTestServer(Options{}) {}
    ~SmtpTestServer() {
        // The flag is not looked at inside readLine(), so the join can last until the client
        // closes or has been quiet for five seconds.
        m_stop = true;
        m_thread.join();
    }

    int port() const { return m_listener.port(); }
    // Each command is stored before its reply goes out, so a client that has seen the reply will
    // find its effect here.
    SmtpRecord record() const {
        std::lock_guard lock(m_mutex);
        return m_record;
    }

private:
    void serve() {
        // Fifty waits of 100 ms give a client about five seconds to appear.
        for (int idle = 0; !m_stop && idle < 50; ++idle) {
            if (const auto fd = m_listener.accept(std::chrono::milliseconds(100))) {
                LoopbackConnection connection(*fd);
                talk(connection);
                return;
            }
        }
    }

    void note(const std::string& line) {
        std::lock_guard lock(m_mutex);
        m_record.commands.push_back(line);
    }

    static bool startsWith(const std::string& text, const std::string& prefix) {
        // compare() clamps the length, so a text shorter than the prefix is simply unequal.
        return text.compare(0, prefix.size(), prefix) == 0;
    }

    void talk(LoopbackConnection& c) {
        c.send("220 kuv.test ESMTP\r\n");
        while (auto line = c.readLine()) {
            note(*line);
            if (startsWith(*line, "EHLO")) {
                // "250-" announces further lines and "250 " marks the last one, so the AUTH line
                // has to stay at the end.
                c.send(std::string("250-kuv.test\r\n") +
                       (m_options.offerStartTls ? "250-STARTTLS\r\n" : "") +
                       "250 AUTH LOGIN PLAIN\r\n");
            } else if (*line == "STARTTLS") {
                c.send("454 4.7.0 TLS not available\r\n");
            } else if (startsWith(*line, "AUTH ")) {
                if (!authenticate(c, *line)) return;
            } else if (startsWith(*line, "MAIL FROM:")) {
                // 10 is the length of "MAIL FROM:", so the angle brackets and any parameters stay
                // in the field.
                setField([&](SmtpRecord& r) { r.mailFrom = line->substr(10); });
                c.send("250 OK\r\n");
            } else if (startsWith(*line, "RCPT TO:")) {
                setField([&](SmtpRecord& r) { r.recipients.push_back(line->substr(8)); });
                c.send("250 OK\r\n");
            } else if (*line == "DATA") {
                c.send("354 End data with <CR><LF>.<CR><LF>\r\n");
                std::string data;
                while (auto dataLine = c.readLine()) {
                    if (*dataLine == ".") break;
                    // The end test comes first, so a stuffed ".." is kept as "." and does not end
                    // the mail.
                    data += (startsWith(*dataLine, ".") ? dataLine->substr(1) : *dataLine) + "\r\n";
                }
                setField([&](SmtpRecord& r) { r.data = data; });
                // The connection stays open while waiting, so the client meets silence, not a
                // close; the destructor's flag ends it.
                if (m_options.silentAfterData) {
                    while (!m_stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return;
                }
                c.send("250 OK queued\r\n");
            } else if (*line == "QUIT") {
                c.send("221 Bye\r\n");
                return;
            } else {
                c.send("502 Command not implemented\r\n");
            }
        }
    }

    // AUTH LOGIN or PLAIN, with or without the initial response on the AUTH line.
    bool authenticate(LoopbackConnection& c, const std::string& line) {
        const bool plain = startsWith(line, "AUTH PLAIN");
        // Both "AUTH PLAIN " and "AUTH LOGIN " are 11 characters long.
        std::string initial = line.size() > 11 ? line.substr(11) : std::string();
        std::string user;
        std::string password;
        if (plain) {
            if (initial.empty()) {
                c.send("334 \r\n");
                const auto answer = c.readLine();
                if (!answer) return false;
                note(*answer);
                initial = *answer;
            }
            const std::string decoded = decodeBase64(initial);
            // PLAIN packs an identity, the user and the password with NULs between them: for NUL
            // "ab" NUL "cd", first is 0 and second is 3. Without any NUL, first + 1 wraps to 0 and
            // the second search fails as well.
            const std::size_t first = decoded.find('\0');
            const std::size_t second = decoded.find('\0', first + 1);
            if (first == std::string::npos || second == std::string::npos) return false;
            user = decoded.substr(first + 1, second - first - 1);
            password = decoded.substr(second + 1);
        } else {
            if (initial.empty()) {
                c.send("334 VXNlcm5hbWU6\r\n");
                const auto answer = c.readLine();
                if (!answer) return false;
                note(*answer);
                initial = *answer;
            }
            user = decodeBase64(initial);
            c.send("334 UGFzc3dvcmQ6\r\n");
            const auto answer = c.readLine();
            if (!answer) return false;
            note(*answer);
            password = decodeBase64(*answer);
        }
        // Stored before the check, so refused credentials can be inspected too.
        setField([&](SmtpRecord& r) {
            r.user = user;
            r.password = password;
        });
        if (m_options.acceptLogin && user == m_options.user && password == m_options.password) {
            c.send("235 2.7.0 Authentication successful\r\n");
        } else {
            c.send("535 5.7.8 Authentication credentials invalid\r\n");
        }
        // True keeps the dialogue going even after a refusal; false makes talk() hang up.
        return true;
    }

    template <typename Change>
    void setField(Change change) {
        // The change runs with the mutex held, so it must not call note() or setField() itself.
        std::lock_guard lock(m_mutex);
        change(m_record);
    }

    Options m_options;
    LoopbackListener m_listener;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    SmtpRecord m_record;
    std::thread m_thread;
};

}  // namespace kuv::testing
