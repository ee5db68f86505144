// Feeds arbitrary bytes to the settings reader as SettingsFile reads config.ini: decoded, parsed
// as INI text, every key the program reads looked up and turned into the language, theme and
// font size it restores; then one key is set and the file written back as SettingsFile::setValue
// writes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/ini_file.h"
#include "core/base/text_codec.h"
#include "core/presentation/font_sizes.h"
#include "core/presentation/theme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    constexpr std::string_view section = "Settings";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile file = IniFile::parse(decodeFileText(bytes));

    const StoredTheme stored{file.value(section, "Theme"),  file.value(section, "ThemeB"),
                             file.value(section, "ThemeL"), file.value(section, "ThemeF"),
                             file.value(section, "ThemeM"), file.value(section, "ThemeT")};
    const ThemeChoice theme = restoreTheme(stored);
    const ThemeId id = themeIdOfSetting(stored.theme);
    const int fontSize = fontSizeForSetting(file.value(section, "Fonts"));
    const bool english = file.value(section, "Lan") == "EN";
    for (const char* key : {"Start", "Update"}) (void)file.value(section, key);

    // The write-back of a start-up: the language, the theme and the size in force.
    file.setValue(section, "Lan", english ? "EN" : "CN");
    file.setValue(section, "Theme", themeSettingValue(id == ThemeId::Custom ? theme.id : id));
    if (fontSize > 13) file.setValue(section, "Fonts", customFontsSetting(fontSize));
    const std::string saved = utf8ToGb18030(file.serialize());
    // The value just written reads back.
    if (IniFile::parse(decodeFileText(saved)).value(section, "Lan") != (english ? "EN" : "CN"))
        __builtin_trap();
    return 0;
}
