// The House export of Output > Export PDF / SVG / PNG and `kuvalan --export`: a main window on a
// 1920x1080 screen over a filled 15 x 20 House (the example generator's, seeded), painted into
// each format in memory and written to a file. Goal: the PDF under 300 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/shown_window.h"
#include "cli/example_document.h"
#include "core/io/document_file.h"
#include "core/io/settings_file.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/output/house_export_command.h"
#include "gui/platform/qt_clock.h"
#include "gui/presentation/presentation.h"
#include "gui/window/main_window.h"

namespace {

// The seeded example, opened in a shown window.
struct ExampleWindow {
    ShownWindow shown{kuv::cli::exampleDocument({15, 20, 0}, 20211205, false)};
    bool opened = shown.open();
    kuv::HouseExportCommand* exporter = shown.window.findChild<kuv::HouseExportCommand*>();
    QTemporaryDir& folder = shown.folder;
};

void BM_HouseToMemory(benchmark::State& state, kuv::HouseExportFormat format) {
    ExampleWindow shown;
    if (!shown.opened) {
        state.SkipWithError("the example could not be opened");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) bytes = shown.exporter->picture().bytes(format, "example").size();
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_HouseToMemory, Pdf, kuv::HouseExportFormat::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HouseToMemory, Svg, kuv::HouseExportFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HouseToMemory, Png, kuv::HouseExportFormat::Png)->Unit(benchmark::kMillisecond);

// Painting, encoding and writing the file through a temporary file flushed to disk.
void BM_HouseToFile(benchmark::State& state, kuv::HouseExportFormat format) {
    ExampleWindow shown;
    if (!shown.opened) {
        state.SkipWithError("the example could not be opened");
        return;
    }
    const std::string path = shown.folder.filePath("house").toStdString() +
                             std::string(kuv::houseExportExtension(format));
    for (auto _ : state) {
        if (!shown.exporter->write(format, path, {})) {
            state.SkipWithError("writing failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_HouseToFile, Pdf, kuv::HouseExportFormat::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HouseToFile, Svg, kuv::HouseExportFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HouseToFile, Png, kuv::HouseExportFormat::Png)->Unit(benchmark::kMillisecond);

}  // namespace
