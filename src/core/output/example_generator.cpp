/*
 * Fills a House of Quality with random example data. generateExample runs the fillers one after
 * another over the same document and the same RandomSource, and each filler takes its rows and
 * columns from doc.shape, so the shape and the grid must already agree. Each draw advances the
 * shared source, so moving a filler or adding a draw changes the example that a given sequence of
 * numbers yields.
 */
#include "core/output/example_generator.h"

#include <string>
#include <vector>

#include "core/presentation/example_texts.h"

namespace kuv {

namespace {

// No separator is put between the two parts, so a blank before the number has to belong to the
// prefix.
std::string numbered(const TextPair& prefix, int n, bool isEnglish) {
    return std::string(prefix.pick(isEnglish)) + std::to_string(n);
}

// The names of the rated roles in label order: the competitors, then the own company.
std::vector<TextPair> roleNames(const DocumentShape& sh) {
    // writeNames indexes this list by role number, so its length has to equal namedRoleCount():
    // three names with two competitors, otherwise two.
    if (sh.competitorCount() == 2)
        return {texts::exampleCompetitorA, texts::exampleCompetitorB, texts::exampleYourCompany};
    return {texts::exampleCompetitorA, texts::exampleYourCompany};
}

void fillCustomerRows(HouseDocument& doc, RandomSource& random, bool isEnglish) {
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    static constexpr const char* salesPoints[] = {"1.0", "1.2", "1.5"};
    for (int i = 1; i <= sh.N(); ++i) {
        const int row = sh.customerRow(i);
        g.setText(row, 0, numbered(texts::exampleCustomerRequirement, i, isEnglish));
        // A tenth of at least 1 keeps the importance off the whole numbers, and above 0.
        const int whole = random.uniform(0, 9);
        const int tenth = random.uniform(1, 9);
        // The parts 0 and 1 give the smallest importance, "0.1"; 9 and 9 give the largest, "9.9".
        g.setText(row, DocumentShape::importanceColumn,
                  std::to_string(whole) + "." + std::to_string(tenth));
        // ratingRoleCount() takes in the target as well, which comes after the named roles that
        // writeNames labels.
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            g.setText(row, sh.ratingColumn(k), std::to_string(random.uniform(1, 5)));
        g.setText(row, sh.salesPointColumn(), salesPoints[random.uniform(1, 3) - 1]);
    }
}

void writeNames(HouseDocument& doc, bool isEnglish) {
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    for (int j = 1; j <= sh.M(); ++j) {
        const std::string name = numbered(texts::exampleTechnicalRequirement, j, isEnglish);
        // Technical captions start at slot 2 and role captions at slot 22, so the two ranges stay
        // apart for up to 20 technical requirements.
        doc.headerCaptions[static_cast<size_t>(j + 1)] = name;
        g.setText(1, sh.technicalColumn(j), name);
    }
    const std::vector<TextPair> roles = roleNames(sh);
    for (int k = 1; k <= sh.namedRoleCount(); ++k) {
        const std::string name = std::string(roles[static_cast<size_t>(k - 1)].pick(isEnglish));
        doc.headerCaptions[static_cast<size_t>(21 + k)] = name;
        // Role k heads a rating column and labels a technical rating row, so both cells and the
        // caption are set from one string.
        g.setText(1, sh.ratingColumn(k), name);
        g.setText(sh.technicalRatingRow(k), 0, name);
    }
    g.setText(sh.lastRow(), 0, std::string(texts::exampleDesignTargets.pick(isEnglish)));
}

void fillTechnicalColumns(HouseDocument& doc, RandomSource& random) {
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    // The empty entry stands at both ends, so two of the four possible draws leave the requirement
    // without a direction.
    static constexpr const char* directions[] = {"", "+", "-", ""};
    for (int j = 1; j <= sh.M(); ++j) {
        const int col = sh.technicalColumn(j);
        const std::string direction = directions[random.uniform(1, 4) - 1];
        g.setText(0, col, direction);
        int own = 0;  // the last rated role is the own company
        for (int k = 1; k <= sh.namedRoleCount(); ++k) {
            own = random.uniform(1, 5);
            g.setText(sh.technicalRatingRow(k), col, std::to_string(own));
        }
        // Has to follow the rating loop, as the target starts from the last rating drawn there.
        g.setText(sh.lastRow(), col, std::to_string(exampleDesignTarget(direction, own, random)));
    }
}

// With M = 10 the draw runs from 1 to 20 and three of the 20 results give a score. With M = 1 it
// is 1 or 2, so every cell is filled and a 9 can come only from the step after the inner loop.
void fillRelationships(HouseDocument& doc, RandomSource& random) {
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    static constexpr const char* scores[] = {"1", "3", "9"};
    for (int j = 1; j <= sh.M(); ++j) {
        const int col = sh.technicalColumn(j);
        int filled = 0;
        for (int i = 1; i <= sh.N(); ++i) {
            // About three cells in 2M hold a score, so a wide matrix stays as sparse as a real one.
            const int draw = random.uniform(1, 2 * sh.M());
            // Writing the empty text also clears a score the cell held before.
            g.setText(sh.customerRow(i), col, draw <= 3 ? scores[draw - 1] : "");
            if (draw <= 3) ++filled;
        }
        // No technical requirement is left without a customer requirement it serves; one that
        // serves a single one gets a strong relationship somewhere, which may take that place.
        if (filled == 1)
            g.setText(sh.customerRow(random.uniform(1, sh.N())), col, "9");
        else if (filled == 0)
            g.setText(sh.customerRow(random.uniform(1, sh.N())), col, "3");
    }
}

// With M = 8, one of the eight possible draws makes a pair positive, one makes it negative and six
// leave it empty.
void fillRoof(HouseDocument& doc, RandomSource& random) {
    const int M = doc.shape.M();
    doc.markers.assign(static_cast<size_t>(doc.shape.markerCount()), Correlation::None);
    for (Correlation& marker : doc.markers) {
        const int draw = random.uniform(1, M);
        marker = draw == 1   ? Correlation::Positive
                 : draw == 2 ? Correlation::Negative
                             : Correlation::None;
    }
}

}  // namespace

int exampleDesignTarget(const std::string& direction, int r, RandomSource& random) {
    if (direction == "+") {
        // A rating of 3 draws 1 or 2 and ends at 4 or 5. Ratings of 4 and 5 return early; 5 would
        // otherwise ask for the empty range 1 to 0.
        if (r >= 4) return 5;
        return r + random.uniform(1, 5 - r);
    }
    if (direction == "-") {
        // The mirror case: 3 ends at 2 or 1, and a rating of 1 must not reach the draw, whose
        // range would be empty.
        if (r <= 2) return 1;
        return r - random.uniform(1, r - 1);
    }
    return r;
}

void generateExample(HouseDocument& doc, RandomSource& random, bool isEnglish) {
    doc.description = std::string(texts::exampleDescription.pick(isEnglish));
    doc.judgements.clear();  // the example's importances come from no weighting
    fillCustomerRows(doc, random, isEnglish);
    writeNames(doc, isEnglish);
    fillTechnicalColumns(doc, random);
    fillRelationships(doc, random);
    fillRoof(doc, random);
}

}  // namespace kuv
