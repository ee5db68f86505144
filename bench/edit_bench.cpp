#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include "core/platform/dialogs.h"
#include "gui/matrix/matrix_view.h"
#include "gui/platform/qt_clock.h"
#include "gui/window/main_window.h"

namespace {

class SilentDialogs : public kuv::Dialogs {
public:
    kuv::MessageAnswer message(const kuv::MessageRequest&) override {
        return kuv::MessageAnswer::Cancel;
    }
};

// From the end of typing (Return in the cell editor) to the repainted window: the commit, the
// recalculation and a full repaint. Goal: under one frame (16 ms).
void BM_EditToRepaint(benchmark::State& state) {
    SilentDialogs dialogs;
    kuv::QtClock clock;
    kuv::MainWindow window(dialogs, clock, kuv::ScreenMetrics{});
    window.show();
    QCoreApplication::processEvents();
    kuv::MatrixView* view = window.matrixView();
    const QModelIndex cell = view->model()->index(7, 21);
    const char* values[] = {"9", "3"};
    int n = 0;
    for (auto _ : state) {
        view->setCurrentIndex(cell);
        view->edit(cell);
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        if (!editor) {
            state.SkipWithError("no editor");
            break;
        }
        editor->setText(values[n++ % 2]);
        QTest::keyClick(editor, Qt::Key_Return);
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(BM_EditToRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
