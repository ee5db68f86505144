#pragma once

#include <optional>
#include <string>

#include "core/matrix/house_document.h"
#include "core/presentation/text_pair.h"
#include "core/presentation/theme.h"

namespace kuv {

// The names of the rated roles at the left of the technical rating rows.
bool isCompetitorNameCell(const DocumentShape& shape, int row, int column);

// Whether a cell of the header band lies under one of the fixed caption labels (the importance,
// target, improvement ratio, sales point and weight captions). Nobody can see such a cell, so
// nothing may be typed into it, wherever the cursor was put.
bool isUnderFixedCaption(const DocumentShape& shape, int row, int column);

// A typed or pasted text as a cell keeps it, which is what its file will hold and give back: a
// blank for each line break or other control character but the tab, no U+FFFE or U+FFFF, and no
// blanks or tabs at either end.
std::string cellTextAsKept(std::string text);

// A text typed or pasted into (row, column), as the cell keeps it: cellTextAsKept, and in a cell
// that holds a number (importance, rating, sales point, technical rating) a decimal comma, as
// European keyboards and spreadsheets write it ("7,5"), becomes the point the file keeps.
// Without it the value would be read as far as the comma: 7,5 as 7.
std::string typedCellText(const DocumentShape& shape, int row, int column, std::string text);

// The hint shown when the cursor enters a cell: the values the cell takes, or what it is for.
std::optional<TextPair> cellHint(const DocumentShape& shape, int row, int column);

// The colour in which the grid draws the focused cell's text: white on a relationship score, so
// that the digit shows on its solid block; the theme's line colour on white or background cells;
// otherwise unchanged.
Color focusTextColorFor(const HouseDocument& doc, int row, int column, const ThemeColors& theme,
                        Color current);

enum class DeleteEffect {
    None,           // read-only cell: nothing happens
    MarkOnly,       // the document counts as changed and the marks go, nothing else
    HeaderCleared,  // a requirement or competitor name was emptied; no recalculation follows
    EditEnded,      // the cell was emptied like an edit: finish it as one
};

struct DeleteOutcome {
    DeleteEffect effect = DeleteEffect::None;
    std::string startingText;  // for EditEnded: the text the cell had
};

// The Delete key on a cell. The caller marks the document modified and clears the marks for every
// effect but None, and ends the edit for EditEnded.
DeleteOutcome applyDeleteKey(HouseDocument& doc, int row, int column);

}  // namespace kuv
