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

bool SettingsFile::setValue(std::string_view key, std::string_view value) {
    FileFailure failure;
    IniFile file = loadIniFile(m_path, &failure);
    // A settings file that exists but cannot be read (or is refused) is not overwritten with
    // this one key.
    if (!failure.reason.empty() && fileExists(m_path)) return false;
    // Rewriting the same value changes nothing; skipping it keeps start-up free of disk flushes.
    if (file.contains(kSection, key) && file.value(kSection, key) == value) return true;
    file.setValue(kSection, key, value);
    return saveIniFile(file, m_path);
}

bool isPortableCopy(const std::string& programFolder) {
    return !programFolder.empty() &&
           fileExists((std::filesystem::path(programFolder) / "config.ini").string());
}

std::string settingsFilePath(const std::string& programFolder) {
    namespace fs = std::filesystem;
    if (isPortableCopy(programFolder)) return (fs::path(programFolder) / "config.ini").string();
    fs::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    const fs::path folder = base / "kuvalan";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return (folder / "config.ini").string();
}

std::string compactDate(int year, int month, int day) {
    return std::to_string(year) + std::to_string(month) + std::to_string(day);
}

}  // namespace kuv
