#include <benchmark/benchmark.h>

#include "bench/filled_document.h"
#include "core/calc/quick_checks.h"
#include "core/calc/recalculation.h"

namespace {

// The checks run again after every change while their window is open, so that the list never
// lags behind the grid. Goal: under 200 us for the largest document, with its many findings.
void BM_QuickChecks_Filled15x20(benchmark::State& state) {
    kuv::HouseDocument doc = kuv::bench::filledDocument();
    kuv::recalculate(doc, {});
    for (auto _ : state) {
        auto findings = kuv::runQuickChecks(doc);
        benchmark::DoNotOptimize(findings);
    }
}
BENCHMARK(BM_QuickChecks_Filled15x20)->Unit(benchmark::kMicrosecond);

}  // namespace
