#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "bench/answering_dialogs.h"
#include "bench/filled_document.h"
#include "bench/shown_window.h"
#include "core/io/document_file.h"
#include "core/io/settings_file.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/matrix/shape_commands_controller.h"
#include "gui/matrix/matrix_view.h"
#include "gui/platform/qt_clock.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/status_area.h"
#include "gui/window/main_window.h"

namespace {

// Types each value in turn into a cell and ends the edit with Return, up to the repainted window.
void typeInTurn(benchmark::State& state, int row, int column,
                std::initializer_list<const char*> values) {
    AnsweringDialogs dialogs{kuv::MessageAnswer::Cancel};
    kuv::QtClock clock;
    QTemporaryDir folder;
    kuv::SettingsFile settings(folder.filePath("config.ini").toStdString());
    kuv::DocumentSession session;
    kuv::Presentation presentation;
    kuv::MainWindow window({dialogs, clock, settings, session, presentation}, kuv::ScreenMetrics{});
    window.show();
    QCoreApplication::processEvents();
    kuv::MatrixView* view = window.matrixView();
    const auto type = [&](int r, int c, const char* text) {
        const QModelIndex cell = view->model()->index(r, c);
        view->setCurrentIndex(cell);
        view->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        if (!editor) return false;
        editor->setText(QString::fromUtf8(text));
        QTest::keyClick(editor, Qt::Key_Return);
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        window.repaint();
        return true;
    };
    // An importance, so that a rating moves the satisfaction index and its chart.
    type(7, 18, "5");
    const std::vector<const char*> turns(values);
    size_t n = 0;
    for (auto _ : state) {
        if (!type(row, column, turns[n++ % turns.size()])) {
            state.SkipWithError("no editor");
            break;
        }
    }
}

// From the end of typing (Return in the cell editor) to the repainted window: the commit, the
// recalculation and a full repaint. Goal: under one frame (16 ms); with the charts, under 5 ms.
void BM_EditToRepaint(benchmark::State& state) { typeInTurn(state, 7, 21, {"9", "3"}); }
BENCHMARK(BM_EditToRepaint)->Unit(benchmark::kMillisecond);

// An edit that moves an index, so that a chart is drawn anew as well.
void BM_EditMovingTheChartsToRepaint(benchmark::State& state) {
    typeInTurn(state, 7, 87, {"2", "4"});  // your company's rating of the first requirement
}
BENCHMARK(BM_EditMovingTheChartsToRepaint)->Unit(benchmark::kMillisecond);

// A shown main window over a saved copy of the largest filled document.
struct FilledWindow : ShownWindow {
    FilledWindow() : ShownWindow(kuv::bench::filledDocument(), kuv::MessageAnswer::Cancel) {}
};

// From the file dialog's answer to the repainted window: reading a filled 15 x 20 document, the
// layout, the recalculation and a full repaint. Goal: under 50 ms.
void BM_OpenToRepaint(benchmark::State& state) {
    FilledWindow filled;
    if (!filled.saved) {
        state.SkipWithError("cannot write the document");
        return;
    }
    kuv::MainWindow& window = filled.window;
    const std::string& path = filled.path;
    for (auto _ : state) {
        if (!window.documentCommands().openPath(path)) {
            state.SkipWithError("open failed");
            break;
        }
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(BM_OpenToRepaint)->Unit(benchmark::kMillisecond);

// Resident memory after opening two filled documents in turn, 1,000 opens: what each open leaves
// behind. Goal: the growth from the 100th to the 1,000th open under 2 MB.
std::int64_t residentKb() {
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4 : 0;
}

void BM_OpenThousandDocumentsGrowth(benchmark::State& state) {
    FilledWindow filled;
    if (!filled.saved) {
        state.SkipWithError("cannot write the document");
        return;
    }
    const std::string other = filled.folder.filePath("other.kuv").toStdString();
    kuv::HouseDocument second = kuv::bench::filledDocument();
    second.grid.setText(second.shape.customerRow(1), 0, "another");
    if (!kuv::saveDocumentFile(second, other).ok()) {
        state.SkipWithError("cannot write the second document");
        return;
    }
    kuv::MainWindow& window = filled.window;
    double growthKb = 0;
    for (auto _ : state) {
        std::int64_t after100 = 0;
        for (int n = 1; n <= 1000; ++n) {
            if (!window.documentCommands().openPath(n % 2 ? other : filled.path)) {
                state.SkipWithError("open failed");
                return;
            }
            QCoreApplication::processEvents();
            if (n == 100) after100 = residentKb();
        }
        growthKb = static_cast<double>(residentKb() - after100);
    }
    state.counters["growthKB"] = growthKb;
}
BENCHMARK(BM_OpenThousandDocumentsGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// The heap in use after 1,000 File > Open questions answered in the real file dialog, a name
// typed key by key each time: what the dialog, kept for the whole run, keeps of each question.
// Goal: the growth from the 100th to the 1,000th question under 100 KB.
void BM_FileDialogThousandQuestionsGrowth(benchmark::State& state) {
    QTemporaryDir folder;
    for (const char* name : {"alpha.kuv", "beta.kuv"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the documents");
            return;
        }
    }
    QWidget owner;
    owner.show();
    kuv::QtDialogs dialogs;
    dialogs.setOwner(&owner);
    const std::string where = folder.path().toStdString();
    const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks) / 1024; };
    double growthKb = 0;
    for (auto _ : state) {
        double after100 = 0;
        for (int n = 1; n <= 1000; ++n) {
            // The name, as typed in the folder the dialog shows.
            const QString typed = n % 2 ? QStringLiteral("alpha.kuv") : QStringLiteral("beta.kuv");
            QTimer::singleShot(0, [typed] {
                QWidget* dialog = QApplication::activeModalWidget();
                auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                                    : nullptr;
                if (!name) return;
                // Offscreen, nothing gives the dialog the keyboard as a window system would.
                QApplication::setActiveWindow(dialog);
                name->setFocus();
                QTest::keyClicks(name, typed);
                // Return would go to the completion list, if one opened.
                if (QCompleter* completer = name->completer())
                    if (completer->popup()) completer->popup()->hide();
                QTest::keyClick(name, Qt::Key_Return);
            });
            if (!dialogs.openFileName({"KUV (*.kuv)", where, false, {}})) {
                state.SkipWithError("the dialog gave no file");
                return;
            }
            if (n == 100) {
                malloc_trim(0);
                after100 = inUse();
            }
        }
        malloc_trim(0);
        growthKb = inUse() - after100;
    }
    state.counters["growthKB"] = growthKb;
}
BENCHMARK(BM_FileDialogThousandQuestionsGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// The heap in use after an hour of the status bar's clock, a new text every second: what a
// window left open all day keeps growing by. Goal: under 100 KB.
void BM_ClockHourGrowth(benchmark::State& state) {
    FilledWindow filled;
    kuv::StatusArea& status = *filled.window.statusArea();
    double growthKb = 0;
    for (auto _ : state) {
        const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks) / 1024; };
        const auto tick = [&](int second) {
            status.setField(3, QStringLiteral("2026/12/18 %1:%2:%3")
                                   .arg(second / 3600 % 24, 2, 10, QLatin1Char('0'))
                                   .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(second % 60, 2, 10, QLatin1Char('0')));
        };
        for (int second = 0; second < 60; ++second) tick(second);  // caches of the first minute
        const double before = inUse();
        for (int second = 60; second < 3660; ++second) tick(second);
        growthKb = inUse() - before;
    }
    state.counters["growthKB"] = growthKb;
}
BENCHMARK(BM_ClockHourGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// Repeats rounds of steps on a shown window over the largest filled document, each step followed
// by a full repaint.
void repeatOnFilledWindow(benchmark::State& state, int stepsPerRound,
                          const std::function<void(kuv::MainWindow&, int step)>& step) {
    FilledWindow filled;
    if (!filled.saved || !filled.window.documentCommands().openPath(filled.path)) {
        state.SkipWithError("cannot open the document");
        return;
    }
    // Where the time goes, per step: the command itself, the events it left (deferred layout,
    // posted updates, which may paint) and the full repaint.
    std::int64_t commandNs = 0, eventsNs = 0, paintNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        for (int i = 0; i < stepsPerRound; ++i) {
            timer.start();
            step(filled.window, i);
            commandNs += timer.nsecsElapsed();
            timer.start();
            QCoreApplication::processEvents();
            eventsNs += timer.nsecsElapsed();
            timer.start();
            filled.window.repaint();
            paintNs += timer.nsecsElapsed();
        }
    }
    const double steps = static_cast<double>(state.iterations() * stepsPerRound);
    state.counters["command_ms"] = static_cast<double>(commandNs) / 1e6 / steps;
    state.counters["events_ms"] = static_cast<double>(eventsNs) / 1e6 / steps;
    state.counters["paint_ms"] = static_cast<double>(paintNs) / 1e6 / steps;
    state.SetItemsProcessed(state.iterations() * stepsPerRound);
}

// A column command on the largest filled document from the menu to the repainted window: the
// reshaping, the roof rebuild, the recalculation and a full repaint. Each round deletes a
// technical requirement and inserts one again. Goal: each command under 20 ms.
void BM_ColumnCommandToRepaint(benchmark::State& state) {
    repeatOnFilledWindow(state, 2, [](kuv::MainWindow& window, int step) {
        window.matrixView()->setCursorCell(9, 30);
        window.shapeCommands().run(step == 0 ? kuv::ShapeCommand::DeleteColumn
                                             : kuv::ShapeCommand::InsertColumn);
    });
}
BENCHMARK(BM_ColumnCommandToRepaint)->Unit(benchmark::kMillisecond);

// The same column command taken back and made again from the Edit menu: each round undoes the
// deletion of a technical requirement and redoes it. Goal: each step under 30 ms.
void BM_ColumnUndoToRepaint(benchmark::State& state) {
    repeatOnFilledWindow(state, 2, [](kuv::MainWindow& window, int step) {
        if (step == 0 && !window.menuAction(kuv::MenuCommand::Undo)->isEnabled()) {
            window.matrixView()->setCursorCell(9, 30);
            window.shapeCommands().run(kuv::ShapeCommand::DeleteColumn);
        }
        window.menuAction(step == 0 ? kuv::MenuCommand::Undo : kuv::MenuCommand::Redo)->trigger();
    });
}
BENCHMARK(BM_ColumnUndoToRepaint)->Unit(benchmark::kMillisecond);

// What every command above pays at least: the whole window painted anew.
void BM_FullRepaint(benchmark::State& state) {
    repeatOnFilledWindow(state, 1, [](kuv::MainWindow& window, int) {
        for (QWidget* w : window.findChildren<QWidget*>()) w->update();
    });
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// Choosing menu items in turn.
void runMenuItems(benchmark::State& state, std::initializer_list<kuv::MenuCommand> items) {
    const std::vector<kuv::MenuCommand> chosen(items);
    repeatOnFilledWindow(state, static_cast<int>(chosen.size()),
                         [&chosen](kuv::MainWindow& window, int step) {
                             window.menuAction(chosen[static_cast<size_t>(step)])->trigger();
                         });
}

// From the menu item to the repainted window. Goal for each: under 50 ms.
void BM_LanguageSwitchToRepaint(benchmark::State& state) {
    runMenuItems(state, {kuv::MenuCommand::LanguageEnglish, kuv::MenuCommand::LanguageChinese});
}
BENCHMARK(BM_LanguageSwitchToRepaint)->Unit(benchmark::kMillisecond);

void BM_ThemeChangeToRepaint(benchmark::State& state) {
    runMenuItems(state, {kuv::MenuCommand::ThemeYellow, kuv::MenuCommand::ThemeGrey});
}
BENCHMARK(BM_ThemeChangeToRepaint)->Unit(benchmark::kMillisecond);

void BM_FontSizeChangeToRepaint(benchmark::State& state) {
    runMenuItems(state, {kuv::MenuCommand::FontLargest, kuv::MenuCommand::FontDefault});
}
BENCHMARK(BM_FontSizeChangeToRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
