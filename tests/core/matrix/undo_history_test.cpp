/*
 * Checks how cell edits are recorded, undone and redone on a small document grid. The fixture
 * pairs one document with one history; its edit helper writes a cell and records the change, and
 * the tests then step back and forth, comparing cell texts, reported positions, depths and enabled
 * flags. Depth and flag are compared separately because a command can be disabled while its
 * history still holds steps. Changes to several cells at once bypass the helper and hand the
 * history their earlier texts directly.
 */
#include "core/matrix/undo_history.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../calc/empty_document.h"

namespace kuv {
namespace {

using CellPos = std::pair<int, int>;
// Position reported by undo and redo when there is no step to take; no cell has negative indices.
constexpr CellPos kNone{-1, -1};

// Relationship cells of a 3 × 3 document: customer rows 7..9, technical columns 21, 24, 27.
constexpr CellPos kScoreA{7, 21};
constexpr CellPos kScoreB{8, 24};
constexpr CellPos kScoreC{9, 27};

class UndoHistoryTest : public ::testing::Test {
protected:
    // One edit through the in-place editor: the starting content is taken when it begins, the
    // change recorded when it ends.
    bool edit(CellPos cell, const std::string& text) {
        // Must run before setText: once the cell is overwritten, its old text could no longer be
        // compared or restored.
        history.takeStartingContent(grid(), cell.first, cell.second);
        grid().setText(cell.first, cell.second, text);
        return history.recordChange(grid(), cell.first, cell.second);
    }

    // Returns a reference, so a caller that needs the old text after a write has to copy it first.
    const std::string& text(CellPos cell) { return grid().text(cell.first, cell.second); }
    MatrixGrid& grid() { return doc.grid; }

    // Depths count steps, not cells: a group of cells adds one.
    void expectState(bool undoEnabled, std::size_t undoDepth, bool redoEnabled,
                     std::size_t redoDepth) {
        EXPECT_EQ(history.undoEnabled(), undoEnabled);
        EXPECT_EQ(history.undoDepth(), undoDepth);
        EXPECT_EQ(history.redoEnabled(), redoEnabled);
        EXPECT_EQ(history.redoDepth(), redoDepth);
    }

    // GoogleTest builds a new fixture for each test, so document and history never carry over
    // between tests.
    HouseDocument doc = emptyDocument({3, 3, 1});
    UndoHistory history;
};

TEST_F(UndoHistoryTest, StartsEmptyWithBothCommandsDisabled) { expectState(false, 0, false, 0); }

TEST_F(UndoHistoryTest, UndoEmptiesTheScoreAndRedoWritesItBack) {
    ASSERT_TRUE(edit(kScoreA, "9"));
    expectState(true, 1, false, 0);

    EXPECT_EQ(history.undo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "");
    expectState(false, 0, true, 1);

    EXPECT_EQ(history.redo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "9");
    expectState(true, 1, false, 0);
}

TEST_F(UndoHistoryTest, ThreeEditsUndoneInReverseThenANewEditEndsRedo) {
    ASSERT_TRUE(edit(kScoreA, "9"));
    ASSERT_TRUE(edit(kScoreB, "3"));
    // The steps are now A from empty to 9, B from empty to 3, A from 9 to 1. The first undo must
    // therefore bring back 9, not an empty cell.
    ASSERT_TRUE(edit(kScoreA, "1"));  // the same cell a second time

    EXPECT_EQ(history.undo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "9");
    EXPECT_EQ(history.undo(grid()), kScoreB);
    EXPECT_EQ(text(kScoreB), "");
    EXPECT_EQ(history.undo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "");
    expectState(false, 0, true, 3);

    // Redo replays the oldest undone edit first.
    EXPECT_EQ(history.redo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "9");
    expectState(true, 1, true, 2);

    // One of three undone steps has been redone. This edit lands on top of it, giving undo depth
    // 2, and drops the two steps still waiting for redo.
    ASSERT_TRUE(edit(kScoreC, "9"));
    expectState(true, 2, false, 0);
    EXPECT_EQ(history.redo(grid()), kNone);
    EXPECT_EQ(text(kScoreB), "");

    EXPECT_EQ(history.undo(grid()), kScoreC);
    EXPECT_EQ(text(kScoreC), "");
    EXPECT_EQ(history.undo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "");
    expectState(false, 0, true, 2);
}

TEST_F(UndoHistoryTest, OnlyChangedBytesAreRecorded) {
    struct Case {
        const char* before;
        const char* after;
        bool recorded;
    };
    // Texts are compared as bytes, not as numbers: 3 and 3.0 have the same value, yet count as a
    // change.
    const std::vector<Case> cases = {
        {"", "", false},    {"9", "9", false},    {"强相关", "强相关", false},
        {"", "9", true},    {"9", "", true},      {"9", "9 ", true},  // no trimming
        {"3", "3.0", true}, {"1.0", "1.2", true}, {"强相关", "强相", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.before + "\" -> \"" + c.after + "\"");
        // A new history for each case keeps the expected depth at 0 or 1; with a shared one,
        // recorded cases would add up.
        UndoHistory h;
        grid().setText(kScoreA.first, kScoreA.second, c.before);
        h.takeStartingContent(grid(), kScoreA.first, kScoreA.second);
        EXPECT_EQ(h.startingContent(), c.before);
        grid().setText(kScoreA.first, kScoreA.second, c.after);
        EXPECT_EQ(h.recordChange(grid(), kScoreA.first, kScoreA.second), c.recorded);
        EXPECT_EQ(h.undoDepth(), c.recorded ? 1u : 0u);
        EXPECT_EQ(h.undoEnabled(), c.recorded);
        if (c.recorded) {
            h.undo(grid());
            EXPECT_EQ(text(kScoreA), c.before);
        }
    }
}

TEST_F(UndoHistoryTest, AnUnchangedEditKeepsTheRedoHistory) {
    ASSERT_TRUE(edit(kScoreA, "9"));
    history.undo(grid());
    // B is already empty, so writing an empty text records nothing and the undone edit of A can
    // still be redone.
    EXPECT_FALSE(edit(kScoreB, ""));
    expectState(false, 0, true, 1);
    history.redo(grid());
    EXPECT_EQ(text(kScoreA), "9");
}

TEST_F(UndoHistoryTest, StepOnAnEmptyHistoryOnlyDisablesItsCommand) {
    ASSERT_TRUE(edit(kScoreA, "9"));
    ASSERT_TRUE(edit(kScoreB, "3"));
    EXPECT_EQ(history.redo(grid()), kNone);
    EXPECT_EQ(text(kScoreA), "9");
    EXPECT_EQ(text(kScoreB), "3");
    expectState(true, 2, false, 0);

    history.undo(grid());
    history.undo(grid());
    // A third undo against two steps: the redo depth must stay at 2, not grow with the failed
    // step.
    EXPECT_EQ(history.undo(grid()), kNone);
    EXPECT_EQ(text(kScoreA), "");
    EXPECT_EQ(text(kScoreB), "");
    expectState(false, 0, true, 2);
}

TEST_F(UndoHistoryTest, ClearEndsBothHistoriesAndOnlyLaterEditsCanBeUndone) {
    ASSERT_TRUE(edit(kScoreA, "9"));
    ASSERT_TRUE(edit(kScoreB, "3"));
    history.undo(grid());
    // One step waits on each side here, A for undo and B for redo. Clearing drops both but leaves
    // the cell texts as they are.
    history.clear();
    expectState(false, 0, false, 0);
    EXPECT_EQ(history.undo(grid()), kNone);
    EXPECT_EQ(history.redo(grid()), kNone);
    EXPECT_EQ(text(kScoreA), "9");
    EXPECT_EQ(text(kScoreB), "");

    ASSERT_TRUE(edit(kScoreC, "1"));
    expectState(true, 1, false, 0);
    EXPECT_EQ(history.undo(grid()), kScoreC);
    EXPECT_EQ(history.undo(grid()), kNone);
    EXPECT_EQ(text(kScoreA), "9");
}

TEST_F(UndoHistoryTest, DisablingBothKeepsTheHistoriesForTheNextEdit) {
    // A refused row or column command disables both commands and changes nothing else.
    ASSERT_TRUE(edit(kScoreA, "9"));
    ASSERT_TRUE(edit(kScoreB, "3"));
    history.undo(grid());
    history.disableBoth();
    expectState(false, 1, false, 1);

    // The new edit goes on top of the kept step for A, giving depth 2, enables undo again and
    // drops the kept redo of B.
    ASSERT_TRUE(edit(kScoreC, "1"));
    expectState(true, 2, false, 0);
    history.undo(grid());
    history.undo(grid());
    EXPECT_EQ(text(kScoreC), "");
    EXPECT_EQ(text(kScoreA), "");
    EXPECT_FALSE(history.undoEnabled());
}

TEST_F(UndoHistoryTest, AGroupOfCellsIsOneStepBothWays) {
    edit(kScoreA, "9");
    // One command writes three cells; B is written with the text it had, which is no change.
    const std::vector<CellPos> cells{kScoreA, kScoreB, kScoreC};
    std::vector<std::string> before;
    // Copies the texts before the writes, in the same order as the cells: 9, empty, empty.
    for (const CellPos& c : cells) before.push_back(text(c));
    grid().setText(7, 21, "3");
    grid().setText(9, 27, "1");
    EXPECT_TRUE(history.recordChanges(grid(), cells, before));
    expectState(true, 2, false, 0);

    // A group step reports a single position, here the first cell of its list.
    EXPECT_EQ(history.undo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "9");
    EXPECT_EQ(text(kScoreC), "");
    expectState(true, 1, true, 1);
    EXPECT_EQ(history.redo(grid()), kScoreA);
    EXPECT_EQ(text(kScoreA), "3");
    EXPECT_EQ(text(kScoreB), "");
    EXPECT_EQ(text(kScoreC), "1");
    EXPECT_EQ(history.undo(grid()), kScoreA);  // and back once more: the inverse is a group too
    EXPECT_EQ(text(kScoreC), "");
    EXPECT_EQ(history.undo(grid()), kScoreA);  // the single edit before it
    EXPECT_EQ(text(kScoreA), "");

    // Judgements changed with the cells go back and forth with them, even where no cell changed.
    std::vector<PairJudgement> judgements{{1, 2, 3}};
    before = {text(kScoreA), text(kScoreB), text(kScoreC)};
    // The last argument is the judgement list as it was before the change, here empty. The current
    // list reaches the history only through the pointer given to undo, which keeps it so that redo
    // can restore it.
    EXPECT_TRUE(history.recordChanges(grid(), cells, before, std::vector<PairJudgement>{}));
    EXPECT_EQ(history.undo(grid(), &judgements), kScoreA);
    EXPECT_TRUE(judgements.empty());
    EXPECT_EQ(history.redo(grid(), &judgements), kScoreA);
    EXPECT_EQ(judgements, (std::vector<PairJudgement>{{1, 2, 3}}));
    EXPECT_EQ(history.undo(grid(), &judgements), kScoreA);

    // Nothing changed: nothing recorded, the redo history kept.
    EXPECT_FALSE(
        history.recordChanges(grid(), cells, {text(kScoreA), text(kScoreB), text(kScoreC)}));
    // The one redo step is the judgement change just undone; recording it had dropped the two
    // older redo steps.
    expectState(false, 0, true, 1);
}

TEST(UndoRecord, SingleCellRecordHoldsItsEntriesUnderTheFixedKeys) {
    const std::string content = "中等相关（3）";
    const UndoRecord record = UndoRecord::singleCell(12, 33, content);
    EXPECT_EQ(record.integer("开始行"), 12);
    EXPECT_EQ(record.integer("开始列"), 33);
    // Both counts are 0 for a single cell, not 1.
    EXPECT_EQ(record.integer("行数量"), 0);
    EXPECT_EQ(record.integer("列数量"), 0);
    EXPECT_EQ(record.integer("标志性"), 1);
    // The text's bytes and nothing more.
    EXPECT_EQ(record.bytes("数据内容"), content);
    // Counts bytes, not characters: in UTF-8 these seven characters take 19 bytes, and an added
    // terminator would make it 20.
    EXPECT_EQ(record.bytes("数据内容").size(), content.size());
    EXPECT_EQ(record.row(), 12);
    EXPECT_EQ(record.column(), 33);
}

TEST_F(UndoHistoryTest, UndoneTextKeepsEveryByte) {
    const CellPos name{7, 0};
    // Written straight to the grid, so it is no step of its own; the edit below must pick up the
    // line break and multi-byte characters as its starting content.
    grid().setText(name.first, name.second, "舒适\r\n座椅");
    ASSERT_TRUE(edit(name, "Seat"));
    history.undo(grid());
    EXPECT_EQ(text(name), "舒适\r\n座椅");
    history.redo(grid());
    EXPECT_EQ(text(name), "Seat");
}

}  // namespace
}  // namespace kuv
