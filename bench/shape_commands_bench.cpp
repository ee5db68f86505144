#include <benchmark/benchmark.h>

#include "bench/filled_document.h"
#include "core/calc/recalculation.h"
#include "core/matrix/shape_commands.h"

namespace {

using kuv::bench::filledDocument;

// A row command and a column command on the largest filled document, each undone by its
// opposite so that every iteration starts from the same shape, with the recalculation after
// each. Goal: each command under 20 ms (counted here two per iteration).
void BM_RowAndColumnCommands_Filled15x20(benchmark::State& state) {
    kuv::HouseDocument doc = filledDocument();
    const kuv::ShapeContext context{kuv::greyTheme(), false, 858};
    const int column = doc.shape.technicalColumn(5);
    for (auto _ : state) {
        kuv::runShapeCommand(doc, kuv::ShapeCommand::DeleteColumn, 9, column, context);
        kuv::recalculate(doc, {});
        kuv::runShapeCommand(doc, kuv::ShapeCommand::InsertColumn, 9, column, context);
        kuv::recalculate(doc, {});
        kuv::runShapeCommand(doc, kuv::ShapeCommand::DeleteRow, 9, column, context);
        kuv::recalculate(doc, {});
        kuv::runShapeCommand(doc, kuv::ShapeCommand::InsertRow, 9, column, context);
        kuv::recalculate(doc, {});
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_RowAndColumnCommands_Filled15x20)->Unit(benchmark::kMicrosecond);

}  // namespace
