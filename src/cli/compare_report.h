#pragma once

#include <array>
#include <optional>
#include <string>

#include "cli/report_text.h"
#include "core/calc/comparison.h"
#include "core/matrix/document_summary.h"
#include "core/calc/recalculation.h"
#include "core/io/ini_file.h"
#include "core/matrix/house_document.h"

namespace kuv::cli {

// The current document set beside another document file, as the comparison window shows them.
struct Comparison {
    DocumentShape shape;  // the current document's
    // Names of competitor A, competitor B (two competitors only) and your company, from the name
    // cells of the technical rating rows; the targets are captioned by the language.
    std::array<std::string, 3> names;
    // The current document's summary; nullopt when the shapes differ, and when a refused value
    // ended its recalculation, as there is then no complete recalculation of it.
    std::optional<DocumentSummary> oldValues;
    // The file's values; nullopt when the shapes differ.
    std::optional<ComparisonValues> newValues;
    std::string mismatch;   // the mismatch message with bare line feeds, empty when comparable
    RecalcOutcome outcome;  // of the current document's recalculation, for its refusals
};

// `current` has just been recalculated with `outcome`; `otherShape` is comparisonShapeOf(other).
Comparison compareDocuments(const HouseDocument& current, const RecalcOutcome& outcome,
                            const IniFile& other, const DocumentShape& otherShape, bool isEnglish);

// Percentages are printed with at most one decimal (see percentText).
std::string compareReportJson(const Comparison& comparison, bool isEnglish);
std::string compareReportTable(const Comparison& comparison, bool isEnglish);

// 0 compared; 1 the shapes differ or a value of the current document was refused.
int compareExitStatus(const Comparison& comparison);

// A percentage as printed: every value is 100 × an index of three decimals, so one decimal keeps
// all of it and drops only the noise of the 32-bit float ("57.1", not "57.09999847"); whole
// values lose the point ("100", "0").
std::string percentText(float percent);
Json percentJson(float percent);

}  // namespace kuv::cli
