#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/base/local_time.h"

namespace kuv {

// A technical requirement of this House on its way to become a customer requirement of the next.
struct DeployedRequirement {
    int technical = 0;  // its number in this House, from 1
    std::string name;
    double absoluteImportance = 0;  // as the last recalculation shows it
    double importance = 0;  // in the next House: 10 x its share of the highest, 0.1 at least
};

// The next phase's customer requirements: this House's named technical requirements by absolute
// technical importance, highest first, ties in column order; those beyond the row limit are
// left out.
struct PhaseDeployment {
    std::vector<DeployedRequirement> carried;
    std::vector<DeployedRequirement> leftOut;
};

inline constexpr int defaultNextTechnicalCount = 20;

// Nullopt when no named technical requirement has an absolute importance above 0: without one
// there is nothing to scale the importances by. The document must be recalculated.
std::optional<PhaseDeployment> deployToNextPhase(const HouseDocument& doc);

// The shape of the next House: the carried requirements as rows (3 at least, unnamed ones fill
// up), `technicalCount` empty columns, the competitors as in this House.
DocumentShape nextPhaseShape(const PhaseDeployment& deployment, int technicalCount,
                             const DocumentShape& current);

// Writes the carried requirements with their importances, the competitor and company names
// (DocumentInputs::roleNames of this House, when they fit the next one) and `description` into
// `next`, laid out empty in nextPhaseShape. The caller recalculates.
void fillNextPhase(HouseDocument& next, const PhaseDeployment& deployment,
                   const std::vector<std::string>& roleNames, const std::string& description);

// "Next phase of “plan.kuv”, deployed on 2026/12/16." `sourceName` is the file's name, empty
// for a document never saved.
std::string nextPhaseDescription(std::string_view sourceName, const LocalTime& date,
                                 bool isEnglish);

// "Left out, beyond 15 rows: A, B." Empty when nothing was left out.
std::string leftOutMessage(const PhaseDeployment& deployment, bool isEnglish);

}  // namespace kuv
