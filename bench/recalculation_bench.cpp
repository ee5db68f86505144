#include <benchmark/benchmark.h>

#include <string>

#include "bench/filled_document.h"
#include "core/calc/recalculation.h"
#include "core/matrix/matrix_layout.h"

namespace {

using kuv::bench::filledDocument;

// One full pass: validation, weights, importances and indexes. Goal: under 100 us.
void BM_Recalculate_Filled15x20(benchmark::State& state) {
    kuv::HouseDocument doc = filledDocument();
    const kuv::RecalcInput input{};
    for (auto _ : state) {
        auto outcome = kuv::recalculate(doc, input);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_Recalculate_Filled15x20)->Unit(benchmark::kMicrosecond);

}  // namespace
