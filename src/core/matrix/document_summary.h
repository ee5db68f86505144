#pragma once

#include <array>

namespace kuv {

// The eight index percentages of the last complete recalculation, for the comparison of two
// documents. Slots: competitor A, competitor B, your company, target.
struct DocumentSummary {
    enum Slot { CompetitorA = 0, CompetitorB = 1, OwnCompany = 2, Target = 3 };
    std::array<float, 4> customer{};
    std::array<float, 4> technical{};
};

}  // namespace kuv
