/*
 * Looks through a document for common gaps and contradictions and returns them as a list of
 * findings, leaving the document unchanged. A Checks object lives for one call: run() starts the
 * checks in turn, and each reads the grid through cell() and appends to the shared m_findings
 * through add(). Rows and columns are compared as lists of score texts, so "9" and "9.0" would
 * count as different scores. The check on negative correlations instead reads numbers from the
 * absolute importance row, so a recalculation has to come first for it to judge current values.
 */
#include "core/calc/quick_checks.h"

#include <algorithm>
#include <functional>

#include "core/base/number_text.h"
#include "core/matrix/layout_geometry.h"
#include "core/presentation/check_texts.h"

namespace kuv {

namespace {

// An empty list gives true as well. With no technical columns, a customer requirement in use is
// therefore reported as having no relationship.
bool allEmpty(const std::vector<std::string>& scores) {
    return std::all_of(scores.begin(), scores.end(), [](const auto& s) { return s.empty(); });
}

// A name on one line, as a list line or a terminal line shows it.
std::string oneLine(const std::string& text) {
    // "\r\n" becomes a single space, because the carriage return is dropped and the line feed
    // replaced: " Easy\r\nto hold " gives "Easy to hold". A text of nothing but spaces and line
    // breaks comes back empty, which the callers take as having no name.
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        line += c == '\n' ? ' ' : c;
    }
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// Puts one for %1 and two for %2 in a single walk over the pattern. Inserted text is not scanned
// again, so a requirement whose own name contains "%2" keeps it as typed. A percent sign before
// any other character, or at the very end, is copied as it is.
std::string filled(std::string_view pattern, const std::string& one, const std::string& two) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? one : two;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Keeps references to the document and its shape, so the document must outlive the object and stay
// unchanged while run() works.
class Checks {
public:
    explicit Checks(const HouseDocument& doc) : m_doc(doc), sh(doc.shape) {}

    std::vector<QuickFinding> run() {
        // The order of these calls is the order of the findings, which the header promises to
        // callers.
        customersWithoutRelationship();
        technicalsWithoutRelationship();
        customersWithoutStrong();
        technicalsOnlyWeak();
        identicalCustomers();
        identicalTechnicals();
        customersWithoutImportance();
        negativeAmongTop();
        // Moving the list out leaves the object without its findings, so run() is meant to be
        // called once per object.
        return std::move(m_findings);
    }

private:
    // Cells outside the grid read as empty, so that a document of any shape can be checked.
    const std::string& cell(int r, int c) const {
        // Static, because the function returns a reference and a local string would be gone by the
        // time the caller read it.
        static const std::string empty;
        return m_doc.grid.isValid(r, c) ? m_doc.grid.text(r, c) : empty;
    }
    const std::string& score(int i, int j) const {
        return cell(sh.customerRow(i), sh.technicalColumn(j));
    }
    std::string customerName(int i) const { return oneLine(cell(sh.customerRow(i), 0)); }
    std::string technicalName(int j) const {
        // The caption of technical requirement j is at index j + 1. When the list is too short or
        // the caption is blank, the name comes from row 1 of the grid instead.
        const auto label = static_cast<size_t>(j + 1);
        const std::string& caption = label < m_doc.headerCaptions.size()
                                         ? m_doc.headerCaptions[label]
                                         : cell(1, sh.technicalColumn(j));
        return oneLine(isBlankText(caption) ? cell(1, sh.technicalColumn(j)) : caption);
    }

    // One filled cell is enough, and the search stops at the first. Scores are tested with
    // empty(), as in allEmpty(), while the other cells go through isBlankText(); mixing the two
    // for scores would let this test and the relationship checks disagree about the same row.
    bool customerInUse(int i) const {
        const int r = sh.customerRow(i);
        if (!customerName(i).empty() || !isBlankText(cell(r, DocumentShape::importanceColumn)))
            return true;
        for (int j = 1; j <= sh.M(); ++j)
            if (!score(i, j).empty()) return true;
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            if (!isBlankText(cell(r, sh.ratingColumn(k)))) return true;
        return false;
    }
    // The same test for a column: row 0 holds the direction, and the rating rows are included.
    bool technicalInUse(int j) const {
        const int c = sh.technicalColumn(j);
        if (!technicalName(j).empty() || !isBlankText(cell(0, c))) return true;
        for (int i = 1; i <= sh.N(); ++i)
            if (!score(i, j).empty()) return true;
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            if (!isBlankText(cell(sh.technicalRatingRow(k), c))) return true;
        return false;
    }

    // The first technical requirement the row scores, or the first one when it scores none.
    int firstScoredTechnical(int i) const {
        for (int j = 1; j <= sh.M(); ++j)
            if (!score(i, j).empty()) return j;
        // A fallback that keeps the result a valid column number. The present callers ask only
        // about rows that have a score.
        return 1;
    }
    int firstScoredCustomer(int j) const {
        for (int i = 1; i <= sh.N(); ++i)
            if (!score(i, j).empty()) return i;
        return 1;
    }

    std::vector<std::string> rowScores(int i) const {
        std::vector<std::string> scores;
        for (int j = 1; j <= sh.M(); ++j) scores.push_back(score(i, j));
        return scores;
    }
    std::vector<std::string> columnScores(int j) const {
        std::vector<std::string> scores;
        for (int i = 1; i <= sh.N(); ++i) scores.push_back(score(i, j));
        return scores;
    }

    // "客户需求 3（名称）" / "Customer requirement 3 (name)".
    static std::string label(const TextPair& prefix, int number, const std::string& name, bool en) {
        std::string text = std::string(prefix.pick(en)) + std::to_string(number);
        // Without a name the brackets are left out too, so the label ends with the number.
        if (!name.empty())
            text.append(texts::checkNameOpen.pick(en))
                .append(name)
                .append(texts::checkNameClose.pick(en));
        return text;
    }
    std::string customerLabel(int i, bool en, bool second = false) const {
        return label(second ? texts::checkCustomerSecond : texts::checkCustomer, i, customerName(i),
                     en);
    }
    std::string technicalLabel(int j, bool en, bool second = false) const {
        return label(second ? texts::checkTechnicalSecond : texts::checkTechnical, j,
                     technicalName(j), en);
    }

    // Builds one finding with its message in both languages. A second of 0 means there is no other
    // requirement, and %2 is then replaced by nothing. The subject decides whether the numbers are
    // looked up as rows or as columns, so it must match what first and second count.
    void add(const char* check, FindingSubject subject, int first, int second, int row, int column,
             const TextPair& pattern) {
        QuickFinding f;
        f.check = check;
        f.subject = subject;
        f.first = first;
        f.second = second;
        f.cursorRow = row;
        f.cursorColumn = column;
        const bool technical =
            subject == FindingSubject::Technical || subject == FindingSubject::TechnicalPair;
        for (const bool en : {false, true}) {
            const std::string one =
                technical ? technicalLabel(first, en) : customerLabel(first, en);
            // The second label has its own prefix text, since it stands later in the sentence than
            // the first.
            const std::string two = second == 0 ? std::string()
                                    : technical ? technicalLabel(second, en, true)
                                                : customerLabel(second, en, true);
            (en ? f.messageEn : f.messageZh) = filled(pattern.pick(en), one, two);
        }
        m_findings.push_back(std::move(f));
    }
    void addCustomer(const char* check, int i, int column, const TextPair& pattern) {
        add(check, FindingSubject::Customer, i, 0, sh.customerRow(i), column, pattern);
    }
    void addTechnical(const char* check, int j, int row, const TextPair& pattern) {
        add(check, FindingSubject::Technical, j, 0, row, sh.technicalColumn(j), pattern);
    }

    void customersWithoutRelationship() {
        for (int i = 1; i <= sh.N(); ++i) {
            // The test for use comes first, so that the untouched rows of a template are not
            // reported. The cursor goes to the first technical column, as there is no scored cell
            // to point at.
            if (customerInUse(i) && allEmpty(rowScores(i)))
                addCustomer("customer-without-relationship", i, sh.technicalColumn(1),
                            texts::checkCustomerWithoutRelationship);
        }
    }

    void technicalsWithoutRelationship() {
        for (int j = 1; j <= sh.M(); ++j) {
            if (technicalInUse(j) && allEmpty(columnScores(j)))
                addTechnical("technical-without-relationship", j, sh.customerRow(1),
                             texts::checkTechnicalWithoutRelationship);
        }
    }

    void customersWithoutStrong() {
        for (int i = 1; i <= sh.N(); ++i) {
            const std::vector<std::string> scores = rowScores(i);
            // A row with a score is in use by definition, so customerInUse() is not asked. Rows
            // without scores are left out because the first check has already dealt with them.
            if (!allEmpty(scores) && std::find(scores.begin(), scores.end(), "9") == scores.end())
                addCustomer("customer-without-strong-relationship", i,
                            sh.technicalColumn(firstScoredTechnical(i)),
                            texts::checkCustomerWithoutStrong);
        }
    }

    void technicalsOnlyWeak() {
        for (int j = 1; j <= sh.M(); ++j) {
            const std::vector<std::string> scores = columnScores(j);
            // True for a column without scores as well, which is why allEmpty() is tested beside
            // it. Scores "", "1", "1" are reported; "1", "3" are not.
            const bool onlyWeak = std::all_of(scores.begin(), scores.end(),
                                              [](const auto& s) { return s.empty() || s == "1"; });
            if (!allEmpty(scores) && onlyWeak)
                addTechnical("technical-only-weak-relationships", j,
                             sh.customerRow(firstScoredCustomer(j)), texts::checkTechnicalOnlyWeak);
        }
    }

    // Each scored line that repeats an earlier one, with the first line it repeats.
    template <typename Scores>
    static std::vector<std::pair<int, int>> repeats(int count, Scores scoresOf) {
        // The lines are built once up front, since the loops below compare each with the ones
        // before it.
        std::vector<std::vector<std::string>> lines;
        for (int n = 1; n <= count; ++n) lines.push_back(scoresOf(n));
        std::vector<std::pair<int, int>> found;
        for (int b = 1; b <= count; ++b) {
            const auto& line = lines[static_cast<size_t>(b - 1)];
            // Without this, all the unscored lines would be reported as repeats of one another.
            if (allEmpty(line)) continue;
            for (int a = 1; a < b; ++a) {
                if (lines[static_cast<size_t>(a - 1)] == line) {
                    found.emplace_back(a, b);
                    break;
                }
            }
        }
        return found;
    }

    void identicalCustomers() {
        // The cursor goes to the later row b, the one that repeats, at its first scored cell.
        for (const auto& [a, b] : repeats(sh.N(), [this](int i) { return rowScores(i); }))
            add("identical-customer-rows", FindingSubject::CustomerPair, a, b, sh.customerRow(b),
                sh.technicalColumn(firstScoredTechnical(b)), texts::checkIdenticalCustomers);
    }

    void identicalTechnicals() {
        for (const auto& [a, b] : repeats(sh.M(), [this](int j) { return columnScores(j); }))
            add("identical-technical-columns", FindingSubject::TechnicalPair, a, b,
                sh.customerRow(firstScoredCustomer(b)), sh.technicalColumn(b),
                texts::checkIdenticalTechnicals);
    }

    void customersWithoutImportance() {
        for (int i = 1; i <= sh.N(); ++i)
            if (!customerName(i).empty() &&
                isBlankText(cell(sh.customerRow(i), DocumentShape::importanceColumn)))
                addCustomer("customer-without-importance", i, DocumentShape::importanceColumn,
                            texts::checkCustomerWithoutImportance);
    }

    void negativeAmongTop() {
        const int row = sh.absoluteImportanceRow();
        // Indexed by the requirement's number from 1, so slot 0 stays unused.
        std::vector<double> importance(static_cast<size_t>(sh.M() + 1), 0.0);
        std::vector<double> ranked;
        for (int j = 1; j <= sh.M(); ++j) {
            const double value = leadingNumber(cell(row, sh.technicalColumn(j)));
            importance[static_cast<size_t>(j)] = value;
            if (value > numberTolerance) ranked.push_back(value);
        }
        // A pair needs two requirements with an importance.
        if (ranked.size() < 2) return;
        std::sort(ranked.begin(), ranked.end(), std::greater<>());
        // The lowest value that still counts as top. With 50, 40, 30, 30 and 10 it is 30, so four
        // requirements are top; with just two values the index falls back to 1 and both are top.
        const double third = ranked[std::min<size_t>(2, ranked.size() - 1)];
        auto isTop = [&](int j) {
            const double value = importance[static_cast<size_t>(j)];
            return value > numberTolerance && value >= third - numberTolerance;
        };
        for (int p = 1; p <= sh.M(); ++p) {
            if (!isTop(p)) continue;
            // Starting at p + 1 visits each pair once, with the smaller number first.
            for (int q = p + 1; q <= sh.M(); ++q) {
                // markerIndex() counts from 1 and the marker list from 0. The size test below
                // skips pairs for which the document has no marker.
                const auto n = static_cast<size_t>(markerIndex(p, q, sh.M()) - 1);
                if (isTop(q) && n < m_doc.markers.size() &&
                    m_doc.markers[n] == Correlation::Negative)
                    add("negative-correlation-among-top-three", FindingSubject::TechnicalPair, p, q,
                        row, sh.technicalColumn(p), texts::checkNegativeAmongTop);
            }
        }
    }

    const HouseDocument& m_doc;
    const DocumentShape& sh;
    std::vector<QuickFinding> m_findings;
};

}  // namespace

// The temporary Checks lasts until the end of this statement, and the findings are moved out of it
// before then.
std::vector<QuickFinding> runQuickChecks(const HouseDocument& doc) { return Checks(doc).run(); }

}  // namespace kuv
