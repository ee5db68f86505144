/*
 * Checks how the text of the autosave box becomes a timer period in milliseconds. A period of 0
 * means no timer, and the rejected flag tells refused input from input that stops the timer
 * quietly.
 */
#include "core/window/autosave_interval.h"

#include <gtest/gtest.h>


namespace kuv {
namespace {

TEST(AutosaveInterval, WholeMinutesFromOneToFifteenStartTheTimer) {
    struct Case {
        const char* text;
        int periodMs;
    };
    // Minutes are multiplied by 60000, so 15 gives 900000, the longest period accepted.
    for (const Case& c : {Case{"1", 60000}, Case{"5", 300000}, Case{"15", 900000}}) {
        const AutosaveInterval interval = parseAutosaveInterval(c.text);
        EXPECT_EQ(interval.periodMs, c.periodMs) << c.text;
        EXPECT_FALSE(interval.rejected) << c.text;
    }
}

// The box empties itself when it gets the focus, and "1-15" is its own hint typed back.
TEST(AutosaveInterval, EmptyBoxAndTheHintStopTheTimerSilently) {
    for (const char* text : {"", "1-15"}) {
        const AutosaveInterval interval = parseAutosaveInterval(text);
        EXPECT_EQ(interval.periodMs, 0) << '"' << text << '"';
        EXPECT_FALSE(interval.rejected) << '"' << text << '"';
    }
}

TEST(AutosaveInterval, AnythingElseStopsTheTimerAndIsRefused) {
    // The hint counts as a whole text, not as a pattern: "1-5" and "1-150" resemble it and are
    // still refused.
    for (const char* text : {"0", "16", "20", "-1", "a", "abc", "100", "1-5", "1-150"}) {
        const AutosaveInterval interval = parseAutosaveInterval(text);
        EXPECT_EQ(interval.periodMs, 0) << '"' << text << '"';
        EXPECT_TRUE(interval.rejected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace kuv
