#include "core/matrix/heights.h"

#include <algorithm>

#include "core/base/number_text.h"

namespace kuv {

int fittingRowHeight(const ScreenMetrics& metrics, int roofHeight, const DocumentShape& shape) {
    return std::max(minRowHeight, maxRowHeightFor(gridHeight(metrics, roofHeight), shape.rowCount()));
}

void fitHeights(HouseDocument& doc, const ScreenMetrics& metrics) {
    doc.roofHeight = std::clamp(doc.roofHeight, minRoofHeight, maxRoofHeight);
    doc.maxRowHeight = fittingRowHeight(metrics, doc.roofHeight, doc.shape);
    doc.rowHeight = std::clamp(doc.rowHeight, minRowHeight, doc.maxRowHeight);
}

std::optional<int> steppedHeight(int value, int step, int min, int max) {
    const int next = value + step;
    // A step towards the range is always taken: rows left higher than a taller roof allows
    // must be able to come down one by one.
    if ((step < 0 && next < min) || (step > 0 && next > max)) return std::nullopt;
    return next;
}

std::optional<int> typedHeight(std::string_view text, int min, int max) {
    const double v = leadingNumber(text);
    if (v < min - numberTolerance || v > max + numberTolerance) return std::nullopt;
    // 99.99999999 passes the tolerance but truncates below the range.
    const int height = trunc(v);
    if (height < min) return min;
    return height > max ? max : height;
}

void applyHeights(HouseDocument& doc, const ScreenMetrics& metrics, int roofHeight,
                  int rowHeight) {
    doc.roofHeight = roofHeight;
    doc.rowHeight = rowHeight;
    fitHeights(doc, metrics);
    for (int r = 0; r < doc.grid.rowCount(); ++r) doc.grid.setRowHeight(r, doc.rowHeight);
}

}  // namespace kuv
