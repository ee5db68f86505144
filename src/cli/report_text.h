#pragma once

#include <nlohmann/json.hpp>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/matrix/document_shape.h"
#include "core/matrix/house_document.h"
#include "core/base/text_codec.h"
#include "core/output/results_json.h"

namespace kuv::cli {

// Objects keep their keys in the order written, so that the output reads like the editor.
using Json = OrderedJson;

// The JSON values every report shares, from the core, which writes the JSON export with them.
using kuv::jsonText;
using kuv::rejectionJson;
using kuv::reportedRejection;
using kuv::shapeJson;

// One JSON string literal, escaped as the printed JSON escapes it.
std::string jsonString(const std::string& text);

// A terminal and JSON want bare line feeds; the program's own texts keep "\r\n".
std::string plainLines(std::string_view text);

// The text followed by blanks up to `width` columns.
std::string paddedTo(std::string_view utf8, int width);

// One line per refused value, as the tables print them: its grid position and its place.
std::string rejectionLines(const DocumentShape& shape, const RecalcOutcome& outcome,
                           bool isEnglish);

// "Customer requirements: 3, technical requirements: 3, competitors: 1" and a line feed.
std::string shapeLine(const DocumentShape& shape, bool isEnglish);

// Why a file could not be used, as the editor says it: the message, the path and the reason.
std::string fileFailureMessage(const FileResult& result, const std::string& path, bool isEnglish);
// Why a document could not be written, as the editor says it: the path and the reason (if any).
std::string saveFailureMessage(const std::string& path, const std::string& reason, bool isEnglish);

// Writes a report to standard output (or `stream`); false, after saying why on standard error,
// when it could not be written (a full disk, a closed pipe).
bool printReport(const std::string& text, bool isEnglish, std::FILE* stream = stdout);

// Writes `doc` over the text `file` it was read from (its memo and the keys unknown here stay)
// into `output`: standard output for "-", else the file, which may be `source` itself, then
// updated as the editor's Save updates it. Says why on standard error when it cannot.
bool writeUpdatedDocument(const HouseDocument& doc, IniFile& file, const std::string& output,
                          const std::string& source, bool isEnglish);

// Writes `doc` into `output` as a new document file (nothing of a file there before is kept),
// atomically, never over `source` (the file the command read); "-" writes to standard output.
// False, after saying why on standard error, when it cannot be written.
bool writeNewDocument(const HouseDocument& doc, const std::string& output,
                      const std::string& source, bool isEnglish);

}  // namespace kuv::cli
