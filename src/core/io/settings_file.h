#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kuv {

// The program's settings, section "Settings" of config.ini. Every read and every write goes to
// the file at once: nothing is cached and nothing waits for the exit.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    std::string value(std::string_view key) const;
    // Several keys in one read, in the order asked.
    std::vector<std::string> values(const std::vector<std::string>& keys) const;
    // False when the file could not be written; the old file then stays as it was.
    bool setValue(std::string_view key, std::string_view value);
    // Several keys in one write, for values that belong together.
    bool setValues(const std::vector<std::pair<std::string, std::string>>& values);

private:
    std::string m_path;
};

// A copy of the program that keeps everything in its own folder: the folder holds config.ini.
// An installed program (no config.ini beside it) keeps its settings in the user's configuration
// folder, its document list in the documents folder and its snapshots in the pictures folder,
// and writes nothing beside itself.
bool isPortableCopy(const std::string& programFolder);

// config.ini in the program's folder for a portable copy, otherwise
// $XDG_CONFIG_HOME/kuvalan/config.ini (~/.config when it is not set), whose folder is made.
std::string settingsFilePath(const std::string& programFolder);

// The day as the settings store it: year, month and day without leading zeros, one after the
// other (1 November 2020 gives "2020111").
std::string compactDate(int year, int month, int day);

}  // namespace kuv
