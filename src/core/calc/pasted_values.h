#pragma once

#include <optional>
#include <string_view>

#include "core/calc/recalculation.h"
#include "core/matrix/house_document.h"
#include "core/matrix/paste_block.h"

namespace kuv {

// What a paste did: how many values went into cells, how many found none, and the value that
// was refused, where the paste stopped.
struct PasteOutcome {
    int written = 0;
    int leftOut = 0;
    std::optional<Rejection> refused;
};

// Writes a block copied from a spreadsheet into the document at a cell: its values go onto the
// input cells from there, right and down (pastePlan), each checked as if it had been typed. The
// first value the checks refuse stops the paste: it and the values after it are not written.
// Names go to every place that keeps them, as after typing. The computed cells are the next
// recalculation's.
PasteOutcome pasteValues(HouseDocument& doc, int row, int column, std::string_view clipboard);

// Writes the plan's values the same way: each checked as if typed, the first refused one
// stopping the writing there.
PasteOutcome writeValues(HouseDocument& doc, const PastePlan& plan);

// Empties the plan's cells where an empty cell is accepted; the others (a sales point, which
// cannot be empty) keep their text and are counted in `leftOut`. Nothing is refused.
PasteOutcome clearValues(HouseDocument& doc, const PastePlan& plan);

}  // namespace kuv
