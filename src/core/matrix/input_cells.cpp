/*
 * Lists the columns a user can type into for a given row and moves the cursor between them.
 * nextInputCell asks inputColumns for each row it passes and searches the result by bisection, so
 * the columns must be pushed in ascending order. Rows without inputs yield an empty list and are
 * stepped over.
 */
#include "core/matrix/input_cells.h"

#include <algorithm>

namespace kuv {

std::vector<int> inputColumns(const DocumentShape& sh, int row) {
    std::vector<int> columns;
    const auto technicals = [&] {
        for (int j = 1; j <= sh.M(); ++j) columns.push_back(sh.technicalColumn(j));
    };
    if (row == 0) {
        technicals();
    } else if (row == 1) {
        technicals();
        for (int k = 1; k <= sh.namedRoleCount(); ++k) columns.push_back(sh.ratingColumn(k));
    } else if (row >= DocumentShape::firstCustomerRow && row <= sh.customerRow(sh.N())) {
        columns.push_back(0);
        columns.push_back(DocumentShape::importanceColumn);
        technicals();
        for (int k = 1; k <= sh.ratingRoleCount(); ++k) columns.push_back(sh.ratingColumn(k));
        // Stays last because it lies right of the ratings for either competitor count: 3M + 36
        // against 3M + 30 with two competitors, 3M + 33 against 3M + 27 with one.
        columns.push_back(sh.salesPointColumn());
    } else {
        for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
            if (row != sh.technicalRatingRow(k)) continue;
            // The target is the last rating role and carries no name, so its row starts with the
            // technical ratings.
            if (k <= sh.namedRoleCount()) columns.push_back(0);
            technicals();
        }
    }
    return columns;
}

std::optional<std::pair<int, int>> nextInputCell(const DocumentShape& sh, int row, int column,
                                                 InputStep step) {
    const int rows = sh.rowCount();
    if (step == InputStep::Next || step == InputStep::Previous) {
        const bool forward = step == InputStep::Next;
        // This row first, past the cell; then the following rows from their first input.
        for (int r = row; r >= 0 && r < rows; r += forward ? 1 : -1) {
            const std::vector<int> columns = inputColumns(sh, r);
            if (columns.empty()) continue;
            // With M = 20 and two competitors, Next from row 1, column 87 finds nothing further
            // right, passes the empty rows 2 to 6 and lands on row 7, column 0.
            if (r != row) return std::pair(r, forward ? columns.front() : columns.back());
            if (forward) {
                // Finds the first input strictly right of the cursor, so the starting column need
                // not be an input itself.
                const auto it = std::upper_bound(columns.begin(), columns.end(), column);
                if (it != columns.end()) return std::pair(r, *it);
            } else {
                const auto it = std::lower_bound(columns.begin(), columns.end(), column);
                if (it != columns.begin()) return std::pair(r, *std::prev(it));
            }
        }
        return std::nullopt;
    }
    const int direction = step == InputStep::Down ? 1 : -1;
    for (int r = row + direction; r >= 0 && r < rows; r += direction) {
        const std::vector<int> columns = inputColumns(sh, r);
        if (std::binary_search(columns.begin(), columns.end(), column)) return std::pair(r, column);
    }
    return std::nullopt;
}

}  // namespace kuv
