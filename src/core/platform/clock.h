#pragma once

#include <cstdint>

#include "core/base/local_time.h"

namespace kuv {

// Time as the program sees it; tests substitute a fixed clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t tickMs() const = 0;  // milliseconds since an arbitrary fixed start
    virtual LocalTime now() const = 0;
};

}  // namespace kuv
