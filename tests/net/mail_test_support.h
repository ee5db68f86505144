#pragma once

#include <map>
#include <string>

#include "support/smtp_test_server.h"

namespace kuv::testing {

// A received mail split into its headers (continuation lines joined) and its decoded body.
struct ReceivedMail {
    std::map<std::string, std::string> headers;
    std::string body;
};

// The text of RFC 2047 B-encoded words "=?UTF-8?B?...?=" separated by folding blanks.
inline std::string decodeWords(const std::string& header) {
    std::string text;
    for (std::size_t at = header.find("=?UTF-8?B?"); at != std::string::npos;
         at = header.find("=?UTF-8?B?", at)) {
        const std::size_t end = header.find("?=", at + 10);
        text += decodeBase64(header.substr(at + 10, end - at - 10));
        at = end + 2;
    }
    return text;
}

inline ReceivedMail parseMail(const std::string& data) {
    ReceivedMail mail;
    const std::size_t split = data.find("\r\n\r\n");
    std::string last;
    std::size_t at = 0;
    while (at < split) {
        const std::size_t end = data.find("\r\n", at);
        const std::string line = data.substr(at, end - at);
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            mail.headers[last] += line;
        } else {
            const std::size_t colon = line.find(':');
            last = line.substr(0, colon);
            mail.headers[last] = line.substr(colon + 2);
        }
        at = end + 2;
    }
    mail.body = decodeBase64(data.substr(split + 4));
    return mail;
}

}  // namespace kuv::testing
