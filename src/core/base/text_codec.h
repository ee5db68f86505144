#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kuv {

// A-Z to a-z; every other byte, UTF-8 ones included, as it is.
inline char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Documents and settings are GB18030 on disk (a superset of GBK, so files from Chinese Windows
// systems read as they are) and UTF-8 in memory. The euro sign is the single byte 0x80 on disk,
// as in the Windows code page 936 that wrote most of these files.
std::string gb18030ToUtf8(std::string_view bytes);  // undecodable bytes become U+FFFD
std::string utf8ToGb18030(std::string_view text);

bool isValidUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 character that starts at byte `at`, 0 when none does
// (overlong forms, surrogates, values above U+10FFFF, a cut sequence).
std::size_t utf8LengthAt(std::string_view bytes, std::size_t at);

// Whether a character is one XML forbids (and so no text of a document should hold): a C0
// control other than tab, line feed and carriage return, U+FFFE or U+FFFF. `at` is a byte offset
// in UTF-8 text; `length` gets the character's length in bytes.
bool isXmlForbiddenAt(std::string_view utf8, std::size_t at, std::size_t& length);
// The text without the characters XML forbids, for whatever is written into XML. With
// `keepControls` only U+FFFE and U+FFFF go: a writer that escapes control characters itself
// (a workbook's "_x0007_") keeps them.
std::string xmlSafeText(std::string_view utf8, bool keepControls = false);

// Columns a text takes in a terminal or a spreadsheet cell: two for East Asian wide characters,
// one for the others.
int displayWidth(std::string_view utf8);
// Whether the bytes are well-formed GB18030 (0x80 counted as the euro sign): one byte below
// 0x80, two bytes 81..FE 40..7E|80..FE, four bytes 81..FE 30..39 81..FE 30..39.
bool isValidGb18030(std::string_view bytes);

// The text of a file's bytes, decided in this order:
// 1. a byte-order mark: UTF-8, UTF-16 or UTF-32 as it says;
// 2. bytes that are not valid UTF-8: GB18030, the file format;
// 3. valid UTF-8 that is not valid GB18030: UTF-8;
// 4. valid in both (a text of few Chinese characters, or an accented Latin word, can be): the
//    reading with fewer unlikely characters wins, GB18030 on a tie. Unlikely are, in the GB18030
//    reading: characters outside GB2312 (GBK's rarer characters, four-byte sequences, a lone
//    0x80) and, stronger, the user-defined areas that decode to private use; in the UTF-8
//    reading: C1 controls, private use and U+FFFD, and letters of U+0250..U+07FF other than
//    Greek and Cyrillic. Counting for UTF-8 are every three-byte character (ideographs, CJK and
//    general punctuation: GB18030 text hardly ever chains into that pattern, while 2-byte GB2312
//    ideographs often form 2-byte UTF-8) and each Latin letter of U+00C0..U+024F next to an
//    ASCII letter (accents sit inside Latin words, Chinese characters rarely do).
std::string decodeFileText(std::string_view bytes);

// A file name or path as the user reads it: its bytes when they are UTF-8, otherwise their
// GB18030 reading (names unpacked from archives made on Chinese Windows), otherwise the bytes
// with U+FFFD for what no reading decodes. Only for showing: the file is reached by its bytes.
std::string displayFileName(std::string_view bytes);

}  // namespace kuv
