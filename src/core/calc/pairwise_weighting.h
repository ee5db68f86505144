#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/matrix/judgement_text.h"

namespace kuv {

// Weighing requirements by pairwise comparison on Saaty's scale: for each pair (i, j) how much
// more important i is than j, from 1/9 ("extremely" less) over 1 ("equal") to 9 ("extremely"
// more). The priorities are the principal eigenvector of the reciprocal matrix of judgements.

// Judgements of n requirements: value(i, j) is a_ij, and a_ji is its reciprocal. Every pair
// starts as not given, with the value 1 ("equal").
class PairwiseJudgements {
public:
    explicit PairwiseJudgements(int count = 0);

    int count() const { return m_count; }
    double value(int i, int j) const;
    // Whether the planner gave the pair's judgement; one not given is estimated.
    bool isGiven(int i, int j) const;
    // Gives a_ij and a_ji = 1 / a_ij; i != j, both in range, a value isSaatyValue accepts.
    void set(int i, int j, double value);
    // Takes the judgement of the pair back: not given, 1 again.
    void forget(int i, int j);
    // The pairs given, (i, j) with i < j, by i then j.
    std::vector<std::pair<int, int>> givenPairs() const;

private:
    int m_count = 0;
    std::vector<double> m_values;  // row by row
    std::vector<bool> m_given;     // row by row, both halves
};

struct PairwiseWeighting {
    std::vector<double> priorities;  // sum to 1
    double lambdaMax = 0;
    double consistencyIndex = 0;  // (lambdaMax - n) / (n - 1); 0 below three requirements
    double consistencyRatio = 0;  // consistencyIndex / randomIndex(n); 0 below three
    // The judgement that departs most from what the priorities imply (a_ij against w_i / w_j),
    // i < j, of those given; nullopt when every judgement agrees with them.
    std::optional<std::pair<int, int>> mostInconsistent;
};

// Every pair as it stands, one not given counting as 1; completeJudgements estimates those.
PairwiseWeighting weighPairs(const PairwiseJudgements& judgements);
// The same for any positive reciprocal matrix of n rows, row by row (values[i * n + j] = a_ij),
// whose entries need not lie on Saaty's scale (an estimated judgement may not).
PairwiseWeighting weighMatrix(int n, const std::vector<double>& values);
// The principal eigenvector of such a matrix by power iteration from `w` (positive), left in `w`
// summing to 1, until no entry moves by `tolerance` or after `rounds`; returns the sum of A w,
// which is λmax once w is the eigenvector.
double principalEigenvector(int n, const std::vector<double>& values, std::vector<double>& w,
                            double tolerance, int rounds);

// Saaty's random consistency index for 3 to 15 requirements; 0 for fewer (and for more, which
// the program never compares).
double randomIndex(int count);

// Above this the judgements are too inconsistent to trust.
constexpr double acceptedConsistencyRatio = 0.10;

// The importance each priority gives on the House's scale: 10 times its share of the highest,
// to one decimal, at least 0.1.
std::vector<double> importancesFromPriorities(const std::vector<double>& priorities);

// The numbers of the customer requirements that have a name: those the weighting compares.
std::vector<int> namedCustomers(const HouseDocument& doc);

// The stored judgements among the requirements numbered `named` (ascending): value(a, b)
// compares named[a] with named[b]; a pair not stored was not given.
PairwiseJudgements judgementsAmong(const std::vector<PairJudgement>& stored,
                                   const std::vector<int>& named);
// What the document stores of them: every pair given, those judged equal too.
std::vector<PairJudgement> storedJudgements(const PairwiseJudgements& judgements,
                                            const std::vector<int>& named);

}  // namespace kuv
