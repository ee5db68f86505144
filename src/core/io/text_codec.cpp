#include "core/io/text_codec.h"

#include <iconv.h>

#include <cerrno>

namespace kuv {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";         // U+FFFD
constexpr std::string_view kReplacementGb18030 = "\x84\x31\xA4\x37";  // U+FFFD
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

    // Converts the whole input; a byte that cannot be converted is replaced and skipped, so
    // any input gives an output.
    std::string convert(std::string_view in, std::string_view replacement) {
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
                // EILSEQ or an incomplete sequence at the end: one byte becomes the replacement.
                if (out.size() - used < replacement.size()) out.resize(out.size() * 2);
                out.replace(used, replacement.size(), replacement);
                used += replacement.size();
                ++src;
                --srcLeft;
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

}  // namespace

std::string gb18030ToUtf8(std::string_view bytes) {
    thread_local Converter converter("UTF-8", "GB18030");
    return converter.convert(bytes, kReplacementUtf8);
}

std::string utf8ToGb18030(std::string_view text) {
    thread_local Converter converter("GB18030", "UTF-8");
    return converter.convert(text, kReplacementGb18030);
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

std::string decodeFileText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) return sanitizeUtf8(bytes.substr(kByteOrderMark.size()));
    if (isValidUtf8(bytes)) return std::string(bytes);
    return gb18030ToUtf8(bytes);
}

}  // namespace kuv
