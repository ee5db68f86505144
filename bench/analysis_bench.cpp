#include <benchmark/benchmark.h>

#include "bench/filled_document.h"
#include "core/calc/pairwise_completion.h"
#include "core/calc/pairwise_weighting.h"
#include "core/calc/phase_deployment.h"
#include "core/calc/priority_robustness.h"
#include "core/calc/recalculation.h"

namespace {

// The robustness window analyses the document again after every change while it is open: 30
// changes of an importance, each ranking 20 technical requirements. Goal: under 1 ms.
void BM_Robustness_Filled15x20(benchmark::State& state) {
    kuv::HouseDocument doc = kuv::bench::filledDocument();
    kuv::recalculate(doc, {});
    for (auto _ : state) {
        auto report = kuv::analyseRobustness(doc, 1.0);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_Robustness_Filled15x20)->Unit(benchmark::kMicrosecond);

// The top three under the nine named calculation methods, which the robustness window shows
// beside the importances' report. Goal: under 1 ms.
void BM_TopThreeAcrossMethods_Filled15x20(benchmark::State& state) {
    kuv::HouseDocument doc = kuv::bench::filledDocument();
    kuv::recalculate(doc, {});
    for (auto _ : state) {
        auto report = kuv::topThreeAcrossMethods(doc);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_TopThreeAcrossMethods_Filled15x20)->Unit(benchmark::kMicrosecond);

// The robustness of the importances under a method other than the default, which recalculates
// the House for each of the 30 changes.
void BM_Robustness_Lyman_Filled15x20(benchmark::State& state) {
    kuv::HouseDocument doc = kuv::bench::filledDocument();
    doc.method.normalise = kuv::Normalisation::Lyman;
    kuv::recalculate(doc, {});
    for (auto _ : state) {
        auto report = kuv::analyseRobustness(doc, 1.0);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_Robustness_Lyman_Filled15x20)->Unit(benchmark::kMicrosecond);

// Every choice in the pairwise weighting window weighs the judgements again: 15 requirements,
// 105 pairs. Goal: under 100 us.
void BM_WeighPairs_15(benchmark::State& state) {
    kuv::PairwiseJudgements judgements(15);
    for (int i = 0; i < 15; ++i)
        for (int j = i + 1; j < 15; ++j) judgements.set(i, j, (i + j) % 3 ? 3.0 : 1.0 / 5);
    for (auto _ : state) {
        auto weighting = kuv::weighPairs(judgements);
        benchmark::DoNotOptimize(weighting);
    }
}
BENCHMARK(BM_WeighPairs_15)->Unit(benchmark::kMicrosecond);

// The completion of missing judgements at its hardest: 15 requirements linked by the fewest
// judgements, 14 in a chain, 91 pairs estimated.
void BM_CompleteJudgements_15Chain(benchmark::State& state) {
    kuv::PairwiseJudgements judgements(15);
    for (int i = 0; i + 1 < 15; ++i) judgements.set(i, i + 1, i % 2 ? 3.0 : 1.0 / 2);
    for (auto _ : state) {
        auto completion = kuv::completeJudgements(judgements);
        benchmark::DoNotOptimize(completion);
    }
}
BENCHMARK(BM_CompleteJudgements_15Chain)->Unit(benchmark::kMillisecond);

// And with judgements that disagree: 15 requirements, every third pair left out (35 of 105),
// the rest drawn from the scale. Goal: well under 30 ms, as the window weighs at each choice.
void BM_CompleteJudgements_15Inconsistent(benchmark::State& state) {
    kuv::PairwiseJudgements judgements(15);
    static constexpr double kSteps[] = {9, 1.0 / 3, 5, 1, 1.0 / 7, 2, 1.0 / 2, 7, 1.0 / 5, 3};
    int k = 0;
    for (int i = 0; i < 15; ++i)
        for (int j = i + 1; j < 15; ++j, ++k)
            if (k % 3 != 2 || j == i + 1) judgements.set(i, j, kSteps[k % 10]);
    for (auto _ : state) {
        auto completion = kuv::completeJudgements(judgements);
        benchmark::DoNotOptimize(completion);
    }
}
BENCHMARK(BM_CompleteJudgements_15Inconsistent)->Unit(benchmark::kMillisecond);

// What Deploy to next phase works out before the new House is laid out. Goal: under 100 us.
void BM_DeployToNextPhase_Filled15x20(benchmark::State& state) {
    kuv::HouseDocument doc = kuv::bench::filledDocument();
    kuv::recalculate(doc, {});
    for (auto _ : state) {
        auto deployment = kuv::deployToNextPhase(doc);
        benchmark::DoNotOptimize(deployment);
    }
}
BENCHMARK(BM_DeployToNextPhase_Filled15x20)->Unit(benchmark::kMicrosecond);

}  // namespace
