/*
 * Tests the generator of example data in two ways. ScriptedRandom gives chosen answers per range,
 * so single rules such as the score repair, the roof marks and the target step can be checked
 * against exact results. SeededRandom makes real draws over several shapes, where checkExample
 * compares the filled document with its state before and gathers the values met in Seen. Either
 * way laidOut has to prepare the document before generateExample fills it. The last test writes an
 * example to an IniFile and compares the roles under the file's keys with the grid.
 */
#include "core/output/example_generator.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/matrix/matrix_layout.h"
#include "core/output/seeded_random.h"

namespace kuv {
namespace {

// Shape and sizes are set before buildMatrixLayout, which takes them from the document. isEnglish
// picks the language of the captions the layout itself writes.
HouseDocument laidOut(const DocumentShape& shape, bool isEnglish = false) {
    HouseDocument doc;
    doc.shape = shape;
    doc.unitWidth = 18;
    doc.rowHeight = 17;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{{}, isEnglish, 8});
    return doc;
}

// Answers each range from its own queue, and with the range's lower end once that is empty;
// remembers every range asked for.
class ScriptedRandom : public RandomSource {
public:
    int uniform(int a, int b) override {
        asked.emplace_back(a, b);
        // operator[] creates an empty queue for a range that was not scripted, which then yields
        // a. A scripted answer is returned unchecked, so a test must choose values between a and
        // b.
        auto& queue = answers[{a, b}];
        if (queue.empty()) return a;
        const int answer = queue.front();
        queue.pop_front();
        return answer;
    }
    int timesAsked(int a, int b) const {
        int n = 0;
        for (const auto& range : asked) n += range == std::pair{a, b};
        return n;
    }

    // Draws with the same range share one queue in the order they are made, so two rules can be
    // scripted separately only if their ranges differ.
    std::map<std::pair<int, int>, std::deque<int>> answers;
    std::vector<std::pair<int, int>> asked;
};

std::string text(const HouseDocument& doc, int row, int column) {
    return doc.grid.text(row, column);
}

// ---- the rules, one draw at a time

struct TargetCase {
    const char* direction;
    int own;
    std::pair<int, int> range;  // the k asked for; {0, 0} when nothing is drawn
    // The targets for the smallest and the largest k. Own rating 2 with + asks for [1, 3]: k = 1
    // gives 2 + 1 = 3, and k = 3 gives 2 + 3 = 5.
    int withLowest, withHighest;
};

TEST(ExampleDesignTargetTest, MovesTowardsTheBetterEndWithinOneToFive) {
    // The range ends at 5 - own for + and at own - 1 for -. Where that leaves a single step, +
    // from 4 or - from 2, the step is taken without a draw. At the end of the scale, or without a
    // direction, the own rating stays.
    const TargetCase cases[] = {
        {"+", 1, {1, 4}, 2, 5}, {"+", 2, {1, 3}, 3, 5}, {"+", 3, {1, 2}, 4, 5},
        {"+", 4, {0, 0}, 5, 5}, {"+", 5, {0, 0}, 5, 5}, {"-", 1, {0, 0}, 1, 1},
        {"-", 2, {0, 0}, 1, 1}, {"-", 3, {1, 2}, 2, 1}, {"-", 4, {1, 3}, 3, 1},
        {"-", 5, {1, 4}, 4, 1}, {"", 1, {0, 0}, 1, 1},  {"", 3, {0, 0}, 3, 3},
        {"", 5, {0, 0}, 5, 5},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(std::string("direction '") + c.direction + "', own rating " +
                     std::to_string(c.own));
        ScriptedRandom lowest;
        EXPECT_EQ(exampleDesignTarget(c.direction, c.own, lowest), c.withLowest);
        if (c.range.first == 0) {
            EXPECT_TRUE(lowest.asked.empty());
            continue;
        }
        // The whole list is compared, so a second draw fails as well as a wrong range.
        EXPECT_EQ(lowest.asked, (std::vector<std::pair<int, int>>{c.range}));
        ScriptedRandom highest;
        highest.answers[c.range] = {c.range.second};
        EXPECT_EQ(exampleDesignTarget(c.direction, c.own, highest), c.withHighest);
    }
}

// A 7 x 6 matrix keeps the draws apart by their ranges: relationships [1, 12], the repair row
// [1, 7], roof markers [1, 6].
constexpr DocumentShape kScripted{7, 6, 0};
constexpr int kEmpty = 12;  // any draw above 3 leaves a relationship cell empty

TEST(ExampleGeneratorTest, RelationshipScoresAndTheRepairOfSparseColumns) {
    HouseDocument doc = laidOut(kScripted);
    ScriptedRandom random;
    // The generator draws seven cells per column, top to bottom, one column after another. Draws
    // 1, 2 and 3 give the scores 1, 3 and 9. The sixth column is not scripted, so its cells get
    // the lower end, 1.
    auto& cells = random.answers[{1, 12}];
    const std::vector<std::vector<int>> columns = {
        {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},  // none: a 3 is added
        {kEmpty, 2, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},       // one: a 9 is added
        {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, 3, kEmpty},       // one, replaced by the 9
        {1, kEmpty, kEmpty, 2, kEmpty, kEmpty, 3},                 // three: left alone
        {4, 4, 4, 4, 4, 4, 4},                                     // none again
    };
    for (const auto& column : columns) cells.insert(cells.end(), column.begin(), column.end());
    // Columns 1, 2, 3 and 5 take one answer each: row 5 gets a 3, row 4 a 9, row 6 a 9 and row 2 a
    // 3. Columns 4 and 6 must not draw a row, or the answers would shift to the wrong columns.
    random.answers[{1, 7}] = {5, 4, 6, 2};  // the repair rows, in column order
    generateExample(doc, random, false);

    const auto scores = [&](int j) {
        std::vector<std::string> out;
        for (int i = 1; i <= 7; ++i)
            out.push_back(text(doc, kScripted.customerRow(i), kScripted.technicalColumn(j)));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(scores(1), (V{"", "", "", "", "3", "", ""}));
    EXPECT_EQ(scores(2), (V{"", "3", "", "9", "", "", ""}));
    EXPECT_EQ(scores(3), (V{"", "", "", "", "", "9", ""}));
    EXPECT_EQ(scores(4), (V{"1", "", "", "3", "", "", "9"}));
    EXPECT_EQ(scores(5), (V{"", "3", "", "", "", "", ""}));
    EXPECT_EQ(scores(6), V(7, "1"));  // the lowest draw everywhere: a full column of 1
    // 7 rows times 6 columns; a repair does not draw the scores of its column again.
    EXPECT_EQ(random.timesAsked(1, 12), 42);
    EXPECT_EQ(random.timesAsked(1, 7), 4);
}

TEST(ExampleGeneratorTest, RoofDrawsMarkPositiveNegativeOrClearInMarkerOrder) {
    HouseDocument doc = laidOut(kScripted);
    // Set beforehand so that None at the end proves a marker was cleared, not just left alone.
    for (Correlation& marker : doc.markers) marker = Correlation::Positive;
    ScriptedRandom random;
    // A draw of 1 marks positive, 2 negative, and 3, 4 and 6 leave no mark.
    random.answers[{1, 6}] = {2, 1, 3, 6, 2};
    // Answers for markers 6 to 15; an empty queue would return 1 and mark them positive.
    for (int m = 6; m <= kScripted.markerCount(); ++m) random.answers[{1, 6}].push_back(4);
    generateExample(doc, random, false);

    // Six columns form 6 * 5 / 2 = 15 pairs. A wrong size ends the test here, before the indexing
    // below could run past the end.
    ASSERT_EQ(doc.markers.size(), 15u);
    EXPECT_EQ(doc.markers[0], Correlation::Negative);
    EXPECT_EQ(doc.markers[1], Correlation::Positive);
    EXPECT_EQ(doc.markers[2], Correlation::None);
    EXPECT_EQ(doc.markers[3], Correlation::None);
    EXPECT_EQ(doc.markers[4], Correlation::Negative);
    for (size_t m = 5; m < doc.markers.size(); ++m) EXPECT_EQ(doc.markers[m], Correlation::None);
}

TEST(ExampleGeneratorTest, DirectionDrawsAndTheImportanceText) {
    HouseDocument doc = laidOut(kScripted);
    ScriptedRandom random;
    // Draws 2 and 3 give + and -, while 1 and 4 both leave the direction empty.
    random.answers[{1, 4}] = {1, 2, 3, 4, 2, 3};
    // The digit before the point comes from [0, 9] and the one after it from [1, 9], so the
    // smallest importance is 0.1 and 0.0 cannot arise.
    random.answers[{0, 9}] = {0, 9, 4};
    random.answers[{1, 9}] = {1, 9, 5};
    // Picks the sales points 1.0, 1.2 and 1.5. A target also asks for [1, 3] when the own rating
    // is 2 with + or 4 with -, which would use up these answers; own ratings of 3 avoid that too.
    random.answers[{1, 3}] = {1, 2, 3};
    // Own ratings of 3 draw their targets from [1, 2], apart from the directions' [1, 4].
    random.answers[{1, 5}] = std::deque<int>(200, 3);
    generateExample(doc, random, false);

    std::vector<std::string> directions;
    for (int j = 1; j <= 6; ++j) directions.push_back(text(doc, 0, kScripted.technicalColumn(j)));
    EXPECT_EQ(directions, (std::vector<std::string>{"", "+", "-", "", "+", "-"}));
    const int sales = kScripted.salesPointColumn();
    const std::pair<const char*, const char*> rows[] = {
        {"0.1", "1.0"}, {"9.9", "1.2"}, {"4.5", "1.5"}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(text(doc, kScripted.customerRow(i), 18), rows[i - 1].first);
        EXPECT_EQ(text(doc, kScripted.customerRow(i), sales), rows[i - 1].second);
    }
}

// ---- names and captions

struct NamesCase {
    DocumentShape shape;
    bool isEnglish;
    std::vector<std::string> roles;  // labels 22.. in order
    std::string technical1, customer3, targets, description;
};

TEST(ExampleGeneratorTest, NamesAndCaptionsInBothLanguages) {
    const std::string zhDescription =
        "项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：";
    const std::string enDescription =
        "Project name:\r\n\r\nDescription:\r\n\r\nOperator:\r\n\r\nDate:\r\n\r\nRemark:";
    // Both languages, each with two competitors (last shape number 0) and with one (1).
    const NamesCase cases[] = {
        {{4, 5, 0},
         false,
         {"竞争对手 A", "竞争对手 B", "贵公司"},
         "技术需求 1",
         "客户需求 3",
         "改进目标",
         zhDescription},
        {{4, 5, 1},
         false,
         {"竞争对手 A", "贵公司"},
         "技术需求 1",
         "客户需求 3",
         "改进目标",
         zhDescription},
        {{4, 5, 0},
         true,
         {"Competitor A", "Competitor B", "Your company"},
         "T. requirement 1",
         "Customer requirement 3",
         "Design targets",
         enDescription},
        {{4, 5, 1},
         true,
         {"Competitor A", "Your company"},
         "T. requirement 1",
         "Customer requirement 3",
         "Design targets",
         enDescription},
    };
    for (const NamesCase& c : cases) {
        const DocumentShape& sh = c.shape;
        SCOPED_TRACE(std::string(c.isEnglish ? "en" : "zh") + ", competitors " +
                     std::to_string(sh.competitorCount()));
        // Laid out in the other language: every caption the example writes is its own.
        HouseDocument doc = laidOut(sh, !c.isEnglish);
        SeededRandom random(3);
        generateExample(doc, random, c.isEnglish);

        for (int j = 1; j <= sh.M(); ++j) {
            // Swaps the final digit, a single byte in the Chinese name too, for j: "T. requirement
            // 1" becomes "T. requirement 4" for j = 4.
            const std::string name =
                c.technical1.substr(0, c.technical1.size() - 1) + std::to_string(j);
            EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(j + 1)], name);
            EXPECT_EQ(text(doc, 1, sh.technicalColumn(j)), name);
        }
        // The captions of technical requirements start at index 2, so five of them fill 2 to 6 and
        // index 7 has to be empty.
        EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(sh.M() + 2)], "");
        EXPECT_EQ(text(doc, sh.customerRow(3), 0), c.customer3);
        for (size_t k = 1; k <= c.roles.size(); ++k) {
            // A role's name is kept in three places that must agree: the header captions, the head
            // of its rating column and the start of its technical rating row.
            EXPECT_EQ(doc.headerCaptions[21 + k], c.roles[k - 1]);
            EXPECT_EQ(text(doc, 1, sh.ratingColumn(static_cast<int>(k))), c.roles[k - 1]);
            EXPECT_EQ(text(doc, sh.technicalRatingRow(static_cast<int>(k)), 0), c.roles[k - 1]);
        }
        // With one competitor the two roles use indices 22 and 23, and 24 must be blank rather
        // than keep a caption from the layout.
        if (sh.s() == 1) {
            EXPECT_EQ(doc.headerCaptions[24], "");
        }
        EXPECT_EQ(text(doc, sh.lastRow(), 0), c.targets);
        EXPECT_EQ(doc.description, c.description);
    }
}

// ---- many seeds over the smallest, the largest and some shapes between

// The cells the example writes into; everything else keeps what the layout put there.
std::set<std::pair<int, int>> inputCells(const DocumentShape& sh) {
    // Has to list each cell generateExample may change: checkExample fails when an example alters
    // a cell that is missing here.
    std::set<std::pair<int, int>> cells;
    for (int i = 1; i <= sh.N(); ++i) {
        const int row = sh.customerRow(i);
        for (int c : {0, 18, sh.salesPointColumn()}) cells.insert({row, c});
        for (int j = 1; j <= sh.M(); ++j) cells.insert({row, sh.technicalColumn(j)});
        for (int k = 1; k <= sh.ratingRoleCount(); ++k) cells.insert({row, sh.ratingColumn(k)});
    }
    for (int j = 1; j <= sh.M(); ++j) {
        for (int row : {0, 1}) cells.insert({row, sh.technicalColumn(j)});
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            cells.insert({sh.technicalRatingRow(k), sh.technicalColumn(j)});
    }
    // Captions go to the named roles, whose count is separate from the count of rating roles used
    // above.
    for (int k = 1; k <= sh.namedRoleCount(); ++k) {
        cells.insert({1, sh.ratingColumn(k)});
        cells.insert({sh.technicalRatingRow(k), 0});
    }
    cells.insert({sh.lastRow(), 0});
    return cells;
}

int rating(const std::string& t) {
    // Returns 0, which is no rating, for empty text, more than one character or a digit outside 1
    // to 5, so callers test for 0.
    return t.size() == 1 && t[0] >= '1' && t[0] <= '5' ? t[0] - '0' : 0;
}

// What the many examples showed, so that a range cut short shows as a value never seen.
struct Seen {
    std::set<int> wholes, tenths, ratings, targetsPlus, targetsMinus;
    std::set<std::string> salesPoints, directions, scores;
    std::set<Correlation> correlations;
};

// The ASSERT macros leave just this function, so the caller has to look for a fatal failure
// itself. Values are added to seen, which carries over from seed to seed.
void checkExample(const HouseDocument& before, const HouseDocument& doc, Seen& seen) {
    const DocumentShape& sh = doc.shape;
    const auto inputs = inputCells(sh);
    for (int r = 0; r < sh.rowCount(); ++r)
        for (int c = 0; c < sh.columnCount(); ++c) {
            if (!inputs.count({r, c})) {
                ASSERT_EQ(text(doc, r, c), text(before, r, c)) << "cell " << r << "/" << c;
            }
        }

    for (int i = 1; i <= sh.N(); ++i) {
        const int row = sh.customerRow(i);
        const std::string importance = text(doc, row, 18);
        // The length is checked first because the next check reads characters 0 to 2.
        ASSERT_EQ(importance.size(), 3u) << importance;
        ASSERT_TRUE(importance[0] >= '0' && importance[0] <= '9' && importance[1] == '.' &&
                    importance[2] >= '1' && importance[2] <= '9')
            << importance;
        seen.wholes.insert(importance[0] - '0');
        seen.tenths.insert(importance[2] - '0');
        for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
            const int r = rating(text(doc, row, sh.ratingColumn(k)));
            ASSERT_NE(r, 0) << "row " << row << " role " << k;
            seen.ratings.insert(r);
        }
        seen.salesPoints.insert(text(doc, row, sh.salesPointColumn()));
    }

    for (int j = 1; j <= sh.M(); ++j) {
        const int col = sh.technicalColumn(j);
        int scores = 0;
        for (int i = 1; i <= sh.N(); ++i) {
            const std::string score = text(doc, sh.customerRow(i), col);
            seen.scores.insert(score);
            scores += !score.empty();
        }
        // Holds even for a column whose draws were all empty, because the repair then adds a
        // score.
        ASSERT_GE(scores, 1) << "technical requirement " << j;

        const std::string direction = text(doc, 0, col);
        seen.directions.insert(direction);
        for (int k = 1; k <= sh.namedRoleCount(); ++k)
            ASSERT_NE(rating(text(doc, sh.technicalRatingRow(k), col)), 0);
        // The own company is the last named role: row N+10 with one competitor, N+11 with two.
        const int own = rating(text(doc, sh.N() + 11 - sh.s(), col));
        const int target = rating(text(doc, sh.lastRow(), col));
        ASSERT_NE(target, 0);
        if (direction == "+") {
            // The target must be strictly higher unless the own rating is already at the top: own
            // 3 allows 4 or 5, own 5 allows 5 alone.
            ASSERT_TRUE(target > own || (own == 5 && target == 5)) << own << " -> " << target;
            if (own == 4) {
                ASSERT_EQ(target, 5);
            }
            seen.targetsPlus.insert(target);
        } else if (direction == "-") {
            ASSERT_TRUE(target < own || (own == 1 && target == 1)) << own << " -> " << target;
            if (own == 2) {
                ASSERT_EQ(target, 1);
            }
            seen.targetsMinus.insert(target);
        } else {
            ASSERT_EQ(target, own);
        }
    }
    ASSERT_EQ(doc.markers.size(), static_cast<size_t>(sh.markerCount()));
    seen.correlations.insert(doc.markers.begin(), doc.markers.end());
}

TEST(ExampleGeneratorTest, EverySeedGivesAPlausibleCompleteExample) {
    const DocumentShape shapes[] = {{3, 3, 1},  {3, 3, 0},  {15, 20, 0}, {15, 20, 1},
                                    {3, 20, 0}, {15, 3, 1}, {8, 11, 1}};
    for (const DocumentShape& sh : shapes) {
        SCOPED_TRACE(std::to_string(sh.N()) + "x" + std::to_string(sh.M()) +
                     ", s=" + std::to_string(sh.s()));
        // Laid out once per shape. Each seed fills a fresh copy, so nothing from an earlier
        // example can hide a cell that was not written, and this one stays as the reference.
        const HouseDocument before = laidOut(sh);
        Seen seen;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            HouseDocument doc = before;
            SeededRandom random(seed);
            generateExample(doc, random, false);
            checkExample(before, doc, seen);
            if (testing::Test::HasFatalFailure()) return;
            // Every value the example writes is one the editor accepts.
            const RecalcOutcome outcome = recalculate(doc, {});
            ASSERT_TRUE(outcome.completed);
            ASSERT_TRUE(outcome.rejections.empty());
        }
        // The sets are complete only with enough draws: the shapes with three customers give 3 *
        // 300 = 900 importance texts.
        EXPECT_EQ(seen.wholes, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(seen.tenths, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(seen.ratings, (std::set<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(seen.salesPoints, (std::set<std::string>{"1.0", "1.2", "1.5"}));
        EXPECT_EQ(seen.directions, (std::set<std::string>{"", "+", "-"}));
        EXPECT_EQ(seen.scores, (std::set<std::string>{"", "1", "3", "9"}));
        // Starting from at least 1, + cannot end at 1; starting from at most 5, - cannot end at 5.
        EXPECT_EQ(seen.targetsPlus, (std::set<int>{2, 3, 4, 5}));
        EXPECT_EQ(seen.targetsMinus, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(seen.correlations,
                  (std::set<Correlation>{Correlation::None, Correlation::Positive,
                                         Correlation::Negative}));
    }
}

// The document file names the roles by its own keys, so it shows where the example put each
// rating: with one competitor the customer target is column 3M+27 and there is no second
// competitor; the own company's technical ratings are row N+10.
TEST(ExampleGeneratorTest, OneCompetitorRolesReadBackThroughTheFile) {
    const DocumentShape sh{5, 4, 1};
    HouseDocument doc = laidOut(sh);
    SeededRandom random(11);
    generateExample(doc, random, true);
    IniFile file;
    writeDocument(doc, file);
    const char* main = "Kuvalan(KUV)";
    EXPECT_EQ(file.value(main, "CCA"), "Competitor A");
    EXPECT_EQ(file.value(main, "CCB"), "");
    EXPECT_EQ(file.value(main, "CS"), "Your company");
    EXPECT_EQ(file.value(main, "TS"), "Your company");
    for (int i = 1; i <= sh.N(); ++i) {
        const std::string n = std::to_string(i);
        const int row = sh.customerRow(i);
        // With M = 4 the columns are 33 for the competitor, 36 for the own company and 39 for the
        // customer target.
        EXPECT_EQ(file.value(main, "CCA" + n), text(doc, row, 3 * 4 + 21));
        EXPECT_EQ(file.value(main, "CS" + n), text(doc, row, 3 * 4 + 24));
        EXPECT_EQ(file.value(main, "CT" + n), text(doc, row, 3 * 4 + 27));
        EXPECT_NE(rating(file.value(main, "CT" + n)), 0);
        EXPECT_EQ(file.value(main, "CCB" + n), "");
    }
    for (int j = 1; j <= sh.M(); ++j) {
        const std::string n = std::to_string(j);
        // Row 5 + 10 = 15, the second named role, since the missing competitor leaves no gap in
        // the rows.
        EXPECT_EQ(file.value(main, "TS" + n), text(doc, sh.N() + 10, sh.technicalColumn(j)));
        EXPECT_NE(rating(file.value(main, "IT" + n)), 0);
        EXPECT_EQ(file.value(main, "TCB" + n), "");
    }
}

}  // namespace
}  // namespace kuv
