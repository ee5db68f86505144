/*
 * Checks that DocumentHistory takes steps back and makes them again without losing anything. A
 * step comes from runShapeStep, from a StepCapture opened before a change and finished after it,
 * or is put together by hand; push stores it, and undo and redo apply it to the document. The
 * tests compare whole documents before and after, then cover the saved place, empty steps, the
 * merging of typed text and the names shown for steps.
 */
#include "core/matrix/document_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/step_names.h"
#include "core/matrix/layout_geometry.h"
#include "core/matrix/matrix_layout.h"
#include "core/matrix/shape_commands.h"
#include "core/output/example_generator.h"
#include "core/output/seeded_random.h"
#include "core/roof/correlation_editing.h"

namespace kuv {
namespace {

// The House is filled in all the parts a step may touch, so that a part lost by undo becomes
// visible in differences. The layout has to exist before the example is generated, because the
// example is written into its cells.
HouseDocument filledHouse(const DocumentShape& shape) {
    HouseDocument doc;
    doc.shape = shape;
    doc.unitWidth = 18;
    LayoutContext context;
    context.theme.backgroundColor = rgb(0xD4, 0xE2, 0xF0);
    buildMatrixLayout(doc, ScreenMetrics{}, context);
    // A fixed seed gives the same contents on every run, so a failure can be repeated.
    SeededRandom random(7);
    generateExample(doc, random, false);
    doc.judgements = {{1, 2, 3}, {2, 5, 1.0 / 5}, {4, 6, 7}};
    doc.description = "A door that shuts with one hand";
    return doc;
}

// Everything of two documents that a step may change, cell by cell: what differs, in words.
std::string differences(const HouseDocument& a, const HouseDocument& b) {
    const MatrixGrid& g = a.grid;
    const MatrixGrid& h = b.grid;
    if (!(a.shape == b.shape)) return "shape";
    // Sizes are compared before any cell, because the loops below use the bounds of the first grid
    // to index the second.
    if (g.rowCount() != h.rowCount() || g.columnCount() != h.columnCount()) return "grid size";
    for (int r = 0; r < g.rowCount(); ++r) {
        if (g.rowHeight(r) != h.rowHeight(r)) return "height of row " + std::to_string(r);
        for (int c = 0; c < g.columnCount(); ++c) {
            const std::string at = std::to_string(r) + "/" + std::to_string(c);
            if (g.text(r, c) != h.text(r, c)) return "text " + at;
            const CellFormat& f = g.format(r, c);
            const CellFormat& e = h.format(r, c);
            if (f.background != e.background || f.textColor != e.textColor ||
                f.fontFace != e.fontFace || f.fontSize != e.fontSize || f.bold != e.bold ||
                f.centered != e.centered || f.readOnly != e.readOnly || f.wordWrap != e.wordWrap)
                return "format " + at;
        }
    }
    for (int c = 0; c < g.columnCount(); ++c)
        if (g.columnWidth(c) != h.columnWidth(c)) return "width of column " + std::to_string(c);
    if (g.merges() != h.merges()) return "merges";
    if (a.headerCaptions != b.headerCaptions) return "header captions";
    if (a.headerShown != b.headerShown) return "header shown";
    if (a.markers != b.markers) return "markers";
    if (a.judgements != b.judgements) return "judgements";
    if (a.cornerTechnicalCaption != b.cornerTechnicalCaption ||
        a.cornerCustomerCaption != b.cornerCustomerCaption)
        return "corner captions";
    if (a.description != b.description) return "description";
    if (a.rowHeight != b.rowHeight || a.roofHeight != b.roofHeight) return "heights";
    if (a.maxRowHeight != b.maxRowHeight) return "largest row height";
    if (g.cursorRow() != h.cursorRow() || g.cursorColumn() != h.cursorColumn()) return "cursor";
    // An empty string means equal. Otherwise the first difference found has been returned and
    // later ones are not reported.
    return {};
}

// The row and column are grid indices of the cell under the cursor, from which the command takes
// the requirement it acts on.
struct ShapeCase {
    const char* what;
    DocumentShape shape;
    ShapeCommand command;
    int row;
    int column;
};

// Every reshaping command, in the middle and at the edges of the House: undone, the document is
// the one before in every cell, format, size and merge; redone, the one after.
TEST(DocumentHistory, EveryShapeCommandIsTakenBackAndMadeAgainExactly) {
    const DocumentShape big{14, 19, 0};
    const DocumentShape oneCompetitor{5, 6, 1};
    // The edge cases follow from the shape: customer rows run from 7 to N + 6, so the last of 14
    // is row 20, and the last of 19 technical columns is 3 * 19 + 18 = 75.
    const ShapeCase cases[] = {
        {"insert row in the middle", big, ShapeCommand::InsertRow, 12, 30},
        {"insert row before the first", big, ShapeCommand::InsertRow, 7, 30},
        {"delete the first row", big, ShapeCommand::DeleteRow, 7, 30},
        {"delete the last row", big, ShapeCommand::DeleteRow, 20, 30},
        {"clear row", big, ShapeCommand::ClearRow, 9, 30},
        {"insert column", big, ShapeCommand::InsertColumn, 9, 30},
        {"delete the first column", big, ShapeCommand::DeleteColumn, 9, 21},
        {"delete the last column", big, ShapeCommand::DeleteColumn, 9, 3 * 19 + 18},
        {"clear column", big, ShapeCommand::ClearColumn, 9, 27},
        {"delete column, one competitor", oneCompetitor, ShapeCommand::DeleteColumn, 8, 24},
        {"delete row, one competitor", oneCompetitor, ShapeCommand::DeleteRow, 8, 24},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        HouseDocument doc = filledHouse(c.shape);
        doc.grid.setCursor(c.row, c.column);
        // A refused command would leave nothing to undo, so the case has to be one that is
        // allowed.
        ASSERT_FALSE(refusalOf(doc, c.command, c.row, c.column).has_value());
        // The copy is taken after the cursor is set, since differences compares the cursor as
        // well.
        const HouseDocument before = doc;
        ShapeContext context;
        context.gridAreaHeight = gridHeight(ScreenMetrics{}, doc.roofHeight);
        DocumentHistory history;
        ASSERT_TRUE(history.push(runShapeStep(doc, c.command, c.row, c.column, context)));
        const HouseDocument after = doc;
        // Without this check a command that did nothing would pass the comparisons that follow.
        EXPECT_NE(differences(before, after), "");

        ASSERT_NE(history.undo(doc), nullptr);
        EXPECT_EQ(differences(doc, before), "");
        ASSERT_NE(history.redo(doc), nullptr);
        EXPECT_EQ(differences(doc, after), "");
        // And once more both ways: a step is not used up by taking it.
        history.undo(doc);
        history.redo(doc);
        EXPECT_EQ(differences(doc, after), "");
    }
}

// Each step is recorded on the House left by the one before: 10 × 12 requirements become 9 × 12, 9
// × 11, 9 × 12 and at last 10 × 12 again. Because the final shape equals the first, the match
// after undoing has to come from the contents and not from the size.
TEST(DocumentHistory, ReshapingStepsUndoneInReverseOrderGiveTheFirstDocumentBack) {
    HouseDocument doc = filledHouse({10, 12, 0});
    const HouseDocument first = doc;
    ShapeContext context;
    context.gridAreaHeight = gridHeight(ScreenMetrics{}, doc.roofHeight);
    DocumentHistory history;
    history.push(runShapeStep(doc, ShapeCommand::DeleteRow, 9, 30, context));
    history.push(runShapeStep(doc, ShapeCommand::DeleteColumn, 9, 24, context));
    history.push(runShapeStep(doc, ShapeCommand::InsertColumn, 9, 21, context));
    // The capture must be created before the change, as it holds the state that finish compares
    // with the document afterwards.
    const StepCapture capture(doc);
    clearCorrelations(doc);
    history.push(capture.finish(doc, {StepKind::ClearCorrelations}));
    history.push(runShapeStep(doc, ShapeCommand::InsertRow, 7, 30, context));
    const HouseDocument last = doc;
    // undo and redo return null when no step is left in their direction, which ends both loops.
    while (history.undo(doc)) {}
    EXPECT_EQ(differences(doc, first), "");
    while (history.redo(doc)) {}
    EXPECT_EQ(differences(doc, last), "");
}

// Makes one edit the way a caller of StepCapture does and returns the step without pushing it, so
// that a test can look inside it or hand it to a history.
DocumentStep textStep(HouseDocument& doc, int row, int column, const std::string& text) {
    const StepCapture capture(doc);
    doc.grid.setText(row, column, text);
    return capture.finish(doc, {StepKind::EditCell, row, column});
}

// The document is clean only at the place in the history where it was last saved, whether that
// place is reached by undo or by redo.
TEST(DocumentHistory, TheSavedPlaceDecidesWhetherTheDocumentIsModified) {
    HouseDocument doc = filledHouse({3, 3, 0});
    DocumentHistory history;
    EXPECT_TRUE(history.isClean());
    history.push(textStep(doc, 7, 21, "9"));
    EXPECT_FALSE(history.isClean());
    history.undo(doc);
    EXPECT_TRUE(history.isClean());  // back where it was saved
    history.redo(doc);
    history.markClean();  // saved here
    history.push(textStep(doc, 8, 21, "3"));
    history.undo(doc);
    EXPECT_TRUE(history.isClean());
    history.undo(doc);
    EXPECT_FALSE(history.isClean());  // before the saved place is modified too

    // A new step from before the saved place drops it: no way leads back there.
    history.push(textStep(doc, 9, 21, "1"));
    // One step is in effect, just as when the document was saved, but it is a different step.
    // Comparing the number of steps alone would wrongly report a clean document.
    EXPECT_FALSE(history.isClean());
    history.undo(doc);
    EXPECT_FALSE(history.isClean());

    history.markNoCleanPlace();
    while (history.undo(doc)) EXPECT_FALSE(history.isClean());
    // Clearing forgets all steps and takes the present state as the saved one, even after
    // markNoCleanPlace.
    history.clear();
    EXPECT_TRUE(history.isClean());
    EXPECT_FALSE(history.canUndo() || history.canRedo());
}

TEST(DocumentHistory, AStepKeepsOnlyWhatChangedAndAnEmptyOneIsNotKept) {
    HouseDocument doc = filledHouse({3, 3, 0});
    DocumentHistory history;
    const StepCapture nothing(doc);
    // push returns false for a step that changes nothing, so Undo is not offered for an action
    // without effect.
    EXPECT_FALSE(history.push(nothing.finish(doc, {StepKind::ClearCorrelations})));
    EXPECT_FALSE(history.canUndo());

    const DocumentStep step = textStep(doc, 7, 21, "3");
    ASSERT_EQ(step.cells.size(), 1u);
    EXPECT_EQ(step.cells[0].after, "3");
    // Parts of the document that did not change stay unset in the step instead of being stored as
    // equal pairs.
    EXPECT_FALSE(step.headerCaptions || step.markers || step.judgements || step.description);
}

TEST(DocumentHistory, TheDescriptionTypedLetterByLetterIsOneStep) {
    HouseDocument doc = filledHouse({3, 3, 0});
    DocumentHistory history;
    // The old description goes into the step before it is overwritten, otherwise both sides of the
    // change would be equal. The second argument of push allows the step to be merged into the
    // previous one.
    const auto typed = [&](const std::string& text) {
        DocumentStep step;
        step.name = {StepKind::Description};
        step.description = Change<std::string>{doc.description, text};
        doc.description = text;
        return history.push(std::move(step), true);
    };
    const std::string original = doc.description;
    typed(original + "!");
    typed(original + "!!");
    typed(original + "!!?");
    // The merged step keeps the first old text and the last new one, so a single undo goes back
    // past all three entries.
    EXPECT_EQ(history.size(), 1u);
    history.undo(doc);
    EXPECT_EQ(doc.description, original);
    history.redo(doc);
    EXPECT_EQ(doc.description, original + "!!?");

    // Not into the saved step, and not across another step.
    history.markClean();
    typed(original + "x");
    // Merging into the saved step would change what the saved place stands for, so a second step
    // begins.
    EXPECT_EQ(history.size(), 2u);
    history.push(textStep(doc, 7, 21, "1"));
    typed(original + "xy");
    EXPECT_EQ(history.size(), 4u);
    // Typed and erased back to what it was: nothing is left to undo of it.
    typed(original + "x");
    // The last step led from "x" to "xy". Merged with this entry it leads from "x" to "x", changes
    // nothing and is dropped, which takes the count from 4 to 3.
    EXPECT_EQ(history.size(), 3u);
}

TEST(DocumentHistory, StepsAreNamedInBothLanguages) {
    const DocumentShape shape{5, 5, 0};
    // The numbers in a name depend on the kind of step: for rows, columns and correlations they
    // are requirement numbers, for an edited cell they are grid indices. Row 8 is therefore
    // customer requirement 8 - 6 = 2, and column 18 is the importance.
    struct Case {
        StepName name;
        const char* zh;
        const char* en;
    };
    const Case cases[] = {
        {{StepKind::DeleteRow, 3}, "删除行 3", "Delete row 3"},
        {{StepKind::InsertColumn, 2}, "插入列 2", "Insert column 2"},
        {{StepKind::ClearCorrelations}, "清除相关性", "Clear correlations"},
        {{StepKind::MarkCorrelation, 1, 4}, "标记相关性 1–4", "Mark correlation 1–4"},
        {{StepKind::EditCell, 8, 18}, "编辑 客户需求 2，重要度", "Edit Customer requirement 2, importance"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepName(c.name, shape, false), c.zh);
        EXPECT_EQ(stepName(c.name, shape, true), c.en);
    }
    DocumentStep step;
    step.name = {StepKind::ClearCorrelations};
    EXPECT_EQ(undoCaption(&step, shape, true), "Undo Clear correlations");
    EXPECT_EQ(redoCaption(&step, shape, false), "重做 清除相关性");
    // With no step to undo, the caption is the bare verb, so a menu entry still has a text.
    EXPECT_EQ(undoCaption(nullptr, shape, false), "撤销");
}

}  // namespace
}  // namespace kuv
