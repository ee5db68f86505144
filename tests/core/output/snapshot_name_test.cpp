/*
 * Compares whole file names built by snapshotFileName from fixed times, so the order of the
 * fields, their zero padding and the ending are checked together.
 */
#include "core/output/snapshot_name.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(SnapshotName, YearThenTwoDigitFieldsThenJpg) {
    struct Case {
        LocalTime time;
        const char* name;
    };
    // Each time lists year, month, day, hour, minute and second; 9, 5, 3 must become 090503.
    const Case cases[] = {
        {{2027, 1, 1, 9, 5, 3}, "20270101090503.jpg"},
        {{2021, 3, 5, 9, 7, 2}, "20210305090702.jpg"},
        {{2021, 12, 31, 23, 59, 59}, "20211231235959.jpg"},
        {{2024, 10, 10, 0, 0, 0}, "20241010000000.jpg"},  // midnight on the 24-hour clock
        {{2026, 11, 9, 12, 30, 10}, "20261109123010.jpg"},
        {{999, 1, 2, 3, 4, 5}, "9990102030405.jpg"},  // the year is not padded
    };
    for (const Case& c : cases) {
        const LocalTime& t = c.time;
        EXPECT_EQ(snapshotFileName(t), c.name) << t.year << "-" << t.month << "-" << t.day << " "
                                               << t.hour << ":" << t.minute << ":" << t.second;
    }
}

}  // namespace
}  // namespace kuv
