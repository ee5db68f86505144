#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/matrix/document_summary.h"
#include "core/io/ini_file.h"
#include "core/matrix/document_shape.h"
#include "core/presentation/text_pair.h"

namespace kuv {

// The indexes of another document file, as the comparison window computes them from the file's
// values alone: integer ratings and scores, missing or non-numeric values 0, sums in single
// precision as in the recalculation, each index rounded to three decimals and kept × 100 as a
// 32-bit float, like DocumentSummary, so that a document compared with its own file gives equal
// bars. Slots as DocumentSummary; the competitor-B slots stay 0 with one competitor.
struct ComparisonValues {
    std::array<float, 4> customer{};
    std::array<float, 4> technical{};
};

// The shape a document file names in section "KUV6": Qtyt (20 when empty), Qtyc (15 when empty)
// and Qtyo (0 when empty). nullopt for a file whose Qtyo is neither 0 nor 1 (refused silently).
std::optional<DocumentShape> comparisonShapeOf(const IniFile& file);

// The mismatch message for a file of `fileShape` against the document's `shape`, in one
// language, with its [√] / [×] marks; empty when the shapes agree.
std::string comparisonMismatchText(const DocumentShape& fileShape, const DocumentShape& shape,
                                   bool isEnglish);

// The file's indexes for a document of `shape` (the caller checked that the shapes agree).
ComparisonValues comparisonValuesOf(const IniFile& file, const DocumentShape& shape);

}  // namespace kuv
