#include "core/calc/comparison.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/base/number_text.h"
#include "core/io/document_file.h"
#include "core/presentation/texts.h"

namespace kuv {

namespace {

// Nothing the program writes comes near this; the bound keeps the 32-bit sums of a few hundred
// values, and the percentages made from them, finite and free of overflow for any file.
constexpr double kValueLimit = 1'000'000;

double decimalValue(const IniFile& file, const std::string& key) {
    return std::clamp(leadingNumber(file.value(documentMainSection, key)), -kValueLimit,
                      kValueLimit);
}

// Ratings and scores count as whole numbers: the fraction is dropped, a text without a number
// reads 0.
int wholeValue(const IniFile& file, const std::string& key) {
    return static_cast<int>(std::trunc(decimalValue(file, key)));
}

// As the recalculation keeps an index: rounded to three decimals, then × 100.
float percentOf(double index) {
    const float percent = static_cast<float>(roundDecimals(index, 3) * 100);
    return percent == 0 ? 0.0f : percent;  // no -0 from a tiny negative index
}

}  // namespace

std::optional<DocumentShape> comparisonShapeOf(const IniFile& file) {
    const DocumentShape shape = documentShapeOf(file);
    if (shape.singleCompetitor != 0 && shape.singleCompetitor != 1) return std::nullopt;
    return shape;
}

std::string comparisonMismatchText(const DocumentShape& fileShape, const DocumentShape& shape,
                                   bool isEnglish) {
    if (fileShape == shape) return {};
    auto part = [isEnglish](const TextPair& caption, int fileCount, int documentCount) {
        return std::string(caption.pick(isEnglish))
            .append(std::to_string(fileCount))
            .append("/")
            .append(std::to_string(documentCount))
            .append(fileCount == documentCount ? " [√]" : " [×]");
    };
    return part(texts::comparisonMismatchCustomers, fileShape.N(), shape.N()) +
           part(texts::comparisonMismatchTechnicals, fileShape.M(), shape.M()) +
           part(texts::comparisonMismatchCompetitors, fileShape.competitorCount(),
                shape.competitorCount());
}

ComparisonValues comparisonValuesOf(const IniFile& file, const DocumentShape& shape) {
    const int N = shape.N(), M = shape.M();
    const bool two = shape.s() == 0;
    // The file's keys of each rating role, in the slots of DocumentSummary.
    struct Role {
        int slot;
        std::string_view customerKey;
        std::string_view technicalKey;
    };
    std::vector<Role> roles{{DocumentSummary::CompetitorA, "CCA", "TCA"}};
    if (two) roles.push_back({DocumentSummary::CompetitorB, "CCB", "TCB"});
    roles.push_back({DocumentSummary::OwnCompany, "CS", "TS"});
    roles.push_back({DocumentSummary::Target, "CT", "IT"});

    std::vector<double> importances(static_cast<size_t>(N + 1), 0.0);
    std::vector<int> columnTotals(static_cast<size_t>(M + 1), 0);
    float impTotal = 0;
    int colTotal = 0;
    for (int i = 1; i <= N; ++i) {
        importances[static_cast<size_t>(i)] = decimalValue(file, numberedKey("CI", i));
        impTotal += importances[static_cast<size_t>(i)];
        const std::string row = numberedKey("C", i);
        for (int j = 1; j <= M; ++j)
            columnTotals[static_cast<size_t>(j)] += wholeValue(file, row + numberedKey("T", j));
    }
    for (int j = 1; j <= M; ++j) colTotal += columnTotals[static_cast<size_t>(j)];

    ComparisonValues values;
    for (const Role& role : roles) {
        float custSum = 0, techSum = 0;
        for (int i = 1; i <= N; ++i)
            custSum += importances[static_cast<size_t>(i)] *
                       wholeValue(file, numberedKey(role.customerKey, i));
        for (int j = 1; j <= M; ++j)
            techSum += static_cast<double>(wholeValue(file, numberedKey(role.technicalKey, j))) *
                       columnTotals[static_cast<size_t>(j)];
        const size_t slot = static_cast<size_t>(role.slot);
        values.customer[slot] = isZero(impTotal) ? 0.0f : percentOf(custSum / 5.0 / impTotal);
        values.technical[slot] = colTotal == 0 ? 0.0f : percentOf(techSum / 5.0 / colTotal);
    }
    return values;
}

}  // namespace kuv
