#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/presentation/text_pair.h"

namespace kuv {

// A typed value the validation refused: the cell, and the message that names the allowed values.
struct Rejection {
    int row = 0;
    int column = 0;
    TextPair message;
    // The cell got back the text it had before the edit; otherwise it keeps the refused text.
    bool restored = false;
};

struct RecalcInput {
    // While the cursor stands on a competitor name cell the user may just have typed a name
    // there, so the names flow from the cells to the labels instead of the other way round.
    bool cursorOnNameCell = false;
    // The cell whose edit just ended and the text it had when that edit began: refused, it gets
    // that text back. Any other refused cell keeps its text (a value read from a file stays as
    // it was read, so that a save writes it back unchanged) and is only reported; a refused
    // sales point kept that way counts as no sales point, and its row weighs nothing.
    std::string startingText;
    int editedRow = -1;
    int editedColumn = -1;
};

struct RecalcOutcome {
    bool completed = false;
    // In the order found: any refused sales points (the pass goes on after them), then at most
    // one other refusal, which ended the pass before any result was written.
    std::vector<Rejection> rejections;
};

// The validation pass followed by the computation of every weight and index, written as text into
// the read-only cells. A refusal other than a sales point leaves all results as they were.
RecalcOutcome recalculate(HouseDocument& doc, const RecalcInput& input);

// Whether the validation takes a typed importance: empty, or a number beginning with a digit
// that shows as 0.1 to 10.0.
bool importanceAccepted(std::string_view text);

// The values of a laid-out document that the validation would refuse, found on a copy; the
// first of them, nullopt when it takes them all.
std::vector<Rejection> refusedValues(const HouseDocument& doc);
std::optional<Rejection> firstRefusedValue(const HouseDocument& doc);

// Background and text colour of a relationship cell for its score; false for a text that is no
// score.
bool relationshipColor(const std::string& text, Color& color);

}  // namespace kuv
