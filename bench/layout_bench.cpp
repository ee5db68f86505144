#include <benchmark/benchmark.h>

#include "core/matrix/matrix_layout.h"

namespace {

// The whole layout of the largest document: 15 customer and 20 technical requirements, two
// competitors, with every overlay placed. Goal: well under 1 ms.
void BM_BuildMatrixLayout_15x20(benchmark::State& state) {
    kuv::HouseDocument doc;
    doc.shape = {15, 20, 0};
    doc.unitWidth = 18;
    doc.rowHeight = 30;
    const kuv::ScreenMetrics metrics{};
    const kuv::LayoutContext context{};
    for (auto _ : state) {
        auto layout = kuv::buildMatrixLayout(doc, metrics, context);
        benchmark::DoNotOptimize(layout);
        benchmark::DoNotOptimize(doc.grid.text(7, 96));
    }
}
BENCHMARK(BM_BuildMatrixLayout_15x20)->Unit(benchmark::kMicrosecond);

}  // namespace
