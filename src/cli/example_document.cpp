/*
 * Builds documents from a shape alone: an empty laid-out template, and a random example that fills
 * such a template and recalculates it.
 */
#include "cli/example_document.h"

#include "core/calc/recalculation.h"
#include "core/matrix/matrix_layout.h"
#include "core/output/example_generator.h"
#include "core/output/seeded_random.h"

namespace kuv::cli {

HouseDocument templateDocument(const DocumentShape& shape, bool isEnglish) {
    HouseDocument doc;
    doc.shape = shape;
    const ScreenMetrics screen{};  // 1920 x 1080
    // Shape and sizes are set before the layout call, which receives them through doc.
    doc.unitWidth = unitWidthFor(gridWidth(screen));
    doc.rowHeight = 17;
    doc.roofHeight = 160;
    buildMatrixLayout(doc, screen, LayoutContext{{}, isEnglish, 8});
    return doc;
}

HouseDocument exampleDocument(const DocumentShape& shape, std::uint64_t seed, bool isEnglish) {
    HouseDocument doc = templateDocument(shape, isEnglish);
    // This one generator feeds the whole example, so the seed decides its values.
    SeededRandom random(seed);
    generateExample(doc, random, isEnglish);
    recalculate(doc, {});
    return doc;
}

}  // namespace kuv::cli
