/*
 * Builds the text that commands print and writes reports and documents out. The builders only
 * return strings, while the writers at the end put their own failure message on standard error and
 * return false, so a command has only to choose its exit status. Both document writers first move
 * the document into an INI file, then convert its text to GB18030 where the bytes go out through
 * writeCommandOutput.
 */
#include "cli/report_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/io/command_output.h"
#include "core/io/ini_file.h"
#include "core/base/text_codec.h"
#include "core/presentation/texts.h"

namespace kuv::cli {

std::string jsonString(const std::string& text) {
    // The indent of -1 keeps the literal on one line, and characters beyond ASCII stay as they
    // are. Bytes that are not valid UTF-8 are replaced; with the default handler dump would throw
    // on them.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string plainLines(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text)
        if (c != '\r') plain += c;
    return plain;
}

std::string paddedTo(std::string_view utf8, int width) {
    std::string out(utf8);
    // The width comes from displayWidth, not from the byte count, because one UTF-8 character can
    // take several bytes. Text already at or over the width comes back uncut, so a long name
    // pushes its row to the right.
    for (int w = displayWidth(utf8); w < width; ++w) out += ' ';
    return out;
}

std::string rejectionLines(const DocumentShape& shape, const RecalcOutcome& outcome, bool en) {
    std::string out;
    for (const Rejection& r : outcome.rejections)
        out.append(en ? "Refused cell " : "拒绝的单元格 ")
            .append(std::to_string(r.row))
            .append("/")
            .append(std::to_string(r.column))
            .append(" (")
            .append(refusedCellPlace(shape, r.row, r.column, en))
            .append("): ")
            .append(r.message.pick(en))
            .append("\n");
    return out;
}

std::string shapeLine(const DocumentShape& sh, bool en) {
    return std::string(en ? "Customer requirements: " : "客户需求：") + std::to_string(sh.N()) +
           (en ? ", technical requirements: " : "，技术需求：") + std::to_string(sh.M()) +
           (en ? ", competitors: " : "，竞争对手：") + std::to_string(sh.competitorCount()) + "\n";
}

std::string fileFailureMessage(const FileResult& result, const std::string& path, bool en) {
    const TextPair& message =
        result.status == FileStatus::ShapeRefused ? texts::shapeRefused : texts::openFailed;
    std::string text = std::string(message.pick(en)) + path;
    if (const std::string reason = fileFailureReason(result, en); !reason.empty())
        text += std::string(texts::failureReason.pick(en)) + reason;
    // Filtering the joined text at the end covers message, path and reason in one pass.
    return plainLines(text);
}

std::string saveFailureMessage(const std::string& path, const std::string& reason, bool en) {
    std::string text = std::string(texts::saveFailed.pick(en)) + path;
    if (!reason.empty()) text += std::string(texts::failureReason.pick(en)) + reason;
    return plainLines(text);
}

bool writeNewDocument(const HouseDocument& doc, const std::string& output,
                      const std::string& source, bool en) {
    // This INI file starts empty, unlike the one handed to writeUpdatedDocument, so only what
    // writeDocument puts into it reaches the output.
    IniFile file;
    writeDocument(doc, file);
    FileFailure failure;
    if (writeCommandOutput(output, source, utf8ToGb18030(file.serialize()), &failure)) return true;
    std::fprintf(stderr, "%s\n", saveFailureMessage(output, failureReason(failure, en), en).c_str());
    return false;
}

bool printReport(const std::string& text, bool en, std::FILE* stream) {
    std::fputs(text.c_str(), stream);
    // fputs may only fill the buffer, so a full disk can first show at the flush; ferror also
    // catches a failure from an earlier write to the stream.
    if (std::fflush(stream) == 0 && !std::ferror(stream)) return true;
    // Saved before the next fprintf, which may itself change errno.
    const int error = errno;
    std::fprintf(stderr, "%s%s\n",
                 en ? "kuvalan-cli: the output could not be written: "
                    : "kuvalan-cli：输出未能写入：",
                 systemErrorText(error, en).c_str());
    return false;
}


bool writeUpdatedDocument(const HouseDocument& doc, IniFile& file, const std::string& output,
                          const std::string& source, bool en) {
    writeDocument(doc, file);
    FileFailure failure;
    const bool written =
        output == standardStreamName
            ? writeCommandOutput(output, source, utf8ToGb18030(file.serialize()), &failure)
            : saveIniFile(file, output, &failure);
    if (!written)
        std::fprintf(stderr, "%s\n", saveFailureMessage(output, failureReason(failure, en), en).c_str());
    return written;
}

}  // namespace kuv::cli
