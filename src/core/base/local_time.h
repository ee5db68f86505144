#pragma once

namespace kuv {

// A moment on the local clock, as the status bar, the snapshot names and the deployment
// descriptions show it.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

}  // namespace kuv
