#include <benchmark/benchmark.h>

#include <string>

#include "core/calc/recalculation.h"
#include "core/matrix/matrix_layout.h"

namespace {

// A 15 x 20 document with two competitors and every input filled.
kuv::HouseDocument filledDocument() {
    kuv::HouseDocument doc;
    doc.shape = {15, 20, 0};
    doc.unitWidth = 18;
    doc.rowHeight = 30;
    kuv::buildMatrixLayout(doc, kuv::ScreenMetrics{}, kuv::LayoutContext{});
    const auto& sh = doc.shape;
    const char* scores[] = {"9", "3", "1", ""};
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        doc.grid.setText(r, 0, "requirement " + std::to_string(i));
        doc.grid.setText(r, kuv::DocumentShape::importanceColumn, std::to_string(i % 10 + 1));
        for (int j = 1; j <= sh.M(); ++j) doc.grid.setText(r, sh.technicalColumn(j), scores[(i + j) % 4]);
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            doc.grid.setText(r, sh.ratingColumn(k), std::to_string((i + k) % 5 + 1));
    }
    for (int k = 1; k <= sh.ratingRoleCount(); ++k)
        for (int j = 1; j <= sh.M(); ++j)
            doc.grid.setText(sh.technicalRatingRow(k), sh.technicalColumn(j),
                             std::to_string((j + k) % 5 + 1));
    return doc;
}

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
