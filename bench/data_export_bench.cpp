#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/calc/recalculation.h"
#include "core/matrix/matrix_layout.h"
#include "core/output/csv_export.h"
#include "core/output/csv_import.h"
#include "core/output/example_generator.h"
#include "core/output/json_export.h"
#include "core/output/seeded_random.h"
#include "core/output/xlsx_export.h"

namespace {

// The largest House, filled by the seeded example and recalculated, as Output > Export sees it.
struct FilledHouse {
    kuv::HouseDocument doc;
    kuv::RecalcOutcome outcome;
    FilledHouse() {
        doc.shape = {15, 20, 0};
        doc.unitWidth = 18;
        kuv::buildMatrixLayout(doc, kuv::ScreenMetrics{}, kuv::LayoutContext{});
        kuv::SeededRandom random(20211205);
        kuv::generateExample(doc, random, false);
        outcome = kuv::recalculate(doc, {});
    }
};

// Texts that are no House, as large as a file may be: a line of 12 MB of commas and 11 MB of
// line feeds. Goal: refused in under 300 ms each (4 s when every line was kept), the process's
// peak memory under 150 MB (851 MB then).
void BM_ImportRefusedCsv_12MB(benchmark::State& state) {
    const std::string text =
        state.range(0) == 0 ? "H,I,A" + std::string(12'000'000, ',') + "x\n"
                            : std::string(11'000'000, '\n');
    for (auto _ : state) {
        kuv::HouseDocument doc;
        doc.unitWidth = 18;
        const bool read = kuv::readDocumentCsv(doc, text, kuv::ScreenMetrics{}, {});
        benchmark::DoNotOptimize(read);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ImportRefusedCsv_12MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Goal: under 5 ms.
void BM_ExportCsv_15x20(benchmark::State& state) {
    const FilledHouse house;
    for (auto _ : state) {
        std::string csv = kuv::documentCsv(house.doc, false);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_ExportCsv_15x20)->Unit(benchmark::kMicrosecond);

// Goal: under 5 ms.
void BM_ExportJson_15x20(benchmark::State& state) {
    const FilledHouse house;
    for (auto _ : state) {
        std::string json = kuv::documentJson(house.doc, house.outcome, false);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_ExportJson_15x20)->Unit(benchmark::kMicrosecond);

// The workbook, written through its temporary file and read back. Goal: under 50 ms, well
// below what a user notices after choosing the file.
void BM_ExportXlsx_15x20(benchmark::State& state) {
    const FilledHouse house;
    for (auto _ : state) {
        std::optional<std::string> xlsx = kuv::documentXlsx(house.doc, "memo", false);
        benchmark::DoNotOptimize(xlsx);
    }
}
BENCHMARK(BM_ExportXlsx_15x20)->Unit(benchmark::kMillisecond);

// Reading the export back into a document, as the round trip does. Goal: under 5 ms.
void BM_ReadJson_15x20(benchmark::State& state) {
    const FilledHouse house;
    const std::string json = kuv::documentJson(house.doc, house.outcome, false);
    kuv::HouseDocument doc;
    doc.unitWidth = 18;
    for (auto _ : state) {
        const bool read =
            kuv::readDocumentJson(doc, json, kuv::ScreenMetrics{}, kuv::LayoutContext{});
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadJson_15x20)->Unit(benchmark::kMicrosecond);

}  // namespace
