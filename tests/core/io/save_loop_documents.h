#pragma once

#include "core/calc/recalculation.h"
#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"
#include "core/output/example_generator.h"
#include "core/output/seeded_random.h"

namespace kuv {

// The two documents the save loop writes by turns: filled random examples of different shapes,
// so that their files differ in content and in size.
inline HouseDocument saveLoopDocument(int which) {
    HouseDocument doc;
    doc.shape = which == 0 ? DocumentShape{15, 20, 0} : DocumentShape{4, 6, 1};
    const ScreenMetrics screen{};
    doc.unitWidth = unitWidthFor(gridWidth(screen));
    buildMatrixLayout(doc, screen, LayoutContext{});
    SeededRandom random(which == 0 ? 20211205 : 7);
    generateExample(doc, random, false);
    recalculate(doc, {});
    return doc;
}

}  // namespace kuv
