#include <benchmark/benchmark.h>

#include "core/calc/recalculation.h"
#include "core/matrix/matrix_layout.h"
#include "core/output/example_generator.h"
#include "core/output/seeded_random.h"

namespace {

// Help > Example on the largest document: every region filled at random, then the weights
// computed. Goal: under 10 ms.
void BM_GenerateExample_15x20(benchmark::State& state) {
    kuv::HouseDocument doc;
    doc.shape = {15, 20, 0};
    doc.unitWidth = 18;
    doc.rowHeight = 17;
    kuv::buildMatrixLayout(doc, kuv::ScreenMetrics{}, kuv::LayoutContext{});
    kuv::SeededRandom random(1);
    for (auto _ : state) {
        kuv::generateExample(doc, random, false);
        auto outcome = kuv::recalculate(doc, {});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_GenerateExample_15x20)->Unit(benchmark::kMicrosecond);

}  // namespace
