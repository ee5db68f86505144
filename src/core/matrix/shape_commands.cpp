/*
 * Inserts, deletes or clears one customer requirement (a grid row) or one technical requirement
 * (three grid columns) and keeps the data numbered by requirement in step: judgements, votes,
 * captions and roof markers. refusalOf has to be asked first, because the commands themselves
 * check neither the cursor's place nor the size limits. runShapeCommand then picks the helper; an
 * insert or delete changes the count in the shape and the lines in the grid together, so that both
 * agree again when it returns. runShapeStep wraps that call, copies the state before and after it,
 * and hands back the difference as a history step.
 */
#include "core/matrix/shape_commands.h"

#include <algorithm>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/texts.h"
#include "core/matrix/correlation_carryover.h"

namespace kuv {

// runShapeStep treats each command not listed here as a row command, so a new column command has
// to be added here too.
bool isColumnCommand(ShapeCommand c) {
    return c == ShapeCommand::InsertColumn || c == ShapeCommand::ClearColumn ||
           c == ShapeCommand::DeleteColumn;
}

std::optional<TextPair> refusalOf(const HouseDocument& doc, ShapeCommand command, int row,
                                  int column) {
    const DocumentShape& sh = doc.shape;
    // With N customer requirements their rows are 7 to N + 6: for N = 3, rows 7, 8 and 9.
    const bool onCustomerRow = row >= 7 && row <= sh.N() + 6;
    // The hidden columns at the area's edge belong to no requirement.
    const bool inTechnicalArea =
        column >= 19 && column < 3 * sh.M() + 20 && technicalOfColumn(column) >= 1;
    // The limits keep N within 3 to 15 and M within 3 to 20. They bind only inserts and deletes; a
    // clear changes no count and needs only the right place.
    switch (command) {
        case ShapeCommand::InsertRow:
            if (!onCustomerRow) return texts::refuseInsertRow;
            if (sh.N() >= 15) return texts::rowLimit;
            break;
        case ShapeCommand::DeleteRow:
            if (!onCustomerRow) return texts::refuseDeleteRow;
            if (sh.N() <= 3) return texts::noFewerRows;
            break;
        case ShapeCommand::ClearRow:
            if (!onCustomerRow) return texts::refuseClearRow;
            break;
        case ShapeCommand::InsertColumn:
            if (!inTechnicalArea) return texts::refuseInsertColumn;
            if (sh.M() >= 20) return texts::columnLimit;
            break;
        case ShapeCommand::DeleteColumn:
            if (!inTechnicalArea) return texts::refuseDeleteColumn;
            if (sh.M() <= 3) return texts::noFewerColumns;
            break;
        case ShapeCommand::ClearColumn:
            if (!inTechnicalArea) return texts::refuseClearColumn;
            break;
    }
    return std::nullopt;
}

namespace {

std::string face(bool en) { return std::string(texts::fontFace.pick(en)); }

// The pairwise judgements once customer requirement i was inserted (+1: it and those after it
// move down), deleted (-1) or cleared (0): the judgements of a deleted or cleared requirement go.
void renumberJudgements(std::vector<PairJudgement>& judgements, int i, int change) {
    // Erasing comes before renumbering: on a delete, requirement i + 1 takes the number i, and its
    // judgements would otherwise be taken for those of the deleted one. Deleting 2 drops the pair
    // (2, 5) and turns (1, 3) into (1, 2).
    std::erase_if(judgements, [&](const PairJudgement& j) {
        return change <= 0 && (j.first == i || j.second == i);
    });
    for (PairJudgement& j : judgements) {
        if (j.first >= i) j.first += change;
        if (j.second >= i) j.second += change;
    }
}

// A team's votes follow their requirements the same way: a vote for a deleted or cleared one
// goes, an inserted one has none.
void renumberVotes(TeamVotes& team, int i, int change) {
    // Vote i sits at index i - 1. A member's list may be shorter than the number of requirements;
    // a position past its end is left alone, since a missing entry already means no vote.
    // Inserting requirement 2 turns 5, 8, 2 into 5, none, 8, 2.
    const auto at = static_cast<std::ptrdiff_t>(i - 1);
    for (TeamMember& member : team) {
        std::vector<std::optional<double>>& votes = member.votes;
        const auto size = static_cast<std::ptrdiff_t>(votes.size());
        if (change > 0 && at >= 0 && at <= size) votes.insert(votes.begin() + at, std::nullopt);
        if (change < 0 && at >= 0 && at < size) votes.erase(votes.begin() + at);
        if (change == 0 && at >= 0 && at < size) votes[static_cast<size_t>(at)].reset();
    }
}

void insertRow(HouseDocument& doc, int r, const ShapeContext& ctx) {
    DocumentShape& sh = doc.shape;
    // The count goes up first because the row height limit below is worked out from the new number
    // of rows.
    ++sh.customerCount;
    renumberJudgements(doc.judgements, r - DocumentShape::firstCustomerRow + 1, +1);
    renumberVotes(doc.teamVotes, r - DocumentShape::firstCustomerRow + 1, +1);
    doc.maxRowHeight = maxRowHeightFor(ctx.gridAreaHeight, sh.rowCount());
    MatrixGrid& g = doc.grid;
    g.insertRow(r);
    g.setRowHeight(r, doc.rowHeight);
    const int R = sh.R();
    // Three groups of three columns each become one read-only cell: R to R + 2, R + 6 to R + 8 and
    // R + 9 to R + 11. The formatting below stops at R + 9, the top-left cell of the last group,
    // whose text the merged cell shows.
    for (int first : {R, R + 6, R + 9}) {
        const CellRange computed{r, first, r, first + 2};
        g.merge(computed);
        g.setBackground(computed, ctx.theme.backgroundColor);
        g.setReadOnly(computed, true);
    }
    g.setText(r, R + 4, "1.0");
    g.setCentered({r, 18, r, R + 9});
    g.setFontFace({r, 0, r, R + 9}, face(ctx.isEnglish));
    g.setFontSize({r, 0, r, R + 9}, g.fontSize(0, 0));
}

// The grid row goes with its formats, so unlike insertRow nothing has to be set up afterwards;
// only the count, the judgements, the votes and the height limit follow.
void deleteRow(HouseDocument& doc, int r, const ShapeContext& ctx) {
    --doc.shape.customerCount;
    renumberJudgements(doc.judgements, r - DocumentShape::firstCustomerRow + 1, -1);
    renumberVotes(doc.teamVotes, r - DocumentShape::firstCustomerRow + 1, -1);
    doc.maxRowHeight = maxRowHeightFor(ctx.gridAreaHeight, doc.shape.rowCount());
    doc.grid.deleteRow(r);
}

// The row and its formats stay, and the requirement keeps its number; its texts, judgements and
// votes go.
void clearRow(HouseDocument& doc, int r) {
    const int R = doc.shape.R();
    renumberJudgements(doc.judgements, r - DocumentShape::firstCustomerRow + 1, 0);
    renumberVotes(doc.teamVotes, r - DocumentShape::firstCustomerRow + 1, 0);
    doc.grid.clearTexts({r, 0, r, R + 9});
    // Two cells get a 1 again instead of staying empty. This has to follow clearTexts, which
    // covers both of them.
    doc.grid.setText(r, R, "1");
    doc.grid.setText(r, R + 4, "1");
}

void insertColumn(HouseDocument& doc, int j, const ShapeContext& ctx) {
    DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    // The old count, the column and both font sizes are read while shape and grid still agree;
    // once columns are inserted, B() and the cell positions no longer mean the same cells.
    const int oldM = sh.M();
    const int x = sh.technicalColumn(j);
    const int u = doc.unitWidth;
    const int marksSize = g.fontSize(0, sh.B());
    const int textSize = g.fontSize(0, 0);
    // Three inserts at the same place put the new group at x - 1 to x + 1 and push the old
    // requirement j and those after it three columns right. The outer two get width 0, so the
    // middle one shows the requirement at the full width of three units.
    for (int i = 0; i < 3; ++i) g.insertColumn(x - 1);
    g.setColumnWidth(x - 1, 0);
    g.setColumnWidth(x, 3 * u);
    g.setColumnWidth(x + 1, 0);
    ++sh.technicalCount;

    const int last = g.rowCount() - 1;
    const int N = sh.N();
    g.setCentered({0, x, last, x});
    // M() already counts the new requirement, so this range and the direction row below span the
    // whole widened area: with M now 4 they end at columns 32 and 30. The existing neighbours are
    // formatted as well, which is why runShapeStep compares formats outside the new columns.
    g.setFontFace({0, 21, last, 3 * sh.M() + 20}, face(ctx.isEnglish));
    g.setFontSize({1, x, last, x}, textSize);
    const CellRange directions{0, 21, 0, 3 * sh.M() + 18};
    g.setBold(directions, true);
    g.setFontSize(directions, marksSize);
    g.setTextColor(directions, colors::directionMark);
    g.merge({1, x - 1, 6, x + 1});
    // Rows N + 7 and N + 8 lie directly below the last customer row, N + 6, and hold computed
    // values, so the new column's cells there are locked.
    g.setBackground({N + 7, x, N + 8, x}, ctx.theme.backgroundColor);
    g.setReadOnly({N + 7, x, N + 8, x}, true);

    // The names move one label to the right with their requirements; the new one has none.
    auto& captions = doc.headerCaptions;
    // Requirement j has label j + 1. Copying runs from the right so that no caption is overwritten
    // before it has moved: with oldM = 4 and j = 2, label 5 goes to 6, 4 to 5, 3 to 4, and 3 is
    // cleared. The limit of 20 requirements keeps the last label at 21, just before the rated
    // roles' labels, which start at 22.
    for (int label = oldM + 1; label >= j + 1; --label)
        captions[static_cast<size_t>(label + 1)] = captions[static_cast<size_t>(label)];
    captions[static_cast<size_t>(j + 1)].clear();
    doc.headerShown[static_cast<size_t>(oldM + 2)] = true;
    // The markers are still numbered for the old count, so that count is passed rather than M().
    doc.markers = markersAfterInsert(doc.markers, oldM, j);
}

void deleteColumn(HouseDocument& doc, int j) {
    DocumentShape& sh = doc.shape;
    const int oldM = sh.M();
    const int x = sh.technicalColumn(j);
    // After each deletion the next column of the group moves to x - 1, so the same index is
    // deleted three times.
    for (int i = 0; i < 3; ++i) doc.grid.deleteColumn(x - 1);
    --sh.technicalCount;
    auto& captions = doc.headerCaptions;
    // Here copying runs from the left, the reverse of insertColumn, for the same reason. With oldM
    // = 5 and j = 2, label 4 goes to 3, 5 to 4 and 6 to 5; label 6 is then cleared and hidden.
    for (int label = j + 1; label <= oldM; ++label)
        captions[static_cast<size_t>(label)] = captions[static_cast<size_t>(label + 1)];
    captions[static_cast<size_t>(oldM + 1)].clear();
    doc.headerShown[static_cast<size_t>(oldM + 1)] = false;
    doc.markers = markersAfterDelete(doc.markers, oldM, j);
}

// The requirement keeps its columns, its number and its visible header label; only its texts, its
// caption and its correlations go.
void clearColumn(HouseDocument& doc, int j) {
    const int x = doc.shape.technicalColumn(j);
    doc.grid.clearTexts({0, x, doc.grid.rowCount() - 1, x});
    doc.headerCaptions[static_cast<size_t>(j + 1)].clear();
    clearRequirementCorrelations(doc.markers, doc.shape.M(), j);
}

}  // namespace

void runShapeCommand(HouseDocument& doc, ShapeCommand command, int row, int column,
                     const ShapeContext& context) {
    // For a row command the cursor may be in any column, so j means nothing there and is not used.
    const int j = technicalOfColumn(column);
    switch (command) {
        case ShapeCommand::InsertRow:
            insertRow(doc, row, context);
            break;
        case ShapeCommand::DeleteRow:
            deleteRow(doc, row, context);
            break;
        case ShapeCommand::ClearRow:
            clearRow(doc, row);
            break;
        case ShapeCommand::InsertColumn:
            insertColumn(doc, j, context);
            break;
        case ShapeCommand::DeleteColumn:
            deleteColumn(doc, j);
            break;
        case ShapeCommand::ClearColumn:
            clearColumn(doc, j);
            break;
    }
    doc.previousLayoutTechnicalCount = doc.shape.M();
}

DocumentStep runShapeStep(HouseDocument& doc, ShapeCommand command, int row, int column,
                          const ShapeContext& context) {
    // Has to be built before the command runs, as it stands for the document's earlier state.
    const StepCapture capture(doc);
    const int j = technicalOfColumn(column);
    const int customer = row - DocumentShape::firstCustomerRow + 1;
    const bool inserts =
        command == ShapeCommand::InsertRow || command == ShapeCommand::InsertColumn;
    const bool deletes =
        command == ShapeCommand::DeleteRow || command == ShapeCommand::DeleteColumn;
    const bool rows = !isColumnCommand(command);
    // A technical requirement is three grid columns: the one that shows it and two hidden ones.
    const int first = rows ? row : doc.shape.technicalColumn(j) - 1;
    const int count = rows ? 1 : 3;

    Reshape reshape;
    reshape.inserted = inserts;
    reshape.shape.before = doc.shape;
    reshape.merges.before = doc.grid.merges();
    reshape.headerShown.before = doc.headerShown;
    reshape.maxRowHeight.before = doc.maxRowHeight;
    reshape.previousLayoutTechnicalCount.before = doc.previousLayoutTechnicalCount;
    // Deleted lines can be copied only before the command and inserted ones only after it, hence
    // the second slice further down. Both use the same `first`, because a new line takes the place
    // of the one at the cursor.
    if (deletes) reshape.slice = doc.grid.slice(rows, first, count);
    const MatrixGrid& grid = doc.grid;
    std::vector<CellFormat> formats;
    if (inserts || deletes) {
        formats.reserve(static_cast<size_t>(grid.rowCount() * grid.columnCount()));
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c) formats.push_back(grid.format(r, c));
    }
    // `grid` refers to the live grid, so the old width has to be kept: the saved formats are
    // indexed by row * old width + column.
    const int columnsBefore = grid.columnCount();

    runShapeCommand(doc, command, row, column, context);
    // The cursor stays where it was, as far as the new shape has that cell.
    doc.grid.setCursor(std::min(row, doc.grid.rowCount() - 1),
                       std::min(column, doc.grid.columnCount() - 1));

    if (inserts) reshape.slice = doc.grid.slice(rows, first, count);
    reshape.shape.after = doc.shape;
    reshape.merges.after = doc.grid.merges();
    reshape.headerShown.after = doc.headerShown;
    reshape.maxRowHeight.after = doc.maxRowHeight;
    reshape.previousLayoutTechnicalCount.after = doc.previousLayoutTechnicalCount;

    StepName name;
    switch (command) {
        case ShapeCommand::InsertRow: name = {StepKind::InsertRow, customer}; break;
        case ShapeCommand::DeleteRow: name = {StepKind::DeleteRow, customer}; break;
        case ShapeCommand::ClearRow: name = {StepKind::ClearRow, customer}; break;
        case ShapeCommand::InsertColumn: name = {StepKind::InsertColumn, j}; break;
        case ShapeCommand::DeleteColumn: name = {StepKind::DeleteColumn, j}; break;
        case ShapeCommand::ClearColumn: name = {StepKind::ClearColumn, j}; break;
    }
    // A clear moves no lines, so the capture alone describes it and the reshape data is dropped.
    if (!inserts && !deletes) return capture.finish(doc, name);
    // The command may also have formatted cells beside its lines (a technical requirement's
    // neighbours take the direction row's look): those are taken back with it.
    const int shift = inserts ? -count : count;
    std::vector<FormatChange> changed;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            const int line = rows ? r : c;
            if (inserts && line >= first && line < first + count) continue;
            // Finds where a cell was before the command. After a column delete with first = 23,
            // the cell now in column 23 was in column 26; after an insert there, the one now in 26
            // was in 23. Inserted lines have no earlier place and were skipped above; the slice
            // holds them.
            const int r0 = rows && r >= first ? r + shift : r;
            const int c0 = !rows && c >= first ? c + shift : c;
            const CellFormat& before = formats[static_cast<size_t>(r0 * columnsBefore + c0)];
            if (!(grid.format(r, c) == before)) changed.push_back({r, c, before, grid.format(r, c)});
        }
    }
    DocumentStep step = capture.finish(doc, name, std::move(reshape));
    step.formats = std::move(changed);
    return step;
}

}  // namespace kuv
