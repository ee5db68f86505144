/*
 * Writes or clears a planned block of cells and undoes what the validation does not accept. Both
 * operations change the cells first and then ask refusedValues about the whole document, so the
 * earlier texts are kept until the answer is known. Names are passed on from the cells only after
 * that, once the grid holds its final texts.
 */
#include "core/calc/pasted_values.h"

#include <string>
#include <vector>

#include "core/matrix/cell_editing.h"
#include "core/matrix/header_labels.h"
#include "core/matrix/paste_block.h"

namespace kuv {

PasteOutcome pasteValues(HouseDocument& doc, int row, int column, std::string_view clipboard) {
    return writeValues(doc, pastePlan(doc.shape, row, column, clipboardBlock(clipboard)));
}

PasteOutcome writeValues(HouseDocument& doc, const PastePlan& plan) {
    PasteOutcome outcome;
    outcome.leftOut = plan.leftOut;
    MatrixGrid& grid = doc.grid;
    std::vector<std::string> before;
    for (const PasteTarget& t : plan.targets) {
        // Saved for read-only targets as well, so that before[k] belongs to targets[k] when texts
        // are put back.
        before.push_back(grid.text(t.row, t.column));
        if (!grid.isReadOnly(t.row, t.column))
            grid.setText(t.row, t.column, typedCellText(doc.shape, t.row, t.column, t.text));
    }
    if (plan.targets.empty()) return outcome;
    // The first pasted value the validation refuses is where the paste stops.
    const std::vector<Rejection> refused = refusedValues(doc);
    std::size_t stop = plan.targets.size();
    // Searches in the plan's order, not in that of the refusals, and passes over refusals of cells
    // outside the plan. If the third of five targets is refused, stop is 2: the last three get
    // their old texts back and two count as written.
    for (std::size_t k = 0; k < plan.targets.size() && !outcome.refused; ++k) {
        for (const Rejection& r : refused) {
            if (r.row != plan.targets[k].row || r.column != plan.targets[k].column) continue;
            stop = k;
            outcome.refused = r;
            break;
        }
    }
    for (std::size_t k = stop; k < plan.targets.size(); ++k)
        grid.setText(plan.targets[k].row, plan.targets[k].column, before[k]);
    outcome.written = static_cast<int>(stop);
    for (std::size_t k = 0; k < stop; ++k)
        takeNameFromCell(doc, plan.targets[k].row, plan.targets[k].column);
    refreshNameLabelsFromCells(doc);
    return outcome;
}

PasteOutcome clearValues(HouseDocument& doc, const PastePlan& plan) {
    PasteOutcome outcome;
    MatrixGrid& grid = doc.grid;
    std::vector<PasteTarget> cleared;  // with the text each had
    for (const PasteTarget& t : plan.targets) {
        if (grid.isReadOnly(t.row, t.column) || grid.text(t.row, t.column).empty()) continue;
        cleared.push_back({t.row, t.column, grid.text(t.row, t.column)});
        grid.setText(t.row, t.column, {});
    }
    // What may not be empty gets its text back; one refusal can hide another behind it.
    for (bool again = true; again;) {
        again = false;
        for (const Rejection& r : refusedValues(doc)) {
            for (const PasteTarget& t : cleared) {
                if (t.row != r.row || t.column != r.column || !grid.text(t.row, t.column).empty())
                    continue;
                grid.setText(t.row, t.column, t.text);
                ++outcome.leftOut;
                again = true;
            }
        }
    }
    // Read-only and already empty cells count neither as written nor as left out.
    outcome.written = static_cast<int>(cleared.size()) - outcome.leftOut;
    for (const PasteTarget& t : cleared) takeNameFromCell(doc, t.row, t.column);
    refreshNameLabelsFromCells(doc);
    return outcome;
}

}  // namespace kuv
