/*
 * Turns cells and roof markers of the House into sentences for a screen reader, in English or
 * Chinese. spokenCell works out from row and column what kind of cell it has, gets the names from
 * spokenCustomer, spokenTechnical and spokenRole, and joins them with the value. spokenMarker does
 * the same for a pair of technical requirements. Names are put on one line first and replaced by a
 * number when nothing is left. The document is only read.
 */
#include "core/matrix/spoken_cells.h"

#include "core/base/number_text.h"
#include "core/matrix/layout_geometry.h"
#include "core/presentation/example_texts.h"
#include "core/presentation/texts.h"

namespace kuv {

namespace {

// Line breaks and blanks around a name as one blank.
std::string oneLine(std::string_view text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == '\t' || c == ' ') {
            // A blank is only remembered here and written before the next visible character, so
            // leading and trailing ones vanish and a run becomes one: "Easy \r\n to use " gives
            // "Easy to use".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The test is made after oneLine, so a name of nothing but blanks counts as missing too. The
// prefixes bring their own blank: "Rated role " and 2 give "Rated role 2".
std::string orNumbered(const std::string& name, const TextPair& prefix, int number, bool en) {
    const std::string line = oneLine(name);
    return line.empty() ? std::string(prefix.pick(en)) + std::to_string(number) : line;
}

constexpr TextPair kRolePrefix{"评价对象 ", "Rated role "};
constexpr TextPair kNoScore{"无", "none"};
constexpr TextPair kEmptyCell{"空", "empty"};
constexpr TextPair kSpokenStrong{"强（9）", "strong (9)"};
constexpr TextPair kSpokenModerate{"中（3）", "moderate (3)"};
constexpr TextPair kSpokenWeak{"弱（1）", "weak (1)"};
constexpr TextPair kSpokenPositive{"正相关", "positive"};
constexpr TextPair kSpokenNegative{"负相关", "negative"};
constexpr TextPair kNoCorrelation{"无相关", "none"};
constexpr TextPair kTechnicalEvaluation{"技术评估", "Technical evaluation"};

std::string joined(const std::string& row, const std::string& column, const std::string& value,
                   bool en) {
    // The Chinese marks are full-width and take no blank after them.
    return row + (en ? ", " : "，") + column + (en ? ": " : "：") + value;
}

// An empty cell is spoken as a word, so that the listener does not hear a caption with nothing
// after it.
std::string valueOf(const HouseDocument& doc, int row, int column, bool en) {
    const std::string text = oneLine(doc.grid.text(row, column));
    return text.empty() ? std::string(kEmptyCell.pick(en)) : text;
}

}  // namespace

// The name is the text in column 0 of the requirement's row; i counts from 1.
std::string spokenCustomer(const HouseDocument& doc, int i, bool en) {
    return orNumbered(doc.grid.text(doc.shape.customerRow(i), 0), texts::exampleCustomerRequirement, i, en);
}

std::string spokenTechnical(const HouseDocument& doc, int j, bool en) {
    // Label j + 1 belongs to technical requirement j, as in the shape commands. A label past the
    // end of the captions counts as unnamed.
    const std::size_t label = static_cast<std::size_t>(j + 1);
    return orNumbered(label < doc.headerCaptions.size() ? doc.headerCaptions[label] : std::string(),
                      texts::exampleTechnicalRequirement, j, en);
}

std::string spokenRole(const HouseDocument& doc, int k, bool en) {
    const DocumentShape& sh = doc.shape;
    // The role after the named ones is the target, which has a fixed text and no caption of its
    // own.
    if (k > sh.namedRoleCount()) return std::string(texts::labelCustomerTargets.pick(en));
    // Role labels follow the 21 kept for the technical area, so role 1 has label 22.
    const std::size_t label = static_cast<std::size_t>(21 + k);
    return orNumbered(label < doc.headerCaptions.size() ? doc.headerCaptions[label] : std::string(),
                      kRolePrefix, k, en);
}

namespace {

// The rated role of technical rating row k: the named roles, then the design targets.
std::string technicalRatingRole(const HouseDocument& doc, int k, bool en) {
    // Differs from spokenRole only for the last role, which is called the design targets in the
    // technical rating rows and the customer targets in the rating columns.
    return k > doc.shape.namedRoleCount() ? std::string(texts::designTargets.pick(en))
                                          : spokenRole(doc, k, en);
}

}  // namespace

std::string spokenCell(const HouseDocument& doc, int row, int column, bool en) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    if (!g.isValid(row, column)) return {};
    // Matches only the column that shows the requirement. Its two hidden columns give 0, as does a
    // column outside the area, and 0 means none since requirements count from 1.
    const auto technicalAt = [&](int c) {
        for (int j = 1; j <= sh.M(); ++j)
            if (c == sh.technicalColumn(j)) return j;
        return 0;
    };
    const auto ratingAt = [&](int c) {
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            if (c == sh.ratingColumn(k)) return k;
        return 0;
    };
    const int j = technicalAt(column);
    // The kinds are tried from the most specific on. A customer row's cell that fits none of them,
    // such as the name in column 0, falls through to the plain text at the end.
    if (row >= sh.customerRow(1) && row <= sh.customerRow(sh.N())) {
        const int i = row - sh.customerRow(1) + 1;
        const std::string customer = spokenCustomer(doc, i, en);
        if (j > 0) {
            const std::string& score = g.text(row, column);
            // The choice yields a reference to one of the constants, not a copy, so the address
            // comparison below can tell whether a known score was found. "9" is spoken as "strong
            // (9)", an empty cell as "none", and another text such as "5" as it stands.
            const TextPair& word = score == "9"   ? kSpokenStrong
                                   : score == "3" ? kSpokenModerate
                                   : score == "1" ? kSpokenWeak
                                                  : kNoScore;
            return joined(customer, spokenTechnical(doc, j, en),
                          score.empty() || &word != &kNoScore ? std::string(word.pick(en))
                                                              : oneLine(score),
                          en);
        }
        const auto cell = [&](const TextPair& caption) {
            return joined(customer, std::string(caption.pick(en)), valueOf(doc, row, column, en), en);
        };
        // The remaining columns of a customer row are told apart by their position in the shape,
        // which moves with the number of requirements and roles; only the importance column is
        // fixed.
        if (column == DocumentShape::importanceColumn) return cell(texts::labelImportance);
        if (const int k = ratingAt(column); k > 0)
            return joined(customer, spokenRole(doc, k, en), valueOf(doc, row, column, en), en);
        if (column == sh.improvementRatioColumn()) return cell(texts::labelImprovementRatio);
        if (column == sh.salesPointColumn()) return cell(texts::labelSalesPoints);
        if (column == sh.absoluteWeightColumn()) return cell(texts::labelAbsoluteWeights);
        if (column == sh.relativeWeightColumn()) return cell(texts::labelRelativeWeights);
    }
    // Below and above the customer rows the row gives the caption and the technical requirement
    // comes second. Header rows match none of these and fall through.
    if (j > 0) {
        const std::string technical = spokenTechnical(doc, j, en);
        const auto cell = [&](std::string_view caption) {
            return joined(std::string(caption), technical, valueOf(doc, row, column, en), en);
        };
        if (row == 0) return cell(texts::directionOfImprovement.pick(en));
        if (row == sh.absoluteImportanceRow()) return cell(texts::absoluteWeightsRow.pick(en));
        if (row == sh.relativeImportanceRow()) return cell(texts::relativeWeightsRow.pick(en));
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            if (row == sh.technicalRatingRow(k)) return cell(technicalRatingRole(doc, k, en));
    }
    // The index cells lie where a computed row meets a role's column, or a role's row meets the
    // evaluation column, so both coordinates have to match.
    for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
        if (row == sh.absoluteImportanceRow() && column == sh.satisfactionIndexColumn(k))
            return joined(std::string(texts::customerSatisfaction.pick(en)), spokenRole(doc, k, en),
                          valueOf(doc, row, column, en), en);
        if (row == sh.technicalRatingRow(k) && column == sh.evaluationIndexColumn()) {
            return joined(std::string(kTechnicalEvaluation.pick(en)),
                          technicalRatingRole(doc, k, en),
                          valueOf(doc, row, column, en), en);
        }
    }
    // Names, captions and hidden cells end here; an empty one gives an empty string, not the word
    // for empty.
    return oneLine(g.text(row, column));
}

std::string spokenMarker(const HouseDocument& doc, int marker, bool en) {
    // p is 0 when the number is no marker of this roof; returning at once keeps marker - 1 from
    // being used as an index.
    const auto [p, q] = markerPair(marker, doc.shape.M());
    if (p == 0) return {};
    const std::size_t at = static_cast<std::size_t>(marker - 1);
    // A marker list shorter than the roof counts as having no correlation there.
    const Correlation c = at < doc.markers.size() ? doc.markers[at] : Correlation::None;
    const TextPair& word = c == Correlation::Positive   ? kSpokenPositive
                           : c == Correlation::Negative ? kSpokenNegative
                                                        : kNoCorrelation;
    return spokenTechnical(doc, p, en) + " – " + spokenTechnical(doc, q, en) + (en ? ": " : "：") +
           std::string(word.pick(en));
}

}  // namespace kuv
