#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/file_access.h"
#include "core/io/ini_file.h"
#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"

namespace kuv {

// The section that holds the cells, and the numbered keys of its rows and columns ("CI3").
inline constexpr std::string_view documentMainSection = "Kuvalan(KUV)";
std::string numberedKey(std::string_view name, int n);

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

// The corner's two captions as a document file keeps them, or the language's defaults where it
// keeps none.
void readCornerCaptions(HouseDocument& doc, const IniFile& file, bool isEnglish);

// The project description a document file keeps, with its line breaks.
std::string storedDescription(const IniFile& file);

// CannotRead and CannotWrite say which step failed, whether the system failed it or the program
// refused the file (not a regular file, too large, not a document); `refusal` tells the two apart.
enum class FileStatus { Ok, CannotRead, CannotWrite, ShapeRefused };

struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string reason;  // for CannotRead and CannotWrite: the system's reason, or the refusal in
                         // English
    TextPair refusal{};  // the program's own reason when it refused the file
    int error = 0;       // the system's error number, when the system failed it
    bool ok() const { return status == FileStatus::Ok; }
};

// A failure of reading or writing as the result of an open or save.
FileResult failedWith(FileStatus status, FileFailure failure);

// Whether an INI text is a document: it holds a key of a document's sections ("KUV6",
// "Kuvalan(KUV)", "Table", "Title", "Memo"), or nothing at all but blank lines. Anything else (a
// PDF, notes, a settings file) would open as an empty House whose save replaced the file.
bool isDocumentText(const IniFile& file, std::string_view text);

// The reason to show after a failed open or save: the program's refusal in the interface
// language, otherwise the system's reason (empty when there is none, as for ShapeRefused).
std::string fileFailureReason(const FileResult& result, bool isEnglish);

// Reads the INI file at `path` (empty when it does not exist), lets `change` set its keys and
// replaces the file atomically in GB18030 with CRLF; every key `change` leaves alone is kept. An
// existing file that cannot be read is not overwritten (CannotRead); one that holds no document
// is replaced whole.
FileResult updateIniFile(const std::string& path, const std::function<void(IniFile&)>& change);

// Saves into the file at `path`: reads what is there (keeping every key the document does not
// write), sets the document's keys and replaces the file atomically in GB18030 with CRLF.
FileResult saveDocumentFile(const HouseDocument& doc, const std::string& path);

// Reads the document file at `path` (UTF-8 or GB18030) as INI text. A missing file, and a file
// that holds no document, are CannotRead.
FileResult loadDocumentIni(const std::string& path, IniFile& file);

// Reads the document file at `path` (UTF-8 or GB18030). A missing file, and a file that holds
// no document, are CannotRead.
FileResult loadDocumentFile(HouseDocument& doc, const std::string& path,
                            const ScreenMetrics& metrics, const LayoutContext& context);
// The bytes of a document file read elsewhere (standard input) as INI text; CannotRead when they
// hold no document.
FileResult documentIniFromBytes(const std::string& bytes, IniFile& file);
// The same for the bytes of a document file that were read elsewhere (standard input). With
// `text`, the parsed file is kept there too, for a command that writes over it.
FileResult loadDocumentBytes(HouseDocument& doc, const std::string& bytes,
                             const ScreenMetrics& metrics, const LayoutContext& context,
                             IniFile* text = nullptr);

// Reads an INI file from disk, empty when it does not exist or cannot be read.
IniFile loadIniFile(const std::string& path, FileFailure* failure = nullptr);
// Writes an INI file atomically in GB18030 with CRLF line ends.
bool saveIniFile(const IniFile& file, const std::string& path, FileFailure* failure = nullptr);

}  // namespace kuv
