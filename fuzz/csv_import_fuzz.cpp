// Feeds arbitrary bytes to the reader of CSV tables as 'kuvalan-cli import --format csv' reads a
// file: the values are checked, laid out as a document and recalculated. A document that reads
// is written as a save would write it, and what was written must read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/calc/recalculation.h"
#include "core/output/csv_import.h"
#include "saved_document_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LayoutContext context;
    context.isEnglish = size > 0 && (data[size - 1] & 1) != 0;
    HouseDocument doc;
    doc.unitWidth = 18;
    if (!readDocumentCsv(doc, bytes, ScreenMetrics{}, context)) return 0;
    recalculate(doc, {});
    checkSavedDocumentReadsAgain(doc, context);
    return 0;
}
