/*
 * Maps export format names to formats and formats to file extensions, and derives the title an
 * exported file carries from the document's path.
 */
#include "core/output/house_export_format.h"

#include <filesystem>

#include "core/base/text_codec.h"
#include "core/presentation/data_export_texts.h"

namespace kuv {

std::optional<HouseExportFormat> parseHouseExportFormat(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = asciiLower(c);
    if (lower == "pdf") return HouseExportFormat::Pdf;
    if (lower == "svg") return HouseExportFormat::Svg;
    if (lower == "png") return HouseExportFormat::Png;
    return std::nullopt;
}

std::string_view houseExportExtension(HouseExportFormat format) {
    // Without a default label a compiler can warn about a format not handled here; PDF leaves
    // through the final return.
    switch (format) {
        case HouseExportFormat::Svg: return ".svg";
        case HouseExportFormat::Png: return ".png";
        case HouseExportFormat::Pdf: break;
    }
    return ".pdf";
}

std::string exportedDocumentName(const std::string& documentPath, bool isEnglish) {
    // Only the last extension goes: "plan.v2.txt" gives "plan.v2".
    const std::string stem = std::filesystem::path(documentPath).stem().string();
    return stem.empty() ? std::string(texts::untitledExportName.pick(isEnglish)) : stem;
}

}  // namespace kuv
