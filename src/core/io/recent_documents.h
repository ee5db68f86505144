#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kuv {

class SettingsFile;

// The documents the user opened or saved lately, most recent first, as the start dialog and the
// File menu offer them. The settings keep them under Recent1, Recent2, ...
class RecentDocuments {
public:
    static constexpr std::size_t maxCount = 10;

    static RecentDocuments read(const SettingsFile& settings);
    // Writes the whole list in one go; false when the settings could not be written.
    bool write(SettingsFile& settings) const;

    const std::vector<std::string>& paths() const { return m_paths; }

    // Each returns whether the list changed.
    // `path` goes first (made absolute); the oldest falls off beyond maxCount.
    bool add(const std::string& path);
    // A renamed file keeps its place under its new name.
    bool moved(const std::string& from, const std::string& to);
    bool remove(const std::string& path);
    // Drops what is no longer a regular file (deleted, moved away, a folder now).
    bool dropGone();

private:
    std::vector<std::string> m_paths;
};

// A recent document as a menu or list shows it: "house.kuv — ~/work/qfd", the folder under the
// home folder `home` shortened to "~". Names that are no UTF-8 are read as displayFileName does.
std::string recentDocumentCaption(const std::string& path, const std::string& home);

// How a path is kept in the settings: its bytes, except that '%', control characters and bytes
// that are no UTF-8 become %XX, so that any file name survives the settings file's encoding
// and lines.
std::string recentEntryText(std::string_view path);
std::string recentEntryPath(std::string_view text);

}  // namespace kuv
