/*
 * Rebuilds the roof's flat list of correlations when a technical requirement is inserted or
 * deleted, and empties one requirement's entries in place. Each entry is turned into its pair with
 * the old count, moved, and given a new index with the new count, because an entry's place depends
 * on how many requirements there are. Marker numbers count from 1, the vector from 0.
 */
#include "core/matrix/correlation_carryover.h"

#include <algorithm>

#include "core/matrix/layout_geometry.h"

namespace kuv {

namespace {

// Moves every correlation (p, q) of the old roof to (position(p), position(q)) of a roof of newM
// requirements; a position of 0 drops the correlation.
template <typename Position>
std::vector<Correlation> remap(const std::vector<Correlation>& markers, int oldM, int newM,
                               Position position) {
    // One entry for each pair: 5 requirements give 10, and 1 or 0 give an empty roof.
    std::vector<Correlation> result(static_cast<size_t>(newM * (newM - 1) / 2), Correlation::None);
    for (size_t i = 0; i < markers.size(); ++i) {
        if (markers[i] == Correlation::None) continue;
        const auto [p, q] = markerPair(static_cast<int>(i) + 1, oldM);
        const int newP = position(p), newQ = position(q);
        if (p == 0 || newP == 0 || newQ == 0) continue;
        result[static_cast<size_t>(markerIndex(newP, newQ, newM) - 1)] = markers[i];
    }
    return result;
}

}  // namespace

std::vector<Correlation> markersAfterInsert(const std::vector<Correlation>& markers, int oldM,
                                            int j) {
    // Inserting before 3 turns the pair (2, 3) into (2, 4); the order within a pair is kept.
    return remap(markers, oldM, oldM + 1, [j](int t) { return t >= j ? t + 1 : t; });
}

std::vector<Correlation> markersAfterDelete(const std::vector<Correlation>& markers, int oldM,
                                            int j) {
    // Deleting 3 drops (3, 5) and turns (2, 5) into (2, 4).
    return remap(markers, oldM, oldM - 1, [j](int t) { return t == j ? 0 : t > j ? t - 1 : t; });
}

void clearRequirementCorrelations(std::vector<Correlation>& markers, int M, int j) {
    for (int other = 1; other <= M; ++other) {
        if (other == j) continue;
        // Pairs are numbered with the smaller requirement first, whichever of the two is j.
        const int n = markerIndex(std::min(j, other), std::max(j, other), M);
        if (n >= 1 && static_cast<size_t>(n) <= markers.size())
            markers[static_cast<size_t>(n - 1)] = Correlation::None;
    }
}

}  // namespace kuv
