#pragma once

#include <string>
#include <vector>

#include "core/matrix/house_document.h"

namespace kuv {

inline constexpr double defaultRobustnessSpread = 1.0;

// How one technical requirement's rank moves when single importances change.
struct RankRange {
    int technical = 0;  // its number, from 1
    std::string name;
    int rank = 0;  // with the importances as they are; 1 is the most important
    int bestRank = 0;
    int worstRank = 0;
    int topThreeCount = 0;  // of the changes tried, those that leave it among the top three
};

// One change tried: a customer requirement's importance raised (+1) or lowered (-1).
struct ImportanceChange {
    int customer = 0;  // its number, from 1
    int direction = 0;
    bool operator==(const ImportanceChange&) const = default;
};

struct RobustnessReport {
    double spread = defaultRobustnessSpread;
    std::vector<RankRange> technicals;              // the named ones, in column order
    std::vector<ImportanceChange> topThreeChanges;  // those that change the top-three set
    int changes = 0;                                // changes tried
    // Whether any technical requirement has an importance now: without one the ranking is
    // only the column order.
    bool anyImportance = false;
    bool topThreeHolds() const { return topThreeChanges.empty(); }
};

// For every named customer requirement and both directions, sets its importance to importance
// +- spread (kept within 0.1..10; lowering never raises it), computes the
// absolute technical importance as the recalculation does (shown to one decimal) and ranks the
// named technical requirements by it, ties in column order. The importances are those the grid
// shows; the document should have been recalculated without refusal.
RobustnessReport analyseRobustness(const HouseDocument& doc, double spread);

// The top three technical requirements (their numbers, ascending) under each of the nine methods
// the program names: the scales 9-3-1, 9-5-1 and 5-3-1, each without normalisation, with Lyman's
// and with Wasserman's (at the document's roof strength).
struct MethodTopThree {
    CalculationMethod method;
    std::vector<int> topThree;
};
struct MethodsReport {
    std::vector<MethodTopThree> methods;
    // The same three under every method.
    bool topThreeHolds() const;
};
MethodsReport topThreeAcrossMethods(const HouseDocument& doc);
// "Under all nine calculation methods the top three stay the same." or how many sets they make.
std::string methodsVerdict(const MethodsReport& report, bool isEnglish);

// Whether the spread can be tried: from 0.1, the finest step of an importance, to 10.
bool isRobustnessSpread(double spread);

// "The top three hold under every ±1.0 change." or which customer requirements' importances
// decide it; or that there is nothing to rank or no importance to change.
std::string robustnessVerdict(const HouseDocument& doc, const RobustnessReport& report,
                              bool isEnglish);

}  // namespace kuv
