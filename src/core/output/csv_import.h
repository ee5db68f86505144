#pragma once

#include <string>
#include <string_view>

#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"
#include "core/presentation/text_pair.h"

namespace kuv {

// Why a CSV text was refused: the message and the place, line and column from 1 (0 when the
// refusal is about the whole text).
struct CsvImportFailure {
    TextPair message;
    int line = 0;
    int column = 0;
};
std::string csvImportFailureText(const CsvImportFailure& failure, bool isEnglish);

// A House as people type it in a spreadsheet. Line 1: a caption, the word for importance, then
// the technical requirements' names. Every further line: a customer requirement's name, its
// importance (empty, or a number above 0 up to 10) and a relationship per technical requirement
// (9, 3, 1 or empty). Fields are separated by commas, semicolons or tabs, whichever line 1 uses
// most, and may be quoted ("a, b" with "" for a quote); the text is UTF-8, with or without a
// byte order mark, or GB18030. Blank lines and empty fields at the ends of lines are left out.
// 3 to 15 customer and 3 to 20 technical requirements; fewer are filled up with unnamed ones.
// Lays the House out in `doc` (its heights kept) with the template's defaults for everything
// else; the caller recalculates. On a refusal the document is left as it was.
bool readDocumentCsv(HouseDocument& doc, std::string_view bytes, const ScreenMetrics& metrics,
                     const LayoutContext& context, CsvImportFailure* failure = nullptr);

}  // namespace kuv
