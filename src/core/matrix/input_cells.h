#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/matrix/document_shape.h"

namespace kuv {

// The cells a user types into, row by row, in the order Tab visits them: the directions; the
// names of the technical requirements and of the rated roles; each customer requirement's name,
// importance, relationships, ratings and sales point; each rated role's name (the target's row has
// none) and technical ratings. Computed and fixed cells are none of them.
std::vector<int> inputColumns(const DocumentShape& shape, int row);

enum class InputStep {
    Next,      // Tab: to the right, at the row's end on to the first input of the next row
    Previous,  // Shift+Tab: the same way back
    Down,      // Return: the next input below in the same column
    Up,        // Shift+Return
};

// Where the step goes from a cell (an input cell or any other), as {row, column}; nullopt at the
// end of the way, where the cursor stays.
std::optional<std::pair<int, int>> nextInputCell(const DocumentShape& shape, int row, int column,
                                                 InputStep step);

}  // namespace kuv
