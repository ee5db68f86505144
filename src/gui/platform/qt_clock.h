/*
 * Implements the clock interface with a tick counter and local time.
 */
#pragma once

#include "core/platform/clock.h"

namespace kuv {

class QtClock : public Clock {
public:
    std::int64_t tickMs() const override;
    LocalTime now() const override;
};

}  // namespace kuv
