/*
 * Reads and writes values in one section of an INI file, and works out where that file lives. The
 * class holds only the path and loads the file anew on each call, so a change made by others in
 * between is seen. Writing a single value goes through the same load, compare and save steps as
 * writing several.
 */
#include "core/io/settings_file.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/io/document_file.h"
#include "core/io/file_access.h"

namespace kuv {

namespace {
constexpr std::string_view kSection = "Settings";
}

std::string SettingsFile::value(std::string_view key) const {
    return loadIniFile(m_path).value(kSection, key);
}

std::vector<std::string> SettingsFile::values(const std::vector<std::string>& keys) const {
    // One load serves all keys, so the values come from the same state of the file.
    const IniFile file = loadIniFile(m_path);
    std::vector<std::string> found;
    found.reserve(keys.size());
    for (const std::string& key : keys) found.push_back(file.value(kSection, key));
    return found;
}

bool SettingsFile::setValue(std::string_view key, std::string_view value) {
    return setValues({{std::string(key), std::string(value)}});
}

bool SettingsFile::setValues(const std::vector<std::pair<std::string, std::string>>& values) {
    FileFailure failure;
    IniFile file = loadIniFile(m_path, &failure);
    // A settings file that exists but cannot be read (or is refused) is not overwritten with
    // these few keys.
    if (!failure.reason.empty() && fileExists(m_path)) return false;
    // Rewriting the same values changes nothing; skipping it keeps start-up free of disk flushes.
    // An absent key already reads as empty.
    bool changed = false;
    for (const auto& [key, value] : values) {
        if (file.value(kSection, key) == value) continue;
        file.setValue(kSection, key, value);
        changed = true;
    }
    // True without any write when every value already matched.
    return !changed || saveIniFile(file, m_path);
}

bool isPortableCopy(const std::string& programFolder) {
    // With an empty folder the joined path would be plain "config.ini", looked up in the current
    // folder, so it is ruled out first.
    return !programFolder.empty() &&
           fileExists((std::filesystem::path(programFolder) / "config.ini").string());
}

std::string settingsFilePath(const std::string& programFolder) {
    namespace fs = std::filesystem;
    if (isPortableCopy(programFolder)) return (fs::path(programFolder) / "config.ini").string();
    fs::path base;
    // A variable that is set but empty counts as unset, and the next choice is tried.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    const fs::path folder = base / "kuvalan";
    std::error_code ignored;
    // A failure here is not reported: the path is returned even when its folder could not be made.
    fs::create_directories(folder, ignored);
    return (folder / "config.ini").string();
}

std::string compactDate(int year, int month, int day) {
    return std::to_string(year) + std::to_string(month) + std::to_string(day);
}

}  // namespace kuv
