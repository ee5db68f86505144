#pragma once

#include <optional>

#include "core/matrix/document_history.h"
#include "core/matrix/house_document.h"
#include "core/presentation/text_pair.h"
#include "core/presentation/theme.h"

namespace kuv {

// The six commands that change the House around the cursor: one customer requirement (a grid row)
// or one technical requirement (a group of three columns) inserted, deleted or cleared.
enum class ShapeCommand { InsertRow, InsertColumn, ClearRow, ClearColumn, DeleteRow, DeleteColumn };

bool isColumnCommand(ShapeCommand command);

// Why the command cannot run with the cursor at (row, column): the cursor's place is checked
// first, then the size limit. nullopt when it can run.
std::optional<TextPair> refusalOf(const HouseDocument& doc, ShapeCommand command, int row,
                                  int column);

struct ShapeContext {
    ThemeColors theme;
    bool isEnglish = false;
    int gridAreaHeight = 0;  // for the largest row height the new row count allows
};

// Runs the command, which must have passed refusalOf: reshapes the grid, moves the header
// captions with their requirements and carries the roof's correlations over.
void runShapeCommand(HouseDocument& doc, ShapeCommand command, int row, int column,
                     const ShapeContext& context);

// Runs the command like runShapeCommand and returns it as a step of the history: the lines it
// inserted or deleted with everything on them, and whatever else it changed.
DocumentStep runShapeStep(HouseDocument& doc, ShapeCommand command, int row, int column,
                          const ShapeContext& context);

// The technical requirement of a cursor column in the technical area.
inline int technicalOfColumn(int column) { return column / 3 - 6; }

}  // namespace kuv
