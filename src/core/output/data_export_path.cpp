/*
 * Works out the file path for an export, either proposed from the document's own path or completed
 * with a missing extension. Both functions only compute text and never look at the disk.
 */
#include "core/output/data_export_path.h"

#include <algorithm>
#include <filesystem>

#include "core/base/text_codec.h"
#include "core/presentation/data_export_texts.h"

namespace kuv {

std::string suggestedExportPath(const std::string& documentPath, const std::string& untitledFolder,
                                std::string_view extension, bool en) {
    namespace fs = std::filesystem;
    const fs::path document(documentPath);
    // A path ending in a separator has no stem either, so it also gets the untitled name.
    if (documentPath.empty() || document.stem().empty())
        return (fs::path(untitledFolder) / texts::untitledExportName.pick(en)).string() +
               std::string(extension);
    fs::path proposed = document;
    // Only the last extension is replaced: "a.b.txt" with ".csv" becomes "a.b.csv".
    proposed.replace_extension(fs::path(std::string(extension)));
    return proposed.string();
}

std::string withExportExtension(const std::string& path, std::string_view extension) {
    // The length check comes first, so the iterator cannot move before the start.
    const bool hasIt = path.size() >= extension.size() &&
                       std::equal(extension.begin(), extension.end(),
                                  path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                                  [](char a, char b) { return asciiLower(a) == asciiLower(b); });
    return hasIt ? path : path + std::string(extension);
}

}  // namespace kuv
