#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench/filled_document.h"
#include "core/calc/recalculation.h"
#include "core/matrix/document_history.h"
#include "core/matrix/shape_commands.h"
#include "core/roof/correlation_editing.h"

namespace {

using kuv::bench::filledDocument;

// Bytes the heap holds in use now.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A working day on the largest filled House: 1,000 steps of every kind, mostly typing, with a
// row or column command every tenth step (half of them deletions, which keep whole lines), a roof
// marker every fifth and a cleared row now and then, each followed by the recalculation. The
// history keeps them all. Reported: the heap the history holds (measured and as it counts
// itself) and the time per step. Goal: under 20 MB for the whole day.
void BM_HistoryOfAThousandSteps_Filled15x20(benchmark::State& state) {
    for (auto _ : state) {
        kuv::HouseDocument doc = filledDocument();
        kuv::recalculate(doc, {});
        const kuv::ShapeContext context{kuv::greyTheme(), false, 858};
        const std::size_t before = heapInUse();
        kuv::DocumentHistory history;
        for (int n = 0; n < 1000; ++n) {
            const auto& sh = doc.shape;
            const int row = sh.customerRow(1 + n % sh.N());
            const int column = sh.technicalColumn(1 + (n * 7) % sh.M());
            if (n % 10 == 9) {
                // Delete and insert in turn, so that the House keeps its size.
                const bool rows = n % 20 == 9;
                const bool deleting = n % 40 < 20;
                const auto command =
                    rows ? (deleting ? kuv::ShapeCommand::DeleteRow : kuv::ShapeCommand::InsertRow)
                         : (deleting ? kuv::ShapeCommand::DeleteColumn
                                     : kuv::ShapeCommand::InsertColumn);
                history.push(kuv::runShapeStep(doc, command, row, column, context));
            } else if (n % 5 == 4) {
                const kuv::StepCapture capture(doc);
                const int marker = 1 + n % sh.markerCount();
                const bool positive = kuv::markerState(doc, marker) == kuv::Correlation::Positive;
                kuv::applyBrush(doc, marker, positive ? kuv::Brush::Negative : kuv::Brush::Positive);
                history.push(capture.finish(doc, {kuv::StepKind::MarkCorrelation}));
            } else if (n % 97 == 1) {
                history.push(kuv::runShapeStep(doc, kuv::ShapeCommand::ClearRow, row, column,
                                               context));
            } else {
                const kuv::StepCapture capture(doc);
                doc.grid.setText(row, column, doc.grid.text(row, column) == "9" ? "3" : "9");
                history.push(capture.finish(doc, {kuv::StepKind::EditCell, row, column}));
            }
            kuv::recalculate(doc, {});
        }
        state.counters["heap_MB"] = static_cast<double>(heapInUse() - before) / 1e6;
        state.counters["counted_MB"] = static_cast<double>(history.memoryUse()) / 1e6;
        state.counters["steps"] = static_cast<double>(history.size());
        benchmark::DoNotOptimize(history);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HistoryOfAThousandSteps_Filled15x20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
