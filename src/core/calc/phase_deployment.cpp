/*
 * Turns the most important technical requirements of one House into the customer requirements of
 * the next. Names come from the captions and importances from the grid text, so deployToNextPhase
 * depends on what the last recalculation wrote. Its result feeds the other functions:
 * nextPhaseShape sizes the new House, fillNextPhase writes into a House laid out in that shape,
 * and leftOutMessage names what did not fit.
 */
#include "core/calc/phase_deployment.h"

#include <algorithm>
#include <cstdio>

#include "core/base/formatted_text.h"
#include "core/base/number_text.h"
#include "core/calc/pairwise_weighting.h"
#include "core/matrix/document_inputs.h"
#include "core/presentation/deployment_texts.h"

namespace kuv {

namespace {

constexpr int maxRows = 15;
constexpr int minRows = 3;

}  // namespace

std::optional<PhaseDeployment> deployToNextPhase(const HouseDocument& doc) {
    const DocumentShape& sh = doc.shape;
    std::vector<DeployedRequirement> named;
    for (int j = 1; j <= sh.M(); ++j) {
        // Caption index 2 belongs to technical requirement 1, hence j + 1.
        const std::string& name = doc.headerCaptions[static_cast<size_t>(j + 1)];
        if (isBlankText(name)) continue;
        named.push_back(
            {j, name,
             leadingNumber(doc.grid.text(sh.absoluteImportanceRow(), sh.technicalColumn(j))), 0});
    }
    // Stable, because `named` was filled by ascending column and ties must keep that order.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        return a.absoluteImportance > b.absoluteImportance;
    });
    // After the sort the front holds the highest importance, so testing it alone covers the whole
    // list.
    if (named.empty() || !(named.front().absoluteImportance > numberTolerance)) return std::nullopt;

    std::vector<double> absolute;
    for (const DeployedRequirement& r : named) absolute.push_back(r.absoluteImportance);
    // Absolute importances 120.0, 60.0 and 0.3 become 10.0, 5.0 and 0.1: the last would be 0.025
    // and is lifted to the minimum.
    const std::vector<double> scaled = importancesFromPriorities(absolute);
    for (size_t k = 0; k < named.size(); ++k) named[k].importance = scaled[k];

    PhaseDeployment deployment;
    const auto kept = named.begin() + std::min<std::ptrdiff_t>(maxRows, std::ssize(named));
    deployment.carried.assign(named.begin(), kept);
    deployment.leftOut.assign(kept, named.end());
    return deployment;
}

DocumentShape nextPhaseShape(const PhaseDeployment& deployment, int technicalCount,
                             const DocumentShape& current) {
    return {std::max(minRows, static_cast<int>(deployment.carried.size())), technicalCount,
            current.singleCompetitor};
}

void fillNextPhase(HouseDocument& next, const PhaseDeployment& deployment,
                   const std::vector<std::string>& roleNames, const std::string& description) {
    DocumentInputs inputs = documentInputs(next);  // empty, with the layout's own captions
    // The second bound covers a `next` laid out with fewer rows than were carried.
    for (size_t k = 0; k < deployment.carried.size() && k < inputs.customers.size(); ++k) {
        inputs.customers[k].name = deployment.carried[k].name;
        inputs.customers[k].importance = fixedText(deployment.carried[k].importance, 1);
    }
    // On a size mismatch the names could land on the wrong roles, so the layout's own captions
    // stay.
    if (roleNames.size() == inputs.roleNames.size()) inputs.roleNames = roleNames;
    inputs.description = description;
    applyDocumentInputs(next, inputs);
}

std::string nextPhaseDescription(std::string_view sourceName, const LocalTime& date,
                                 bool isEnglish) {
    // A string_view need not end in a null character; the copy gives formattedText a terminated
    // string.
    const std::string source(sourceName.empty() ? texts::deployUntitledSource.pick(isEnglish)
                                                : sourceName);
    return formattedText(texts::deployDescription.pick(isEnglish), source.c_str(), date.year,
                         date.month, date.day);
}

std::string leftOutMessage(const PhaseDeployment& deployment, bool isEnglish) {
    if (deployment.leftOut.empty()) return {};
    std::string message(texts::deployLeftOut.pick(isEnglish));
    for (size_t k = 0; k < deployment.leftOut.size(); ++k) {
        if (k > 0) message += texts::deployListSeparator.pick(isEnglish);
        message += deployment.leftOut[k].name;
    }
    return message + std::string(texts::deployListEnd.pick(isEnglish));
}

}  // namespace kuv
