#include "core/base/text_codec.h"
#include "core/matrix/cell_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io/ini_file.h"

namespace kuv {
namespace {

TEST(TextCodec, Gb18030BytesOfTwoAndFourByteCharacters) {
    struct Case {
        const char* utf8;
        const char* gb18030;
    };
    const std::vector<Case> cases = {
        {"技术需求", "\xBC\xBC\xCA\xF5\xD0\xE8\xC7\xF3"},
        {"Qtyt=20", "Qtyt=20"},
        {"é", "\xA8\xA6"},
        {"😀", "\x94\x39\xFC\x36"},  // outside the BMP: four bytes
        {"真假", "\xD5\xE6\xBC\xD9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8ToGb18030(c.utf8), c.gb18030);
        EXPECT_EQ(gb18030ToUtf8(c.gb18030), c.utf8);
    }
}

TEST(TextCodec, BytesThatCannotBeConvertedBecomeReplacementCharacters) {
    // A lead byte followed by a blank, and a lead byte cut off at the end.
    EXPECT_EQ(gb18030ToUtf8("a\x81 b\xBC"), "a\xEF\xBF\xBD b\xEF\xBF\xBD");
    // Invalid UTF-8 in memory still gives a complete file text.
    EXPECT_EQ(utf8ToGb18030("x\xFFy"), "x\x84\x31\xA4\x37y");
    EXPECT_EQ(gb18030ToUtf8(std::string("\0\0", 2)), std::string("\0\0", 2));
}

TEST(TextCodec, Utf8ValidityRefusesOverlongSurrogatesAndTruncation) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("技术 abc 😀"));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_FALSE(isValidUtf8("\xE6\x8A"));          // cut short
    EXPECT_FALSE(isValidUtf8("\xBC\xBC\xCA\xF5"));  // GB18030 "技术"
}

TEST(TextCodec, FileTextIsUtf8WithMarkAndGb18030WhenNotUtf8) {
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF技术"), "技术");
    EXPECT_EQ(decodeFileText("技术"), "技术");
    EXPECT_EQ(decodeFileText("\xBC\xBC\xCA\xF5"), "技术");
    // With a byte-order mark the text is UTF-8 even where a byte is broken.
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF"
                             "a\xFF"),
              "a\xEF\xBF\xBD");
}

// ---- files that are valid in both encodings

TEST(TextCodec, FileTextValidInBothEncodingsGoesToTheLikelierReading) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"GB18030 一千", "\xD2\xBB\xC7\xA7", "一千"},
        {"GB18030 一千 in a key line", "C1=\xD2\xBB\xC7\xA7\r\n", "C1=一千\r\n"},
        {"GB18030 业为之也", "\xD2\xB5\xCE\xAA\xD6\xAE\xD2\xB2", "业为之也"},
        {"UTF-8 中文", "中文", "中文"},
        {"UTF-8 价格", "C1=价格\r\n", "C1=价格\r\n"},
        {"UTF-8 重量", "C1=重量\r\n", "C1=重量\r\n"},
        {"UTF-8 噪音低", "C1=噪音低\r\n", "C1=噪音低\r\n"},
        {"UTF-8 外观漂亮", "[Kuvalan(KUV)]\r\nC1=外观漂亮\r\nC2=价格\r\n",
         "[Kuvalan(KUV)]\r\nC1=外观漂亮\r\nC2=价格\r\n"},
        // Read as GB18030 these bytes are GB2312 ideographs as well: 浜哄伐.
        {"UTF-8 人工", "C1=人工\r\n", "C1=人工\r\n"},
        {"UTF-8 full-width punctuation", "C1=（价格）。\r\n", "C1=（价格）。\r\n"},
        {"UTF-8 Qualité", "C1=Qualité\r\n", "C1=Qualité\r\n"},
        {"UTF-8 École", "École", "École"},
        {"UTF-8 Привет", "Привет", "Привет"},
        {"UTF-8 euro sign", "C1=5 €\r\n", "C1=5 €\r\n"},
        {"GB18030 Qualité", "Qualit\xA8\xA6", "Qualité"},
        {"ASCII", "[KUV6]\r\nQtyc=3\r\n", "[KUV6]\r\nQtyc=3\r\n"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeFileText(c.bytes), c.text);
    }
}

// GB2312 ideographs with a lead byte C2..DF and a second byte A1..BF are two-byte UTF-8 as
// well: each of them, alone and as a document line, is still GB18030.
TEST(TextCodec, EveryGb2312IdeographThatLooksLikeUtf8ReadsAsGb18030) {
    int looksLikeUtf8 = 0;
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const std::string bytes = {static_cast<char>(lead), static_cast<char>(trail)};
            if (!isValidUtf8(bytes)) continue;
            ++looksLikeUtf8;
            const std::string ideograph = gb18030ToUtf8(bytes);
            SCOPED_TRACE(ideograph);
            // A CJK ideograph, U+4E00..U+9FA5: three UTF-8 bytes from E4 B8 80 to E9 BE A5.
            ASSERT_EQ(ideograph.size(), 3u);
            ASSERT_TRUE(ideograph >= "\xE4\xB8\x80" && ideograph <= "\xE9\xBE\xA5");
            EXPECT_EQ(decodeFileText(bytes), ideograph);
            EXPECT_EQ(decodeFileText("C1=" + bytes + "\r\n"), "C1=" + ideograph + "\r\n");
        }
    }
    EXPECT_EQ(looksLikeUtf8, 30 * 31);  // lead C2..DF, second byte A1..BF
}

// ---- the euro sign and other marks

TEST(TextCodec, EuroSignIsTheSingleByte80OnDisk) {
    struct Case {
        const char* name;
        std::string bytes;  // as read
        std::string text;
        std::string written;  // the text written back
    };
    const std::vector<Case> cases = {
        {"alone", "\x80", "€", "\x80"},
        {"between ideographs", "\xBC\xDB\x80\xB8\xF1", "价€格", "\xBC\xDB\x80\xB8\xF1"},
        // A digit after it does not make it the start of a four-byte sequence.
        {"before a digit", std::string("C1=\x80") + "5\r\n", "C1=€5\r\n",
         std::string("C1=\x80") + "5\r\n"},
        {"GB18030's own A2 E3", "\xA2\xE3", "€", "\x80"},
        {"second byte of an ideograph", "\x81\x80", "亐", "\x81\x80"},
        {"after a broken lead byte", "\x81 \x80", "\xEF\xBF\xBD €", "\x84\x31\xA4\x37 \x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gb18030ToUtf8(c.bytes), c.text);
        EXPECT_EQ(decodeFileText(c.bytes), c.text);
        EXPECT_EQ(utf8ToGb18030(c.text), c.written);
    }
}

// UTF-16 and UTF-32 text with a byte-order mark, as `units` of `width` bytes.
std::string withMark(const std::u32string& units, int width, bool bigEndian) {
    std::string out;
    auto put = [&](char32_t unit) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian ? width - 1 - i : i);
            out += static_cast<char>((unit >> shift) & 0xFF);
        }
    };
    put(0xFEFF);
    for (char32_t unit : units) put(unit);
    return out;
}

TEST(TextCodec, Utf16AndUtf32WithAMarkAreRead) {
    // "[KUV6]\r\nQtyc=3\r\n价格😀" as UTF-16 (the emoji as a surrogate pair) and as UTF-32.
    const std::u32string ascii = U"[KUV6]\r\nQtyc=3\r\n";
    const std::u32string utf16 = ascii + U"\u4EF7\u683C" + std::u32string{0xD83D, 0xDE00};
    const std::u32string utf32 = ascii + U"价格😀";
    const std::string text = "[KUV6]\r\nQtyc=3\r\n价格😀";
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"UTF-16LE", withMark(utf16, 2, false), text},
        {"UTF-16BE", withMark(utf16, 2, true), text},
        {"UTF-32LE", withMark(utf32, 4, false), text},
        {"UTF-32BE", withMark(utf32, 4, true), text},
        // A lone surrogate costs one character, not the rest of the text.
        {"UTF-16LE broken", withMark({'a', 0xD800, 'b', 0xDC00, 'c'}, 2, false),
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"
         "c"},
        {"UTF-16LE odd byte at the end", withMark({'a'}, 2, false) + "b", "a\xEF\xBF\xBD"},
        {"UTF-16LE mark only", "\xFF\xFE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeFileText(c.bytes), c.text);
    }
    EXPECT_EQ(IniFile::parse(decodeFileText(withMark(utf16, 2, false))).value("KUV6", "Qtyc"), "3");
}

// Names unpacked from archives made on Chinese Windows are GB18030 bytes: shown readable.
TEST(TextCodec, FileNamesAreShownReadableWhateverTheirEncoding) {
    const std::string gbName = utf8ToGb18030("/tmp/音箱.kuv");
    ASSERT_FALSE(isValidUtf8(gbName));
    EXPECT_EQ(displayFileName(gbName), "/tmp/音箱.kuv");
    EXPECT_EQ(displayFileName("/tmp/音箱.kuv"), "/tmp/音箱.kuv");
    EXPECT_EQ(displayFileName("plain.kuv"), "plain.kuv");
    EXPECT_TRUE(isValidUtf8(displayFileName(std::string("\xff\xfe.kuv"))));
}

// What goes into XML (the workbook, the SVG) and what a cell keeps lose the characters XML
// forbids; everything else, multi-byte characters next to them included, stays.
TEST(TextCodec, XmlForbiddenCharactersAreLeftOut) {
    const struct {
        std::string text, xmlSafe, cellKept;
    } cases[] = {
        {"plain 质量屋", "plain 质量屋", "plain 质量屋"},
        {std::string("a\x01" "b\x00" "c", 5), "abc", "a b c"},
        {"tab\there", "tab\there", "tab\there"},
        {"two\r\nlines", "two\r\nlines", "two  lines"},
        {"x\xEF\xBF\xBE" "y\xEF\xBF\xBF" "z", "xyz", "xyz"},
        {"\xEF\xBF\xBD kept", "\xEF\xBF\xBD kept", "\xEF\xBF\xBD kept"},  // U+FFFD is allowed
        {"\x0b\x0c", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xmlSafeText(c.text), c.xmlSafe) << c.text;
        EXPECT_EQ(xmlSafeText(c.text, true).size(),
                  c.text.size() - 3 * (c.text.find("\xEF\xBF\xBE") != std::string::npos) -
                      3 * (c.text.find("\xEF\xBF\xBF") != std::string::npos))
            << c.text;
        EXPECT_EQ(cellTextAsKept(c.text), c.cellKept) << c.text;
    }
}

}  // namespace
}  // namespace kuv
