#include "core/io/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(TextCodec, FileTextIsUtf8WithMarkOrWhenValidOtherwiseGb18030) {
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF技术"), "技术");
    EXPECT_EQ(decodeFileText("技术"), "技术");
    EXPECT_EQ(decodeFileText("\xBC\xBC\xCA\xF5"), "技术");
    // With a byte-order mark the text is UTF-8 even where a byte is broken.
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF"
                             "a\xFF"),
              "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kuv
