#pragma once

#include <QObject>
#include <QPointer>

#include "core/presentation/menu_table.h"
#include "core/presentation/theme.h"

class QWidget;

namespace kuv {

class MenuActions;
class Presentation;
class SettingsFile;
class ThemeCustomizationWindow;
class UserDialogs;

// The Language, Theme and Font menus: they change the presentation, keep their ticks and store
// the choice in the settings file, from which start-up restores it.
class PresentationCommands : public QObject {
    Q_OBJECT
public:
    PresentationCommands(Presentation& presentation, SettingsFile& settings,
                         const UserDialogs& dialogs, MenuActions& menus, QWidget* owner);

    // The stored language, theme, font size and score digits, with their ticks; the language is
    // written back.
    void restoreFromSettings();

    void switchLanguage(bool english);
    void selectBuiltInTheme(ThemeId theme);
    void openThemeCustomization();
    void choosePresetFontSize(int presetIndex);  // 0..4
    void chooseCustomFontSize();
    // View › Show scores: the digits in the relationship cells, remembered.
    void showScores(bool shown);

    ThemeCustomizationWindow* themeCustomization() const;

private:
    void tickLanguage(bool english);
    void tickTheme(ThemeId theme);
    void tickFontSize(int points);
    void closeThemeCustomization();

    Presentation& m_presentation;
    SettingsFile& m_settings;
    const UserDialogs& m_dialogs;
    MenuActions& m_menus;
    QWidget* m_owner;
    QPointer<ThemeCustomizationWindow> m_customization;
};

}  // namespace kuv
