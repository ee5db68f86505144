#pragma once

#include <string>

#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/io/text_codec.h"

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
