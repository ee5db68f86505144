#pragma once

#include <string>

#include "cli/report_text.h"
#include "core/calc/recalculation.h"
#include "core/matrix/house_document.h"

namespace kuv::cli {

// The results of a recalculation as the editor's cell texts: one JSON object, or a readable table.
std::string calcReportJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool isEnglish);
std::string calcReportTable(const HouseDocument& doc, const RecalcOutcome& outcome, bool isEnglish);

}  // namespace kuv::cli
