#pragma once

#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"

namespace kuv {

// A new, empty document of the given shape, laid out as the start dialog would.
inline HouseDocument emptyDocument(const DocumentShape& shape) {
    HouseDocument doc;
    doc.shape = shape;
    doc.unitWidth = 18;
    doc.rowHeight = 30;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{});
    return doc;
}

}  // namespace kuv
