#pragma once

#include "core/matrix/house_document.h"
#include "core/output/random_source.h"

namespace kuv {

// Fills the laid-out document of its present shape with a random but plausible House of
// Quality: numbered requirement names, an importance, ratings and a sales point per customer
// requirement, the competitor names, a direction, ratings and a design target per technical
// requirement, the relationship matrix (every technical column with at least one score), every
// roof correlation and the project description template. Computed cells are left to the
// recalculation, which the caller runs.
void generateExample(HouseDocument& doc, RandomSource& random, bool isEnglish);

// The design target for a technical requirement: towards the better end its direction gives,
// starting from the own company's rating r (1..5); without a direction it stays at r.
int exampleDesignTarget(const std::string& direction, int r, RandomSource& random);

}  // namespace kuv
