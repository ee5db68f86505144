#pragma once

#include <ostream>

#include "core/matrix/house_document.h"

// Readable failure messages for marker states.
namespace kuv {

inline void PrintTo(Correlation c, std::ostream* os) {
    *os << (c == Correlation::Positive   ? "positive"
            : c == Correlation::Negative ? "negative"
                                         : "none");
}

}  // namespace kuv
