/*
 * Switches the window between Chinese and English through its menu and checks that titles,
 * captions, fonts, the status area and the stored setting follow. The broad test works on
 * snapshots: standingTexts gathers pairs of place and text from the visible windows, the menus,
 * the status fields and the grid, and the test compares those taken before, between and after two
 * switches. The other tests follow particular texts through the same switches, or build a window
 * anew from a stored language.
 */
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <set>

#include "core/io/settings_file.h"
#include "gui/calc/comparison_chart.h"
#include "gui/calc/index_chart.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/matrix/header_label.h"
#include "gui/shell/presentation_commands.h"
#include "gui/roof/brush_panel.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"
#include "support/net_stand_ins.h"

namespace kuv {
namespace {

class LanguageTest : public testing::MainWindowFixture {
public:
    void toEnglish() { window->menuAction(MenuCommand::LanguageEnglish)->trigger(); }
    void toChinese() { window->menuAction(MenuCommand::LanguageChinese)->trigger(); }

    // Every text a user can read on the main window and on every other open window, with where
    // it stands.
    std::vector<std::pair<QString, QString>> standingTexts() const {
        std::vector<std::pair<QString, QString>> texts;
        const auto add = [&texts](const QString& where, const QString& text) {
            if (!text.isEmpty()) texts.emplace_back(where, text);
        };
        // Held in a std::function because the lambda calls itself for submenus, which a plain auto
        // variable does not allow. The place grows with the depth: "menu", then the item's text,
        // then that of the item below it.
        std::function<void(const QString&, const QList<QAction*>&)> walkMenu =
            [&](const QString& where, const QList<QAction*>& actions) {
                for (QAction* a : actions) {
                    // The language items read the same in both languages, by design.
                    if (a == window->menuAction(MenuCommand::LanguageChinese)) continue;
                    add(where + " > " + a->text(), a->text());
                    if (a->menu()) walkMenu(where + " > " + a->text(), a->menu()->actions());
                }
            };
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            // The class name carries its namespace, as in "kuv::MainWindow/"; the sweep test
            // filters by that prefix.
            const QString topName = QString::fromLatin1(top->metaObject()->className()) + "/";
            add(topName + "window title", top->windowTitle());
            for (QWidget* w : top->findChildren<QWidget*>()) {
                // findChildren also descends into windows parented to this one. Those are skipped
                // here, as they get their own turn as top-level widgets, and so are widgets hidden
                // inside this window.
                if (w->window() != top || !w->isVisibleTo(top)) continue;
                const QString name = topName + w->metaObject()->className();
                add(name + " tip", w->toolTip());
                if (auto* label = qobject_cast<QLabel*>(w)) add(name, label->text());
                if (auto* button = qobject_cast<QAbstractButton*>(w)) add(name, button->text());
                if (auto* group = qobject_cast<QGroupBox*>(w)) add(name, group->title());
                if (auto* header = qobject_cast<HeaderLabel*>(w)) add(name, header->caption());
                if (auto* box = qobject_cast<QPlainTextEdit*>(w)) add(name, box->toPlainText());
                if (auto* chart = qobject_cast<IndexChart*>(w)) {
                    add(name + " title", chart->title());
                    for (const QString& label : chart->labels()) add(name + " label", label);
                }
                if (auto* chart = qobject_cast<ComparisonChart*>(w)) {
                    for (const QString& label : chart->categories()) add(name + " role", label);
                    for (int series : {0, 1}) add(name + " series", chart->seriesName(series));
                }
                for (QAction* a : w->actions()) add(name + " action tip", a->toolTip());
            }
        }
        // Menus, status fields and cells are read whether or not they are on show, under places of
        // their own that do not begin with a class name.
        walkMenu("menu", window->menuBar()->actions());
        for (int i = 0; i < 4; ++i) add("status field", window->statusArea()->field(i));
        const QAbstractItemModel* model = view()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                add(QStringLiteral("cell %1/%2").arg(r).arg(c), model->index(r, c).data().toString());
        return texts;
    }

    void expectNoChinese() const {
        const QRegularExpression han(QStringLiteral("\\p{Han}"));
        for (const auto& [where, text] : standingTexts())
            EXPECT_FALSE(text.contains(han)) << where.toStdString() << ": " << text.toStdString();
    }
};

TEST_F(LanguageTest, EverySweepLeavesNoTextOfTheOtherLanguage) {
    // Something in every place a text can stand: a saved document, a correlation window.
    typeInto(7, 18, "5");
    markSaved();
    window->menuAction(MenuCommand::PreviewCorrelations)->trigger();
    // The reference for both later comparisons, so it has to be taken before the first switch.
    const auto chinese = standingTexts();
    toEnglish();
    settle();
    expectNoChinese();
    // The other windows open in the language in force; feedback once it has a mail account.
    testing::writeInstallSettings(folder, testing::kMailSettings);
    for (MenuCommand other : {MenuCommand::Compare, MenuCommand::Memo, MenuCommand::ThemeCustom,
                              MenuCommand::PreviewCorrelations, MenuCommand::DisplayDescription,
                              MenuCommand::HowToUse, MenuCommand::About, MenuCommand::Feedback})
        window->menuAction(other)->trigger();
    settle();
    expectNoChinese();
    // What remains is the text seen in English but not in the Chinese snapshot. The "5" typed into
    // the grid stands in both and is erased, so it may stay after the switch back.
    std::set<QString> englishOnly;
    for (const auto& entry : standingTexts()) englishOnly.insert(entry.second);
    for (const auto& entry : chinese) englishOnly.erase(entry.second);  // numbers, names, ...

    toChinese();
    settle();
    // Back in Chinese no English text is left where a Chinese one belongs, and every text of
    // the main window is what it was: less the timing report, which a switch empties, and the
    // charts, which the description box took the place of.
    const auto back = standingTexts();
    for (const auto& [where, text] : back)
        EXPECT_FALSE(englishOnly.count(text)) << where.toStdString() << ": " << text.toStdString();
    // Place and text are compared as a pair, so a right text in the wrong place counts as missing.
    // The prefix below keeps the comparison to widgets of the main window; menu, status field and
    // cell entries have other prefixes.
    std::set<std::pair<QString, QString>> after(back.begin(), back.end());
    for (const auto& entry : chinese)
        if (entry.first.startsWith(QStringLiteral("kuv::MainWindow/")) &&
            !entry.first.contains(QStringLiteral("IndexChart")) &&
            !entry.second.startsWith(QStringLiteral("耗时"))) {
            EXPECT_TRUE(after.count(entry))
                << entry.first.toStdString() << ": " << entry.second.toStdString();
        }
}

// The two forms differ in more than words: Chinese uses full-width brackets and no space before
// the dash. The path and the star are carried over untranslated.
TEST_F(LanguageTest, TitleFollowsTheLanguageWithItsNameAndMark) {
    const QString untitledEn = QStringLiteral("Kuvalan (KUV  v5.5) - Untitled.kuv");
    toEnglish();
    EXPECT_EQ(window->windowTitle(), untitledEn);
    toChinese();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan（KUV  v5.5）- 未命名.kuv"));
    markSaved();
    const QString path = QString::fromStdString(tempPath("saved.kuv"));
    toEnglish();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan (KUV  v5.5) - ") + path);
    toChinese();
    // The mark is set while Chinese is in force, so the star has to survive the switch that
    // follows.
    session.markModified();
    toEnglish();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan (KUV  v5.5) - ") + path + "*");
    toChinese();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan（KUV  v5.5）- ") + path + "*");
}

TEST_F(LanguageTest, LastSaveTextIsTranslatedInPlace) {
    dialogs.files = {tempPath("auto.kuv")};
    window->documentCommands().autosave();
    // The time is the default of SteppingClock, 8:03:09, and its now() stands still while the
    // ticks advance, so both languages show the same figures.
    EXPECT_EQ(window->statusArea()->field(2), QStringLiteral("最近保存（自动）：08:03:09"));
    toEnglish();
    EXPECT_EQ(window->statusArea()->field(2), QStringLiteral("Last time (Autosave): 08:03:09"));
    EXPECT_EQ(window->statusArea()->mirrorLabel(2)->text(), window->statusArea()->field(2));
    toChinese();
    EXPECT_EQ(window->statusArea()->field(2), QStringLiteral("最近保存（自动）：08:03:09"));
}

TEST_F(LanguageTest, SwitchTicksGreysAndStoresAndTheGridTextGrows) {
    EXPECT_EQ(grid().fontSize(7, 0), 11);
    toEnglish();
    EXPECT_EQ(settings.value("Lan"), "EN");
    EXPECT_TRUE(window->menuAction(MenuCommand::LanguageEnglish)->isChecked());
    // The language in force is ticked and greyed, so it cannot be chosen again; the other one is
    // the reverse.
    EXPECT_FALSE(window->menuAction(MenuCommand::LanguageEnglish)->isEnabled());
    EXPECT_TRUE(window->menuAction(MenuCommand::LanguageChinese)->isEnabled());
    EXPECT_FALSE(window->menuAction(MenuCommand::LanguageChinese)->isChecked());
    EXPECT_EQ(grid().fontSize(7, 0), 13);  // 8 points: 11 in Chinese, 13 in English
    EXPECT_EQ(grid().format(7, 0).fontFace, "Arial");
    EXPECT_EQ(window->menu(MenuCommand::FileMenu)->font().family(), QStringLiteral("Arial"));
    // The longer English legends still fit their panel.
    for (Brush brush : {Brush::Positive, Brush::Negative, Brush::Clear}) {
        const QLabel* legend = window->brushPanel()->legend(brush);
        EXPECT_LE(legend->geometry().right(), window->brushPanel()->width()) << legend->text().toStdString();
    }
    EXPECT_EQ(window->cornerCanvas()->technicalCaption()->text(),
              QStringLiteral("Technical\nRequirements"));
    toChinese();
    EXPECT_EQ(settings.value("Lan"), "CN");
    EXPECT_EQ(grid().format(7, 0).fontFace, "宋体");
}

TEST_F(LanguageTest, OnlyUpperCaseEnStartsInEnglish) {
    for (const auto& [stored, english] : {std::pair{"en", false}, {"EN", true}, {"", false}}) {
        SCOPED_TRACE(stored);
        // The old window goes first, because it works on the same settings, session and
        // presentation that are changed next. The presentation is shared by all rounds, so it is
        // set back to Chinese; otherwise the "EN" round would leak into the one after it.
        window.reset();
        settings.setValue("Lan", stored);
        presentation.setEnglish(false);
        window = std::make_unique<MainWindow>(
            WindowServices{dialogs, clock, settings, session, presentation}, testing::kTestMetrics);
        EXPECT_EQ(presentation.isEnglish(), english);
        EXPECT_EQ(grid().text(0, 0), english ? "Direction of improvement" : "改进方向");
        EXPECT_EQ(window->windowTitle().contains(QStringLiteral("Untitled")), english);
        // Start-up writes the language back in its normal form: a stored "en" is replaced by "CN".
        EXPECT_EQ(settings.value("Lan"), english ? "EN" : "CN");
        if (english) {
            // standingTexts skips hidden windows, so without show() the sweep would miss the
            // widgets.
            window->show();
            expectNoChinese();
        }
    }
}

TEST_F(LanguageTest, CornerCaptionsComeFromTheOpenedFileInEitherLanguage) {
    const std::string path = tempPath("corner.kuv");
    {
        // The inner block closes the file, and so flushes it, before openPath reads it.
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the technical caption is given here: "#hhf" inside it becomes a line break, so
        // A#hhfB is shown as A and B on two lines. The customer caption is absent and therefore
        // keeps its built-in text, which does follow the language.
        file.write("[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=0\r\n[Table]\r\nContent1=A#hhfB\r\n");
    }
    ASSERT_TRUE(window->documentCommands().openPath(path));
    EXPECT_EQ(window->cornerCanvas()->technicalCaption()->text(), QStringLiteral("A\nB"));
    toEnglish();
    EXPECT_EQ(window->cornerCanvas()->technicalCaption()->text(), QStringLiteral("A\nB"));
    EXPECT_EQ(window->cornerCanvas()->customerCaption()->text(),
              QStringLiteral("Customer\nRequirements"));
}

}  // namespace
}  // namespace kuv
