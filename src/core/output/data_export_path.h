#pragma once

#include <string>
#include <string_view>

namespace kuv {

// The file an export proposes: beside the document, named like it, with `extension` (".csv"); an
// untitled document proposes "未命名" / "Untitled" in `untitledFolder`.
std::string suggestedExportPath(const std::string& documentPath, const std::string& untitledFolder,
                                std::string_view extension, bool isEnglish);

// `path` with `extension` appended unless it ends with it already, in any letter case.
std::string withExportExtension(const std::string& path, std::string_view extension);

}  // namespace kuv
