/*
 * Compares the rating summary of a recalculated document with the values in another file, as JSON
 * or as two text charts. compareDocuments gathers everything into a Comparison, and the reports
 * and the exit status read only that. The current document supplies the old values and the other
 * file the new ones. Names and values are matched by the slot order of slotsOf, which both reports
 * share.
 */
#include "cli/compare_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/base/number_text.h"
#include "core/presentation/texts.h"

namespace kuv::cli {

namespace {

// The slots of the roles the document rates, in the order of the charts' categories.
std::vector<size_t> slotsOf(const DocumentShape& shape) {
    std::vector<size_t> slots{DocumentSummary::CompetitorA};
    // With s() at 0 there are four slots, otherwise three, and every list and chart built from
    // them shrinks alike.
    if (shape.s() == 0) slots.push_back(DocumentSummary::CompetitorB);
    slots.push_back(DocumentSummary::OwnCompany);
    slots.push_back(DocumentSummary::Target);
    return slots;
}

// Rounding comes before the test for a whole number, so 79.96 becomes 80 and is shown without
// decimals.
double rounded(float percent) { return roundDecimals(percent, 1); }

// The bound keeps the later cast to long long in range. NaN fails the comparison with itself and
// infinity fails the bound, so neither reaches that cast.
bool isWhole(double v) { return v == std::trunc(v) && std::fabs(v) < 1e15; }

template <class Values>
Json valuesJson(const std::optional<Values>& values, const DocumentShape& shape) {
    // An absent side becomes null, which keeps it apart from real zeros.
    if (!values) return nullptr;
    Json customer = Json::array(), technical = Json::array();
    for (const size_t slot : slotsOf(shape)) {
        customer.push_back(percentJson(values->customer[slot]));
        technical.push_back(percentJson(values->technical[slot]));
    }
    return Json{{"customerSatisfaction", customer}, {"technicalEvaluation", technical}};
}

// The target has no entry in names, so the caller supplies its caption, which differs between the
// two charts.
std::string roleName(const Comparison& c, size_t slot, bool en, const TextPair& targetCaption) {
    switch (slot) {
        case DocumentSummary::CompetitorA:
            return shownRoleName(c.names[0], NamedRole::CompetitorA, en);
        case DocumentSummary::CompetitorB:
            return shownRoleName(c.names[1], NamedRole::CompetitorB, en);
        case DocumentSummary::OwnCompany:
            return shownRoleName(c.names[2], NamedRole::OwnCompany, en);
        default:
            return std::string(targetCaption.pick(en));
    }
}

// One chart as a table: a row per category with the old and the new value.
void writeChart(std::string& out, const Comparison& c, bool en, const TextPair& title,
                const TextPair& targetCaption, bool customerSide) {
    const std::vector<size_t> slots = slotsOf(c.shape);
    std::vector<std::string> names;
    int nameWidth = 0;
    for (const size_t slot : slots) {
        names.push_back(roleName(c, slot, en, targetCaption));
        // Measured as shown width, because the byte count of Chinese text in UTF-8 is not the room
        // it takes.
        nameWidth = std::max(nameWidth, displayWidth(names.back()));
    }
    constexpr int kValueWidth = 10;
    auto value = [&](const auto& values, size_t slot) {
        if (!values) return std::string("-");
        return percentText(customerSide ? values->customer[slot] : values->technical[slot]);
    };
    // A text wider than the column gets no padding; without the max, a negative difference would
    // become a huge size_t.
    auto cellOf = [](const std::string& text) {
        // Right-aligned in a column wide enough for the captions and any percentage.
        return std::string(static_cast<size_t>(std::max(0, kValueWidth - displayWidth(text))),
                           ' ') +
               text;
    };
    out.append(title.pick(en)).append(" (%)\n");
    out.append(paddedTo("", nameWidth))
        .append(cellOf(std::string(texts::comparisonOldData.pick(en))))
        .append(cellOf(std::string(texts::comparisonNewData.pick(en))))
        .append("\n");
    for (size_t n = 0; n < slots.size(); ++n)
        out.append(paddedTo(names[n], nameWidth))
            .append(cellOf(value(c.oldValues, slots[n])))
            .append(cellOf(value(c.newValues, slots[n])))
            .append("\n");
}

}  // namespace

std::string percentText(float percent) {
    const double v = rounded(percent);
    char text[64];
    const auto result = isWhole(v)
                            ? std::to_chars(text, text + sizeof text, static_cast<long long>(v))
                            : std::to_chars(text, text + sizeof text, v);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(text, result.ptr);
}

Json percentJson(float percent) {
    const double v = rounded(percent);
    // Stored as an integer so that 80 is written as 80 and not as 80.0.
    if (isWhole(v)) return static_cast<long long>(v);
    return v;
}

Comparison compareDocuments(const HouseDocument& current, const RecalcOutcome& outcome,
                            const IniFile& other, const DocumentShape& otherShape, bool en) {
    Comparison c;
    const DocumentShape& sh = current.shape;
    c.shape = sh;
    const int N = sh.N(), s = sh.s();
    // The names stand in column 0 on consecutive rows. With N = 15 and s = 0 they are read from
    // rows 24, 25 and 26; with s = 1 the second is skipped and the third is read from row 25.
    c.names[0] = current.grid.text(N + 9, 0);
    if (s == 0) c.names[1] = current.grid.text(N + 10, 0);
    c.names[2] = current.grid.text(N + 11 - s, 0);
    c.mismatch = plainLines(comparisonMismatchText(otherShape, sh, en));
    // Any mismatch text leaves both sides empty. Without one, the old values also need a completed
    // recalculation, while the new ones do not depend on it.
    if (c.mismatch.empty()) {
        if (outcome.completed) c.oldValues = current.summary;
        c.newValues = comparisonValuesOf(other, sh);
    }
    c.outcome = outcome;
    return c;
}

std::string compareReportJson(const Comparison& c, bool en) {
    Json out;
    out["shape"] = shapeJson(c.shape);
    // Each role is named once for both value lists, so the target has a single caption here.
    Json roles = Json::array();
    for (const size_t slot : slotsOf(c.shape))
        roles.push_back(roleName(c, slot, en, texts::ratedTarget));
    out["ratedRoles"] = std::move(roles);
    out["old"] = valuesJson(c.oldValues, c.shape);
    out["new"] = valuesJson(c.newValues, c.shape);
    out["mismatch"] = c.mismatch.empty() ? Json(nullptr) : Json(c.mismatch);
    out["rejected"] = rejectionJson(c.shape, c.outcome, en);
    return jsonText(out);
}

std::string compareReportTable(const Comparison& c, bool en) {
    std::string out = shapeLine(c.shape, en);
    // A mismatch replaces both charts, whereas the JSON keeps all its keys and sets the values to
    // null.
    if (!c.mismatch.empty()) return out + c.mismatch + "\n";
    out += "\n";
    writeChart(out, c, en, texts::comparisonSatisfaction, texts::comparisonCustomerTarget, true);
    out += "\n";
    writeChart(out, c, en, texts::comparisonEvaluation, texts::comparisonDesignTarget, false);
    return out;
}

// A mismatch or a single rejection is enough for status 1, even though a report can still be
// written.
int compareExitStatus(const Comparison& c) {
    return c.mismatch.empty() && c.outcome.rejections.empty() ? 0 : 1;
}

}  // namespace kuv::cli
