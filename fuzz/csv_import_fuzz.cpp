// Feeds arbitrary bytes to the reader of CSV tables as 'kuvalan-cli import --format csv' reads a
// file: the values are checked, laid out as a document and recalculated. A document that reads
// is written as a save would write it, and what was written must read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/output/csv_import.h"
#include "saved_document_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzImport(data, size,
                      [](kuv::HouseDocument& doc, std::string_view bytes,
                         const kuv::ScreenMetrics& metrics, const kuv::LayoutContext& context) {
                          return kuv::readDocumentCsv(doc, bytes, metrics, context);
                      });
}
