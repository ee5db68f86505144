#pragma once

#include <optional>
#include <string>

#include "core/io/ini_file.h"
#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"

namespace kuv {

// Writes every key of the document into the INI text, in the file's key order. Keys the
// document does not write (the memo, keys of a larger earlier shape) stay as they are.
void writeDocument(const HouseDocument& doc, IniFile& file);

// The shape a document file asks for, as the reader takes it: empty keys give the defaults, a
// value that is no number reads as 0, which the layout turns into the default count.
DocumentShape documentShapeOf(const IniFile& file);
// Whether the layout can build the shape: 3..15 customer and 3..20 technical requirements (0
// standing for the default), one or two competitors.
bool isAcceptableShape(const DocumentShape& shape);

// Rebuilds the document from the INI text: lays out the file's shape and fills cells, captions,
// markers, brushes and the description. Returns false, leaving the document untouched, when the
// file's shape cannot be built.
bool readDocument(HouseDocument& doc, const IniFile& file, const ScreenMetrics& metrics,
                  const LayoutContext& context);

enum class FileStatus { Ok, CannotRead, CannotWrite, ShapeRefused };

struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string reason;  // the system's reason for CannotRead and CannotWrite
    bool ok() const { return status == FileStatus::Ok; }
};

// Saves into the file at `path`: reads what is there (keeping every key the document does not
// write), sets the document's keys and replaces the file atomically in GB18030 with CRLF.
FileResult saveDocumentFile(const HouseDocument& doc, const std::string& path);

// Reads the document file at `path` (UTF-8 or GB18030). A missing file is CannotRead.
FileResult loadDocumentFile(HouseDocument& doc, const std::string& path,
                            const ScreenMetrics& metrics, const LayoutContext& context);

// Reads an INI file from disk, empty when it does not exist or cannot be read.
IniFile loadIniFile(const std::string& path, std::string* reason = nullptr);
// Writes an INI file atomically in GB18030 with CRLF line ends.
bool saveIniFile(const IniFile& file, const std::string& path, std::string* reason);

}  // namespace kuv
