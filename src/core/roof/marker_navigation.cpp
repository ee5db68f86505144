#include "core/roof/marker_navigation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/matrix/layout_geometry.h"
#include "core/matrix/shape_commands.h"

namespace kuv {

namespace {

struct Pair {
    int p;
    int q;
};

bool exists(Pair at, int M) { return at.p >= 1 && at.p < at.q && at.q <= M; }

// Of the two markers a level up or down, the one nearer the kept column; on a tie the one
// nearer the roof's middle, where the triangle has more room.
std::optional<Pair> nearer(Pair left, Pair right, int goal, int M) {
    const bool hasLeft = exists(left, M), hasRight = exists(right, M);
    if (!hasLeft || !hasRight) {
        if (hasLeft) return left;
        if (hasRight) return right;
        return std::nullopt;
    }
    const int l = left.p + left.q, r = right.p + right.q;
    const int byGoal = std::abs(l - goal) - std::abs(r - goal);
    if (byGoal != 0) return byGoal < 0 ? left : right;
    return std::abs(l - (M + 1)) <= std::abs(r - (M + 1)) ? left : right;
}

}  // namespace

RoofFocus roofFocusOn(int marker, int M) {
    const auto [p, q] = markerPair(marker, M);
    if (p == 0) return {};
    return {marker, p + q};
}

RoofFocus moveRoofFocus(RoofFocus from, RoofStep step, int M) {
    const auto [p, q] = markerPair(from.marker, M);
    if (p == 0) return from;
    std::optional<Pair> to;
    switch (step) {
        case RoofStep::Left:
            if (exists({p - 1, q - 1}, M)) return roofFocusOn(markerIndex(p - 1, q - 1, M), M);
            return from;
        case RoofStep::Right:
            if (exists({p + 1, q + 1}, M)) return roofFocusOn(markerIndex(p + 1, q + 1, M), M);
            return from;
        case RoofStep::Up:
            to = nearer({p - 1, q}, {p, q + 1}, from.column, M);
            break;
        case RoofStep::Down:
            to = nearer({p, q - 1}, {p + 1, q}, from.column, M);
            break;
    }
    if (!to) return from;
    return {markerIndex(to->p, to->q, M), from.column};
}

int technicalUnderColumn(const DocumentShape& shape, int column) {
    // The same bounds the column commands use: the hidden edge columns belong to no requirement.
    if (column < 19 || column >= 3 * shape.M() + 20) return 0;
    const int j = technicalOfColumn(column);
    return j >= 1 && j <= shape.M() ? j : 0;
}

int markerAboveTechnical(int j, int M) {
    if (M < 2 || j < 1 || j > M) return 0;
    return j < M ? markerIndex(j, j + 1, M) : markerIndex(M - 1, M, M);
}

}  // namespace kuv
