#pragma once

#include <string>
#include <vector>

#include "core/matrix/house_document.h"

namespace kuv {

// The text the window shows in each cell of the grid, row by row, one entry per grid column:
// - a merged range shows its text once, in its top-left cell; its other cells are empty;
// - a cell of a hidden (zero-width) column or row that no merged range spans shows nothing;
// - where a header label lies over a merged range, the label's caption is the text shown there:
//   the names of the technical requirements and rated roles and the fixed captions above the
//   matrix, and the two halves of the evaluation caption as one text;
// - the corner above the customer requirements shows its three captions, top to bottom
//   (technical requirements, correlation, customer requirements), one line break between them.
// Line breaks are bare line feeds, as the window shows them.
std::vector<std::vector<std::string>> shownCellTexts(const HouseDocument& doc, bool isEnglish);

// The shown cell texts as CSV, for spreadsheets: UTF-8 with a byte order mark, one record per
// grid row and one field per grid column, fields quoted as RFC 4180 asks (when they hold a quote,
// a comma or a line break, doubling the quotes), each record ended by CRLF. A House calculated
// by a method other than the default has one more record, which names the method.
std::string documentCsv(const HouseDocument& doc, bool isEnglish);

// A text a spreadsheet would take for a formula (it begins with "=", "+", "-", "@", a tab or a
// carriage return) with an apostrophe before it, which spreadsheets show as text and do not
// run. Numbers ("-2", "+3") and a lone "+" or "-" (a direction) stay as they are.
std::string spreadsheetSafeText(const std::string& text);

// One CSV field: the text made spreadsheet-safe, quoted when it must be.
std::string csvField(const std::string& text);

}  // namespace kuv
