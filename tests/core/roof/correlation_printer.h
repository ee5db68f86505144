#pragma once

#include <ostream>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"

// Readable failure messages for marker states, and roofs built from a list of correlations.
namespace kuv {

struct Link {
    int p, q;
    Correlation state;
};

// A roof of M requirements holding exactly the given correlations.
inline std::vector<Correlation> roof(int M, const std::vector<Link>& links) {
    std::vector<Correlation> markers(static_cast<size_t>(M * (M - 1) / 2), Correlation::None);
    for (const Link& l : links)
        markers[static_cast<size_t>(markerIndex(l.p, l.q, M) - 1)] = l.state;
    return markers;
}

inline void PrintTo(Correlation c, std::ostream* os) {
    *os << (c == Correlation::Positive   ? "positive"
            : c == Correlation::Negative ? "negative"
                                         : "none");
}

}  // namespace kuv
