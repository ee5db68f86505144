/*
 * Gives elapsed milliseconds from a steady clock, which changes to the system time don't disturb,
 * and local calendar time.
 */
#include "gui/platform/qt_clock.h"

#include <QDateTime>
#include <chrono>

namespace kuv {

std::int64_t QtClock::tickMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LocalTime QtClock::now() const {
    // Read once, so date and time agree at midnight.
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(),   t.date().month(),  t.date().day(),
            t.time().hour(),   t.time().minute(), t.time().second()};
}

}  // namespace kuv
