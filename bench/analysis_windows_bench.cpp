#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

#include "bench/filled_document.h"
#include "bench/shown_window.h"
#include "gui/calc/method_controller.h"
#include "gui/calc/method_window.h"
#include "gui/calc/pairwise_weighting_controller.h"
#include "gui/calc/pairwise_weighting_window.h"

namespace {

struct WeighedWindow : ShownWindow {
    WeighedWindow() : ShownWindow(kuv::bench::filledDocument(), kuv::MessageAnswer::Cancel) {}
    kuv::PairwiseWeightingWindow* openWeighting() {
        window.menuAction(kuv::MenuCommand::PairwiseWeighting)->trigger();
        QCoreApplication::processEvents();
        return window.findChild<kuv::PairwiseWeightingController*>()->window();
    }
};

// From Analyze > Pairwise weighting to the shown window with 15 named customer requirements:
// 105 judgement boxes. Goal: under 50 ms.
void BM_PairwiseWeightingOpen_15(benchmark::State& state) {
    WeighedWindow shown;
    // No return is needed here, because the loop below runs no iterations after SkipWithError.
    if (!shown.open()) state.SkipWithError("document not opened");
    for (auto _ : state) {
        kuv::PairwiseWeightingWindow* w = shown.openWeighting();
        if (!w) {
            state.SkipWithError("no window");
            break;
        }
        w->repaint();
        // Closing stays out of the measured time, and the next iteration starts from a closed
        // window again.
        state.PauseTiming();
        w->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PairwiseWeightingOpen_15)->Unit(benchmark::kMillisecond);

// One judgement chosen, to the repainted window: the weighing and the results. Goal: under 5 ms.
void BM_PairwiseJudgementToRepaint_15(benchmark::State& state) {
    WeighedWindow shown;
    kuv::PairwiseWeightingWindow* w = shown.open() ? shown.openWeighting() : nullptr;
    if (!w) {
        state.SkipWithError("no window");
        return;
    }
    QComboBox* box = w->judgementBox(0, 1);
    int n = 0;
    for (auto _ : state) {
        // Alternates between index 6 (n = 0) and 2 (n = 1), since setting the current index again
        // would signal no change.
        box->setCurrentIndex(n++ % 2 ? 2 : 6);
        w->repaint();
    }
}
BENCHMARK(BM_PairwiseJudgementToRepaint_15)->Unit(benchmark::kMillisecond);

// Analyze > Calculation method, Apply: the step, the recalculation under the new method, the
// preview made again, and the repainted main window. Goal: under 30 ms.
void BM_MethodChangeToRepaint_Filled15x20(benchmark::State& state) {
    WeighedWindow shown;
    if (!shown.open()) state.SkipWithError("document not opened");
    shown.window.menuAction(kuv::MenuCommand::CalculationMethod)->trigger();
    QCoreApplication::processEvents();
    kuv::MethodController* controller = shown.window.findChild<kuv::MethodController*>();
    kuv::MethodWindow* w = controller ? controller->window() : nullptr;
    if (!w) {
        state.SkipWithError("no window");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->normaliseBox()->setCurrentIndex(n++ % 2 ? 0 : 1);  // the preview follows the choice
        state.ResumeTiming();
        controller->apply();
        QCoreApplication::processEvents();
        shown.window.repaint();
    }
}
BENCHMARK(BM_MethodChangeToRepaint_Filled15x20)->Unit(benchmark::kMillisecond);

}  // namespace
