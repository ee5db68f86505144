#include "core/calc/pairwise_completion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kuv {

namespace {

std::size_t at(int n, int i, int j) { return static_cast<std::size_t>(i * n + j); }

// The requirements that the given pairs link to requirement 0.
std::vector<bool> linkedToFirst(int n, const std::vector<std::pair<int, int>>& given) {
    std::vector<int> root(static_cast<std::size_t>(n));
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int k) {
        while (root[static_cast<std::size_t>(k)] != k)
            k = root[static_cast<std::size_t>(k)] = root[static_cast<std::size_t>(
                root[static_cast<std::size_t>(k)])];
        return k;
    };
    for (const auto& [i, j] : given) root[static_cast<std::size_t>(find(i))] = find(j);
    std::vector<bool> linked(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) linked[static_cast<std::size_t>(k)] = find(k) == find(0);
    return linked;
}

}  // namespace

JudgementCompletion completeJudgements(const PairwiseJudgements& judgements,
                                       const std::vector<std::pair<int, int>>& given) {
    const int n = judgements.count();
    JudgementCompletion out;
    const std::vector<bool> linked = linkedToFirst(n, given);
    for (int k = 0; k < n; ++k)
        if (!linked[static_cast<std::size_t>(k)]) out.unconnected.push_back(k);
    if (!out.unconnected.empty()) return out;

    std::vector<double>& a = out.values;
    a.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 1.0);
    std::vector<std::vector<bool>> known(static_cast<std::size_t>(n),
                                         std::vector<bool>(static_cast<std::size_t>(n)));
    for (const auto& [i, j] : given) {
        known[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
        a[at(n, i, j)] = judgements.value(i, j);
        a[at(n, j, i)] = 1.0 / judgements.value(i, j);
    }
    std::vector<std::pair<int, int>> missing;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (!known[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])
                missing.emplace_back(i, j);

    // λmax is a convex function of the logarithms of the missing entries, so one coordinate at
    // a time, each by golden-section search, descends to the one minimum.
    std::vector<double> t(missing.size(), 0.0);
    std::vector<double> w(static_cast<std::size_t>(n), 1.0 / n);
    const auto setEntry = [&](std::size_t k, double log) {
        const auto [i, j] = missing[k];
        a[at(n, i, j)] = std::exp(log);
        a[at(n, j, i)] = std::exp(-log);
    };
    const auto lambdaWith = [&](std::size_t k, double log) {
        setEntry(k, log);
        // The estimate moves little from one trial to the next: the iteration starts close.
        return principalEigenvector(n, a, w, 1e-14, 2000);
    };
    constexpr double kWidest = 9.21;  // e^9.21 = 10,000: far beyond any judgement
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int sweep = 0; sweep < 500 && !missing.empty(); ++sweep) {
        double moved = 0;
        for (std::size_t k = 0; k < missing.size(); ++k) {
            double low = -kWidest, high = kWidest;
            double x1 = high - golden * (high - low), x2 = low + golden * (high - low);
            double f1 = lambdaWith(k, x1), f2 = lambdaWith(k, x2);
            while (high - low > 1e-10) {
                if (f1 < f2) {
                    high = x2;
                    x2 = x1;
                    f2 = f1;
                    x1 = high - golden * (high - low);
                    f1 = lambdaWith(k, x1);
                } else {
                    low = x1;
                    x1 = x2;
                    f1 = f2;
                    x2 = low + golden * (high - low);
                    f2 = lambdaWith(k, x2);
                }
            }
            const double best = (low + high) / 2;
            moved = std::max(moved, std::fabs(best - t[k]));
            t[k] = best;
            setEntry(k, best);
        }
        if (moved < 1e-9) break;
    }
    for (std::size_t k = 0; k < missing.size(); ++k)
        out.estimated.push_back({missing[k].first, missing[k].second, std::exp(t[k])});
    out.weighting = weighMatrix(n, a);
    return out;
}

}  // namespace kuv
