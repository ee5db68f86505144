/*
 * Turns a mail into the exact text handed to the server, using only its arguments and no shared
 * state. composeMessage writes the headers, with the date from mailDate and the subject from
 * encodedWords, then the body after withCrlf has evened out its line breaks. Subject and body both
 * end in base64, which works on raw bytes and knows nothing of characters; encodedWords therefore
 * chooses its cuts before calling it.
 */
#include "net/mail_message.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace kuv {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// "=?UTF-8?B?" and "?=" leave 63 of a word's 75 characters: 45 bytes give 60.
constexpr std::size_t kBytesPerWord = 45;
constexpr std::size_t kBytesPerBodyLine = 57;  // 76 characters of base64

// Makes CRLF of a lone CR, a lone LF and an existing CRLF alike, so a CRLF isn't doubled.
std::string withCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// UTF-8 bytes of the form 10xxxxxx continue a character; none starts one.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero and the output is padded: for "Ma" n is 2, the group is
        // 0x4D6100, its first three sextets 19, 22 and 4 give "TWE", and k = 3 adds "=".
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::string encodedWords(std::string_view utf8) {
    std::string out;
    std::size_t start = 0;
    while (start < utf8.size()) {
        // Where 44 ASCII letters precede a three-byte character, the cut at 45 falls inside it and
        // moves back to 44. The end > start + 1 test below keeps at least one byte in each word,
        // so malformed UTF-8 can't stall the loop.
        std::size_t end = std::min(utf8.size(), start + kBytesPerWord);
        // A character is never split between two words.
        while (end < utf8.size() && end > start + 1 && isContinuationByte(utf8[end])) --end;
        // The line break and blank fold the header; readers drop white space between neighbouring
        // encoded words, so it doesn't show in the text.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(utf8.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

std::string mailDate(std::time_t moment) {
    static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed",
                                                     "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    // The _r form fills the local utc; gmtime would share one static buffer between threads.
    gmtime_r(&moment, &utc);
    // Written by hand: strftime's names follow the locale, the header's never do.
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000",
                  days[static_cast<std::size_t>(utc.tm_wday)], utc.tm_mday,
                  months[static_cast<std::size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour,
                  utc.tm_min, utc.tm_sec);
    return text;
}

std::string composeMessage(const SmtpSettings& settings, const Mail& mail, std::time_t moment) {
    std::string message;
    message += "Date: " + mailDate(moment) + "\r\n";
    message += "From: <" + settings.sender + ">\r\n";
    message += "To: <" + settings.recipient + ">\r\n";
    message += "Subject: " + encodedWords(mail.subject) + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: text/plain; charset=UTF-8\r\n";
    message += "Content-Transfer-Encoding: base64\r\n";
    message += "\r\n";
    // Must come before the encoding, which hides the line breaks from everything on the way.
    const std::string body = withCrlf(mail.body);
    // 57 is a multiple of 3, so only the last line can carry padding: 58 bytes give one line of 76
    // characters and one of 4. An empty body adds no line.
    for (std::size_t at = 0; at < body.size(); at += kBytesPerBodyLine)
        message += base64(std::string_view(body).substr(at, kBytesPerBodyLine)) + "\r\n";
    return message;
}

}  // namespace kuv
