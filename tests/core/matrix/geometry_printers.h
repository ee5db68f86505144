#pragma once

#include <ostream>

#include "core/matrix/layout_geometry.h"
#include "core/matrix/matrix_grid.h"

// Readable failure messages for the grid and geometry value types.
namespace kuv {

inline void PrintTo(const CellRange& r, std::ostream* os) {
    *os << "(" << r.row0 << "," << r.col0 << ")..(" << r.row1 << "," << r.col1 << ")";
}

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}

inline void PrintTo(const Line& l, std::ostream* os) {
    *os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}

}  // namespace kuv
