#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/calc/recalculation.h"
#include "core/calc/refused_cell.h"
#include "core/matrix/house_document.h"

// The JSON values the command-line reports and the JSON export share. Only for code that links
// nlohmann_json itself (the core's own sources and the command-line tool); the gui reaches the
// export through core/output/json_export.h, which speaks plain strings.
namespace kuv {

// Objects keep their keys in the order written, so that the output reads like the editor.
using OrderedJson = nlohmann::ordered_json;

// The whole JSON text, indented, with a final line feed. Text that is not valid UTF-8 is written
// with replacement characters instead of failing.
std::string jsonText(const OrderedJson& json);

// {"customers": N, "technicals": M, "competitors": 1 or 2}
OrderedJson shapeJson(const DocumentShape& shape);

// The refusal to report of a recalculation: the one that ended the pass when there was one,
// otherwise the first refused sales point; nullopt when every value was accepted.
std::optional<Rejection> reportedRejection(const RecalcOutcome& outcome);
// A cell's text as JSON: null when empty, a number when the text is a plain decimal (as the
// window shows it, so "5.0" is 5.0 and "3" is 3), otherwise the text itself.
OrderedJson cellJson(const std::string& text);

// {"region", "customer", "technical", "role" (those that apply), "gridRow", "gridColumn",
// "message"} of the reported refusal, or null. The grid position counts from 0, as the cursor
// does.
OrderedJson rejectionJson(const DocumentShape& shape, const RecalcOutcome& outcome,
                          bool isEnglish);

// A named role (competitor A, competitor B, the own company) as its label shows it: its name, or
// when it has none the hint the label shows ("竞争对手 A", "贵公司").
enum class NamedRole { CompetitorA, CompetitorB, OwnCompany };
std::string shownRoleName(const std::string& name, NamedRole role, bool isEnglish);

// The names of the rated roles, in the order of every ratings list: the competitors and the own
// company as their labels show them (an unnamed one by its hint), then the target.
OrderedJson ratedRoleNames(const HouseDocument& doc, bool isEnglish);

// The results of a recalculation as the editor shows them (numbers as JSON numbers, see cellJson):
// the shape, the rated roles' names, per customer requirement its name, importance, sales point,
// improvement ratio and weights, per technical requirement its name and importances, both indexes
// per rated role, and the refusal. The five result keys are null when a refusal ended the pass.
// How the numbers were made: {"scale": [9, 3, 1], "normalise": "none", "roofStrength": 0.5}.
OrderedJson methodJson(const CalculationMethod& method);
OrderedJson calcResultsJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool isEnglish);

}  // namespace kuv
