#pragma once

#include <optional>
#include <string>

#include "core/matrix/document_shape.h"
#include "core/matrix/heights.h"

namespace kuv {

// The default template: 15 × 20 with two competitors, whatever the dialog's boxes show.
inline constexpr DocumentShape defaultTemplateShape{15, 20, 0};
inline constexpr int defaultTemplateRoofHeight = 160;
inline constexpr int defaultTemplateRowHeight = 17;

// The largest row height the dialog offers: what the grid area below the roof gives each grid row
// of a template with `customerCount` customer requirements (see fittingRowHeight).
int dialogMaxRowHeight(const ScreenMetrics& metrics, int roofHeight, int customerCount,
                       bool singleCompetitor);

// Where the row-height box goes when the largest row height changes: halfway up the range.
int middleRowHeight(int maxRowHeight);

// A roof height outside 100..250 comes back at the other end.
int wrapRoofHeight(double value);

// A roof height being typed: above the range it wraps at once (no further digit brings it
// back); below it, the user may still be typing the first digits, so it stays as typed
// (nullopt) until the edit ends and wrapRoofHeight takes it.
std::optional<int> typedRoofHeight(int value);

// A row height stepped outside 15..maxRowHeight comes back at the other end.
int wrapRowHeight(int value, int maxRowHeight);

// "表格行高（15-m）" / "Row Height (15-m)".
std::string rowHeightCaption(int maxRowHeight, bool isEnglish);

// The current roof and row heights, on two lines.
std::string sizesCaption(int roofHeight, int rowHeight, bool isEnglish);

}  // namespace kuv
