/*
 * Tests the window in which a custom theme is put together from four colours and a line style.
 * open() shows it over a settings file in a temporary folder and a Presentation; the tests then
 * type into the component boxes or call pickColor(), and check that pickers, boxes and preview
 * agree. Stored values and the theme shown must be set before open(), which takes its starting
 * colours from them. Edits stay inside the window until the apply button writes them to the
 * settings and the Presentation.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/io/settings_file.h"
#include "core/presentation/theme.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/theme_customization_window.h"
#include "gui/shell/user_dialogs.h"
#include "support/scripted_dialogs.h"

namespace kuv {
namespace {

using Window = ThemeCustomizationWindow;
// Theme comes first, then the keys for background, lines, text, marker lines and marker line
// style. The values expected after applying are listed in the same order.
constexpr const char* kThemeKeys[] = {"Theme", "ThemeB", "ThemeL", "ThemeF", "ThemeM", "ThemeT"};

class ThemeCustomizationTest : public ::testing::Test {
protected:
    // The window has no parent, so the fixture owns it. A test that opens a second one must delete
    // the first, as the pointer is simply overwritten here.
    void open() {
        window = new Window(presentation, userDialogs, settings, nullptr);
        window->show();
    }
    // The QPointer turns null when a test has deleted the window itself, and deleting null does
    // nothing.
    void TearDown() override { delete window; }

    // Replaces a box's whole text as the user would by selecting it and typing over it.
    void type(int group, int component, const QString& text) {
        // Inserting over the selection is one edit, so the window gets the new text whole, without
        // an empty box or single keys in between.
        QLineEdit* box = window->componentBox(group, component);
        box->selectAll();
        box->insert(text);
    }
    QString boxText(int group, int component) const {
        return window->componentBox(group, component)->text();
    }
    QStringList boxTexts(int group) const {
        return {boxText(group, 0), boxText(group, 1), boxText(group, 2)};
    }
    // Colours are stored as decimal numbers with red in the lowest byte. 16769505 is 0xFFE1E1: red
    // E1, green E1, blue FF. 33023 is 0x0080FF: red FF, green 80, blue 0.
    void storeCustomTheme() {
        settings.setValue("ThemeB", "16769505");  // #E1E1FF
        settings.setValue("ThemeL", "255");       // #FF0000
        settings.setValue("ThemeF", "65280");     // #00FF00
        settings.setValue("ThemeM", "33023");     // #FF8000
        settings.setValue("ThemeT", "1");
    }

    // The order of these members matters, as they are built from top to bottom: the settings need
    // the folder's path, and userDialogs refers to the dialogs and the presentation.
    QTemporaryDir folder;
    SettingsFile settings{folder.filePath("config.ini").toStdString()};
    Presentation presentation;
    testing::ScriptedDialogs dialogs;
    UserDialogs userDialogs{dialogs, presentation};
    QPointer<Window> window;
};

TEST_F(ThemeCustomizationTest, OpensWithTheStoredCustomTheme) {
    storeCustomTheme();
    open();
    EXPECT_EQ(window->pickerColor(Window::backgroundGroup), QColor(0xE1, 0xE1, 0xFF));
    EXPECT_EQ(window->pickerColor(Window::lineGroup), QColor(0xFF, 0, 0));
    EXPECT_EQ(window->pickerColor(Window::textGroup), QColor(0, 0xFF, 0));
    EXPECT_EQ(window->pickerColor(Window::markLineGroup), QColor(0xFF, 0x80, 0));
    EXPECT_EQ(boxTexts(Window::backgroundGroup), QStringList({"225", "225", "255"}));
    EXPECT_EQ(boxTexts(Window::lineGroup), QStringList({"255", "0", "0"}));
    EXPECT_EQ(boxTexts(Window::textGroup), QStringList({"0", "255", "0"}));
    // The stored style counts from 1 and the list from 0, so ThemeT 1 selects the first entry. The
    // list is drawn in the marker line colour.
    EXPECT_EQ(window->lineTypeList()->currentIndex(), 0);
    EXPECT_EQ(window->lineTypeList()->palette().color(QPalette::Text), QColor(0xFF, 0x80, 0));
    EXPECT_EQ(window->previewLabel()->palette().color(QPalette::Window), QColor(0xE1, 0xE1, 0xFF));
    EXPECT_EQ(window->previewLabel()->palette().color(QPalette::WindowText), QColor(0, 0xFF, 0));
    EXPECT_EQ(window->previewLabel()->text(), "KUV");
}

TEST_F(ThemeCustomizationTest, WithoutACompleteCustomThemeItStartsFromTheThemeShown) {
    storeCustomTheme();
    // One empty value is enough to set the whole stored theme aside: the four colours are still
    // there, but none of them is used.
    settings.setValue("ThemeT", "");  // the style counts too
    const ThemeColors shown = builtInTheme(ThemeId::Yellow);
    presentation.setTheme(shown);
    open();
    EXPECT_EQ(window->pickerColor(Window::backgroundGroup), toQColor(shown.backgroundColor));
    EXPECT_EQ(window->pickerColor(Window::lineGroup), toQColor(shown.lineColor));
    EXPECT_EQ(window->pickerColor(Window::textGroup), toQColor(shown.textColor));
    EXPECT_EQ(window->pickerColor(Window::markLineGroup), toQColor(shown.markLineColor));
    const QColor line = toQColor(shown.lineColor);
    EXPECT_EQ(boxTexts(Window::lineGroup),
              QStringList({QString::number(line.red()), QString::number(line.green()),
                           QString::number(line.blue())}));
    EXPECT_EQ(window->lineTypeList()->currentText(), "……………");
    EXPECT_EQ(window->previewLabel()->palette().color(QPalette::Window),
              toQColor(shown.backgroundColor));
}

TEST_F(ThemeCustomizationTest, TypedComponentsAreClampedAndColourThePickerAndPreview) {
    open();
    // Only red is typed below, so green and blue must keep the values they had at opening.
    const QColor start = window->pickerColor(Window::backgroundGroup);
    // Numbers outside 0 to 255 are pulled to the nearer end, in the box as well: 300 becomes 255
    // and -5 becomes 0. Text that is no number, and an empty box, become 0. A fraction stays as
    // typed but counts by its whole part, so 12.7 gives red 12.
    const struct {
        const char* typed;
        const char* shown;
        int red;
    } cases[] = {{"300", "255", 255}, {"-5", "0", 0},       {"abc", "0", 0},
                 {"", "0", 0},        {"12.7", "12.7", 12}, {"255", "255", 255}};
    for (const auto& c : cases) {
        type(Window::backgroundGroup, 0, QString::fromUtf8(c.typed));
        EXPECT_EQ(boxText(Window::backgroundGroup, 0), c.shown) << c.typed;
        const QColor expected(c.red, start.green(), start.blue());
        EXPECT_EQ(window->pickerColor(Window::backgroundGroup), expected) << c.typed;
        EXPECT_EQ(window->previewBox()->palette().color(QPalette::Window), expected) << c.typed;
    }
    // Typed key by key, "-5" passes through "-", which must not turn into "0" and then "05".
    QLineEdit* green = window->componentBox(Window::backgroundGroup, 1);
    green->selectAll();
    QTest::keyClicks(green, QStringLiteral("-5"));
    EXPECT_EQ(green->text(), QStringLiteral("0"));
    EXPECT_EQ(window->pickerColor(Window::backgroundGroup).green(), 0);
    // The text colour goes to the letters of the preview label, not to the fill behind them.
    type(Window::textGroup, 2, "200");
    EXPECT_EQ(window->pickerColor(Window::textGroup), QColor(0, 0, 200));
    EXPECT_EQ(window->previewLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 200));
}

TEST_F(ThemeCustomizationTest, PreviewDrawsFillAndLinesInThePickedColours) {
    open();
    window->pickColor(Window::backgroundGroup, QColor(0x10, 0x20, 0x30));
    window->pickColor(Window::lineGroup, QColor(0xFF, 0, 0));
    // The lines are painted and appear in no palette, so pixels of the drawn box are read. The
    // points at (27, 19) and (27, 28) share a column: the first lies on an inner line, the second
    // on the fill beside it. They depend on the layout of the preview and must move with it.
    const QImage preview = window->previewBox()->grab().toImage();
    EXPECT_EQ(preview.pixelColor(0, 30), QColor(0xFF, 0, 0));   // frame
    EXPECT_EQ(preview.pixelColor(27, 19), QColor(0xFF, 0, 0));  // inner line
    EXPECT_EQ(preview.pixelColor(27, 28), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(boxTexts(Window::lineGroup), QStringList({"255", "0", "0"}));
    window->pickColor(Window::markLineGroup, QColor(0, 0, 0xFF));
    EXPECT_EQ(window->lineTypeList()->palette().color(QPalette::ButtonText), QColor(0, 0, 0xFF));
}

TEST_F(ThemeCustomizationTest, AMarkerColourIsRefusedAsBackground) {
    open();
    // A refused pick does not bring back the colour from before: picker, boxes and preview all go
    // to black.
    for (const QColor reserved : {QColor(0, 0, 0x80), QColor(0xC0, 0x60, 0)}) {
        dialogs.asked.clear();  // the picker is black again: the same pick is refused again
        window->pickColor(Window::backgroundGroup, reserved);
        ASSERT_EQ(dialogs.asked.size(), 1u) << reserved.name().toStdString();
        EXPECT_EQ(dialogs.asked[0].text, "此色与现有颜色冲突，请重新选择！");
        EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
        EXPECT_EQ(window->pickerColor(Window::backgroundGroup), QColor(Qt::black));
        EXPECT_EQ(boxTexts(Window::backgroundGroup), QStringList({"0", "0", "0"}));
        EXPECT_EQ(window->previewBox()->palette().color(QPalette::Window), QColor(Qt::black));
    }
    // Only the background is checked, and only when picked.
    window->pickColor(Window::lineGroup, QColor(0, 0, 0x80));
    // The background is black after the last refusal, so 128 in the blue box makes 0, 0, 128. That
    // is the first colour refused above, and it is accepted when typed.
    type(Window::backgroundGroup, 2, "128");
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(window->pickerColor(Window::lineGroup), QColor(0, 0, 0x80));
    EXPECT_EQ(window->pickerColor(Window::backgroundGroup), QColor(0, 0, 0x80));
}

TEST_F(ThemeCustomizationTest, ApplyStoresTheCustomThemeAndHandsItToThePresentation) {
    open();
    window->pickColor(Window::backgroundGroup, QColor(0x01, 0x02, 0x03));
    window->pickColor(Window::lineGroup, QColor(0x10, 0, 0));
    window->pickColor(Window::textGroup, QColor(0, 0x10, 0));
    window->pickColor(Window::markLineGroup, QColor(0, 0, 0x10));
    window->lineTypeList()->setCurrentIndex(1);
    QSignalSpy applied(window, &Window::applied);
    QSignalSpy closed(window, &Window::closedWithoutApplying);

    window->applyButton()->click();

    // Each colour has its own bytes, so swapped keys or a reversed byte order would show.
    // Background 01, 02, 03 is stored as 0x030201, which is 197121; marker blue 10 is 0x100000,
    // which is 1048576. The second list entry gives style 2.
    const std::string stored[] = {"6", "197121", "16", "4096", "1048576", "2"};
    for (size_t i = 0; i < std::size(kThemeKeys); ++i)
        EXPECT_EQ(settings.value(kThemeKeys[i]), stored[i]) << kThemeKeys[i];
    const ThemeColors expected{0x030201, 0x10, 0x1000, 0x100000, LineStyle::Dashed};
    EXPECT_EQ(presentation.theme(), expected);
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(closed.count(), 0);
    // Applying leaves the window open, and so it must not be reported as closed without applying.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ThemeCustomizationTest, ApplyWithoutALineTypeGivesDotted) {
    open();
    // An index of -1 means no entry is selected. Adding one, as for a real entry, would store 0;
    // the outcome has to be 3, the dotted style.
    window->lineTypeList()->setCurrentIndex(-1);
    window->applyButton()->click();
    EXPECT_EQ(settings.value("ThemeT"), "3");
    EXPECT_EQ(presentation.theme().markLineStyle, LineStyle::Dotted);
}

TEST_F(ThemeCustomizationTest, CancelAndCloseReportOnceAndStoreNothing) {
    // The last way closes the window twice, and the second close must not send the signal again.
    const std::function<void(Window&)> ways[] = {
        [](Window& w) { w.cancelButton()->click(); },
        [](Window& w) { w.close(); },
        [](Window& w) {
            w.close();
            w.close();
        },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        open();
        window->pickColor(Window::backgroundGroup, QColor(0x30, 0x30, 0x30));
        QSignalSpy closed(window, &Window::closedWithoutApplying);
        ways[way](*window);
        EXPECT_EQ(closed.count(), 1) << way;
        EXPECT_FALSE(window->isVisible()) << way;
        for (const char* key : kThemeKeys) EXPECT_EQ(settings.value(key), "") << key;
        // The presentation was never given a theme, so it must still have the grey one it started
        // with.
        EXPECT_EQ(presentation.theme(), greyTheme());
        // Makes room for the next open(). After the last round the pointer is null, which
        // TearDown() copes with.
        delete window;
    }
}

TEST_F(ThemeCustomizationTest, FollowsThemeChangesButKeepsItsPreview) {
    open();
    window->pickColor(Window::backgroundGroup, QColor(0x11, 0x11, 0x11));
    const QColor background(0xFF, 0xFF, 0xE6), text(0x80, 0x20, 0x40);
    // Here too red is the lowest byte: 0xE6FFFF is the background FF, FF, E6 and 0x402080 the text
    // 80, 20, 40 declared above.
    presentation.setTheme({0xE6FFFF, 0xFF, 0x402080, 0, LineStyle::Solid});
    EXPECT_EQ(window->palette().color(QPalette::Window), background);
    for (const QWidget* w : window->findChildren<QGroupBox*>())
        EXPECT_EQ(w->palette().color(QPalette::Window), background);
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // The preview label shows the colours being edited, not the theme in force, and is checked
        // on its own below.
        if (label == window->previewLabel()) continue;
        EXPECT_EQ(label->palette().color(QPalette::Window), background);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), text);
    }
    EXPECT_EQ(window->previewBox()->palette().color(QPalette::Window), QColor(0x11, 0x11, 0x11));
    EXPECT_EQ(window->previewLabel()->palette().color(QPalette::Window), QColor(0x11, 0x11, 0x11));
}

TEST_F(ThemeCustomizationTest, CaptionsFollowTheLanguageAtOpening) {
    // Matches any Chinese character, so a caption left untranslated is found without listing the
    // captions one by one.
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    const auto texts = [this] {
        QStringList all{window->windowTitle()};
        // findChildren() also goes into nested widgets, so captions inside the group boxes are
        // collected as well.
        for (const QLabel* l : window->findChildren<QLabel*>()) all << l->text();
        for (const QGroupBox* g : window->findChildren<QGroupBox*>()) all << g->title();
        for (const QPushButton* b : window->findChildren<QPushButton*>()) all << b->text();
        return all;
    };
    open();
    EXPECT_EQ(window->windowTitle(), "主题自定义");
    EXPECT_EQ(window->applyButton()->text(), "应用");
    delete window;

    // The language is switched while no window is open, since the captions are chosen when it
    // opens.
    presentation.setEnglish(true);
    open();
    EXPECT_EQ(window->windowTitle(), "Theme customization");
    EXPECT_EQ(window->cancelButton()->text(), "Cancel");
    for (const QString& text : texts()) EXPECT_FALSE(text.contains(han)) << text.toStdString();
    // The list's entries are not among the texts collected above. Their order counts too, because
    // the position decides which style is stored.
    QStringList items;
    for (int i = 0; i < window->lineTypeList()->count(); ++i)
        items << window->lineTypeList()->itemText(i);
    EXPECT_EQ(items, QStringList({"----------", "—————", "……………"}));
}

}  // namespace
}  // namespace kuv
