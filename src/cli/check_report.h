#pragma once

#include <string>
#include <vector>

#include "cli/report_text.h"
#include "core/calc/quick_checks.h"

namespace kuv::cli {

// The quick checks' findings as a JSON list: per finding the check's id, the requirement it names
// ("row": customer number, "column": technical number, or "pair": two numbers of the kind the
// check names) and the message in the chosen language.
Json checkReportJsonValue(const std::vector<QuickFinding>& findings, bool isEnglish);
std::string checkReportJson(const std::vector<QuickFinding>& findings, bool isEnglish);
// One line per finding; one line saying there are none when there are none.
std::string checkReportText(const std::vector<QuickFinding>& findings, bool isEnglish);

}  // namespace kuv::cli
