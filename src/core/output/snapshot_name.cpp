/*
 * Prints a time's fields into a fixed buffer, which snprintf bounds, and returns it as a string.
 */
#include "core/output/snapshot_name.h"

#include <cstdio>

namespace kuv {

std::string snapshotFileName(const LocalTime& t) {
    char name[48];
    std::snprintf(name, sizeof name, "%d%02d%02d%02d%02d%02d.jpg", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return name;
}

}  // namespace kuv
