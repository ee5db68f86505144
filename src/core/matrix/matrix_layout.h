#pragma once

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"
#include "core/presentation/theme.h"

namespace kuv {

struct LayoutContext {
    ThemeColors theme;
    bool isEnglish = false;
    int fontSize = 8;  // the interface's base size in points
};

// Lays out an empty document of the document's current shape: the grid's rows, columns, merges,
// texts and attributes, the header label captions and the roof markers. All cell data and all
// requirement and competitor names are lost. Returns where the overlays go.
OverlayLayout buildMatrixLayout(HouseDocument& doc, const ScreenMetrics& metrics,
                                const LayoutContext& context);

// The fixed captions of header labels 1 and 25..31 in the given language.
void writeFixedHeaderCaptions(HouseDocument& doc, bool isEnglish);

// Every fixed text of the grid in one language: the legends and captions in its cells, the
// fixed header captions, the corner's correlation caption, and the language's font face.
void writeLanguageTexts(HouseDocument& doc, bool isEnglish);

// The theme's colours on the grid: background and text of the caption and legend regions, the
// grid lines, the area outside the cells and the focused cell's text.
void applyThemeToGrid(HouseDocument& doc, const ThemeColors& theme);

// Gives the grid's text its sizes for a base size: the direction marks of row 0 twice the base
// size, every other text the grid text size of the language.
void applyGridFontSizes(MatrixGrid& grid, const DocumentShape& shape, int fontSize,
                        bool isEnglish);

}  // namespace kuv
