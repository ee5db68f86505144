#pragma once

#include <utility>
#include <vector>

#include "core/calc/pairwise_weighting.h"

namespace kuv {

// A pair the planner did not judge is estimated, not taken as "equal": its value is the one that
// makes the completed matrix as consistent as it can be, that is, its λmax smallest (the optimal
// completion of Bozóki, Fülöp and Rónyai, 2010). The priorities are then those the given
// judgements imply.

struct EstimatedPair {
    int first = 0;   // requirement indexes from 0, first < second
    int second = 0;
    double value = 1;  // a_first,second; it may lie beyond 1/9..9
};

struct JudgementCompletion {
    std::vector<double> values;  // the completed matrix, row by row
    std::vector<EstimatedPair> estimated;
    // The requirements (indexes from 0) that no chain of given judgements links to the first;
    // empty when every requirement is linked, which takes at least n - 1 judgements.
    std::vector<int> unconnected;
    PairwiseWeighting weighting;  // of the completed matrix; empty when not all are linked
};

// Every pair of `judgements` that is not given is estimated; when all are given, the weighting
// is weighPairs' to the last digit.
JudgementCompletion completeJudgements(const PairwiseJudgements& judgements);

}  // namespace kuv
