// Feeds arbitrary bytes to the reader of JSON exports as 'kuvalan-cli import' reads a file: the
// inputs are checked, laid out as a document and recalculated. A document that reads is written
// as a save would write it, and what was written must read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/output/json_export.h"
#include "saved_document_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzImport(data, size,
                      [](kuv::HouseDocument& doc, std::string_view bytes,
                         const kuv::ScreenMetrics& metrics, const kuv::LayoutContext& context) {
                          return kuv::readDocumentJson(doc, bytes, metrics, context);
                      });
}
