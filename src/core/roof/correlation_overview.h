#pragma once

#include <string>

#include "core/matrix/house_document.h"

namespace kuv {

// Every correlation of the roof as pairs of requirement names, in roof order (left to right,
// bottom to top), with a count for each kind.
struct CorrelationOverview {
    int positiveCount = 0;
    int negativeCount = 0;
    std::string positiveHeading;
    std::string negativeHeading;
    std::string positiveList;  // " 1) name * name\r\n" per correlation
    std::string negativeList;
};

CorrelationOverview correlationOverview(const HouseDocument& doc, bool isEnglish);

}  // namespace kuv
