#include "core/base/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace kuv {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";         // U+FFFD
constexpr std::string_view kReplacementGb18030 = "\x84\x31\xA4\x37";  // U+FFFD
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEuroUtf8 = "\xE2\x82\xAC";
// Code page 936 has the euro sign at 0x80; GB18030 puts it at A2 E3 and leaves 0x80 unused.
constexpr char kEuroByte = '\x80';

// One conversion direction. iconv_open loads a module and costs far more than converting a
// document, so each thread keeps its converters.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != invalid()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; a code unit (`unit` bytes: 2 for UTF-16) that cannot be
    // converted is replaced and skipped, so any input gives an output.
    std::string convert(std::string_view in, std::string_view replacement, size_t unit = 1) {
        std::string out;
        if (in.empty()) return out;
        if (m_cd == invalid()) return std::string(in);    // no converter: better the raw text
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state

        out.resize(in.size() * 2 + 16);
        char* src = const_cast<char*>(in.data());  // iconv's interface; the input is not changed
        size_t srcLeft = in.size();
        size_t used = 0;
        while (srcLeft > 0) {
            char* dst = out.data() + used;
            size_t dstLeft = out.size() - used;
            const size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            used = out.size() - dstLeft;
            if (rc != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
            } else {
                // EILSEQ or an incomplete sequence at the end: one unit becomes the replacement.
                if (out.size() - used < replacement.size()) out.resize(out.size() * 2);
                out.replace(used, replacement.size(), replacement);
                used += replacement.size();
                const size_t skip = std::min(unit, srcLeft);
                src += skip;
                srcLeft -= skip;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        out.resize(used);
        return out;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t m_cd;
};

// Length of the UTF-8 sequence at `p` (at most `left` bytes), 0 when it is not well formed:
// overlong forms, surrogates and values above U+10FFFF are refused.
size_t utf8SequenceLength(const unsigned char* p, size_t left) {
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (left < len || p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 2; i < len; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return len;
}

// Keeps well-formed UTF-8 and replaces every other byte, so memory only ever holds UTF-8.
std::string sanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t len = utf8SequenceLength(p + i, bytes.size() - i);
        if (len == 0) {
            out += kReplacementUtf8;
            ++i;
        } else {
            out.append(bytes.substr(i, len));
            i += len;
        }
    }
    return out;
}

// Length of the GB18030 character at `p` (at most `left` bytes), 0 when it is not well formed.
// 0x80 alone is the euro sign of code page 936.
size_t gb18030SequenceLength(const unsigned char* p, size_t left) {
    const unsigned char c = p[0];
    if (c <= 0x80) return 1;
    if (c == 0xFF || left < 2) return 0;
    const unsigned char c2 = p[1];
    if ((c2 >= 0x40 && c2 <= 0x7E) || (c2 >= 0x80 && c2 <= 0xFE)) return 2;
    if (c2 < 0x30 || c2 > 0x39 || left < 4) return 0;
    if (p[2] < 0x81 || p[2] > 0xFE || p[3] < 0x30 || p[3] > 0x39) return 0;
    return 4;
}

// How unlikely a GB18030 character (well formed, of `len` bytes) is in a document.
int gb18030Oddness(const unsigned char* p, size_t len) {
    if (len == 1) return p[0] == 0x80 ? 1 : 0;
    if (len == 4) return 2;  // outside GBK: rare characters, or other scripts' text misread
    const unsigned char lead = p[0], trail = p[1];
    if (trail >= 0xA1) {
        // GB2312: punctuation and symbols, then the 6,763 common ideographs.
        if ((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7)) return 0;
        if ((lead >= 0xAA && lead <= 0xAF) || lead >= 0xF8) return 3;  // user-defined
    } else if (lead >= 0xA1 && lead <= 0xA7) {
        return 3;  // user-defined
    }
    return 1;  // GBK's rarer ideographs and symbols
}

int gb18030Oddness(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    int oddness = 0;
    for (size_t i = 0; i < bytes.size();) {
        const size_t len = std::max<size_t>(gb18030SequenceLength(p + i, bytes.size() - i), 1);
        oddness += gb18030Oddness(p + i, len);
        i += len;
    }
    return oddness;
}

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isLatinLetter(char32_t c) { return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7; }

// How unlikely a character is in a document read as UTF-8; below zero when it speaks for UTF-8.
int utf8Oddness(char32_t c, char32_t before, char32_t after) {
    if (c < 0x80) return 0;
    if (c < 0xA0) return 3;  // C1 controls
    if (isLatinLetter(c)) return isAsciiLetter(before) || isAsciiLetter(after) ? -1 : 0;
    if (c <= 0x24F || (c >= 0x370 && c <= 0x52F)) return 0;  // Latin-1 signs, Greek, Cyrillic
    if (c < 0x800) return 1;
    if ((c >= 0xE000 && c <= 0xF8FF) || (c >= 0xFFF0 && c <= 0xFFFF) || c >= 0xF0000) return 3;
    return c < 0x10000 ? -1 : 0;
}

int utf8Oddness(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    int oddness = 0;
    char32_t before = 0;
    for (size_t i = 0; i < bytes.size();) {
        const size_t len = std::max<size_t>(utf8SequenceLength(p + i, bytes.size() - i), 1);
        char32_t c = len == 1 ? p[i] : p[i] & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) c = (c << 6) | (p[i + k] & 0x3F);
        i += len;
        // Only an ASCII letter matters after a character, and that is one byte.
        const char32_t after = i < bytes.size() ? p[i] : 0;
        oddness += utf8Oddness(c, before, after);
        before = c;
    }
    return oddness;
}

std::string convertFrom(const char* encoding, std::string_view bytes, size_t unit) {
    Converter converter("UTF-8", encoding);
    return converter.convert(bytes, kReplacementUtf8, unit);
}

}  // namespace

std::string gb18030ToUtf8(std::string_view bytes) {
    thread_local Converter converter("UTF-8", "GB18030");
    if (bytes.find(kEuroByte) == std::string_view::npos)
        return converter.convert(bytes, kReplacementUtf8);
    // 0x80 is the euro sign only where a character starts; elsewhere it is the second byte of
    // an ideograph.
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t start = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (p[i] == 0x80) {
            out += converter.convert(bytes.substr(start, i - start), kReplacementUtf8);
            out += kEuroUtf8;
            start = ++i;
            continue;
        }
        i += std::max<size_t>(gb18030SequenceLength(p + i, bytes.size() - i), 1);
    }
    return out += converter.convert(bytes.substr(start), kReplacementUtf8);
}

std::string utf8ToGb18030(std::string_view text) {
    thread_local Converter converter("GB18030", "UTF-8");
    std::string out;
    size_t pos = 0;
    // A lead byte never occurs inside a UTF-8 sequence, so every match is a whole euro sign.
    for (size_t hit; (hit = text.find(kEuroUtf8, pos)) != std::string_view::npos;
         pos = hit + kEuroUtf8.size()) {
        out += converter.convert(text.substr(pos, hit - pos), kReplacementGb18030);
        out += kEuroByte;
    }
    return out += converter.convert(text.substr(pos), kReplacementGb18030);
}

std::size_t utf8LengthAt(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) return 0;
    return utf8SequenceLength(reinterpret_cast<const unsigned char*>(bytes.data()) + at,
                              bytes.size() - at);
}

bool isValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t len = utf8SequenceLength(p + i, bytes.size() - i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

bool isValidGb18030(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t len = gb18030SequenceLength(p + i, bytes.size() - i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string displayFileName(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    return gb18030ToUtf8(bytes);
}

std::string decodeFileText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) return sanitizeUtf8(bytes.substr(kByteOrderMark.size()));
    // UTF-32's marks first: FF FE 00 00 also starts a UTF-16 text, but no document starts with
    // a NUL character.
    using namespace std::string_view_literals;
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return convertFrom("UTF-32LE", bytes.substr(4), 4);
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return convertFrom("UTF-32BE", bytes.substr(4), 4);
    if (bytes.starts_with("\xFF\xFE"sv)) return convertFrom("UTF-16LE", bytes.substr(2), 2);
    if (bytes.starts_with("\xFE\xFF"sv)) return convertFrom("UTF-16BE", bytes.substr(2), 2);
    if (!isValidUtf8(bytes)) return gb18030ToUtf8(bytes);
    if (!isValidGb18030(bytes) || utf8Oddness(bytes) < gb18030Oddness(bytes))
        return std::string(bytes);
    return gb18030ToUtf8(bytes);
}

namespace {

// The East Asian wide and fullwidth blocks; enough to line up Chinese names with Latin ones.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

int displayWidth(std::string_view utf8) {
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = 1;  // a stray continuation byte counts as one narrow character
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        width += isWide(c) ? 2 : 1;
        i += length;
    }
    return width;
}

bool isXmlForbiddenAt(std::string_view utf8, std::size_t at, std::size_t& length) {
    const auto c = static_cast<unsigned char>(utf8[at]);
    length = 1;
    if (c < 0x20) return c != '\t' && c != '\n' && c != '\r';
    const std::string_view rest = utf8.substr(at);
    if (rest.starts_with("\xEF\xBF\xBE") || rest.starts_with("\xEF\xBF\xBF")) {
        length = 3;
        return true;
    }
    return false;
}

std::string xmlSafeText(std::string_view utf8, bool keepControls) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0, length = 1; at < utf8.size(); at += length)
        if (!isXmlForbiddenAt(utf8, at, length) || (keepControls && length == 1))
            out.append(utf8.substr(at, length));
    return out;
}

}  // namespace kuv
