#pragma once

#include <string>

#include "core/calc/recalculation.h"
#include "core/matrix/document_shape.h"

namespace kuv {

// Where a refused cell is, as requirement numbers: the region ("relationship", "importance",
// "salesPoint", "customerRating", "direction", "technicalRating"), the customer and technical
// requirement (1-based, 0 where the region has none) and the rated role of a rating (1-based in
// the order of the ratings columns). Empty for a cell outside these regions.
struct RejectedCell {
    std::string region;
    int customer = 0;
    int technical = 0;
    int role = 0;
};
RejectedCell rejectedCell(const DocumentShape& shape, int row, int column);

// The refused cell in words, "Customer requirement 2, sales point", in the interface language;
// a cell outside the input regions by its grid position.
std::string refusedCellPlace(const DocumentShape& shape, int row, int column, bool isEnglish);

// The refusal's message with the cell it names in front of it.
std::string placedRefusal(const DocumentShape& shape, const Rejection& rejection, bool isEnglish);

}  // namespace kuv
