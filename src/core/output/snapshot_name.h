#pragma once

#include <string>

#include "core/base/local_time.h"

namespace kuv {

// The file name of a snapshot taken at `t`: the year as it is, then month, day, hour, minute and
// second in two digits each, then ".jpg" ("20270101090503.jpg"). Two snapshots in one second
// share the name, and the later one replaces the earlier.
std::string snapshotFileName(const LocalTime& t);

}  // namespace kuv
