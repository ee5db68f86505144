/*
 * Checks that a generated example document survives saving, loading and recalculating without
 * change, and that its seed determines its content. The first test writes real files into a
 * temporary folder, for several shapes and both languages; the second compares documents in
 * memory.
 */
#include "cli/example_document.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/calc/recalculation.h"
#include "core/io/document_file.h"

namespace kuv::cli {
namespace {

// Serves as trace text and as file name, so every combination of shape and language in the test
// gets its own file.
std::string shapeName(const DocumentShape& sh, bool en) {
    return std::to_string(sh.N()) + "x" + std::to_string(sh.M()) + " s=" + std::to_string(sh.s()) +
           (en ? " en" : " zh");
}

// What the written file gives back, read and recalculated as the editor opens it, is the example
// itself: every cell, name, marker and the description, the computed weights included.
TEST(ExampleDocument, ReadsBackAndRecalculatesToItself) {
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real
    // folder name afterwards.
    std::string folder = (std::filesystem::temp_directory_path() / "kuv_example_XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const DocumentShape shapes[] = {{3, 3, 1}, {15, 20, 0}, {6, 9, 1}};
    for (const DocumentShape& sh : shapes) {
        for (const bool en : {false, true}) {
            SCOPED_TRACE(shapeName(sh, en));
            const HouseDocument example = exampleDocument(sh, 4242, en);
            EXPECT_EQ(example.unitWidth, 18);  // (1920 - 4 - 0) / 104
            // The example arrives with its weights already computed; a value other than "0" keeps
            // the cell comparison below from merely matching zeros.
            EXPECT_NE(example.grid.text(sh.absoluteImportanceRow(), sh.technicalColumn(1)), "0");
            const std::string path = folder + "/" + shapeName(sh, en) + ".kuv";
            ASSERT_TRUE(saveDocumentFile(example, path).ok());

            HouseDocument back;
            back.unitWidth = example.unitWidth;
            ASSERT_TRUE(
                loadDocumentFile(back, path, ScreenMetrics{}, LayoutContext{{}, en, 8}).ok());
            const RecalcOutcome outcome = recalculate(back, {});
            EXPECT_TRUE(outcome.completed);
            EXPECT_TRUE(outcome.rejections.empty());

            // Stops the test on a different shape, because the loops below index both grids by
            // `sh`.
            ASSERT_EQ(back.shape, sh);
            EXPECT_EQ(back.rowHeight, 17);
            EXPECT_EQ(back.roofHeight, 160);
            for (int r = 0; r < sh.rowCount(); ++r)
                for (int c = 0; c < sh.columnCount(); ++c)
                    ASSERT_EQ(back.grid.text(r, c), example.grid.text(r, c)) << r << "/" << c;
            EXPECT_EQ(back.headerCaptions, example.headerCaptions);
            EXPECT_EQ(back.markers, example.markers);
            EXPECT_EQ(back.description, example.description);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(ExampleDocument, TheSeedDecidesTheExample) {
    const DocumentShape sh{15, 20, 0};
    const HouseDocument a = exampleDocument(sh, 7, false);
    const HouseDocument b = exampleDocument(sh, 7, false);
    const HouseDocument c = exampleDocument(sh, 8, false);
    bool sameAsB = true, sameAsC = true;
    for (int r = 0; r < sh.rowCount(); ++r) {
        for (int col = 0; col < sh.columnCount(); ++col) {
            sameAsB = sameAsB && a.grid.text(r, col) == b.grid.text(r, col);
            sameAsC = sameAsC && a.grid.text(r, col) == c.grid.text(r, col);
        }
    }
    EXPECT_TRUE(sameAsB && a.markers == b.markers);
    // One difference, in a cell or in the markers, is enough to tell the seeds apart, whereas
    // equal seeds must agree in both.
    EXPECT_FALSE(sameAsC && a.markers == c.markers);
}

}  // namespace
}  // namespace kuv::cli
