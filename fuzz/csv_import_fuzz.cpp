// Feeds arbitrary bytes to the reader of CSV tables as 'kuvalan-cli import --format csv' reads a
// file: the values are checked, laid out as a document and recalculated. A document that reads
// is written as a save would write it, and what was written must read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/io/text_codec.h"
#include "core/output/csv_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LayoutContext context;
    context.isEnglish = size > 0 && (data[size - 1] & 1) != 0;
    HouseDocument doc;
    doc.unitWidth = 18;
    if (!readDocumentCsv(doc, bytes, ScreenMetrics{}, context)) return 0;
    recalculate(doc, {});
    IniFile file;
    writeDocument(doc, file);
    const std::string saved = utf8ToGb18030(file.serialize());
    HouseDocument again;
    if (!readDocument(again, IniFile::parse(decodeFileText(saved)), ScreenMetrics{}, context) ||
        again.shape != doc.shape)
        __builtin_trap();
    return 0;
}
