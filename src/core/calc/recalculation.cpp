/*
 * Checks what the user entered in the grid and rewrites every computed cell from it. One Pass
 * object does the work on the document in place: it copies the competitor names to the places that
 * keep them, validates the input cells, and computes only if validation got to its end. The grid
 * text is the shared state: later steps read back the rounded text that earlier steps wrote, so
 * the order of the calculations affects the results. The functions that only ask for refused
 * values run the same pass on a copy.
 */
#include "core/calc/recalculation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/number_text.h"
#include "core/matrix/layout_geometry.h"
#include "core/presentation/texts.h"

namespace kuv {

// The text must match exactly, so "9.0" or "3 " is refused. When the result is false, `color` is
// left as it was.
bool relationshipColor(const std::string& text, Color& color) {
    if (text == "9") color = colors::strongScore;
    else if (text == "3") color = colors::moderateScore;
    else if (text == "1") color = colors::weakScore;
    else if (text.empty()) color = colors::white;
    else return false;
    return true;
}

// An empty text is accepted. Otherwise the first character must be a digit, so ".5" is refused
// although its value is in range; 10 passes and 10.5 does not. Since the empty case has returned,
// text[0] exists.
bool importanceAccepted(std::string_view text) {
    if (text.empty()) return true;
    const double v = leadingNumber(text);
    // A value that shows as "0.0" (0.01 to 0.04) is zero to everyone who reads it, and would be
    // refused once saved and read back.
    return v > numberTolerance && !isZero(roundDecimals(v, 1)) && v - 10 <= numberTolerance &&
           isAsciiDigit(text[0]);
}

namespace {

bool isRating(const std::string& t) {
    return t.empty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '5');
}

// One object serves one run: the outcome accumulates in m_outcome, and salesPoint() reads the
// refusals recorded there.
class Pass {
public:
    Pass(HouseDocument& doc, const RecalcInput& input)
        : m_doc(doc), g(doc.grid), sh(doc.shape), m_input(input) {}

    RecalcOutcome run() {
        syncCompetitorNames();
        if (validate()) {
            compute();
            m_outcome.completed = true;
        }
        return m_outcome;
    }

private:
    double number(int r, int c) const { return leadingNumber(g.text(r, c)); }

    // Only the cell just edited gets its old text back. A refused value elsewhere, such as one
    // already in the document, stays visible, and the rejection's last field tells the two cases
    // apart.
    void reject(int r, int c, TextPair message) {
        const bool edited = r == m_input.editedRow && c == m_input.editedColumn;
        if (edited) g.setText(r, c, m_input.startingText);
        m_outcome.rejections.push_back({r, c, message, edited});
    }

    // A refused sales point that kept its text counts as none.
    double salesPoint(int r, int c) const {
        // A restored sales point is usable again and is read normally. One that kept its text,
        // such as "2", gives 0, so the row's absolute weight becomes 0.0.
        for (const Rejection& refused : m_outcome.rejections)
            if (refused.row == r && refused.column == c && !refused.restored) return 0;
        return number(r, c);
    }

    void paintRelationship(int r, int c) {
        Color color;
        if (!relationshipColor(g.text(r, c), color)) return;
        g.setColors({r, c, r, c}, color, color == colors::white ? colors::black : color);
    }

    // Text flows in one of two directions: from the name cell to the caption while the cursor is
    // on a name cell, otherwise from the caption to the name cell. Swapping them would overwrite a
    // name just typed with the old one. This runs before validation, so names are carried over
    // even when a value is refused.
    void syncCompetitorNames() {
        for (int k = 1; k <= sh.namedRoleCount(); ++k) {
            std::string& caption = m_doc.headerCaptions[static_cast<size_t>(21 + k)];
            const int nameRow = sh.technicalRatingRow(k);
            if (m_input.cursorOnNameCell) caption = g.text(nameRow, 0);
            else g.setText(nameRow, 0, caption);
            g.setText(1, sh.ratingColumn(k), caption);  // the header cell keeps a copy
        }
    }

    // Returns false when a refusal ends the pass.
    bool validate() {
        const int N = sh.N(), M = sh.M();
        for (int i = 1; i <= N; ++i) {
            for (int j = 1; j <= M; ++j) {
                const int r = sh.customerRow(i), c = sh.technicalColumn(j);
                Color unused;
                if (!relationshipColor(g.text(r, c), unused)) {
                    reject(r, c, texts::rejectRelationship);
                    // If the refused cell was the edited one, its text is now the restored one and
                    // the colour must follow it. For any other cell the text is still unknown and
                    // this does nothing.
                    paintRelationship(r, c);
                    return false;
                }
                paintRelationship(r, c);
            }
        }
        for (int i = 1; i <= N; ++i) {
            const int r = sh.customerRow(i);
            const std::string& importance = g.text(r, DocumentShape::importanceColumn);
            if (!importanceAccepted(importance)) {
                reject(r, DocumentShape::importanceColumn, texts::rejectImportance);
                return false;
            }
            // Brings the cell to the form the calculation reads, "7" to "7.0", while an empty cell
            // stays empty.
            if (!importance.empty())
                g.setText(r, DocumentShape::importanceColumn,
                          fixedText(leadingNumber(importance), 1));
            const int sc = sh.salesPointColumn();
            const std::string& sales = g.text(r, sc);
            const double v = leadingNumber(sales);
            // The value 1 may be written in several ways, "1" or "1.00", and ends as "1.0"; the
            // other two must be typed exactly, so "1.20" is refused.
            if (std::abs(v - 1) <= numberTolerance || sales == "1.2" || sales == "1.5")
                g.setText(r, sc, fixedText(v, 1));
            else
                reject(r, sc, texts::rejectSalesPoint);  // the pass goes on with the next row
        }
        for (int i = 1; i <= N; ++i) {
            for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
                const int r = sh.customerRow(i), c = sh.ratingColumn(k);
                if (!isRating(g.text(r, c))) {
                    reject(r, c, texts::rejectRating);
                    return false;
                }
            }
        }
        for (int j = 1; j <= M; ++j) {
            const std::string& d = g.text(0, sh.technicalColumn(j));
            if (!(d.empty() || d == "+" || d == "-")) {
                reject(0, sh.technicalColumn(j), texts::rejectDirection);
                return false;
            }
        }
        for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
            for (int j = 1; j <= M; ++j) {
                const int r = sh.technicalRatingRow(k), c = sh.technicalColumn(j);
                if (!isRating(g.text(r, c))) {
                    reject(r, c, texts::rejectRating);
                    return false;
                }
            }
        }
        return true;
    }

    void compute() {
        const int N = sh.N(), M = sh.M(), R = sh.R(), K = sh.ratingRoleCount();
        const int imp = DocumentShape::importanceColumn;
        // salesPoint() compares the `sales` column with the one validate() recorded from
        // salesPointColumn(), so both must name the same column.
        const int own = R - 5, target = R - 2, ratio = R, sales = R + 4, absW = R + 6, relW = R + 9;
        // Every value is read from the text the grid shows, as the user reads it; each text is
        // read once.
        std::vector<double> importance(static_cast<size_t>(N + 1)), owned(importance.size()),
            weight(importance.size());

        for (int i = 1; i <= N; ++i) {
            const int r = sh.customerRow(i);
            const size_t at = static_cast<size_t>(i);
            importance[at] = number(r, imp);
            owned[at] = number(r, own);
            const double t = number(r, target);
            // Both ratings are needed: without an own rating the division has no meaning, and
            // without a target there is no improvement to weigh.
            if (!isZero(owned[at]) && !isZero(t)) {
                // The ratio is written before it is read back, so the weight uses three decimals.
                // Importance 5.0, own 3, target 4 and sales point 1.2 give a ratio of 1.333, then
                // 5.0 * 1.333 * 1.2 = 7.998, shown as 8.0.
                g.setText(r, ratio, fixedText(roundDecimals(t / owned[at], 3), 3));
                const double w = importance[at] * number(r, ratio) * salesPoint(r, sales);
                g.setText(r, absW, fixedText(roundDecimals(w, 3), 1));
            } else {
                g.setText(r, ratio, "1.000");
                g.setText(r, absW, "0.0");
            }
            // Taken from the shown text in both branches, so the total below adds up what the user
            // sees, 8.0 rather than 7.998.
            weight[at] = number(r, absW);
        }

        float total = 0;
        for (int i = 1; i <= N; ++i) total += weight[static_cast<size_t>(i)];
        for (int i = 1; i <= N; ++i) {
            const int r = sh.customerRow(i);
            const size_t at = static_cast<size_t>(i);
            // A weight of 8.0 in a total of 32.0 gives 0.250. The test of the total also keeps the
            // division from running on zero.
            if (!isZero(owned[at]) && !isZero(importance[at]) && !isZero(total))
                g.setText(r, relW, fixedText(roundDecimals(weight[at] / total, 3), 3));
            else
                g.setText(r, relW, "0.000");
        }

        const int absRow = sh.absoluteImportanceRow(), relRow = sh.relativeImportanceRow();
        const CalculationMethod& method = m_doc.method;
        // The relationship values the sums use: the symbols themselves on the default scale.
        std::vector<double> columnTotals(static_cast<size_t>(M + 1), 0);
        for (int j = 1; j <= M; ++j)
            for (int i = 1; i <= N; ++i)
                columnTotals[static_cast<size_t>(j)] +=
                    scaleValue(method.scale, g.text(sh.customerRow(i), sh.technicalColumn(j)));
        // An empty vector marks the default method. technicalImportances() returns at least one
        // element, so the two cases cannot be confused.
        const std::vector<double> spread =
            method.isDefault() ? std::vector<double>{} : technicalImportances(importance);
        std::vector<double> technical(static_cast<size_t>(M + 1));
        float totalT = 0;
        for (int j = 1; j <= M; ++j) {
            const int c = sh.technicalColumn(j);
            if (spread.empty()) {
                // The weighted sum in single precision, as stored results were made.
                float sum = 0;
                for (int i = 1; i <= N; ++i)
                    sum += importance[static_cast<size_t>(i)] * number(sh.customerRow(i), c);
                g.setText(absRow, c, fixedText(sum, 1));
            } else {
                g.setText(absRow, c, fixedText(spread[static_cast<size_t>(j)], 1));
            }
            // Read back after rounding, so the relative importances are shares of the shown
            // absolute ones.
            technical[static_cast<size_t>(j)] = number(absRow, c);
        }
        for (int j = 1; j <= M; ++j) totalT += technical[static_cast<size_t>(j)];
        for (int j = 1; j <= M; ++j) {
            g.setText(relRow, sh.technicalColumn(j),
                      isZero(totalT) ? "0.000"
                                     : fixedText(roundDecimals(technical[static_cast<size_t>(j)] /
                                                                   totalT,
                                                               3),
                                                 3));
        }

        double colTotal = 0;
        // These totals follow the method's scale but not its normalisation, and serve as weights
        // for the technical evaluation index below.
        for (int j = 1; j <= M; ++j) colTotal += columnTotals[static_cast<size_t>(j)];
        float impTotal = 0;
        for (int i = 1; i <= N; ++i) impTotal += importance[static_cast<size_t>(i)];

        for (int k = 1; k <= K; ++k) {
            float custSum = 0, techSum = 0;
            // The index is the weighted mean rating as a share of the top rating 5. Importances 5
            // and 3 with ratings 4 and 2 give 26 / 5 / 8 = 0.650; a 5 in every row would give
            // 1.000.
            for (int i = 1; i <= N; ++i)
                custSum += importance[static_cast<size_t>(i)] *
                           number(sh.customerRow(i), sh.ratingColumn(k));
            // The same share with the column totals as weights: ratings 3 and 5 on totals 12 and 4
            // give 56 / 5 / 16 = 0.700.
            for (int j = 1; j <= M; ++j)
                techSum += number(sh.technicalRatingRow(k), sh.technicalColumn(j)) *
                           columnTotals[static_cast<size_t>(j)];
            g.setText(absRow, sh.satisfactionIndexColumn(k),
                      isZero(impTotal) ? "0.000"
                                       : fixedText(roundDecimals(custSum / 5.0 / impTotal, 3), 3));
            g.setText(sh.technicalRatingRow(k), sh.evaluationIndexColumn(),
                      isZero(colTotal) ? "0.000"
                                    : fixedText(roundDecimals(techSum / 5.0 / colTotal, 3), 3));
        }
        // Must come last, because it reads the index cells written by the loop above.
        writeSummary();
    }

    // The absolute technical importance of each technical requirement (index 1..M) under a
    // method other than the default, from the importance of each customer requirement.
    std::vector<double> technicalImportances(const std::vector<double>& importance) const {
        const int N = sh.N(), M = sh.M();
        const CalculationMethod& method = m_doc.method;
        std::vector<double> result(static_cast<size_t>(M + 1), 0);
        std::vector<double> row(static_cast<size_t>(M + 1)), spread(row.size());
        for (int i = 1; i <= N; ++i) {
            for (int j = 1; j <= M; ++j)
                row[static_cast<size_t>(j)] =
                    scaleValue(method.scale, g.text(sh.customerRow(i), sh.technicalColumn(j)));
            if (method.normalise == Normalisation::Wasserman) {
                // r'_ij = sum over k of r_ik * gamma_kj, with gamma_jj = 1 and gamma_kj the roof
                // strength where k and j correlate positively.
                for (int j = 1; j <= M; ++j) {
                    double sum = row[static_cast<size_t>(j)];
                    for (int k = 1; k <= M; ++k)
                        if (k != j && positivelyCorrelated(k, j))
                            sum += row[static_cast<size_t>(k)] * method.roofStrength;
                    spread[static_cast<size_t>(j)] = sum;
                }
                row = spread;
            }
            double rowSum = 0;
            for (int j = 1; j <= M; ++j) rowSum += row[static_cast<size_t>(j)];
            const bool normalised = method.normalise != Normalisation::None;
            // Skipping avoids a division by zero; such a row adds nothing to any column.
            if (normalised && isZero(rowSum)) continue;  // a row with no relationship
            for (int j = 1; j <= M; ++j)
                result[static_cast<size_t>(j)] += importance[static_cast<size_t>(i)] *
                                                  row[static_cast<size_t>(j)] /
                                                  (normalised ? rowSum : 1.0);
        }
        return result;
    }

    bool positivelyCorrelated(int a, int b) const {
        // A pair is stored once, under the smaller number first, so the arguments may come in
        // either order. The marker number counts from 1 and the vector from 0. A pair beyond the
        // end of the list counts as not correlated.
        const int m = markerIndex(std::min(a, b), std::max(a, b), sh.M());
        const size_t at = static_cast<size_t>(m - 1);
        return at < m_doc.markers.size() && m_doc.markers[at] == Correlation::Positive;
    }

    void writeSummary() {
        const int K = sh.ratingRoleCount();
        // Turns the shown index into a percentage: "0.650" is stored as 65.
        auto store = [&](int slot, int k) {
            m_doc.summary.customer[static_cast<size_t>(slot)] = static_cast<float>(
                number(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k)) * 100);
            m_doc.summary.technical[static_cast<size_t>(slot)] = static_cast<float>(
                number(sh.technicalRatingRow(k), sh.evaluationIndexColumn()) * 100);
        };
        store(DocumentSummary::CompetitorA, 1);
        // When this is skipped, the CompetitorB slot keeps what it held before.
        if (sh.s() == 0) store(DocumentSummary::CompetitorB, 2);
        // The last rating role is the target and the one before it the own company, however many
        // competitors precede them.
        store(DocumentSummary::OwnCompany, K - 1);
        store(DocumentSummary::Target, K);
    }

    HouseDocument& m_doc;
    // References into the document, not copies: what one step writes, the next reads. The document
    // and the input must outlive the pass.
    MatrixGrid& g;
    const DocumentShape& sh;
    const RecalcInput& m_input;
    RecalcOutcome m_outcome;
};

}  // namespace

RecalcOutcome recalculate(HouseDocument& doc, const RecalcInput& input) {
    return Pass(doc, input).run();
}

std::vector<Rejection> refusedValues(const HouseDocument& doc) {
    // The pass reformats, repaints and computes as it checks, so it runs on a copy and the
    // caller's document stays unchanged.
    HouseDocument copy = doc;
    return recalculate(copy, {}).rejections;
}

// First in the order of the checks, not by position: a bad relationship in the last row is
// reported ahead of a bad sales point in the first, since it ends the pass before sales points are
// looked at.
std::optional<Rejection> firstRefusedValue(const HouseDocument& doc) {
    const std::vector<Rejection> refused = refusedValues(doc);
    if (refused.empty()) return std::nullopt;
    return refused.front();
}

}  // namespace kuv
