#pragma once

#include <vector>

#include "core/matrix/house_document.h"

namespace kuv {

// The roof after a technical requirement was inserted before position j: every correlation stays
// with its two requirements (those at j and beyond move one place right); the new requirement has
// none.
std::vector<Correlation> markersAfterInsert(const std::vector<Correlation>& markers, int oldM,
                                            int j);

// The roof after requirement j was deleted: its correlations vanish, the others stay with their
// requirements (those beyond j move one place left).
std::vector<Correlation> markersAfterDelete(const std::vector<Correlation>& markers, int oldM,
                                            int j);

// Sets every correlation of requirement j to none.
void clearRequirementCorrelations(std::vector<Correlation>& markers, int M, int j);

}  // namespace kuv
