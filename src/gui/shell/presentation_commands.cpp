#include "gui/shell/presentation_commands.h"

#include <QAction>

#include "core/io/settings_file.h"
#include "core/presentation/font_sizes.h"
#include "core/presentation/texts.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/theme_customization_window.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

constexpr std::pair<ThemeId, MenuCommand> kThemeItems[] = {
    {ThemeId::Grey, MenuCommand::ThemeGrey},     {ThemeId::Blue, MenuCommand::ThemeBlue},
    {ThemeId::Green, MenuCommand::ThemeGreen},   {ThemeId::Yellow, MenuCommand::ThemeYellow},
    {ThemeId::Red, MenuCommand::ThemeRed},       {ThemeId::Custom, MenuCommand::ThemeCustom},
};

constexpr MenuCommand kFontItems[] = {MenuCommand::FontSmaller, MenuCommand::FontDefault,
                                      MenuCommand::FontLarger, MenuCommand::FontMuchLarger,
                                      MenuCommand::FontLargest, MenuCommand::FontCustom};

constexpr std::string_view kScoresKey = "Scores";

StoredTheme storedTheme(const SettingsFile& settings) {
    return {settings.value("Theme"),  settings.value("ThemeB"), settings.value("ThemeL"),
            settings.value("ThemeF"), settings.value("ThemeM"), settings.value("ThemeT")};
}

}  // namespace

PresentationCommands::PresentationCommands(Presentation& presentation, SettingsFile& settings,
                                           const UserDialogs& dialogs, MenuActions& menus,
                                           QWidget* owner)
    : QObject(owner),
      m_presentation(presentation),
      m_settings(settings),
      m_dialogs(dialogs),
      m_menus(menus),
      m_owner(owner) {
    menus.bind(MenuCommand::LanguageChinese, this, [this] { switchLanguage(false); });
    menus.bind(MenuCommand::LanguageEnglish, this, [this] { switchLanguage(true); });
    for (const auto& [theme, item] : kThemeItems) {
        if (theme == ThemeId::Custom)
            menus.bind(item, this, [this] { openThemeCustomization(); });
        else
            menus.bind(item, this, [this, theme = theme] { selectBuiltInTheme(theme); });
    }
    for (int preset = 0; preset < 5; ++preset)
        menus.bind(kFontItems[preset], this, [this, preset] { choosePresetFontSize(preset); });
    menus.bind(MenuCommand::FontCustom, this, [this] { chooseCustomFontSize(); });
    menus.bind(MenuCommand::ShowScores, this, [this](bool shown) { showScores(shown); });
}

void PresentationCommands::restoreFromSettings() {
    // Only "EN" means English; whatever was stored, the language in force is written back.
    const bool english = m_settings.value("Lan") == "EN";
    m_presentation.setEnglish(english);
    tickLanguage(english);
    m_settings.setValue("Lan", english ? "EN" : "CN");

    const ThemeChoice theme = restoreTheme(storedTheme(m_settings));
    m_presentation.setTheme(theme.colors);
    tickTheme(theme.id);

    // A preset, or no choice at all, is written back as the preset in force; a stored custom
    // size is restored as it is.
    const std::string fonts = m_settings.value("Fonts");
    if (const int size = fontSizeForSetting(fonts)) m_presentation.setFontSize(size);
    if (fonts.empty() || (fonts.size() == 1 && fonts[0] >= '1' && fonts[0] <= '5'))
        m_settings.setValue("Fonts", fonts.empty() ? "2" : fonts);
    tickFontSize(m_presentation.fontSize());

    // Shown unless the user turned them off.
    const bool scores = m_settings.value(kScoresKey) != "假";
    m_presentation.setShowsScores(scores);
    m_menus.action(MenuCommand::ShowScores)->setChecked(scores);
}

void PresentationCommands::showScores(bool shown) {
    m_menus.action(MenuCommand::ShowScores)->setChecked(shown);
    m_presentation.setShowsScores(shown);
    m_settings.setValue(kScoresKey, shown ? "真" : "假");
}

void PresentationCommands::tickLanguage(bool english) {
    // The language in force is ticked and greyed: only the other one can be chosen.
    QAction* chinese = m_menus.action(MenuCommand::LanguageChinese);
    QAction* englishItem = m_menus.action(MenuCommand::LanguageEnglish);
    chinese->setChecked(!english);
    chinese->setEnabled(english);
    englishItem->setChecked(english);
    englishItem->setEnabled(!english);
}

void PresentationCommands::switchLanguage(bool english) {
    tickLanguage(english);
    m_presentation.setEnglish(english);
    m_settings.setValue("Lan", english ? "EN" : "CN");
}

void PresentationCommands::tickTheme(ThemeId theme) {
    for (const auto& [id, item] : kThemeItems) m_menus.action(item)->setChecked(id == theme);
}

void PresentationCommands::selectBuiltInTheme(ThemeId theme) {
    tickTheme(theme);
    // Stored before the customisation window goes, so that its going ticks this theme.
    m_settings.setValue("Theme", themeSettingValue(theme));
    closeThemeCustomization();
    m_presentation.setTheme(builtInTheme(theme));
}

void PresentationCommands::openThemeCustomization() {
    // An open one goes first: its going ticks the stored theme, the new one ticks custom.
    closeThemeCustomization();
    tickTheme(ThemeId::Custom);
    m_customization = new ThemeCustomizationWindow(m_presentation, m_dialogs, m_settings, m_owner);
    // Closed without applying: the tick goes back to the theme that is stored.
    connect(m_customization, &ThemeCustomizationWindow::closedWithoutApplying, this,
            [this] { tickTheme(themeIdOfSetting(m_settings.value("Theme"))); });
    showOverOwner(m_customization);
}

ThemeCustomizationWindow* PresentationCommands::themeCustomization() const {
    return m_customization;
}

void PresentationCommands::closeThemeCustomization() {
    if (m_customization) m_customization->close();
}

void PresentationCommands::tickFontSize(int points) {
    // A preset in force is ticked and greyed; a custom size ticks the custom item only.
    const MenuCommand ticked = fontSizeMenuItem(points);
    for (MenuCommand item : kFontItems) {
        QAction* action = m_menus.action(item);
        action->setChecked(item == ticked);
        action->setEnabled(item == MenuCommand::FontCustom || item != ticked);
    }
}

void PresentationCommands::choosePresetFontSize(int preset) {
    m_presentation.setFontSize(fontPresetSizes[static_cast<size_t>(preset)]);
    tickFontSize(m_presentation.fontSize());
    m_settings.setValue("Fonts", std::to_string(preset + 1));
}

void PresentationCommands::chooseCustomFontSize() {
    // The item's own tick follows the size in force, whatever the prompt's answer.
    tickFontSize(m_presentation.fontSize());
    const std::string prompt = std::string(texts::fontSizePrompt.pick(m_presentation.isEnglish())) +
                               std::to_string(m_presentation.fontSize());
    const auto typed = m_dialogs.inputText(texts::inputCaption, prompt, {});
    if (!typed) return;
    const std::optional<int> size = customFontSize(*typed);
    if (!size) {
        m_dialogs.information(prompt);
        return;
    }
    m_presentation.setFontSize(*size);
    // Even a size that is also a preset's counts as custom when typed.
    for (MenuCommand item : kFontItems) {
        m_menus.action(item)->setChecked(item == MenuCommand::FontCustom);
        m_menus.action(item)->setEnabled(true);
    }
    if (const std::string stored = customFontsSetting(*size); !stored.empty())
        m_settings.setValue("Fonts", stored);
}

}  // namespace kuv
