#include "cli/report_text.h"

#include <cstdio>

#include "core/io/command_output.h"
#include "core/io/ini_file.h"
#include "core/io/text_codec.h"
#include "core/presentation/texts.h"

namespace kuv::cli {

std::string jsonString(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string plainLines(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text)
        if (c != '\r') plain += c;
    return plain;
}

namespace {

// The East Asian wide and fullwidth blocks; enough to line up Chinese names with Latin ones.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

int displayWidth(std::string_view utf8) {
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = 1;  // a stray continuation byte counts as one narrow character
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        width += isWide(c) ? 2 : 1;
        i += length;
    }
    return width;
}

std::string paddedTo(std::string_view utf8, int width) {
    std::string out(utf8);
    for (int w = displayWidth(utf8); w < width; ++w) out += ' ';
    return out;
}

std::string rejectionLines(const RecalcOutcome& outcome, bool en) {
    std::string out;
    for (const Rejection& r : outcome.rejections)
        out.append(en ? "Refused cell " : "拒绝的单元格 ")
            .append(std::to_string(r.row))
            .append("/")
            .append(std::to_string(r.column))
            .append(": ")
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
    return plainLines(text);
}

std::string saveFailureMessage(const std::string& path, const std::string& reason, bool en) {
    std::string text = std::string(texts::saveFailed.pick(en)) + path;
    if (!reason.empty()) text += std::string(texts::failureReason.pick(en)) + reason;
    return plainLines(text);
}

bool writeNewDocument(const HouseDocument& doc, const std::string& output,
                      const std::string& source, bool en) {
    IniFile file;
    writeDocument(doc, file);
    FileFailure failure;
    if (writeCommandOutput(output, source, utf8ToGb18030(file.serialize()), &failure)) return true;
    std::fprintf(stderr, "%s\n", saveFailureMessage(output, failureReason(failure, en), en).c_str());
    return false;
}

}  // namespace kuv::cli
