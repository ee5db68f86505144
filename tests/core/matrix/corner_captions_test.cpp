/*
 * Checks the conversion of a corner caption between its stored form of two lines and the single
 * line offered for typing.
 */
#include "core/matrix/corner_captions.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(CornerCaptions, ABlankBreaksTheLineAndAThirdPartIsDropped) {
    struct Case {
        const char* typed;
        const char* caption;
    } cases[] = {
        {"质量", "质量"},
        {"Technical Requirements", "Technical\r\nRequirements"},
        {"one two three", "one\r\ntwo"},
        {"a  b", "a\r\n"},  // every blank splits: the second part is the empty one between
        {" lead", "\r\nlead"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cornerCaptionFromInput(c.typed), c.caption) << c.typed;
}

TEST(CornerCaptions, TheLineBreakIsOfferedAsOneBlankAndComesBackTheSame) {
    EXPECT_EQ(cornerCaptionForInput("技术\r\n需求"), "技术 需求");
    EXPECT_EQ(cornerCaptionFromInput(cornerCaptionForInput("技术\r\n需求")), "技术\r\n需求");
    // A bare line feed is accepted as well, but typing the result back in would store it as a
    // carriage return and line feed.
    EXPECT_EQ(cornerCaptionForInput("one\ntwo"), "one two");
}

}  // namespace
}  // namespace kuv
