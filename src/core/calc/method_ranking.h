#pragma once

#include <string>
#include <vector>

#include "core/matrix/house_document.h"

namespace kuv {

// Where a technical requirement stands when the House is calculated a given way.
struct TechnicalStanding {
    int technical = 0;         // its number, from 1
    std::string name;
    std::string absolute;      // the absolute technical importance as the window would show it
    std::string relative;      // and the relative one
    int rank = 0;              // 1 for the most important; equal importances share a rank
    bool operator==(const TechnicalStanding&) const = default;
};

// The named technical requirements (all of them when none has a name), by number, as the House
// ranks them under `method`; empty when a refused value stops the calculation.
std::vector<TechnicalStanding> technicalStandings(const HouseDocument& doc,
                                                  const CalculationMethod& method);

}  // namespace kuv
