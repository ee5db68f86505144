/*
 * Keeps a list of paths without duplicates, newest first, and converts it to and from escaped
 * settings values. Reading builds a list from the settings; adding, renaming and removing then
 * change it in memory only, until it is written back. Entries are compared as plain text, so the
 * changing methods first bring their arguments into one absolute, normalized form.
 */
#include "core/io/recent_documents.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/text_codec.h"
#include "core/io/settings_file.h"

namespace kuv {

namespace {

// Recent1 .. Recent10.
std::vector<std::string> listKeys() {
    std::vector<std::string> keys;
    for (std::size_t i = 1; i <= RecentDocuments::maxCount; ++i)
        keys.push_back("Recent" + std::to_string(i));
    return keys;
}

// Folds "." and ".." by text alone, without following links: "/a/b/../c" becomes "/a/c". The file
// need not exist. On an error the path comes back as given.
std::string absolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string recentDocumentCaption(const std::string& path, const std::string& home) {
    const std::filesystem::path file(path);
    std::string folder = file.parent_path().string();
    if (!home.empty() && home != "/") {
        const std::string base = std::filesystem::path(home).lexically_normal().string();
        // A normalized path keeps its trailing slash, which a parent path does not have, so
        // "/home/u/" must lose it to compare equal.
        const std::string trimmed = base.ends_with('/') ? base.substr(0, base.size() - 1) : base;
        // The slash in the prefix test keeps "/home/u2" from matching the home "/home/u";
        // "/home/u/work" becomes "~/work".
        if (folder == trimmed)
            folder = "~";
        else if (folder.starts_with(trimmed + "/"))
            folder = "~" + folder.substr(trimmed.size());
    }
    return displayFileName(file.filename().string()) + " \u2014 " + displayFileName(folder);
}

std::string recentEntryText(std::string_view path) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(path.size());
    const auto escape = [&](unsigned char byte) {
        text += '%';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    };
    for (std::size_t at = 0; at < path.size();) {
        const auto byte = static_cast<unsigned char>(path[at]);
        const std::size_t length = utf8LengthAt(path, at);
        // '%' is escaped as well, so that a name which already looks like an escape survives:
        // "a%41" is stored as "a%2541" and decodes to "a%41" again. After a malformed byte the
        // scan moves on by one byte only, so valid text behind it is kept.
        if (length == 0 || byte < 0x20 || byte == 0x7F || byte == '%') {
            escape(byte);
            ++at;
        } else {
            text.append(path.substr(at, length));
            at += length;
        }
    }
    return text;
}

std::string recentEntryPath(std::string_view text) {
    std::string path;
    path.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A '%' without two hex digits after it stands for itself, so "100%" reads unchanged. Both
        // letter cases of the digits are accepted.
        if (text[at] == '%' && at + 2 < text.size() && hexValue(text[at + 1]) >= 0 &&
            hexValue(text[at + 2]) >= 0) {
            path += static_cast<char>(hexValue(text[at + 1]) * 16 + hexValue(text[at + 2]));
            at += 2;
        } else {
            path += text[at];
        }
    }
    return path;
}

RecentDocuments RecentDocuments::read(const SettingsFile& settings) {
    RecentDocuments recent;
    for (const std::string& text : settings.values(listKeys())) {
        if (text.empty()) continue;
        const std::string path = recentEntryPath(text);
        // A hand-edited list may name a file twice or a path that is no path.
        if (path.empty() || path.find('\0') != std::string::npos) continue;
        // The first occurrence stays, which is the most recent one.
        if (std::find(recent.m_paths.begin(), recent.m_paths.end(), path) == recent.m_paths.end())
            recent.m_paths.push_back(path);
    }
    return recent;
}

bool RecentDocuments::write(SettingsFile& settings) const {
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& key : listKeys()) {
        // One pair is added per turn, so the size so far is the index of this key. Keys beyond the
        // list get an empty text, which clears what a longer list left there.
        const std::size_t i = values.size();
        values.emplace_back(key, i < m_paths.size() ? recentEntryText(m_paths[i]) : "");
    }
    return settings.setValues(values);
}

bool RecentDocuments::add(const std::string& path) {
    if (path.empty()) return false;
    const std::string absolute = absolutePath(path);
    if (!m_paths.empty() && m_paths.front() == absolute) return false;
    // Removing the old entry first makes a reopened file move to the front instead of appearing
    // twice, and the list then drops its oldest entry only when the path is new to a full list.
    std::erase(m_paths, absolute);
    m_paths.insert(m_paths.begin(), absolute);
    if (m_paths.size() > maxCount) m_paths.resize(maxCount);
    return true;
}

bool RecentDocuments::moved(const std::string& from, const std::string& to) {
    const std::string source = absolutePath(from);
    const std::string target = absolutePath(to);
    const auto found = std::find(m_paths.begin(), m_paths.end(), source);
    if (found == m_paths.end() || source == target) return false;
    *found = target;
    // The new name may have been in the list already, for a file since replaced.
    const auto first = std::find(m_paths.begin(), m_paths.end(), target);
    // Only the first of two equal entries stays: with [A, B, C], renaming C to A gives [A, B, A]
    // and then [A, B].
    m_paths.erase(std::remove(std::next(first), m_paths.end(), target), m_paths.end());
    return true;
}

bool RecentDocuments::remove(const std::string& path) {
    return std::erase(m_paths, absolutePath(path)) > 0;
}

// The error overload does not throw; a path whose status cannot be read yields false and is
// dropped too.
bool RecentDocuments::dropGone() {
    return std::erase_if(m_paths, [](const std::string& path) {
               std::error_code error;
               return !std::filesystem::is_regular_file(path, error);
           }) > 0;
}

}  // namespace kuv
