/*
 * Exercises the window that lists common gaps in the open document, such as a named customer
 * requirement without an importance. The menu command makes the controller open the window, or
 * bring forward the one already open. From there a chosen line moves the session's cursor to the
 * cell concerned, and edits in the grid refresh the list. Changes reach the window through the
 * event loop, so tests call settle() between an edit and reading the list.
 */
#include <QAction>
#include <QFile>

#include "core/presentation/theme.h"
#include "gui/calc/quick_checks_controller.h"
#include "gui/calc/quick_checks_window.h"
#include "gui/io/document_commands.h"
#include "gui/platform/qt_convert.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Three customer and three technical requirements; the third customer requirement, "Quiet", has
// neither importance nor a strong relationship:
//   row 9 is its grid row, column 18 the importance, 21/24/27 the technical requirements.
constexpr const char* kDocument =
    "[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=1\r\n[Kuvalan(KUV)]\r\n"
    "C1=Easy to carry\r\nCI1=5\r\nC1T1=9\r\nC1T2=3\r\n"
    "C2=Long battery life\r\nCI2=3\r\nC2T1=1\r\nC2T3=9\r\n"
    "C3=Quiet\r\nCI3=\r\nC3T3=3\r\n";

class QuickChecksTest : public testing::MainWindowFixture {
public:
    void openDocument() {
        const std::string path = tempPath("checked.kuv");
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kDocument);
        // QFile buffers its writes, and this object is still alive when the path is opened, so
        // without the close the program could read an incomplete file.
        file.close();
        ASSERT_TRUE(window->documentCommands().openPath(path));
    }
    // Looked up as a child of the main window, so a test can ask for the current window, or find
    // that there is none, without triggering the command again.
    QuickChecksController* controller() const {
        return window->findChild<QuickChecksController*>();
    }
    QuickChecksWindow* open() {
        window->menuAction(MenuCommand::QuickChecks)->trigger();
        return controller()->window();
    }
    static QStringList lines(const QuickChecksWindow* w) {
        QStringList texts;
        for (int i = 0; i < w->list()->count(); ++i) texts << w->list()->item(i)->text();
        return texts;
    }
};

TEST_F(QuickChecksTest, MenuCommandOpensOneWindowListingTheFindings) {
    openDocument();
    ASSERT_TRUE(window->menuAction(MenuCommand::QuickChecks)->isEnabled());
    QuickChecksWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("快速检查"));
    EXPECT_EQ(w->summaryLabel()->text(), QStringLiteral("发现的问题：2"));
    // Quiet's only relationship is a 3, so it lacks a 9, and its importance is empty. The other
    // two requirements have both. The order of the lines matters to the tests that pick one by its
    // index.
    EXPECT_EQ(lines(w), (QStringList{QStringLiteral("客户需求 3（Quiet）没有强关系（9）。"),
                                     QStringLiteral("客户需求 3（Quiet）有名称，但没有重要度。")}));
    // Asked again, the same window comes to the front.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(w->list()->count(), 2);
}

TEST_F(QuickChecksTest, UntouchedDocumentSaysThereIsNothing) {
    // The template's rows have no names, and an unnamed row is not reported for its empty
    // importance or relationships.
    QuickChecksWindow* w = open();
    EXPECT_EQ(w->list()->count(), 0);
    EXPECT_EQ(w->summaryLabel()->text(), QStringLiteral("未发现常见问题。"));
}

TEST_F(QuickChecksTest, ActivatingALinePutsTheCursorOnItsCell) {
    openDocument();
    QuickChecksWindow* w = open();
    ASSERT_EQ(w->list()->count(), 2);
    // Return on the current line, as a keyboard user goes through the list.
    w->list()->setFocus();
    w->list()->setCurrentRow(1);
    QTest::keyClick(w->list(), Qt::Key_Return);
    EXPECT_EQ(session.cursorRow(), 9);
    EXPECT_EQ(session.cursorColumn(), 18);
    EXPECT_EQ(view()->currentIndex().row(), 9);
    // The focus moves to the grid as well, so the user can type the value at once.
    EXPECT_EQ(window->focusWidget(), view());
    // A click on a line.
    const QRect first = w->list()->visualItemRect(w->list()->item(0));
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to
    // the list. This finding leads to column 27, where Quiet's weak relationship stands.
    QTest::mouseClick(w->list()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(session.cursorRow(), 9);
    EXPECT_EQ(session.cursorColumn(), 27);
}

TEST_F(QuickChecksTest, ListFollowsTheDocumentWhileOpen) {
    openDocument();
    QuickChecksWindow* w = open();
    // Each edit clears one finding: an importance of 2 leaves only the relationship, and raising
    // the 3 in column 27 to 9 empties the list.
    typeInto(9, 18, "2");
    settle();
    EXPECT_EQ(lines(w), QStringList{QStringLiteral("客户需求 3（Quiet）没有强关系（9）。")});
    typeInto(9, 27, "9");
    settle();
    EXPECT_EQ(w->list()->count(), 0);
    EXPECT_EQ(w->summaryLabel()->text(), QStringLiteral("未发现常见问题。"));
}

TEST_F(QuickChecksTest, FollowsLanguageThemeAndFontSize) {
    openDocument();
    QuickChecksWindow* w = open();
    // Unlike the comparison window, this one survives a language switch, so w stays valid for the
    // checks that follow.
    presentation.setEnglish(true);
    settle();
    ASSERT_EQ(controller()->window(), w);  // re-texted, not closed
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quick checks"));
    EXPECT_EQ(w->summaryLabel()->text(), QStringLiteral("Findings: 2"));
    EXPECT_EQ(w->list()->item(1)->text(),
              QStringLiteral("Customer requirement 3 (Quiet) has a name but no importance."));
    EXPECT_EQ(w->closeButton()->text(), QStringLiteral("Close"));
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));

    ThemeColors theme = presentation.theme();
    theme.backgroundColor = rgb(0x20, 0x30, 0x40);
    // The palette and the font are read without settle(): the window must take both over during
    // the call itself.
    presentation.setTheme(theme);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0x20, 0x30, 0x40));
    presentation.setFontSize(presentation.fontSize() + 3);
    EXPECT_EQ(w->font().pointSize(), presentation.fontSize());
}

TEST_F(QuickChecksTest, EscapeClosesTheWindow) {
    QuickChecksWindow* w = open();
    w->activateWindow();
    // Sent to the list, which holds the focus in normal use: Escape has to work from there and not
    // only on the window itself.
    QTest::keyClick(w->list(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(controller()->window(), nullptr);
}

}  // namespace
}  // namespace kuv
