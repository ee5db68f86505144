// Feeds arbitrary bytes to the reader of JSON exports as 'kuvalan-cli import' reads a file: the
// inputs are checked, laid out as a document and recalculated. A document that reads is written
// as a save would write it, and what was written must read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/calc/recalculation.h"
#include "core/output/json_export.h"
#include "saved_document_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LayoutContext context;
    context.isEnglish = size > 0 && (data[size - 1] & 1) != 0;
    HouseDocument doc;
    doc.unitWidth = 18;
    if (!readDocumentJson(doc, bytes, ScreenMetrics{}, context)) return 0;
    recalculate(doc, {});
    checkSavedDocumentReadsAgain(doc, context);
    return 0;
}
