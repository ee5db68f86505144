/*
 * Checks the rules that depend on where a cell lies in the matrix: the hint it shows, whether it
 * holds a role's name, its text colour under focus, what Delete does to it and how typed text is
 * stored. Most tests walk a table of cells picked at the edges of a region, so that a bound off by
 * one shows. Hints, name cells and typed text need just a shape, while the colour and Delete tests
 * work on a document laid out first. applyDeleteKey changes that document in place and also
 * reports an effect, so its tests read both the outcome and the grid.
 */
#include "core/matrix/cell_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/matrix/matrix_layout.h"
#include "core/presentation/texts.h"

namespace kuv {
namespace {

// Four customer and five technical requirements, so that a row formula mixed up with a column
// formula shows. By grid index, with two competitors (s = 0) / one competitor (s = 1):
//   rows:    7..10 customer requirements, 11 and 12 technical importance, technical ratings
//            13..16 / 13..15, the last being the design target row
//   columns: 18 importance, 21..33 technical requirements (value columns 21, 24, ..., 33), customer
//            ratings 36, 39, 42, 45 / 36, 39, 42, improvement ratio 47 / 44, sales point 51 / 48
constexpr int N = 4;
constexpr int M = 5;

// Here s counts down from two competitors: 0 gives two, 1 gives one. Shape, unit width and row
// height are set first because buildMatrixLayout gets them through the document.
HouseDocument singleOrTwoCompetitorDocument(int s) {
    HouseDocument doc;
    doc.shape = {N, M, s};
    doc.unitWidth = 18;
    doc.rowHeight = 30;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{});
    return doc;
}

TEST(CellHint, NamesTheValuesOfTheRegionUnderTheCursor) {
    struct Case {
        int s, row, column;
        const TextPair* hint;  // nullptr: no hint
    };
    const TextPair* const importance = &texts::hintImportance;
    const TextPair* const relationship = &texts::hintRelationship;
    const TextPair* const rating = &texts::hintRating;
    const TextPair* const sales = &texts::hintSalesPoint;
    const TextPair* const direction = &texts::hintDirection;
    const TextPair* const competitor = &texts::hintCompetitor;
    const TextPair* const yourCompany = &texts::hintYourCompany;
    const TextPair* const corner = &texts::hintCorner;
    const TextPair* const name = &texts::hintName;
    // The cells come in pairs just inside and just outside a region. Dropping a competitor removes
    // one rating group of three columns, so what lies to its right moves left by three: the sales
    // point goes from 51 to 48, and (7,51) has no hint when s = 1. Likewise the design target row
    // moves up from 16 to 15.
    const std::vector<Case> cases = {
        // importance
        {0, 7, 18, importance},
        {0, 10, 18, importance},
        {0, 6, 18, nullptr},
        {0, 11, 18, nullptr},
        // relationship matrix
        {0, 7, 21, relationship},
        {0, 10, 33, relationship},
        {0, 7, 20, nullptr},
        {0, 11, 21, nullptr},
        // customer rating columns, up to the customer target
        {0, 7, 36, rating},
        {0, 10, 45, rating},
        {0, 7, 47, nullptr},
        {1, 10, 42, rating},
        {1, 7, 44, nullptr},
        // sales point
        {0, 7, 51, sales},
        {0, 11, 51, nullptr},
        {1, 10, 48, sales},
        {1, 7, 51, nullptr},
        // direction row: the hidden column 20 belongs to it, the "+" legend does not
        {0, 0, 20, direction},
        {0, 0, 33, direction},
        {0, 0, 18, nullptr},
        {0, 0, 35, nullptr},
        // technical rating rows down to the design target row
        {0, 13, 21, rating},
        {0, 16, 33, rating},
        {1, 15, 33, rating},
        {0, 12, 21, nullptr},
        // names of the rated roles, and the design target caption below them
        {0, 13, 0, competitor},
        {0, 14, 0, competitor},
        {0, 15, 0, yourCompany},
        {0, 16, 0, nullptr},
        {1, 13, 0, competitor},
        {1, 14, 0, yourCompany},
        {1, 15, 0, nullptr},
        // corner, header and requirement texts
        {0, 1, 0, corner},
        {0, 1, 21, name},
        {0, 1, 33, name},
        {0, 1, 22, nullptr},
        {0, 1, 42, name},  // the own company's name
        {1, 1, 39, name},
        {1, 1, 42, nullptr},
        {0, 7, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("s " + std::to_string(c.s) + ", cell (" + std::to_string(c.row) + "," +
                     std::to_string(c.column) + ")");
        const std::optional<TextPair> hint = cellHint({N, M, c.s}, c.row, c.column);
        // This must be an ASSERT, as the texts below are read through c.hint, which is null where
        // no hint is expected. A mismatch ends the whole test, so the cases after it do not run.
        ASSERT_EQ(hint.has_value(), c.hint != nullptr);
        if (hint) {
            EXPECT_EQ(hint->zh, c.hint->zh);
            EXPECT_EQ(hint->en, c.hint->en);
        }
    }
}

// Name cells lie in column 0, from row N + 9 to row N + 11 - s: 13..15 with two competitors,
// 13..14 with one. The design target row right below is excluded, hence (15,0) is a name cell for
// s = 0 but not for s = 1.
TEST(CellEditing, CompetitorNameCellsAreTheNamedRolesOnly) {
    struct Case {
        int s, row, column;
        bool nameCell;
    };
    for (const Case& c :
         {Case{0, 13, 0, true}, Case{0, 15, 0, true}, Case{0, 16, 0, false}, Case{0, 12, 0, false},
          Case{0, 13, 1, false}, Case{1, 14, 0, true}, Case{1, 15, 0, false}}) {
        EXPECT_EQ(isCompetitorNameCell({N, M, c.s}, c.row, c.column), c.nameCell)
            << "s " << c.s << ", cell (" << c.row << "," << c.column << ")";
    }
}

TEST(CellEditing, FocusedTextStaysReadable) {
    HouseDocument doc = singleOrTwoCompetitorDocument(0);
    ThemeColors theme;  // the theme the document was laid out with
    theme.lineColor = rgb(0x11, 0x22, 0x33);
    // White, the line colour and this colour all differ, so each expected value points to one
    // outcome: white on a score background, the line colour on other matrix cells, or the current
    // colour handed back unchanged.
    const Color current = rgb(9, 9, 9);
    for (auto [column, score] :
         {std::pair{21, colors::strongScore}, std::pair{24, colors::moderateScore},
          std::pair{27, colors::weakScore}}) {
        // Only the background is painted and no score is written, so the expected white has to
        // follow from the cell's colour, not from its text.
        doc.grid.setBackground({8, column, 8, column}, score);
    }

    struct Case {
        const char* name;
        int row, column;
        Color expected;
    };
    const std::vector<Case> cases = {
        {"score 9", 8, 21, colors::white},
        {"score 3", 8, 24, colors::white},
        {"score 1", 8, 27, colors::white},
        {"empty relationship cell", 8, 30, theme.lineColor},
        {"requirement text", 8, 0, theme.lineColor},
        {"improvement ratio on the background", 8, 47, theme.lineColor},
        {"red legend swatch outside the matrix", 13, 45, current},
        {"customer satisfaction index", 11, 36, current},
        {"technical evaluation index", 13, 35, current},
    };
    for (const Case& c : cases)
        EXPECT_EQ(focusTextColorFor(doc, c.row, c.column, theme, current), c.expected) << c.name;
}

TEST(DeleteKey, ReadOnlyCellIsLeftAlone) {
    HouseDocument doc = singleOrTwoCompetitorDocument(0);
    for (auto [row, column] : {std::pair{7, 53}, std::pair{1, 0}, std::pair{11, 21}}) {
        // The text is read beforehand instead of being assumed empty, since the layout may have
        // written a caption there.
        const std::string before = doc.grid.text(row, column);
        EXPECT_EQ(applyDeleteKey(doc, row, column).effect, DeleteEffect::None);
        EXPECT_EQ(doc.grid.text(row, column), before);
    }
}

TEST(DeleteKey, FilledCellIsEmptiedLikeAnEdit) {
    struct Case {
        const char* name;
        int row, column;
        const char* text;
        const char* afterDelete;
    };
    // Delete does not leave every cell blank: a sales point of 1.5 falls back to 1.0, while the
    // other kinds end up empty.
    const std::vector<Case> cases = {
        {"relationship score", 8, 24, "9", ""},
        {"sales point", 8, 51, "1.5", "1.0"},
        {"customer requirement", 8, 0, "Quiet", ""},
        {"technical rating", 14, 27, "4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = singleOrTwoCompetitorDocument(0);
        doc.grid.setText(c.row, c.column, c.text);
        // Every case gets the strong score colour, even cells that hold no score, so the white
        // expected afterwards proves that deleting resets the background.
        doc.grid.setBackground({c.row, c.column, c.row, c.column}, colors::strongScore);

        const DeleteOutcome outcome = applyDeleteKey(doc, c.row, c.column);
        EXPECT_EQ(outcome.effect, DeleteEffect::EditEnded);
        // The outcome carries the text from before the deletion, which can no longer be read from
        // the grid by then.
        EXPECT_EQ(outcome.startingText, c.text);
        EXPECT_EQ(doc.grid.text(c.row, c.column), c.afterDelete);
        EXPECT_EQ(doc.grid.background(c.row, c.column), colors::white);
    }
}

// An empty editable cell reports MarkOnly, which differs from the None of a read-only cell.
TEST(DeleteKey, EmptyCellOnlyMarksTheDocument) {
    HouseDocument doc = singleOrTwoCompetitorDocument(0);
    EXPECT_EQ(applyDeleteKey(doc, 8, 24).effect, DeleteEffect::MarkOnly);
    EXPECT_EQ(doc.grid.text(8, 24), "");
}

TEST(DeleteKey, HeaderCellEmptiesTheNameItCarries) {
    struct Case {
        const char* name;
        int s, column;
        DeleteEffect effect;
        int label;    // the label emptied with the cell; 0: none
        int nameRow;  // the name cell emptied as well; 0: none
    };
    // Technical requirement j sits in column 18 + 3j under label j + 1, so column 33 is
    // requirement 5 with label 6. Rated role k sits in column 33 + 3k under label 21 + k, with its
    // name in row 12 + k: column 39 gives k = 2, label 23 and row 14. With one competitor, column
    // 42 is the customer target, which has no name to clear.
    const std::vector<Case> cases = {
        {"first technical requirement", 0, 21, DeleteEffect::HeaderCleared, 2, 0},
        {"last technical requirement", 0, 33, DeleteEffect::HeaderCleared, 6, 0},
        {"competitor B", 0, 39, DeleteEffect::HeaderCleared, 23, 14},
        {"your company", 0, 42, DeleteEffect::HeaderCleared, 24, 15},
        {"your company, one competitor", 1, 39, DeleteEffect::HeaderCleared, 23, 14},
        {"customer target, one competitor", 1, 42, DeleteEffect::MarkOnly, 0, 0},
        {"customer target", 0, 45, DeleteEffect::MarkOnly, 0, 0},
        {"importance", 0, 18, DeleteEffect::MarkOnly, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = singleOrTwoCompetitorDocument(c.s);
        // Each label gets its own text, including those beyond M that the document does not show,
        // so clearing a wrong one is noticed.
        for (int label = 2; label <= 24; ++label)
            doc.headerCaptions[static_cast<size_t>(label)] = "Name " + std::to_string(label);
        // The bound follows s to stop above the design target row: rows 13..15 for s = 0, 13..14
        // for s = 1.
        for (int row = N + 9; row <= N + 11 - c.s; ++row) doc.grid.setText(row, 0, "Rival");
        doc.grid.setText(1, c.column, "Header");

        EXPECT_EQ(applyDeleteKey(doc, 1, c.column).effect, c.effect);

        // A MarkOnly header keeps its text even though the cell is filled, unlike the empty cell
        // of the test above.
        EXPECT_EQ(doc.grid.text(1, c.column), c.label ? "" : "Header");
        for (int label = 2; label <= 24; ++label) {
            EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(label)],
                      label == c.label ? "" : "Name " + std::to_string(label))
                << "label " << label;
        }
        for (int row = N + 9; row <= N + 11 - c.s; ++row)
            EXPECT_EQ(doc.grid.text(row, 0), row == c.nameRow ? "" : "Rival") << "row " << row;
    }
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

TEST(TypedCellText, ADecimalCommaInANumberCellBecomesThePointTheFileKeeps) {
    const DocumentShape sh{3, 3, 0};  // customer rows 7..9, rated roles' rows 12..15
    // A comma turns into a point only in number cells and only as a single comma with digits on
    // both sides. Thus " 1,2 " is stored as "1.2" without its spaces, while ",5", "7," and
    // "1,234,5" stay as typed.
    const struct {
        int row, column;
        const char* typed;
        const char* kept;
    } cases[] = {
        {7, DocumentShape::importanceColumn, "7,5", "7.5"},
        {8, sh.salesPointColumn(), " 1,2 ", "1.2"},
        {9, sh.ratingColumn(2), "4,0", "4.0"},
        {sh.technicalRatingRow(4), sh.technicalColumn(3), "3,5", "3.5"},
        {7, DocumentShape::importanceColumn, "1,234,5", "1,234,5"},  // not one decimal comma
        {7, DocumentShape::importanceColumn, ",5", ",5"},
        {7, DocumentShape::importanceColumn, "7,", "7,"},
        {7, 0, "Doors, seals", "Doors, seals"},   // a name keeps its commas
        {7, 0, "3,5", "3,5"},
        {7, sh.technicalColumn(1), "9,0", "9,0"},  // a score is 9, 3 or 1, nothing else
        {1, sh.technicalColumn(1), "1,5", "1,5"},  // a technical requirement's name
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedCellText(sh, c.row, c.column, c.typed), c.kept)
            << c.row << "/" << c.column << " " << c.typed;
}

}  // namespace
}  // namespace kuv
