#pragma once

#include <optional>
#include <string>

#include "core/io/file_access.h"
#include "core/matrix/house_document.h"

namespace kuv {

// Where each part of the House stands on the workbook's first sheet (rows and columns from 0, as
// the spreadsheet's row 1 and column A).
//   row 0        "Direction of improvement", the directions over the technical requirements
//   row 1        the captions: the customer corner caption, "Importance", the technical
//                requirements' names, the rated roles, "Improvement ratio", "Sales points",
//                "Absolute weights", "Relative weights"
//   rows 2..     one row per customer requirement
//   then         the technical requirements' absolute and relative importance (with the customer
//                satisfaction indexes under the rated roles), and one row of technical ratings
//                per rated role with its evaluation index under the first role's column
struct XlsxHouseLayout {
    DocumentShape shape;

    static constexpr int directionRow = 0;
    static constexpr int captionRow = 1;
    static constexpr int nameColumn = 0;
    static constexpr int importanceColumn = 1;

    int customerRow(int i) const { return captionRow + i; }
    int technicalColumn(int j) const { return importanceColumn + j; }
    int ratingColumn(int k) const { return importanceColumn + shape.M() + k; }
    int improvementRatioColumn() const { return ratingColumn(shape.ratingRoleCount()) + 1; }
    int salesPointColumn() const { return improvementRatioColumn() + 1; }
    int absoluteWeightColumn() const { return improvementRatioColumn() + 2; }
    int relativeWeightColumn() const { return improvementRatioColumn() + 3; }
    int absoluteImportanceRow() const { return customerRow(shape.N()) + 1; }
    int relativeImportanceRow() const { return absoluteImportanceRow() + 1; }
    int technicalRatingRow(int k) const { return relativeImportanceRow() + k; }
    int satisfactionIndexRow() const { return absoluteImportanceRow(); }
    int evaluationIndexColumn() const { return ratingColumn(1); }
};

// The House as an Excel workbook that calculates, in the interface language:
// - sheet 1 the House as a table: every value the user enters in a cell filled as an input, and
//   every computed value as a formula over those cells that follows the editor's rules and
//   rounding, its cached result the value the window shows; the relationships coloured 9/3/1 by
//   conditional formatting; each input checked as the editor checks it;
// - sheet 2 the roof's correlations, pairs of technical requirements by number and name;
// - sheet 3 the description and the memo.
// nullopt with the reason when the workbook cannot be made (no temporary file, say).
std::optional<std::string> documentXlsx(const HouseDocument& doc, const std::string& memo,
                                        bool isEnglish, FileFailure* failure = nullptr);

// A column as the spreadsheet names it: 0 is "A", 26 is "AA".
std::string spreadsheetColumnName(int column);

}  // namespace kuv
