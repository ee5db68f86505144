#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc/recalculation.h"

#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/base/text_codec.h"

// What every reader that makes a document must give: a document that, written as a save writes
// it, reads again in the same shape. Stops the run where it does not.
inline void checkSavedDocumentReadsAgain(const kuv::HouseDocument& doc,
                                         const kuv::LayoutContext& context) {
    kuv::IniFile file;
    kuv::writeDocument(doc, file);
    const std::string saved = kuv::utf8ToGb18030(file.serialize());
    kuv::HouseDocument again;
    if (!kuv::readDocument(again, kuv::IniFile::parse(kuv::decodeFileText(saved)),
                           kuv::ScreenMetrics{}, context) ||
        again.shape != doc.shape)
        __builtin_trap();
}

// One run of an import target: `read(doc, bytes, metrics, context)` lays the bytes out as a
// document or refuses them, as 'kuvalan-cli import' reads a file (the last byte picks the
// language); a document that reads is recalculated and must read again once saved.
template <class Read>
int fuzzImport(const std::uint8_t* data, std::size_t size, Read read) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kuv::LayoutContext context;
    context.isEnglish = size > 0 && (data[size - 1] & 1) != 0;
    kuv::HouseDocument doc;
    doc.unitWidth = 18;
    if (!read(doc, bytes, kuv::ScreenMetrics{}, context)) return 0;
    kuv::recalculate(doc, {});
    checkSavedDocumentReadsAgain(doc, context);
    return 0;
}
