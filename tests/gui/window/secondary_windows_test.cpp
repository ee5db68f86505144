#include <QAction>
#include <QApplication>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>

#include "gui/platform/qt_dialogs.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

using SecondaryWindowsTest = testing::MainWindowFixture;

// The top-level windows the program has shown other than the main window.
QWidgetList secondaryWindows(const QWidget* main) {
    QWidgetList found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !w->windowFlags().testFlag(Qt::Popup)) found << w;
    return found;
}

// Each secondary window is a window of its own, transient for the main window (the desktop keeps
// it in front of it), and opens centred over it, never at the screen's corner over the menus.
TEST_F(SecondaryWindowsTest, OpenCentredOverTheMainWindowAndTransientForIt) {
    window->setGeometry(100, 80, 1400, 900);
    settle();
    const MenuCommand commands[] = {MenuCommand::Memo,      MenuCommand::PreviewCorrelations,
                                    MenuCommand::Compare,   MenuCommand::QuickChecks,
                                    MenuCommand::PriorityRobustness,
                                    MenuCommand::HowToUse,  MenuCommand::About,
                                    MenuCommand::ThemeCustom};
    for (const MenuCommand command : commands) {
        SCOPED_TRACE(static_cast<int>(command));
        const QWidgetList before = secondaryWindows(window.get());
        window->menuAction(command)->trigger();
        settle();
        QWidget* opened = nullptr;
        for (QWidget* w : secondaryWindows(window.get()))
            if (!before.contains(w)) opened = w;
        ASSERT_NE(opened, nullptr);
        ASSERT_NE(opened->windowHandle(), nullptr);
        EXPECT_EQ(opened->windowHandle()->transientParent(), window->windowHandle());
        // On X11 only dialog-type windows carry WM_TRANSIENT_FOR to the window manager.
        EXPECT_EQ(opened->windowType(), Qt::Dialog);
        const QPoint offset = opened->frameGeometry().center() - window->frameGeometry().center();
        EXPECT_LE(std::abs(offset.x()), 2) << opened->geometry().x();
        EXPECT_LE(std::abs(offset.y()), 2) << opened->geometry().y();
        opened->close();
        settle();
    }
}

// A dialog opened while a secondary window is the active one belongs to that window, so that
// it comes back to it when the dialog closes.
TEST_F(SecondaryWindowsTest, DialogsBelongToTheActiveSecondaryWindow) {
    QtDialogs qtDialogs;
    qtDialogs.setOwner(window.get());
    window->menuAction(MenuCommand::Memo)->trigger();
    settle();
    QWidget* memo = secondaryWindows(window.get()).value(0);
    ASSERT_NE(memo, nullptr);
    QApplication::setActiveWindow(memo);
    EXPECT_EQ(qtDialogs.owner(), memo);
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(qtDialogs.owner(), window.get());
    // A window that is no secondary window of the owner does not take its dialogs.
    QWidget stranger(nullptr, Qt::Window);
    stranger.show();
    QApplication::setActiveWindow(&stranger);
    EXPECT_EQ(qtDialogs.owner(), window.get());
}

}  // namespace
}  // namespace kuv
