/*
 * Checks the texts and sizes shown around the main window's content: the timing report, the window
 * title and the status bar. The functions under test take plain values and return a text, a width
 * or a set of widths, so no window is opened. Expected texts are compared in full, with the
 * full-width brackets of the Chinese versions and the double blanks.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/presentation/texts.h"
#include "core/window/status_bar_layout.h"
#include "core/window/timing_report.h"
#include "core/window/window_title.h"

namespace kuv {
namespace {

// ---- timing report

TEST(TimingReport, SecondsWithThirteenSignificantDigitsAndNoTrailingZeros) {
    struct Case {
        TextPair prefix;
        std::int64_t elapsedMs;
        bool english;
        const char* expected;
    };
    // Milliseconds are divided by 1000 and trailing zeros dropped, so 1250 gives 1.25 and 2000
    // gives 2. In the last case 12345678901.236 has 14 digits and is rounded to 12345678901.24.
    const std::vector<Case> cases = {
        {texts::timeBooting, 1250, false, "耗时（启动）：1.25秒"},
        {texts::timeBooting, 2000, false, "耗时（启动）：2秒"},
        {texts::timeBooting, 1250, true, "Time Consumption (Booting): 1.25 Sec."},
        {texts::timeCalculation, 0, true, "Time Consumption (Calculation): 0 Sec."},
        {texts::timeCalculation, 7, false, "耗时（计算）：0.007秒"},
        {texts::timeInsertRow, 123456, true, "Time Consumption (Insert 1 row): 123.456 Sec."},
        // Fourteen digits of milliseconds: the last one is rounded away.
        {texts::timeOpenFile, 12345678901236, false, "耗时（打开文件）：12345678901.24秒"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timingReportText(c.prefix, c.elapsedMs, c.english), c.expected)
            << c.elapsedMs << " ms";
}

// ---- title

TEST(WindowTitle, UntitledAndNamedTitles) {
    EXPECT_EQ(untitledTitle(false), "Kuvalan（KUV  v5.5）- 未命名.kuv");
    EXPECT_EQ(untitledTitle(true), "Kuvalan (KUV  v5.5) - Untitled.kuv");
    EXPECT_EQ(documentTitle("/home/li/车身.kuv", false), "Kuvalan（KUV  v5.5）- /home/li/车身.kuv");
    EXPECT_EQ(documentTitle("/home/li/body.kuv", true), "Kuvalan (KUV  v5.5) - /home/li/body.kuv");
}

TEST(WindowTitle, ModifiedStateAddsOneStarAndIsNeverReadFromThePath) {
    EXPECT_EQ(windowTitle("", false, false), untitledTitle(false));
    EXPECT_EQ(windowTitle("", true, true), untitledTitle(true) + "*");
    // The second argument chooses English and the third says whether the document is modified.
    // Both are bool, so swapping them would still compile.
    EXPECT_EQ(windowTitle("/tmp/a.kuv", false, true), documentTitle("/tmp/a.kuv", false) + "*");
    // A name ending in "*" is just a name.
    EXPECT_EQ(windowTitle("/tmp/draft*", true, false), documentTitle("/tmp/draft*", true));
    EXPECT_EQ(windowTitle("/tmp/draft*", true, true), documentTitle("/tmp/draft*", true) + "*");
}

// ---- status bar

TEST(StatusBar, FieldAndMirrorLabelWidthsFillTheScreen) {
    using Widths = std::array<int, statusFieldCount>;
    // The third field takes what the fixed ones leave: 1920 - 225 - 280 - 120 = 1295. The mirror
    // labels split the first 505 pixels differently, yet their third label starts at the same
    // place.
    EXPECT_EQ(statusFieldWidths(1920), (Widths{225, 280, 1295, 120}));
    EXPECT_EQ(statusMirrorLabelWidths(1920), (Widths{205, 300, 1295, 120}));
    // 1366 - 625 = 741.
    EXPECT_EQ(statusFieldWidths(1366)[2], 741);
    EXPECT_EQ(statusMirrorLabelWidths(1366)[2], 741);
}

TEST(StatusBar, BusyBarWidensBy20AndStartsOverPast204) {
    int width = 20;
    std::vector<int> seen;
    // Each result is stored and is also the input of the next tick. After 200 the next width would
    // be 220, which is past 204, so the bar returns to 20.
    for (int tick = 0; tick < 10; ++tick) seen.push_back(width = nextBusyBarWidth(width));
    EXPECT_EQ(seen, (std::vector<int>{40, 60, 80, 100, 120, 140, 160, 180, 200, 20}));

    EXPECT_EQ(nextBusyBarWidth(184), 204);  // 204 itself does not exceed the limit
    EXPECT_EQ(nextBusyBarWidth(204), 20);
}

TEST(StatusBar, ClockTextHasNoLeadingZerosInTheDateAndTwoDigitsInTheTime) {
    struct Case {
        LocalTime time;
        const char* clock;
        const char* timeOfDay;
    };
    // The time fields run from year to second. The date and the time are separated by two blanks,
    // and midnight is written as 00:00:00.
    for (const Case& c : {Case{{2021, 12, 5, 8, 3, 9}, "2021/12/5  08:03:09", "08:03:09"},
                          Case{{2020, 1, 1, 0, 0, 0}, "2020/1/1  00:00:00", "00:00:00"},
                          Case{{2024, 11, 30, 23, 59, 59}, "2024/11/30  23:59:59", "23:59:59"}}) {
        EXPECT_EQ(clockText(c.time), c.clock);
        EXPECT_EQ(timeOfDayText(c.time), c.timeOfDay);
    }
}

}  // namespace
}  // namespace kuv
