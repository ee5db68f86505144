/*
 * Triggers the theme, font and language commands of a main window and checks that one choice
 * reaches everything that depends on it: the grid, the roof, the header labels, the menu ticks and
 * the stored settings. A command changes the shared presentation object, and the views follow from
 * there. What must outlast a run is checked by building a second window on the same settings.
 * Answers for input dialogs are put into dialogs.typed before the command that asks, and the
 * prompts and messages are read from the recorded calls afterwards.
 */
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "core/io/settings_file.h"
#include "core/presentation/color.h"
#include "gui/matrix/header_label.h"
#include "gui/shell/presentation_commands.h"
#include "gui/shell/theme_customization_window.h"
#include "gui/roof/roof_canvas.h"
#include "gui/roof/roof_controller.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class ThemeAndFontTest : public testing::MainWindowFixture {
public:
    // The action belongs to the window now in place, so a pointer fetched before restart() must
    // not be used after it.
    QAction* item(MenuCommand id) { return window->menuAction(id); }
    // A second run of the program on the same settings file.
    void restart() {
        // The old window goes first, since a living one would follow the changes below. The
        // presentation outlives it and is put back to its defaults by hand; otherwise the old
        // theme and size would still be in memory and the new window would prove nothing about the
        // settings.
        window.reset();
        presentation.setEnglish(false);
        presentation.setTheme(greyTheme());
        presentation.setFontSize(defaultFontSize);
        window = std::make_unique<MainWindow>(
            WindowServices{dialogs, clock, settings, session, presentation}, testing::kTestMetrics);
    }
};

TEST_F(ThemeAndFontTest, YellowReachesGridRoofAndSettingsAndComesBackAtTheNextStart) {
    // The roof overview is opened before the theme changes, to show that a window already open is
    // recoloured.
    item(MenuCommand::PreviewCorrelations)->trigger();
    item(MenuCommand::ThemeYellow)->trigger();
    // An open window follows at once.
    ASSERT_NE(window->roof().overview(), nullptr);
    EXPECT_EQ(window->roof().overview()->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE6));
    // The setting holds a number as text, "4" for yellow, and not the name of the theme.
    EXPECT_EQ(settings.value("Theme"), "4");
    EXPECT_EQ(grid().background(0, 0), rgb(0xFF, 0xFF, 0xE6));
    EXPECT_EQ(grid().gridLineColor(), rgb(0xFF, 0xB4, 0x00));
    EXPECT_EQ(window->roofCanvas()->lineColor(), QColor(0xFF, 0xB4, 0x00));
    // Marker 3 has not been painted, so it shows the background of the theme.
    EXPECT_EQ(window->roofCanvas()->markerFill(3), QColor(0xFF, 0xFF, 0xE6));
    EXPECT_TRUE(item(MenuCommand::ThemeYellow)->isChecked());
    EXPECT_FALSE(item(MenuCommand::ThemeGrey)->isChecked());

    restart();
    // restart() had set the grey theme, so yellow can only have come back from the settings.
    EXPECT_EQ(presentation.theme(), builtInTheme(ThemeId::Yellow));
    EXPECT_TRUE(item(MenuCommand::ThemeYellow)->isChecked());
    EXPECT_EQ(grid().background(0, 0), rgb(0xFF, 0xFF, 0xE6));
}

// How far the darkest pixel of a menu item's text lies from the menu's background.
int textContrast(QMenu* menu, QAction* action) {
    // grab() draws the menu without showing it. Positions from actionGeometry() are used directly
    // as pixels, which fits a device pixel ratio of 1.
    const QImage picture = menu->grab().toImage();
    const QRect place = menu->actionGeometry(action);
    // One pixel inside the corner of the item, away from its text, serves as the background.
    const QColor background = picture.pixelColor(place.topLeft() + QPoint(1, 1));
    int most = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The distance counts in both directions, so light text on a dark menu is measured as
            // well. A background of 240 and a text pixel of 100 give 140.
            most = std::max(most, std::abs(c.lightness() - background.lightness()));
        }
    return most;
}

// Undo with nothing to undo, and the ticked language, are disabled and must look it in every
// theme: their text stands out less from the menu than an enabled item's.
TEST_F(ThemeAndFontTest, DisabledMenuItemsLookDisabledInEveryTheme) {
    for (const MenuCommand theme :
         {MenuCommand::ThemeGrey, MenuCommand::ThemeBlue, MenuCommand::ThemeGreen,
          MenuCommand::ThemeYellow, MenuCommand::ThemeRed}) {
        item(theme)->trigger();
        QMenu* edit = window->menu(MenuCommand::EditMenu);
        // The menu has never been shown, so it is given its proper size before its items are
        // measured and drawn.
        edit->adjustSize();
        // The comparison means something only while one item is disabled and the other enabled.
        ASSERT_FALSE(item(MenuCommand::Undo)->isEnabled());
        ASSERT_TRUE(item(MenuCommand::ClearCorrelations)->isEnabled());
        // Whole numbers for "less than 80 percent": if the enabled item reaches 200, its side is
        // 1600, so Undo may reach 159 but not 160.
        EXPECT_LT(textContrast(edit, item(MenuCommand::Undo)) * 10,
                  textContrast(edit, item(MenuCommand::ClearCorrelations)) * 8)
            << static_cast<int>(theme);
    }
}

TEST_F(ThemeAndFontTest, CorrelationsKeepTheirColourThroughEveryTheme) {
    // Only marker 1 is painted. Marker 2 is left empty as the counterpart that must change with
    // each theme.
    session.paintMarker(1, Brush::Positive);
    for (MenuCommand theme : {MenuCommand::ThemeBlue, MenuCommand::ThemeRed,
                              MenuCommand::ThemeGreen, MenuCommand::ThemeGrey}) {
        item(theme)->trigger();
        EXPECT_EQ(window->roofCanvas()->markerFill(1), QColor(0x00, 0x00, 0x80));
        EXPECT_EQ(window->roofCanvas()->markerFill(2),
                  QColor::fromRgb(redOf(presentation.theme().backgroundColor),
                                  greenOf(presentation.theme().backgroundColor),
                                  blueOf(presentation.theme().backgroundColor)));
    }
    // Choosing the theme in force again keeps its tick.
    item(MenuCommand::ThemeGrey)->trigger();
    // The loop ended with grey, so this was a second trigger of the same action. A plain checkable
    // action would have lost its tick by that.
    EXPECT_TRUE(item(MenuCommand::ThemeGrey)->isChecked());
}

TEST_F(ThemeAndFontTest, BuiltInThemeAfterSolidCustomMarkLinesMakesThemDottedAgain) {
    item(MenuCommand::ThemeCustom)->trigger();
    ThemeCustomizationWindow* custom = window->presentationCommands().themeCustomization();
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(item(MenuCommand::ThemeCustom)->isChecked());
    custom->lineTypeList()->setCurrentIndex(0);  // solid
    custom->applyButton()->click();
    // The line style belongs to the theme, so applying the window's choice changes it there and
    // stores "6" for a custom theme.
    EXPECT_EQ(presentation.theme().markLineStyle, LineStyle::Solid);
    EXPECT_EQ(settings.value("Theme"), "6");

    item(MenuCommand::ThemeBlue)->trigger();
    // The closing of the customization window need not be finished when trigger() returns, so
    // pending events run before it is looked for.
    settle();
    EXPECT_EQ(window->presentationCommands().themeCustomization(), nullptr);  // closed
    // A built-in theme replaces the line style along with the colours, so nothing of the custom
    // theme is left.
    EXPECT_EQ(presentation.theme().markLineStyle, LineStyle::Dotted);
    EXPECT_TRUE(item(MenuCommand::ThemeBlue)->isChecked());
    EXPECT_FALSE(item(MenuCommand::ThemeCustom)->isChecked());
}

TEST_F(ThemeAndFontTest, CancelledCustomizationTicksTheStoredThemeAgain) {
    item(MenuCommand::ThemeRed)->trigger();
    // Opening the window moves the tick to Custom at once, although nothing has been applied yet.
    // Cancelling therefore has to bring back the tick of the theme still in force.
    item(MenuCommand::ThemeCustom)->trigger();
    item(MenuCommand::ThemeCustom)->trigger();  // a second window replaces the first
    settle();
    EXPECT_TRUE(item(MenuCommand::ThemeCustom)->isChecked());
    window->presentationCommands().themeCustomization()->cancelButton()->click();
    settle();
    EXPECT_TRUE(item(MenuCommand::ThemeRed)->isChecked());
    EXPECT_FALSE(item(MenuCommand::ThemeCustom)->isChecked());
    EXPECT_EQ(presentation.theme(), builtInTheme(ThemeId::Red));
}

TEST_F(ThemeAndFontTest, FontSizesAtBothEndsInBothLanguages) {
    item(MenuCommand::FontSmaller)->trigger();
    // The chosen size appears unchanged only in the header label. The cells use sizes derived from
    // it: 7 gives 9 here and 14 in the cell below.
    EXPECT_EQ(grid().fontSize(7, 0), 9);
    EXPECT_EQ(grid().fontSize(0, 21), 14);
    EXPECT_EQ(window->headerLabel(1)->font().pointSize(), 7);
    EXPECT_TRUE(item(MenuCommand::FontSmaller)->isChecked());
    // The preset in force is ticked and also disabled. It becomes available again once a custom
    // size replaces it.
    EXPECT_FALSE(item(MenuCommand::FontSmaller)->isEnabled());
    EXPECT_EQ(settings.value("Fonts"), "1");

    dialogs.typed = {"25"};
    item(MenuCommand::FontCustom)->trigger();
    EXPECT_EQ(grid().fontSize(7, 0), 33);
    EXPECT_EQ(grid().fontSize(0, 21), 50);
    EXPECT_EQ(window->headerLabel(1)->font().pointSize(), 25);
    item(MenuCommand::LanguageEnglish)->trigger();
    // The language takes part in the derived size: at 25 this cell goes from 33 to 42 in English,
    // while the other stays at 50.
    EXPECT_EQ(grid().fontSize(7, 0), 42);
    EXPECT_EQ(grid().fontSize(0, 21), 50);
    EXPECT_TRUE(item(MenuCommand::FontCustom)->isChecked());
    EXPECT_TRUE(item(MenuCommand::FontSmaller)->isEnabled());
    EXPECT_FALSE(item(MenuCommand::FontSmaller)->isChecked());
}

TEST_F(ThemeAndFontTest, CustomSizeIsStoredOnlyAboveThirteen) {
    dialogs.typed = {"10"};
    item(MenuCommand::FontCustom)->trigger();
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].prompt, "请输入[7-25]之间的整数。\r\n当前字体大小：8");
    EXPECT_EQ(presentation.fontSize(), 10);
    // Ten is used for this run, but the setting becomes "2", which the next start reads as the
    // default size of 8.
    EXPECT_EQ(settings.value("Fonts"), "2");
    restart();
    EXPECT_EQ(presentation.fontSize(), 8);

    dialogs.typed = {"20"};
    item(MenuCommand::FontCustom)->trigger();
    // Twenty is stored as the number itself and so survives the restart.
    EXPECT_EQ(settings.value("Fonts"), "20");
    restart();
    EXPECT_EQ(presentation.fontSize(), 20);
    EXPECT_TRUE(item(MenuCommand::FontCustom)->isChecked());
    EXPECT_FALSE(item(MenuCommand::FontDefault)->isChecked());

    // Out of range: the prompt's text as a message, and nothing changes.
    dialogs.typed = {"26"};
    // Earlier messages are cleared so that the count below covers this attempt alone.
    dialogs.asked.clear();
    item(MenuCommand::FontCustom)->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The text names 20, the size still in force, and not the refused 26.
    EXPECT_EQ(dialogs.asked[0].text, "请输入[7-25]之间的整数。\r\n当前字体大小：20");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
    EXPECT_EQ(presentation.fontSize(), 20);
}

}  // namespace
}  // namespace kuv
