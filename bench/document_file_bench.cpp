#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <string>

#include "bench/filled_document.h"
#include "core/io/document_file.h"
#include "core/io/file_access.h"
#include "core/base/text_codec.h"

namespace {

using kuv::bench::filledDocument;

// Open without the disk: decode the GB18030 bytes, parse them and rebuild the document.
// Goal: under 2 ms.
void BM_ReadDocument_Filled15x20(benchmark::State& state) {
    kuv::IniFile written;
    kuv::writeDocument(filledDocument(), written);
    const std::string bytes = kuv::utf8ToGb18030(written.serialize());
    kuv::HouseDocument doc;
    doc.unitWidth = 18;
    for (auto _ : state) {
        const kuv::IniFile file = kuv::IniFile::parse(kuv::decodeFileText(bytes));
        const bool ok = kuv::readDocument(doc, file, kuv::ScreenMetrics{}, kuv::LayoutContext{});
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(doc.grid.text(7, 0));
    }
}
BENCHMARK(BM_ReadDocument_Filled15x20)->Unit(benchmark::kMicrosecond);

// Save without the disk: every key into a fresh INI text, serialized and encoded.
// Goal: under 2 ms.
void BM_WriteDocument_Filled15x20(benchmark::State& state) {
    const kuv::HouseDocument doc = filledDocument();
    for (auto _ : state) {
        kuv::IniFile file;
        kuv::writeDocument(doc, file);
        const std::string bytes = kuv::utf8ToGb18030(file.serialize());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WriteDocument_Filled15x20)->Unit(benchmark::kMicrosecond);

// Save over a file whose only section ends in many blank lines, as a file padded by hand or by
// another tool may: every key the document adds goes in before those blank lines. Without the
// disk: parse the old text, set every key, serialize and encode, as saving does between reading
// and writing. The time should grow with the file, not with the file times the keys.
void BM_SaveOverBlankLines(benchmark::State& state) {
    const kuv::HouseDocument doc = filledDocument();
    std::string old = "[Kuvalan(KUV)]\r\nC1=old\r\n";
    for (int64_t i = 0; i < state.range(0); ++i) old += "\r\n";
    for (auto _ : state) {
        kuv::IniFile file = kuv::IniFile::parse(old);
        kuv::writeDocument(doc, file);
        const std::string bytes = kuv::utf8ToGb18030(file.serialize());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveOverBlankLines)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Files built to make a reader slow or hungry, at the size limit: runs of blank lines, empty
// sections, many keys. Reading one (decoding, parsing, checking that it is a document) must
// take time and memory in proportion to its size with a small factor: the counter
// "memoryPerByte" is what the parsed file holds per byte read (a few bytes is the goal, not tens).
enum class Crafted { BlankLines, EmptySections, ManyKeys };

std::string craftedText(Crafted kind, std::size_t size) {
    std::string text = "[Kuvalan(KUV)]\r\nC1=x\r\n";
    text.reserve(size + 64);
    for (int n = 0; text.size() < size; ++n) {
        switch (kind) {
            case Crafted::BlankLines: text += "\r\n"; break;
            case Crafted::EmptySections: text += "[a]\r\n"; break;
            case Crafted::ManyKeys:
                text.append("K").append(std::to_string(n)).append("=1\r\n");
                break;
        }
    }
    return text;
}

void BM_ReadCraftedFile(benchmark::State& state, Crafted kind) {
    const std::string bytes = craftedText(kind, kuv::maxFileBytes - 1024);
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        kuv::IniFile file;
        const kuv::FileResult result = kuv::documentIniFromBytes(bytes, file);
        held = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(result.status);
    }
    state.counters["memoryPerByte"] = static_cast<double>(held) / static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_ReadCraftedFile, BlankLines, Crafted::BlankLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCraftedFile, EmptySections, Crafted::EmptySections)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCraftedFile, ManyKeys, Crafted::ManyKeys)->Unit(benchmark::kMillisecond);

}  // namespace
