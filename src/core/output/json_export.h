#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calc/recalculation.h"
#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"
#include "core/matrix/document_inputs.h"
#include "core/presentation/text_pair.h"

namespace kuv {

// The document as one JSON object: {"inputs": ..., "results": ...}. The inputs are every value
// the user enters, as the texts the cells hold:
//   "shape": {"customers", "technicals", "competitors"},
//   "ratedRoles": the names of competitor A, competitor B (two competitors only), own company,
//   "customerRequirements": [{"name", "importance", "ratings", "salesPoint", "relationships"}],
//   "technicalRequirements": [{"name", "direction", "ratings"}],
//   "correlations": [{"technicals": [p, q], "correlation": "+" or "-"}], marked pairs only,
//   "cornerCaptions": {"technical", "customer"}, "description",
//   "sizes": {"rowHeight", "roofHeight"} in pixels,
//   "judgements": [{"customers": [i, j], "value": "3" or "1/3"}], the pairwise weighting: every
//   pair given; "missingJudgements": "estimated" says that a pair not listed was not given (an
//   export without it, made before, left out the pairs judged equal),
//   "method": the calculation method (see methodJson),
//   "team": [{"member", "votes": [a number or null per customer requirement]}], the team's votes.
// Ratings list one text per rated role: the competitors, the own company, the target (for a
// technical requirement, its design target). The results are those 'kuvalan-cli calc --json'
// prints for `outcome`.
std::string documentJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool isEnglish);

// Why a JSON text was refused: the message and where in the text (a byte offset or the path of
// the value, such as "inputs.customerRequirements[2].name").
struct JsonReadFailure {
    TextPair message;
    std::string where;
};
std::string jsonReadFailureText(const JsonReadFailure& failure, bool isEnglish);

// Whether the reader also checks each value as the editor's validation does (what an import
// needs: a value the editor would refuse is refused with its place), or takes the texts as
// they are, checking only that each has its place.
enum class JsonValues { Checked, AsWritten };

// The inputs of a JSON text documentJson wrote (its "results" are not read), or of its "inputs"
// object alone; "sizes" and "judgements", which older exports lack, may be missing. Anything that is
// not such a text (no JSON, a value missing or of the wrong type, a shape the editor cannot lay
// out, lists that do not fit the shape, a line break in a one-line value, a correlation that is
// no pair of requirements or is given twice) is refused with the reason.
std::optional<DocumentInputs> documentInputsFromJson(std::string_view text,
                                                     JsonReadFailure* failure = nullptr,
                                                     JsonValues values = JsonValues::Checked);

// Lays out the JSON's shape in `doc` with its heights and puts the inputs into it; the caller
// recalculates. On a refusal the document is left as it was.
bool readDocumentJson(HouseDocument& doc, std::string_view text, const ScreenMetrics& metrics,
                      const LayoutContext& context, JsonReadFailure* failure = nullptr,
                      JsonValues values = JsonValues::Checked);

}  // namespace kuv
