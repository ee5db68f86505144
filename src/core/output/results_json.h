#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/calc/recalculation.h"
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
// {"row", "column", "message"} of the reported refusal, or null.
OrderedJson rejectionJson(const RecalcOutcome& outcome, bool isEnglish);

// The results of a recalculation as the editor's cell texts: the shape, per customer requirement
// its importance, sales point, improvement ratio and weights, per technical requirement its
// importances, both indexes per rated role, and the refusal. The four result keys are null when a
// refusal ended the pass.
OrderedJson calcResultsJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool isEnglish);

}  // namespace kuv
