/*
 * Tests recalculate, which checks the input cells of a house document, computes weights,
 * importances and indexes from them, and writes these back as rounded text. The computation tests
 * fill a small document, run one pass and compare the result cells with values worked out by hand.
 * The validation tests type a value into a cell and follow what becomes of it: accepted and
 * perhaps rewritten, put back to its text from before the edit, or kept and reported. A refused
 * value ends the pass before any result is written, except for a sales point, after which the pass
 * goes on. The last tests cover score colours and the competitor names, which are held in two
 * places.
 */
#include "core/calc/recalculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/presentation/texts.h"
#include "empty_document.h"

namespace kuv {
namespace {

// Most tests use a document of three customer and three technical requirements rated against one
// competitor. Its cells, by grid index:
//   rows:    0 direction, 7..9 customer requirements, 10 absolute and 11 relative technical
//            importance, 12..14 technical ratings of competitor A, your company, design target
//   columns: 18 importance, 21/24/27 technical requirements, 30/33/36 customer ratings of
//            competitor A, your company, customer target, 38 improvement ratio, 42 sales point,
//            44 absolute weight, 47 relative weight
constexpr DocumentShape kSmall{3, 3, 1};
constexpr int kImportance = 18;
// Holds for kSmall only, since the column moves with the number of technical columns before it.
// The importance column stands before them and is the same for every shape.
constexpr int kSales = 42;

// The input cells of one customer row as typed text. The lists may be shorter than the document is
// wide; cells past their end are left as they are.
struct CustomerInput {
    const char* importance;
    std::vector<const char*> ratings;  // one per rating role
    const char* sales;
    std::vector<const char*> scores;  // one per technical requirement
};

// Only fills cells and computes nothing, so a test has to recalculate before it reads a result.
// Importance and sales point are written even when empty, which clears what stood there.
void setCustomer(HouseDocument& doc, int i, const CustomerInput& in) {
    const DocumentShape& sh = doc.shape;
    const int r = sh.customerRow(i);
    doc.grid.setText(r, DocumentShape::importanceColumn, in.importance);
    for (size_t k = 0; k < in.ratings.size(); ++k)
        doc.grid.setText(r, sh.ratingColumn(static_cast<int>(k) + 1), in.ratings[k]);
    doc.grid.setText(r, sh.salesPointColumn(), in.sales);
    for (size_t j = 0; j < in.scores.size(); ++j)
        doc.grid.setText(r, sh.technicalColumn(static_cast<int>(j) + 1), in.scores[j]);
}

// k is the rating role, counted from 1. With one competitor, role 1 is competitor A, 2 your
// company and 3 the design target; with two competitors the last two move to 3 and 4.
void setTechnicalRatings(HouseDocument& doc, int k, const std::vector<const char*>& ratings) {
    for (size_t j = 0; j < ratings.size(); ++j)
        doc.grid.setText(doc.shape.technicalRatingRow(k),
                         doc.shape.technicalColumn(static_cast<int>(j) + 1), ratings[j]);
}

// Small enough to check by hand, yet every guard and every rounding step shows: 5.0 × 1.333 × 1.2
// is 7.998 and is written as 8.0; the third customer row has no importance and no ratings.
HouseDocument referenceDocument() {
    // Most expected numbers in this file derive from these values, so a change here means working
    // out kReferenceResults and the literals in the tests again.
    HouseDocument doc = emptyDocument(kSmall);
    setCustomer(doc, 1, {"5.0", {"3", "3", "4"}, "1.2", {"9", "3", ""}});
    setCustomer(doc, 2, {"3.0", {"4", "2", "4"}, "1.0", {"1", "", "9"}});
    // Has a score but no importance: its 3 adds nothing to the technical importance of T3, yet it
    // does count in the relationship column total, 9 + 3 = 12.
    setCustomer(doc, 3, {"", {"", "", ""}, "1.0", {"", "", "3"}});
    setTechnicalRatings(doc, 1, {"3", "4", "2"});
    setTechnicalRatings(doc, 2, {"4", "2", ""});
    setTechnicalRatings(doc, 3, {"5", "5", "5"});
    return doc;
}

// Every text the pass writes, by role.
struct Results {
    std::vector<std::string> ratio, absolute, relative;   // per customer requirement
    std::vector<std::string> techAbsolute, techRelative;  // per technical requirement
    // The satisfaction indexes stand in the absolute importance row under the rating columns, and
    // the evaluation indexes at the right of the technical rating rows.
    std::vector<std::string> satisfaction, evaluation;    // per rating role
    bool operator==(const Results&) const = default;
};

// GoogleTest finds this by its name and argument type and prints both sides in a failed comparison
// with it. It must stay in the same namespace as Results to be found.
void PrintTo(const Results& r, std::ostream* os) {
    auto list = [os](const char* name, const std::vector<std::string>& v) {
        *os << "\n  " << name << ":";
        for (const std::string& t : v) *os << " " << t;
    };
    list("ratio", r.ratio);
    list("absolute", r.absolute);
    list("relative", r.relative);
    list("techAbsolute", r.techAbsolute);
    list("techRelative", r.techRelative);
    list("satisfaction", r.satisfaction);
    list("evaluation", r.evaluation);
}

// Reads the texts as they stand in the grid, so comparisons include the number of decimals: "8"
// would not equal "8.0".
Results resultsOf(const HouseDocument& doc) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    Results r;
    for (int i = 1; i <= sh.N(); ++i) {
        r.ratio.push_back(g.text(sh.customerRow(i), sh.improvementRatioColumn()));
        r.absolute.push_back(g.text(sh.customerRow(i), sh.absoluteWeightColumn()));
        r.relative.push_back(g.text(sh.customerRow(i), sh.relativeWeightColumn()));
    }
    for (int j = 1; j <= sh.M(); ++j) {
        r.techAbsolute.push_back(g.text(sh.absoluteImportanceRow(), sh.technicalColumn(j)));
        r.techRelative.push_back(g.text(sh.relativeImportanceRow(), sh.technicalColumn(j)));
    }
    for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
        r.satisfaction.push_back(g.text(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k)));
        r.evaluation.push_back(g.text(sh.technicalRatingRow(k), sh.evaluationIndexColumn()));
    }
    return r;
}

// Worked from the reference document. T1's importance is 5 × 9 + 3 × 1 = 48 out of 90, so 0.533.
// Satisfaction weights the ratings by importance: (5 × 3 + 3 × 4) / (5 × 8) = 0.675. Evaluation
// weights them by the column totals: (3 × 10 + 4 × 3 + 2 × 12) / (5 × 25) = 0.528. An empty rating
// adds nothing but its column stays in the divisor, hence 46 / 125 = 0.368 for your company.
const Results kReferenceResults{
    .ratio = {"1.333", "2.000", "1.000"},
    .absolute = {"8.0", "6.0", "0.0"},
    .relative = {"0.571", "0.429", "0.000"},
    .techAbsolute = {"48.0", "15.0", "27.0"},
    .techRelative = {"0.533", "0.167", "0.300"},
    .satisfaction = {"0.675", "0.525", "0.800"},
    .evaluation = {"0.528", "0.368", "1.000"},
};

void expectSameText(const TextPair& actual, const TextPair& expected) {
    EXPECT_EQ(actual.zh, expected.zh);
    EXPECT_EQ(actual.en, expected.en);
}

// Compares as floats with a small tolerance, because the percentages come out of arithmetic and
// need not match the literals to the last bit.
void expectSummary(const DocumentSummary& actual, const DocumentSummary& expected) {
    for (size_t slot = 0; slot < 4; ++slot) {
        EXPECT_FLOAT_EQ(actual.customer[slot], expected.customer[slot]) << "customer " << slot;
        EXPECT_FLOAT_EQ(actual.technical[slot], expected.technical[slot]) << "technical " << slot;
    }
}

// Without a cell, a recalculation after no edit (a document read, an undo).
RecalcOutcome recalculateAfterEdit(HouseDocument& doc, const std::string& startingText = {},
                                   int row = -1, int column = -1) {
    // The new text must already be in the grid when this is called. The starting text goes back
    // only into the cell named by row and column, so without a cell it has no effect.
    RecalcInput input;
    input.startingText = startingText;
    input.editedRow = row;
    input.editedColumn = column;
    return recalculate(doc, input);
}

// ---- computation

TEST(Recalculation, ThreeByThreeReferenceDocument) {
    HouseDocument doc = referenceDocument();
    const RecalcOutcome outcome = recalculateAfterEdit(doc);

    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.rejections.empty());
    EXPECT_EQ(resultsOf(doc), kReferenceResults);

    // Importance and sales point are rewritten with one decimal; an empty importance stays empty.
    EXPECT_EQ(doc.grid.text(7, kImportance), "5.0");
    EXPECT_EQ(doc.grid.text(9, kImportance), "");
    EXPECT_EQ(doc.grid.text(7, kSales), "1.2");

    DocumentSummary expected;
    // The indexes as percentages. Slot 1 belongs to the second competitor, which this document
    // lacks, so it keeps its initial 0.
    expected.customer = {67.5f, 0, 52.5f, 80.0f};
    expected.technical = {52.8f, 0, 36.8f, 100.0f};
    expectSummary(doc.summary, expected);
}

// The relationship column totals are 10, 3 and 12 (25 in all). A design target of 5 under one
// technical requirement alone gives that requirement's share of the total as the index.
TEST(Recalculation, RelationshipColumnTotalsWeightTheTechnicalRatings) {
    const std::vector<std::string> expectedIndex = {"0.400", "0.120", "0.480"};
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE("target rated under requirement " + std::to_string(j));
        HouseDocument doc = referenceDocument();
        // Clears the target's other ratings, so that the index shows the weight of one column: 5 ×
        // 10 / (5 × 25) = 0.400 for the first.
        setTechnicalRatings(doc, 3, {"", "", ""});
        doc.grid.setText(14, doc.shape.technicalColumn(j), "5");
        ASSERT_TRUE(recalculateAfterEdit(doc).completed);
        EXPECT_EQ(doc.grid.text(14, 29), expectedIndex[static_cast<size_t>(j - 1)]);
    }
}

TEST(Recalculation, EmptyMatrixGetsTheUndefinedTexts) {
    // With nothing to divide by, the ratio falls back to 1.000 and all other results to zero; no
    // cell is left blank. The role count is 4, or 3 with a single competitor.
    for (int s : {0, 1}) {
        SCOPED_TRACE("singleCompetitor " + std::to_string(s));
        HouseDocument doc = emptyDocument({4, 5, s});
        ASSERT_TRUE(recalculateAfterEdit(doc).completed);

        const Results r = resultsOf(doc);
        EXPECT_EQ(r.ratio, std::vector<std::string>(4, "1.000"));
        EXPECT_EQ(r.absolute, std::vector<std::string>(4, "0.0"));
        EXPECT_EQ(r.relative, std::vector<std::string>(4, "0.000"));
        EXPECT_EQ(r.techAbsolute, std::vector<std::string>(5, "0.0"));
        EXPECT_EQ(r.techRelative, std::vector<std::string>(5, "0.000"));
        const size_t roles = static_cast<size_t>(4 - s);
        EXPECT_EQ(r.satisfaction, std::vector<std::string>(roles, "0.000"));
        EXPECT_EQ(r.evaluation, std::vector<std::string>(roles, "0.000"));
    }
}

TEST(Recalculation, ImprovementRatioAndAbsoluteWeightOfOneRow) {
    struct Case {
        const char* name;
        const char* importance;
        const char* own;
        const char* target;
        const char* sales;
        const char* ratio;
        const char* absolute;
    };
    // The weight is rounded twice. In the second case 0.1 × 0.333 × 1.5 = 0.04995 becomes 0.050
    // and then 0.1, where rounding straight to one decimal would give 0.0. A missing rating gives
    // the ratio 1.000 but still a weight of 0.0, so that neutral ratio must not be taken for a
    // computed one.
    const std::vector<Case> cases = {
        {"rounded to three decimals, then to one", "5", "3", "4", "1.2", "1.333", "8.0"},
        {"0.04995 becomes 0.050 and then 0.1", "0.1", "3", "1", "1.5", "0.333", "0.1"},
        {"half of the last decimal rounds up", "2", "4", "5", "1.5", "1.250", "3.8"},
        {"no customer target", "5", "3", "", "1", "1.000", "0.0"},
        {"no own rating", "5", "", "4", "1", "1.000", "0.0"},
        {"no importance", "", "2", "4", "1", "2.000", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = emptyDocument(kSmall);
        setCustomer(doc, 1, {c.importance, {"", c.own, c.target}, c.sales, {}});
        ASSERT_TRUE(recalculateAfterEdit(doc).completed);
        EXPECT_EQ(doc.grid.text(7, 38), c.ratio);
        EXPECT_EQ(doc.grid.text(7, 44), c.absolute);
    }
}

TEST(Recalculation, RowWithoutImportanceContributesNothing) {
    HouseDocument doc = referenceDocument();
    // The ratio 5 / 1 is still shown, but without importance the 9s and ratings of this row have
    // no weight. The evaluation index is not compared, as it uses the unweighted column totals,
    // which these scores do change.
    setCustomer(doc, 3, {"", {"1", "1", "5"}, "1.0", {"9", "9", "3"}});
    ASSERT_TRUE(recalculateAfterEdit(doc).completed);

    const Results r = resultsOf(doc);
    EXPECT_EQ(r.ratio[2], "5.000");
    EXPECT_EQ(r.absolute[2], "0.0");
    EXPECT_EQ(r.relative, kReferenceResults.relative);
    EXPECT_EQ(r.techAbsolute, kReferenceResults.techAbsolute);
    EXPECT_EQ(r.satisfaction, kReferenceResults.satisfaction);
}

// Ratings and sales points feed the customer weights and the indexes, but the technical
// importances must not move with them. They depend on the importance times the relationship score
// alone.
TEST(Recalculation, TechnicalImportanceFollowsTheImportanceOnly) {
    struct Edit {
        const char* name;
        int row, column;
        const char* text;
    };
    for (const Edit& e :
         {Edit{"own rating", 7, 33, "1"}, Edit{"customer target", 8, 36, "5"},
          Edit{"sales point", 7, kSales, "1.5"}, Edit{"technical rating", 12, 21, "1"}}) {
        SCOPED_TRACE(e.name);
        HouseDocument doc = referenceDocument();
        doc.grid.setText(e.row, e.column, e.text);
        ASSERT_TRUE(recalculateAfterEdit(doc).completed);
        const Results r = resultsOf(doc);
        EXPECT_EQ(r.techAbsolute, kReferenceResults.techAbsolute);
        EXPECT_EQ(r.techRelative, kReferenceResults.techRelative);
    }

    HouseDocument doc = referenceDocument();
    // Lowering the first importance from 5 to 4 gives 4 × 9 + 3 × 1 = 39 for T1 and 4 × 3 = 12 for
    // T2; T3 has no score in that row and stays at 27. The total is 78.
    doc.grid.setText(7, kImportance, "4");
    ASSERT_TRUE(recalculateAfterEdit(doc).completed);
    const Results r = resultsOf(doc);
    EXPECT_EQ(r.techAbsolute, (std::vector<std::string>{"39.0", "12.0", "27.0"}));
    EXPECT_EQ(r.techRelative, (std::vector<std::string>{"0.500", "0.154", "0.346"}));
}

TEST(Recalculation, EvaluationIndexNeedsARelationshipScore) {
    HouseDocument doc = emptyDocument({3, 4, 0});
    for (int k = 1; k <= 4; ++k) setTechnicalRatings(doc, k, {"5", "5", "5", "5"});

    // With one score in the whole matrix, all the weight lies on T2, so its rating of 5 alone
    // gives 5 / 5 = 1.000. No importance is needed for this index.
    doc.grid.setText(8, doc.shape.technicalColumn(2), "1");
    ASSERT_TRUE(recalculateAfterEdit(doc).completed);
    EXPECT_EQ(resultsOf(doc).evaluation, std::vector<std::string>(4, "1.000"));

    // Without a score the total is zero. The second pass must overwrite the earlier 1.000 and not
    // leave it standing.
    doc.grid.setText(8, doc.shape.technicalColumn(2), "");
    ASSERT_TRUE(recalculateAfterEdit(doc).completed);
    EXPECT_EQ(resultsOf(doc).evaluation, std::vector<std::string>(4, "0.000"));
}

// The totals are added up in single precision: 0.1 + 1.5 is then 1.60000002, and 0.1 / 1.60000002
// falls below the half that 0.1 / 1.6 sits on.
TEST(Recalculation, SumsAreHeldInSinglePrecision) {
    HouseDocument doc = emptyDocument(kSmall);
    // Equal own and target ratings give the ratio 1, so the absolute weights equal the
    // importances, 0.1 and 1.5. The scores of 3 give 0.3 out of 4.8, the same fraction, which
    // tests the technical side too.
    setCustomer(doc, 1, {"0.1", {"", "1", "1"}, "1", {"3", "", ""}});
    setCustomer(doc, 2, {"1.5", {"", "1", "1"}, "1", {"", "3", ""}});
    ASSERT_TRUE(recalculateAfterEdit(doc).completed);

    const Results r = resultsOf(doc);
    EXPECT_EQ(r.absolute, (std::vector<std::string>{"0.1", "1.5", "0.0"}));
    // In exact arithmetic both shares are ties, 0.0625 and 0.9375, and would round up to 0.063 and
    // 0.938. The slightly larger total pushes both below the half, so summing in double precision
    // would change these texts.
    EXPECT_EQ(r.relative, (std::vector<std::string>{"0.062", "0.937", "0.000"}));
    EXPECT_EQ(r.techAbsolute, (std::vector<std::string>{"0.3", "4.5", "0.0"}));
    EXPECT_EQ(r.techRelative, (std::vector<std::string>{"0.062", "0.937", "0.000"}));
}

// A relative weight that lies exactly on a half of the last decimal: 0.5 / 1.6 = 0.3125, but the
// total is held in single precision (1.60000002), so the editor shows 0.312 and 0.687 where a
// spreadsheet's ROUND gives 0.313 and 0.688. Stored results rely on the editor's way; this is the
// one kind of place where a recalculated workbook may differ from the window.
TEST(Recalculation, AnExactTieRoundsAsTheEditorAlwaysHas) {
    HouseDocument doc = emptyDocument(kSmall);
    // Each score of 1 makes the technical importance equal to the customer weight, so the same two
    // ties show up in both relative rows.
    setCustomer(doc, 1, {"0.5", {"", "2", "2"}, "1", {"1", "", ""}});
    setCustomer(doc, 2, {"1.1", {"", "2", "2"}, "1", {"", "1", ""}});
    ASSERT_TRUE(recalculateAfterEdit(doc).completed);

    const Results r = resultsOf(doc);
    EXPECT_EQ(r.absolute, (std::vector<std::string>{"0.5", "1.1", "0.0"}));
    EXPECT_EQ(r.relative, (std::vector<std::string>{"0.312", "0.687", "0.000"}));
    EXPECT_EQ(r.techAbsolute, (std::vector<std::string>{"0.5", "1.1", "0.0"}));
    EXPECT_EQ(r.techRelative, (std::vector<std::string>{"0.312", "0.687", "0.000"}));
}

// Customer ratings 1..4 and technical ratings 5..2 by role, so that each slot shows which role it
// was taken from.
TEST(Recalculation, SummarySlotsFollowTheRatingRoles) {
    // The four summary slots stay fixed while the roles shift: slots 0 and 1 are the competitors,
    // 2 is your company and 3 the target. With a single competitor, role 2 has to land in slot 2.
    struct Case {
        int s;
        std::vector<const char*> customerRatings, technicalRatings;
        DocumentSummary expected;
    };
    // A value that none of the ratings can give, so a slot that the pass skips can be told from
    // one that it writes as 0 or 20.
    const float kept = 55;  // left by an earlier pass
    const std::vector<Case> cases = {
        {0, {"1", "2", "3", "4"}, {"5", "4", "3", "2"}, {{20, 40, 60, 80}, {100, 80, 60, 40}}},
        {1, {"1", "3", "4"}, {"5", "3", "2"}, {{20, kept, 60, 80}, {100, kept, 60, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("singleCompetitor " + std::to_string(c.s));
        HouseDocument doc = emptyDocument({3, 3, c.s});
        doc.summary.customer.fill(kept);
        doc.summary.technical.fill(kept);
        // One weighted row and one score make each index simply the rating divided by 5, so a
        // rating of 3 shows as 60.
        setCustomer(doc, 1, {"1", c.customerRatings, "1", {"9"}});
        for (size_t k = 0; k < c.technicalRatings.size(); ++k)
            setTechnicalRatings(doc, static_cast<int>(k) + 1, {c.technicalRatings[k]});
        ASSERT_TRUE(recalculateAfterEdit(doc).completed);
        expectSummary(doc.summary, c.expected);
    }
}

// ---- validation

struct Region {
    const char* name;
    // The tests compare the cell and the message with the reported rejection, so these indexes fit
    // the kSmall layout only.
    int row, column;
    TextPair message;
    const char* startingText;  // what the cell held when the refused edit began
};

const Region kRelationship{"relationship", 8, 24, texts::rejectRelationship, "1"};
const Region kImportanceCell{"importance", 8, kImportance, texts::rejectImportance, "4.0"};
const Region kSalesPoint{"sales point", 8, kSales, texts::rejectSalesPoint, "1.5"};
const Region kDirection{"direction", 0, 24, texts::rejectDirection, "-"};
// Customer and technical ratings follow the same rule and share one message. All six cells are
// listed because they lie in two parts of the grid that the pass checks separately.
const std::vector<Region> kRatingCells = {
    {"competitor A rating", 8, 30, texts::rejectRating, "2"},
    {"own rating", 8, 33, texts::rejectRating, "2"},
    {"customer target", 8, 36, texts::rejectRating, "2"},
    {"competitor A technical rating", 12, 24, texts::rejectRating, "2"},
    {"own technical rating", 13, 24, texts::rejectRating, "2"},
    {"design target", 14, 24, texts::rejectRating, "2"},
};

TEST(Validation, AcceptsAndRefusesPerRegion) {
    struct Case {
        Region region;
        const char* typed;
        const char* kept;  // the text after the pass; nullptr when the value is refused
    };
    // Importance is read as a number, from above 0 up to 10, and rewritten with one decimal. What
    // counts is the rounded value: 0.05 becomes 0.1 and passes, 0.049 would show as 0.0 and is
    // refused. Relationship scores, directions and ratings have to match as text, so "09", "9 "
    // and "3.0" are refused although they look like numbers. An empty cell is accepted everywhere
    // but in the sales point.
    std::vector<Case> cases = {
        {kImportanceCell, "10", "10.0"},
        {kImportanceCell, "8", "8.0"},
        {kImportanceCell, "0.26", "0.3"},
        {kImportanceCell, "", ""},
        {kImportanceCell, "10.00000005", "10.0"},  // within the tolerance of the bound
        {kImportanceCell, "10.00001", nullptr},
        {kImportanceCell, "0", nullptr},
        {kImportanceCell, "0.0", nullptr},
        {kImportanceCell, "0.01", nullptr},  // shown as "0.0", which is refused once read back
        {kImportanceCell, "0.049", nullptr},
        {kImportanceCell, "0.05", "0.1"},
        {kImportanceCell, "-1", nullptr},
        {kImportanceCell, ".5", nullptr},
        {kImportanceCell, "high", nullptr},
        {kSalesPoint, "1", "1.0"},
        {kSalesPoint, "1.0", "1.0"},
        {kSalesPoint, "01", "1.0"},
        {kSalesPoint, "1.2", "1.2"},
        {kSalesPoint, "1.5", "1.5"},
        {kSalesPoint, "0.99999995", "1.0"},
        {kSalesPoint, "1.20", nullptr},
        {kSalesPoint, "1.3", nullptr},
        {kSalesPoint, "", nullptr},
        {kRelationship, "9", "9"},
        {kRelationship, "3", "3"},
        {kRelationship, "1", "1"},
        {kRelationship, "", ""},
        {kRelationship, "2", nullptr},
        {kRelationship, "09", nullptr},
        {kRelationship, "9 ", nullptr},
        {kDirection, "+", "+"},
        {kDirection, "-", "-"},
        {kDirection, "", ""},
        {kDirection, "+-", nullptr},
        {kDirection, "up", nullptr},
    };
    // Ratings accept the whole numbers 1 to 5 or nothing, and an accepted text is left as typed.
    for (const Region& rating : kRatingCells) {
        for (const char* ok : {"1", "5", ""}) cases.push_back({rating, ok, ok});
        for (const char* bad : {"6", "0", "3.0", " 3"}) cases.push_back({rating, bad, nullptr});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region.name) + " \"" + c.typed + "\"");
        // A new document for each case, so that the typed value is the only thing that can be
        // refused.
        HouseDocument doc = emptyDocument(kSmall);
        doc.grid.setText(c.region.row, c.region.column, c.typed);
        const RecalcOutcome outcome =
            recalculateAfterEdit(doc, c.region.startingText, c.region.row, c.region.column);
        const std::string& text = doc.grid.text(c.region.row, c.region.column);
        if (c.kept) {
            EXPECT_TRUE(outcome.completed);
            EXPECT_TRUE(outcome.rejections.empty());
            EXPECT_EQ(text, c.kept);
            continue;
        }
        // The starting text differs from each refused text for its region, so this can't pass just
        // because the cell was left alone.
        EXPECT_EQ(text, c.region.startingText);
        // Only a refused sales point lets the pass go on.
        EXPECT_EQ(outcome.completed, c.region.message.en == texts::rejectSalesPoint.en);
        ASSERT_EQ(outcome.rejections.size(), 1u);
        EXPECT_EQ(outcome.rejections[0].row, c.region.row);
        EXPECT_EQ(outcome.rejections[0].column, c.region.column);
        expectSameText(outcome.rejections[0].message, c.region.message);
    }
}

TEST(Validation, RefusalKeepsTheResultsOfTheLastCompletePass) {
    // Gives a grid that already holds the reference results. Each case below starts from a copy of
    // it, so a result written too early shows as a difference.
    HouseDocument computed = referenceDocument();
    ASSERT_TRUE(recalculateAfterEdit(computed).completed);

    struct Case {
        const char* name;
        int row, column;
        const char* typed;
        const char* startingText;
    };
    // One refusal for each region that stops the pass. Technical ratings are checked last, so that
    // case shows that all checks are done before the first result is written. For the direction,
    // the cell held nothing in the grid, which proves that the "+" comes from the input.
    const std::vector<Case> cases = {
        {"relationship", 9, 21, "2", ""},       {"importance", 9, kImportance, "11", ""},
        {"customer rating", 9, 30, "6", ""},    {"direction", 0, 27, "x", "+"},
        {"technical rating", 14, 27, "0", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = computed;
        // Valid changes that would move every result if the pass wrote any...
        doc.grid.setText(8, kImportance, "6");
        // A 9 in place of the 3 under T2 would raise its importance, and the 1 below would lower
        // your company's evaluation index. The importance above moves the customer weights too.
        doc.grid.setText(7, 24, "9");
        doc.grid.setText(13, 21, "1");
        // ...and the refused value.
        doc.grid.setText(c.row, c.column, c.typed);

        const RecalcOutcome outcome = recalculateAfterEdit(doc, c.startingText, c.row, c.column);
        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(doc.grid.text(c.row, c.column), c.startingText);
        EXPECT_EQ(resultsOf(doc), kReferenceResults);
        expectSummary(doc.summary, computed.summary);
    }
}

TEST(Validation, RefusedSalesPointIsRestoredAndThePassGoesOn) {
    HouseDocument doc = referenceDocument();
    // 2 is not one of the allowed sales points. The restored 1.5 differs from the 1.2 of the
    // reference document, so the weights show which of the two was used.
    doc.grid.setText(7, kSales, "2");
    const RecalcOutcome outcome = recalculateAfterEdit(doc, "1.5", 7, kSales);

    EXPECT_TRUE(outcome.completed);
    ASSERT_EQ(outcome.rejections.size(), 1u);
    expectSameText(outcome.rejections[0].message, texts::rejectSalesPoint);
    EXPECT_EQ(doc.grid.text(7, kSales), "1.5");
    // Computed with the restored value: 5.0 × 1.333 × 1.5 = 9.9975.
    const Results r = resultsOf(doc);
    // 9.9975 is written as 10.0, which makes the total 16: the shares are 10 / 16 = 0.625 and 6 /
    // 16 = 0.375.
    EXPECT_EQ(r.absolute, (std::vector<std::string>{"10.0", "6.0", "0.0"}));
    EXPECT_EQ(r.relative, (std::vector<std::string>{"0.625", "0.375", "0.000"}));
}

// A document read with a value the editor refuses (or one refused earlier) is edited elsewhere:
// the refused cell keeps its own text, whatever the edited cell held, so that a save writes back
// what was read. Only the edited cell gets its text from before the edit.
TEST(Validation, OnlyTheEditedCellGetsItsTextBack) {
    struct Case {
        const char* name;
        int refusedRow, refusedColumn;
        const char* refusedText;
        int editedRow, editedColumn;
        const char* typed;
        const char* startingText;
    };
    // The starting texts would be accepted in most of the refused cells, for example "1.5" as a
    // sales point or "2" as an importance. Putting one in the wrong cell would therefore go
    // unnoticed by the checks and silently change the document.
    const std::vector<Case> cases = {
        {"sales point read as 1.20, importance edited", 7, kSales, "1.20", 8, kImportance, "4",
         "1.5"},
        {"importance read as 11, rating edited", 8, kImportance, "11", 7, 33, "4", "2"},
        {"sales point read as 1.20, no edit", 7, kSales, "1.20", -1, -1, "", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = referenceDocument();
        doc.grid.setText(c.refusedRow, c.refusedColumn, c.refusedText);
        if (c.editedRow >= 0) doc.grid.setText(c.editedRow, c.editedColumn, c.typed);
        const RecalcOutcome outcome =
            recalculateAfterEdit(doc, c.startingText, c.editedRow, c.editedColumn);
        EXPECT_EQ(doc.grid.text(c.refusedRow, c.refusedColumn), c.refusedText);
        ASSERT_EQ(outcome.rejections.size(), 1u);
        EXPECT_EQ(outcome.rejections[0].row, c.refusedRow);
        // Tells the caller that the refused text is still in the cell, as opposed to an edited
        // cell that was put back.
        EXPECT_FALSE(outcome.rejections[0].restored);
        // Twice the same: the kept value is refused again, and nothing else moves.
        const HouseDocument once = doc;
        // The other starting text, "9", would show up in the grid if this pass restored a cell
        // that it should leave alone.
        recalculateAfterEdit(doc, "9", c.editedRow, c.editedColumn);
        for (int r = 0; r < doc.grid.rowCount(); ++r)
            for (int col = 0; col < doc.grid.columnCount(); ++col)
                ASSERT_EQ(doc.grid.text(r, col), once.grid.text(r, col)) << r << "/" << col;
    }

    // A kept sales point counts as none: its row weighs nothing, the others are weighed as usual.
    HouseDocument doc = referenceDocument();
    doc.grid.setText(7, kSales, "1.20");
    EXPECT_TRUE(recalculateAfterEdit(doc).completed);
    const Results r = resultsOf(doc);
    // The first row falls to 0.0, so the second holds the whole total, 6 / 6 = 1.000. The
    // technical importances stay, as they use the importance of 5 and not the sales point.
    EXPECT_EQ(r.absolute, (std::vector<std::string>{"0.0", "6.0", "0.0"}));
    EXPECT_EQ(r.relative, (std::vector<std::string>{"0.000", "1.000", "0.000"}));
    EXPECT_EQ(r.techAbsolute, kReferenceResults.techAbsolute);
}

TEST(Validation, ReportsTheFirstRefusalInPassOrder) {
    struct Edit {
        int row, column;
        const char* text;
    };
    struct Cell {
        int row, column;
    };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        std::vector<Cell> reported;  // in order; none was edited, so each keeps its text
        bool completed;
    };
    // Each case holds two refusable values, with the one that is checked later often typed first,
    // so the order reported is the order of the pass. Relationships and importances come before
    // customer ratings, then directions, then technical ratings, and within a region the upper row
    // comes first. A refused sales point is added to the list without ending the pass, so only
    // there can two rejections appear.
    const std::vector<Case> cases = {
        {"relationships come before ratings", {{7, 30, "7"}, {9, 21, "2"}}, {{9, 21}}, false},
        {"relationships row by row", {{8, 21, "2"}, {7, 27, "2"}}, {{7, 27}}, false},
        {"importance before ratings",
         {{7, 30, "7"}, {8, kImportance, "0"}},
         {{8, kImportance}},
         false},
        {"customer ratings row by row", {{8, 30, "7"}, {7, 36, "7"}}, {{7, 36}}, false},
        {"customer ratings before directions", {{0, 21, "x"}, {9, 36, "7"}}, {{9, 36}}, false},
        {"directions before technical ratings", {{12, 21, "9"}, {0, 27, "x"}}, {{0, 27}}, false},
        {"technical ratings row by row", {{13, 21, "9"}, {12, 27, "9"}}, {{12, 27}}, false},
        {"a refused importance ends the pass before its row's sales point",
         {{7, kImportance, "0"}, {7, kSales, "2"}},
         {{7, kImportance}},
         false},
        {"a refused sales point hides no later refusal",
         {{7, kSales, "2"}, {8, kImportance, "0"}},
         {{7, kSales}, {8, kImportance}},
         false},
        {"every refused sales point is reported",
         {{7, kSales, "2"}, {9, kSales, "0"}},
         {{7, kSales}, {9, kSales}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = emptyDocument(kSmall);
        for (const Edit& e : c.edits) doc.grid.setText(e.row, e.column, e.text);

        // Called without an edited cell, so nothing is put back, and the loop at the end can
        // expect each typed text unchanged.
        const RecalcOutcome outcome = recalculateAfterEdit(doc, "");
        EXPECT_EQ(outcome.completed, c.completed);
        ASSERT_EQ(outcome.rejections.size(), c.reported.size());
        for (size_t n = 0; n < c.reported.size(); ++n) {
            EXPECT_EQ(outcome.rejections[n].row, c.reported[n].row);
            EXPECT_EQ(outcome.rejections[n].column, c.reported[n].column);
        }
        for (const Edit& e : c.edits)
            EXPECT_EQ(doc.grid.text(e.row, e.column), e.text)
                << "cell (" << e.row << "," << e.column << ")";
    }
}

TEST(Validation, RelationshipCellsShowTheColourOfTheirScore) {
    HouseDocument doc = emptyDocument(kSmall);
    // Both corners are the same cell. The pass must reset its colours, or a deleted score would
    // still look like a strong one.
    const CellRange earlierNine{8, 21, 8, 21};  // a score of 9 that has since been deleted
    doc.grid.setBackground(earlierNine, colors::strongScore);
    doc.grid.setTextColor(earlierNine, colors::strongScore);
    doc.grid.setText(7, 21, "9");
    doc.grid.setText(7, 24, "3");
    doc.grid.setText(7, 27, "1");
    ASSERT_TRUE(recalculateAfterEdit(doc).completed);

    struct Case {
        int row, column;
        Color background, text;
    };
    // Text and background get the same colour, so a scored cell appears as a plain block with its
    // digit hidden. An empty cell goes back to a white background with text colour 0.
    for (const Case& c : {Case{7, 21, 255, 255}, Case{7, 24, 0xFF8800, 0xFF8800},
                          Case{7, 27, 0x606060, 0x606060}, Case{8, 21, 0xFFFFFF, 0}}) {
        SCOPED_TRACE("cell (" + std::to_string(c.row) + "," + std::to_string(c.column) + ")");
        EXPECT_EQ(doc.grid.background(c.row, c.column), c.background);
        EXPECT_EQ(doc.grid.format(c.row, c.column).textColor, c.text);
    }

    Color color = 0;
    // Returns false for a text that is no score, so a caller has to test the result before it uses
    // the colour.
    EXPECT_FALSE(relationshipColor("2", color));
}

// The names of the rated roles live twice: in header labels 22..24 and in the name cells at the
// left of the technical rating rows. The design target row below them has a fixed caption.
TEST(Validation, CompetitorNamesFlowBetweenLabelsAndNameCells) {
    for (int s : {0, 1}) {
        SCOPED_TRACE("singleCompetitor " + std::to_string(s));
        // The name cells start at row 12. With two competitors they run to row 14 and the design
        // target is row 15; with one they end at row 13 and the target is row 14.
        const int N = 3, named = 3 - s, designTargetRow = N + 12 - s;
        auto prepared = [&] {
            HouseDocument doc = emptyDocument({N, 3, s});
            for (int k = 1; k <= 3; ++k) {
                // Labels and cells get different texts, so that the result shows which side was
                // copied over the other.
                doc.headerCaptions[static_cast<size_t>(21 + k)] = "Label " + std::to_string(k);
                if (k <= named) doc.grid.setText(N + 8 + k, 0, "Cell " + std::to_string(k));
            }
            return doc;
        };

        HouseDocument labelsWin = prepared();
        // The first field chooses the direction: false copies the header labels into the name
        // cells, true copies the name cells into the labels.
        recalculate(labelsWin, RecalcInput{false, "", -1, -1});
        for (int k = 1; k <= named; ++k)
            EXPECT_EQ(labelsWin.grid.text(N + 8 + k, 0), "Label " + std::to_string(k));
        EXPECT_EQ(labelsWin.grid.text(designTargetRow, 0), "改进目标");

        HouseDocument cellsWin = prepared();
        recalculate(cellsWin, RecalcInput{true, ""});
        for (int k = 1; k <= named; ++k) {
            EXPECT_EQ(cellsWin.headerCaptions[static_cast<size_t>(21 + k)],
                      "Cell " + std::to_string(k));
            EXPECT_EQ(cellsWin.grid.text(N + 8 + k, 0), "Cell " + std::to_string(k));
        }
        // With one competitor, label 24 has no name cell. The row that would be its cell is now
        // the design target, so copying all three would put that row's caption into the label.
        if (s == 1) {
            EXPECT_EQ(cellsWin.headerCaptions[24], "Label 3");
        }
        EXPECT_EQ(cellsWin.grid.text(designTargetRow, 0), "改进目标");
    }
}

}  // namespace
}  // namespace kuv
