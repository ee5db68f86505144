// Feeds arbitrary bytes to the document reader as loadDocumentFile reads a file's bytes: decoded
// (UTF-8, GB18030 or by byte-order mark), parsed as INI text and laid out as a document. A
// document that reads is then written back as a save would, so that whatever a file put in the
// document also passes through the writer, and what it wrote must read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/base/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile file = IniFile::parse(decodeFileText(bytes));

    // The language changes the captions the reader falls back on; the first byte picks it.
    LayoutContext context;
    context.isEnglish = size > 0 && (data[0] & 1) != 0;
    HouseDocument doc;
    if (!readDocument(doc, file, ScreenMetrics{}, context)) return 0;

    writeDocument(doc, file);
    const std::string saved = utf8ToGb18030(file.serialize());
    // What was saved must read again: its shape is one the reader accepts. (Laying the saved
    // document out again would halve the runs for little more.)
    if (!isAcceptableShape(documentShapeOf(IniFile::parse(decodeFileText(saved)))))
        __builtin_trap();
    return 0;
}
