#include "core/matrix/paste_block.h"

#include <gtest/gtest.h>

#include "../calc/empty_document.h"
#include "core/matrix/input_cells.h"

#include <string>
#include <vector>

namespace kuv {
namespace {

using Block = std::vector<std::vector<std::string>>;

TEST(ClipboardBlock, ReadsWhatSpreadsheetsPutOnTheClipboard) {
    const struct {
        const char* what;
        const char* text;
        Block block;
    } cases[] = {
        {"LibreOffice: LF after every line", "Door\t5\t9\nSeal\t3\t\n",
         {{"Door", "5", "9"}, {"Seal", "3", ""}}},
        {"Excel: CR LF", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no line break after the last line", "a\tb", {{"a", "b"}}},
        {"one cell", "9", {{"9"}}},
        {"a quoted field holds tabs, breaks and quotes", "\"two\nlines\"\t\"say \"\"hi\"\"\"\tx\n",
         {{"two\nlines", "say \"hi\"", "x"}}},
        {"a quote inside a field is a character", "5\" door\t1\n", {{"5\" door", "1"}}},
        {"empty cells at the ends", "\ta\t\n", {{"", "a", ""}}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clipboardBlock(c.text), c.block);
    }
}

std::vector<std::pair<int, int>> cells(const PastePlan& plan) {
    std::vector<std::pair<int, int>> out;
    for (const PasteTarget& t : plan.targets) out.emplace_back(t.row, t.column);
    return out;
}

TEST(PastePlan, FillsTheInputCellsRightAndDownAndCountsWhatDoesNotFit) {
    const DocumentShape sh{3, 3, 0};  // customer rows 7..9, scores 21/24/27, ratings 30..39
    // Name, importance and the three scores of two requirements.
    const PastePlan rows = pastePlan(sh, 7, 0, {{"Door", "5", "9", "", "1"}, {"Seal", "3"}});
    EXPECT_EQ(cells(rows), (std::vector<std::pair<int, int>>{
                               {7, 0}, {7, 18}, {7, 21}, {7, 24}, {7, 27}, {8, 0}, {8, 18}}));
    EXPECT_EQ(rows.targets[2].text, "9");
    EXPECT_EQ(rows.leftOut, 0);

    // From the last score the ratings follow, past the computed cells, up to the sales point;
    // what is left of the row has no cell.
    const PastePlan wide =
        pastePlan(sh, 7, 27, {{"9", "1", "2", "3", "4", "1.2", "x", "y"}});
    EXPECT_EQ(cells(wide), (std::vector<std::pair<int, int>>{
                               {7, 27}, {7, 30}, {7, 33}, {7, 36}, {7, 39}, {7, 45}}));
    EXPECT_EQ(wide.leftOut, 2);

    // Rows below the last requirement are the rated roles': a block of requirements stops.
    const PastePlan tall = pastePlan(sh, 8, 18, {{"1"}, {"2"}, {"3"}, {"4"}});
    EXPECT_EQ(cells(tall), (std::vector<std::pair<int, int>>{{8, 18}, {9, 18}}));
    EXPECT_EQ(tall.leftOut, 2);

    // On a computed cell the block starts at the next input cell.
    const PastePlan computed = pastePlan(sh, 7, 41, {{"1.5"}, {"1.0"}});
    EXPECT_EQ(cells(computed), (std::vector<std::pair<int, int>>{{7, 45}, {8, 45}}));

    // The rated roles' rows take names and technical ratings.
    const PastePlan roles = pastePlan(sh, 12, 0, {{"Acme", "3", "4", "2"}, {"Bolt", "1"}});
    EXPECT_EQ(cells(roles), (std::vector<std::pair<int, int>>{
                                {12, 0}, {12, 21}, {12, 24}, {12, 27}, {13, 0}, {13, 21}}));

    // Outside every input row nothing fits.
    const PastePlan nowhere = pastePlan(sh, 10, 21, {{"1", "2"}});
    EXPECT_TRUE(nowhere.targets.empty());
    EXPECT_EQ(nowhere.leftOut, 2);
}

TEST(BlockPlan, TheInputCellsOfASelectionInTabsOrder) {
    const DocumentShape sh{3, 3, 0};
    // Customer rows 7 and 8 from importance to the second rating: computed cells are left out.
    const PastePlan plan = blockPlan(sh, {7, 18, 8, 33}, "");
    EXPECT_EQ(cells(plan), (std::vector<std::pair<int, int>>{{7, 18}, {7, 21}, {7, 24}, {7, 27},
                                                              {7, 30}, {7, 33}, {8, 18}, {8, 21},
                                                              {8, 24}, {8, 27}, {8, 30}, {8, 33}}));
    EXPECT_TRUE(blockPlan(sh, {10, 0, 11, 40}, "").targets.empty());  // the weights rows
}

TEST(CopiedBlock, TheCellsAsTheyShowOneFieldPerVisibleCell) {
    HouseDocument doc = emptyDocument({3, 3, 0});
    MatrixGrid& g = doc.grid;
    g.setText(7, 0, "Door");
    g.setText(7, 18, "5.0");
    g.setText(7, 21, "9");
    g.setText(7, 27, "1");
    g.setText(8, 0, "Say \"hi\"\tthere");
    g.setText(8, 24, "3");
    // Name, importance and the three scores of two requirements: each merged cell once.
    EXPECT_EQ(copiedBlock(g, {7, 0, 8, 29}),
              "Door\t5.0\t9\t\t1\n\"Say \"\"hi\"\"\tthere\"\t\t\t3\t\n");
    // Hidden columns give nothing; a single cell has no tab.
    EXPECT_EQ(copiedBlock(g, {7, 22, 7, 27}), "\t1\n");
    EXPECT_EQ(copiedBlock(g, {7, 21, 7, 21}), "9\n");
    // The computed cells right of the ratings are merged three columns wide: one field each,
    // also where the block starts inside one.
    g.setText(7, 41, "2.000");
    g.setText(7, 45, "1.5");
    g.setText(7, 47, "21.0");
    g.setText(7, 50, "0.261");
    EXPECT_EQ(copiedBlock(g, {7, 41, 7, 52}), "2.000\t1.5\t21.0\t0.261\n");
    EXPECT_EQ(copiedBlock(g, {7, 42, 7, 45}), "2.000\t1.5\n");
    // A cell merged down keeps the columns in line with empty fields below its first row.
    g.setText(10, 18, "x");
    EXPECT_EQ(copiedBlock(g, {10, 18, 12, 21}), "x\t0\n\t0\n\t\n");
    // The input cells alone, for a paste here: a row copied with its computed cells pastes
    // each value back onto the cell it came from.
    const PastePlan inputs =
        pastePlan(doc.shape, 7, 0, clipboardBlock(copiedInputs(doc.shape, g, {7, 0, 8, 52})));
    ASSERT_EQ(inputs.targets.size(), 2 * inputColumns(doc.shape, 7).size());
    for (const PasteTarget& t : inputs.targets)
        EXPECT_EQ(t.text, g.text(t.row, t.column)) << t.row << "/" << t.column;
    EXPECT_EQ(copiedInputs(doc.shape, g, {10, 18, 11, 52}), "");  // computed rows only
    // What is copied pastes back to the same cells.
    const PastePlan back = pastePlan(doc.shape, 7, 0, clipboardBlock(copiedBlock(g, {7, 0, 8, 29})));
    ASSERT_EQ(back.targets.size(), 10u);
    EXPECT_EQ(back.targets[5].text, "Say \"hi\"\tthere");
    EXPECT_EQ(back.leftOut, 0);
}

}  // namespace
}  // namespace kuv
