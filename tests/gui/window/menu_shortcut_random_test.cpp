#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/io/settings_file.h"
#include "gui/document/document_session.h"
#include "gui/matrix/matrix_view.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/presentation/presentation.h"
#include "gui/window/main_window.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// The window with the program's own message boxes, each closed with Escape as soon as it shows,
// driven by a seeded mix of what changes the menus under their shortcuts: language switches,
// theme changes, font sizes, message boxes, the menus' Alt keys, and texts typed into a cell and
// left in its editor (some of them refused) while a menu opens. Run under the sanitizers
// (./test.sh --sanitize), a menu or action used after the menus changed is a failure.
// KUV_MENU_SEED runs one seed alone, KUV_MENU_STEPS changes the length of a run.
class MenuShortcutRun : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(
            WindowServices{dialogs, clock, settings, session, presentation},
            testing::kTestMetrics);
        dialogs.setOwner(window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
        // Whatever box or menu is open when the timer comes is closed with Escape, as a user
        // closes it.
        connect(&closer);
        closer.start(0);
    }
    void TearDown() override {
        closer.stop();
        window.reset();
    }

    void connect(QTimer* timer) {
        QObject::connect(timer, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Escape);
        });
    }

    // The Alt letters of the menu bar's menus as the language shows them now.
    std::vector<QChar> menuLetters() const {
        std::vector<QChar> letters;
        for (QAction* menu : window->menuBar()->actions()) {
            const QString text = menu->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size()) letters.push_back(text[at + 1].toUpper());
        }
        return letters;
    }

    MatrixView* view() const { return window->findChild<MatrixView*>(); }

    QTemporaryDir folder;
    QtDialogs dialogs;
    testing::SteppingClock clock{10};
    SettingsFile settings{folder.filePath("config.ini").toStdString()};
    DocumentSession session;
    Presentation presentation;
    std::unique_ptr<MainWindow> window;
    QTimer closer;
};

TEST_F(MenuShortcutRun, LanguageThemeMessagesAndAltKeysInAnyOrder) {
    const char* chosen = std::getenv("KUV_MENU_SEED");
    const std::uint32_t seed = chosen && *chosen ? std::strtoul(chosen, nullptr, 10) : 20261218u;
    const char* stepsText = std::getenv("KUV_MENU_STEPS");
    const int steps = stepsText && *stepsText ? std::atoi(stepsText) : 400;
    std::mt19937 random(seed);
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<std::uint32_t>(n));
    };
    const MenuCommand languages[] = {MenuCommand::LanguageChinese, MenuCommand::LanguageEnglish};
    const MenuCommand themes[] = {MenuCommand::ThemeGrey, MenuCommand::ThemeBlue,
                                  MenuCommand::ThemeGreen, MenuCommand::ThemeYellow,
                                  MenuCommand::ThemeRed};
    const MenuCommand fonts[] = {MenuCommand::FontSmaller, MenuCommand::FontDefault,
                                 MenuCommand::FontLarger};
    // Help items that answer with a message box here: no web address or mail account is set.
    const MenuCommand messages[] = {MenuCommand::HomePage, MenuCommand::LatestVersion,
                                    MenuCommand::Security, MenuCommand::MarkTop3};
    // Customer requirement 1's importance and first score, requirement 2's second score.
    const std::pair<int, int> inputCells[] = {{7, 18}, {7, 21}, {8, 24}};
    const QString texts[] = {QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("3")};
    int menusOpened = 0;
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
        switch (below(7)) {
            case 0: window->menuAction(languages[below(2)])->trigger(); break;
            case 1: window->menuAction(themes[below(5)])->trigger(); break;
            case 2: window->menuAction(fonts[below(3)])->trigger(); break;
            case 3: window->menuAction(messages[below(4)])->trigger(); break;
            case 4: {
                // A text typed into an input cell and left there: a menu opened next finds the
                // editor open. "7" is refused by a score cell, "12" by an importance.
                const auto [row, column] = inputCells[static_cast<size_t>(below(3))];
                const QModelIndex index = view()->model()->index(row, column);
                view()->setCurrentIndex(index);
                view()->edit(index);
                if (auto* editor = qobject_cast<QLineEdit*>(view()->indexWidget(index)))
                    editor->setText(texts[below(3)]);
                break;
            }
            default: {
                // An Alt key opens its menu; the next key moves in it or closes it.
                const std::vector<QChar> letters = menuLetters();
                if (letters.empty()) break;
                const QChar letter = letters[static_cast<size_t>(below(static_cast<int>(letters.size())))];
                QApplication::setActiveWindow(window.get());  // the box has gone
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                              : window.get();
                QTest::keyClick(target, static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    ++menusOpened;
                    QTest::keyClick(popup, below(2) ? Qt::Key_Escape : Qt::Key_Down);
                }
                break;
            }
        }
        for (int round = 0; round < 2; ++round) QCoreApplication::processEvents();
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ASSERT_TRUE(window->isVisible());
    }
    // The run did reach the menus through their keys, in both languages.
    EXPECT_GT(menusOpened, steps / 10);
}

}  // namespace
}  // namespace kuv
