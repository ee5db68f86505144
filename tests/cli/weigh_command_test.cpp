/*
 * Feeds judgement texts to readPairs and checks the values it gives or the refusal it writes. The
 * text numbers requirements as the house does, while the result is addressed by position in
 * kNamed, so requirement 4 is found at position 2. One bad line is enough for the whole text to
 * give no result.
 */
#include "cli/weigh_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuv::cli {
namespace {

// Requirements 1, 2 and 4 of five are named; the judgements are over those three.
const std::vector<int> kNamed = {1, 2, 4};

TEST(WeighPairs, ReadsJudgementsOverTheNamedRequirements) {
    std::string refusal;
    // The byte order mark stands in a literal of its own: joined to the text, its last hex escape
    // would swallow the digit 1 that follows.
    const auto read =
        readPairs("\xEF\xBB\xBF" "1,2,3\r\n\r\n 4 , 1 , 1/5 \r\n", kNamed, 5, true, refusal);
    ASSERT_TRUE(read) << refusal;
    EXPECT_EQ(read->value(0, 1), 3.0);     // 1 against 2
    EXPECT_EQ(read->value(2, 0), 0.2);     // 4 against 1, as written
    EXPECT_EQ(read->value(0, 2), 5.0);     // and its reciprocal
    EXPECT_TRUE(read->isGiven(0, 2));
    EXPECT_FALSE(read->isGiven(1, 2));     // not given: estimated from the others
    // Nothing given at all is no weighing.
    EXPECT_FALSE(readPairs("", kNamed, 5, true, refusal));
    EXPECT_EQ(refusal, "the file holds no judgement (\"i,j,value\" per line)");
    EXPECT_FALSE(readPairs("\r\n  \n", kNamed, 5, true, refusal));

    // Blanks alone separate the fields too: spaces, tabs, several of them.
    const auto blanks = readPairs("1 2 3\n1\t4\t1/5\n  2   4  7 \n", kNamed, 5, true, refusal);
    ASSERT_TRUE(blanks) << refusal;
    EXPECT_EQ(blanks->value(0, 1), 3.0);
    // Here 1/5 is given for 1 against 4; the first text gave it for 4 against 1, at (2, 0).
    EXPECT_EQ(blanks->value(0, 2), 0.2);
    EXPECT_EQ(blanks->value(1, 2), 7.0);
}

TEST(WeighPairs, RefusalsNameTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"1,2", "line 1: each line must be"},
        {"1,2,3,4", "line 1: each line must be"},
        {"1 2 3 4", "line 1: each line must be"},
        {"1 2,3", "line 1: each line must be"},
        {"1,2,3\n1,3,3", "line 2: a requirement number must be a named customer requirement from 1 to 5"},
        {"1,6,3", "line 1: a requirement number must be"},
        {"0,1,3", "line 1: a requirement number must be"},
        {"x,1,3", "line 1: a requirement number must be"},
        {"2,2,3", "line 1: a requirement cannot be compared with itself"},
        {"1,2,10", "line 1: the value must be"},
        {"1,2,1/10", "line 1: the value must be"},
        {"1,2,0", "line 1: the value must be"},
        {"1,2,-3", "line 1: the value must be"},
        {"1,2,", "line 1: the value must be"},
        {"1,2,3\n\n2,1,1/3", "line 3: this pair was already compared"},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_FALSE(readPairs(c.text, kNamed, 5, true, refusal)) << c.text;
        // rfind from position 0 can match only there, so a case needs just the start of the
        // message.
        EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << c.text << " gave: " << refusal;
    }
}

}  // namespace
}  // namespace kuv::cli
