#pragma once

#include <string>

#include "core/matrix/house_document.h"

namespace kuv {

// What a screen reader says of the House: each cell with the names of its row and its column, a
// score with its strength in words ("Customer requirement 1, T. requirement 1: strong (9)" /
// "客户需求 1，技术需求 1：强（9）"), and each roof pair by its two technical requirements. A
// requirement or rated role without a name is called by its number.

// The name a customer requirement, a technical requirement or a rated role (1 = competitor A
// ... the target) goes by: its name on one line, or its number.
std::string spokenCustomer(const HouseDocument& doc, int i, bool isEnglish);
std::string spokenTechnical(const HouseDocument& doc, int j, bool isEnglish);
std::string spokenRole(const HouseDocument& doc, int k, bool isEnglish);

// The cell as a screen reader says it: for a cell of the matrix, of the ratings, of the
// computed results and of the indexes, "row, column: value"; for any other cell (a name, a
// caption) its text on one line.
std::string spokenCell(const HouseDocument& doc, int row, int column, bool isEnglish);

// Roof marker m (1-based) by the technical requirements it relates and its correlation:
// "T. requirement 1 – T. requirement 3: positive".
std::string spokenMarker(const HouseDocument& doc, int marker, bool isEnglish);

}  // namespace kuv
