#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kuv {

// The vector and picture files the House of Quality can be exported as.
enum class HouseExportFormat { Pdf, Svg, Png };

// "pdf", "svg" or "png" in any letter case; nullopt for anything else.
std::optional<HouseExportFormat> parseHouseExportFormat(std::string_view name);
// ".pdf", ".svg", ".png".
std::string_view houseExportExtension(HouseExportFormat format);

// The name an exported file carries inside (the PDF's and SVG's title): the document's file name
// without its folder and extension, "未命名" / "Untitled" while the document has none.
std::string exportedDocumentName(const std::string& documentPath, bool isEnglish);

}  // namespace kuv
