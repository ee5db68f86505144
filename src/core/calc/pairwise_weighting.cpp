/*
 * Turns pairwise judgements into priorities by the eigenvector method, and priorities into
 * importances. judgementsAmong builds a reciprocal matrix from stored pairs, weighPairs copies its
 * values out, and weighMatrix derives the priorities, the consistency figures and the judgement
 * that fits them worst. The completion of missing pairs enters at weighMatrix with its own matrix
 * and also calls principalEigenvector directly. Two numberings meet here: matrices index the named
 * requirements from 0, while stored judgements carry the document's requirement numbers, from 1.
 */
#include "core/calc/pairwise_weighting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/base/number_text.h"

namespace kuv {

// Every pair starts at 1 and not given. The later members are sized from the earlier ones, so the
// class has to declare them in this order.
PairwiseJudgements::PairwiseJudgements(int count)
    : m_count(count < 0 ? 0 : count),
      m_values(static_cast<std::size_t>(m_count) * static_cast<std::size_t>(m_count), 1.0),
      m_given(m_values.size(), false) {}

// Does no range check, unlike set and isGiven: both indexes must lie in 0..count-1.
double PairwiseJudgements::value(int i, int j) const {
    return m_values[static_cast<std::size_t>(i * m_count + j)];
}

// Keeps the matrix reciprocal by writing both cells: set(0, 1, 3) stores 3 at (0, 1) and 1/3 at
// (1, 0). The diagonal, an index out of range or a value isSaatyValue refuses changes nothing,
// without a report.
void PairwiseJudgements::set(int i, int j, double value) {
    if (i == j || i < 0 || j < 0 || i >= m_count || j >= m_count || !isSaatyValue(value)) return;
    m_values[static_cast<std::size_t>(i * m_count + j)] = value;
    m_values[static_cast<std::size_t>(j * m_count + i)] = 1.0 / value;
    m_given[static_cast<std::size_t>(i * m_count + j)] = true;
    m_given[static_cast<std::size_t>(j * m_count + i)] = true;
}

bool PairwiseJudgements::isGiven(int i, int j) const {
    return i != j && i >= 0 && j >= 0 && i < m_count && j < m_count &&
           m_given[static_cast<std::size_t>(i * m_count + j)];
}

// Puts both mirrored cells back to their starting state; value() then reads 1, and only isGiven
// tells this from a judgement of "equal".
void PairwiseJudgements::forget(int i, int j) {
    if (i == j || i < 0 || j < 0 || i >= m_count || j >= m_count) return;
    for (const std::size_t at : {static_cast<std::size_t>(i * m_count + j),
                                 static_cast<std::size_t>(j * m_count + i)}) {
        m_values[at] = 1.0;
        m_given[at] = false;
    }
}

// Lists each pair once, with i < j. The least-squares fit of the completion adds one term per
// listed pair, so a mirrored duplicate would count double there.
std::vector<std::pair<int, int>> PairwiseJudgements::givenPairs() const {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < m_count; ++i)
        for (int j = i + 1; j < m_count; ++j)
            if (m_given[static_cast<std::size_t>(i * m_count + j)]) pairs.emplace_back(i, j);
    return pairs;
}

double randomIndex(int count) {
    static constexpr double kIndexes[] = {0.58, 0.90, 1.12, 1.24, 1.32, 1.41, 1.45,
                                          1.49, 1.51, 1.48, 1.56, 1.57, 1.59};
    // The table starts at count 3: 3 reads 0.58 and 15 reads 1.59.
    return count >= 3 && count <= 15 ? kIndexes[count - 3] : 0.0;
}

PairwiseWeighting weighPairs(const PairwiseJudgements& judgements) {
    const int n = judgements.count();
    std::vector<double> values(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            values[static_cast<std::size_t>(i * n + j)] = judgements.value(i, j);
    return weighMatrix(n, values);
}

// Refines w in place from the caller's start, so a vector kept between calls shortens the next
// run. w needs n positive entries. Once w sums to 1, the sum of A w estimates λmax, which is what
// the function returns.
double principalEigenvector(int n, const std::vector<double>& values, std::vector<double>& w,
                            double tolerance, int rounds) {
    // Power iteration: a positive matrix has one positive principal eigenvector, and the
    // iteration converges to it from any positive start.
    std::vector<double> next(w.size());
    double sum = 0;
    for (int round = 0; round < rounds; ++round) {
        sum = 0;
        for (int i = 0; i < n; ++i) {
            double row = 0;
            for (int j = 0; j < n; ++j)
                row += values[static_cast<std::size_t>(i * n + j)] * w[static_cast<std::size_t>(j)];
            next[static_cast<std::size_t>(i)] = row;
            sum += row;
        }
        double change = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            next[i] /= sum;
            change = std::max(change, std::fabs(next[i] - w[i]));
        }
        w.swap(next);
        if (change < tolerance) break;
    }
    return sum;
}

PairwiseWeighting weighMatrix(int n, const std::vector<double>& values) {
    // The matrix's entries, as a judgement's value(i, j) reads them.
    struct Entries {
        int n;
        const std::vector<double>& v;
        double value(int i, int j) const { return v[static_cast<std::size_t>(i * n + j)]; }
    } a{n, values};
    PairwiseWeighting out;
    if (n == 0) return out;
    std::vector<double> w(static_cast<std::size_t>(n), 1.0 / n);
    principalEigenvector(n, values, w, 1e-15, 10000);
    out.priorities = w;
    // λmax: the mean of (A w)_i / w_i, exact at the eigenvector.
    double lambda = 0;
    for (int i = 0; i < n; ++i) {
        double row = 0;
        for (int j = 0; j < n; ++j) row += a.value(i, j) * w[static_cast<std::size_t>(j)];
        lambda += row / w[static_cast<std::size_t>(i)];
    }
    out.lambdaMax = lambda / n;
    if (n >= 3) {
        // Rounding can leave λmax a hair below n for a consistent matrix, hence the floor at 0.
        // For n = 3 and λmax = 3.1 the index is 0.05 and the ratio 0.05 / 0.58, about 0.086.
        out.consistencyIndex = std::max(0.0, (out.lambdaMax - n) / (n - 1));
        out.consistencyRatio = out.consistencyIndex / randomIndex(n);
    }
    // The judgement whose ratio to w_i / w_j is furthest from 1, on a logarithmic scale so that
    // 3 against 1 and 1/3 against 1 count alike.
    double worst = 1e-9;
    // The 1e-9 start keeps rounding noise from naming a pair in a consistent matrix; on equal
    // departures the first pair found stays.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Weights 0.5 and 0.25 imply 2; a judgement of 3 then departs by ln 1.5, about 0.41.
            const double implied = w[static_cast<std::size_t>(i)] / w[static_cast<std::size_t>(j)];
            const double departure = std::fabs(std::log(a.value(i, j) / implied));
            if (departure > worst) {
                worst = departure;
                out.mostInconsistent = std::pair(i, j);
            }
        }
    }
    return out;
}

// Scales the priorities so that the highest becomes 10: 0.6, 0.3 and 0.1 give 10, 5 and 1.7.
std::vector<double> importancesFromPriorities(const std::vector<double>& priorities) {
    double highest = 0;
    for (const double p : priorities) highest = std::max(highest, p);
    std::vector<double> out;
    out.reserve(priorities.size());
    for (const double p : priorities) {
        const double importance = highest > 0 ? roundDecimals(10.0 * p / highest, 1) : 0.0;
        // A priority tiny beside the highest would round to 0; the floor keeps every importance at
        // 0.1 or more.
        out.push_back(std::max(importance, 0.1));
    }
    return out;
}

std::vector<int> namedCustomers(const HouseDocument& doc) {
    std::vector<int> named;
    for (int i = 1; i <= doc.shape.N(); ++i)
        if (!isBlankText(doc.grid.text(doc.shape.customerRow(i), 0))) named.push_back(i);
    return named;
}

// With named = {2, 5, 7}, a stored judgement of 5 against 7 goes to cell (1, 2). A pair with a
// requirement that is not in the list is left out, and a later entry for the same pair replaces
// the earlier one.
PairwiseJudgements judgementsAmong(const std::vector<PairJudgement>& stored,
                                   const std::vector<int>& named) {
    PairwiseJudgements judgements(static_cast<int>(named.size()));
    const auto indexOf = [&](int number) {
        const auto at = std::find(named.begin(), named.end(), number);
        return at == named.end() ? -1 : static_cast<int>(at - named.begin());
    };
    for (const PairJudgement& j : stored) {
        const int a = indexOf(j.first), b = indexOf(j.second);
        if (a >= 0 && b >= 0) judgements.set(a, b, j.value);
    }
    return judgements;
}

// The way back from judgementsAmong: `named` must be the list the matrix was built with, or the
// indexes map to other requirements. Only given pairs are stored, so unjudged ones remain unjudged
// when read again.
std::vector<PairJudgement> storedJudgements(const PairwiseJudgements& judgements,
                                            const std::vector<int>& named) {
    std::vector<PairJudgement> stored;
    const int n = std::min(judgements.count(), static_cast<int>(named.size()));
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (judgements.isGiven(a, b))
                stored.push_back({named[static_cast<size_t>(a)], named[static_cast<size_t>(b)],
                                  judgements.value(a, b)});
    return stored;
}

}  // namespace kuv
