#pragma once

#include <cstdint>

#include "core/matrix/house_document.h"

namespace kuv::cli {

// An empty document of the given shape laid out as the editor lays out a template on a
// 1920-pixel-wide screen, with the default row and roof heights.
HouseDocument templateDocument(const DocumentShape& shape, bool isEnglish);

// The random example of the given shape as the editor makes it on a 1920-pixel-wide screen: laid
// out with the default row and roof heights, filled from the seed and recalculated. The same
// seed gives the same document.
HouseDocument exampleDocument(const DocumentShape& shape, std::uint64_t seed, bool isEnglish);

}  // namespace kuv::cli
