/*
 * Checks that the main window and its start dialog can be worked by keys: which shortcuts are
 * bound, which menu items carry a letter, and where Tab and Shift+Tab take the focus. Keys go to
 * whatever widget holds the focus at that moment, so a test first sets the focus and then judges
 * the presses by where it lands or by what the window and the scripted dialogs report. The window
 * has to be active before that.
 */
#include <QCheckBox>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>
#include <QSpinBox>
#include <map>
#include <vector>

#include "core/presentation/menu_table.h"
#include "core/roof/correlation_editing.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_canvas.h"
#include "gui/window/start_dialog.h"
#include "gui/window/start_dialog_controller.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class KeyboardAccessTest : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window->activateWindow();
        // Qt reports a focus widget only for the active window, so without this wait the tests
        // would find none to type into. A failed assertion in SetUp makes gtest skip the test
        // body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The focused widget; a compound box (a spin box) counts for its inner line edit.
    static QWidget* focused() {
        QWidget* w = QApplication::focusWidget();
        // Climbs as long as the parent hands its own focus to the widget below, so nested
        // compounds come out as the outermost one. With no focus at all the result is null.
        while (w && w->parentWidget() && w->parentWidget()->focusProxy() == w)
            w = w->parentWidget();
        return w;
    }
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The target is looked up anew for each key, as the key before may have moved the focus. A
        // failed assertion returns from this helper alone; the calling test goes on.
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        settle();
    }
    // The widgets Tab visits from the one that has the focus.
    std::vector<QWidget*> tabbing(int presses) {
        // Entry i is the focus after press i + 1; the starting widget appears only if Tab comes
        // round to it.
        std::vector<QWidget*> visited;
        for (int i = 0; i < presses; ++i) {
            type(Qt::Key_Tab);
            visited.push_back(focused());
        }
        return visited;
    }
    // Every key sequence bound to an action or shortcut of the window, with who holds it.
    std::multimap<QString, QString> boundKeys() const {
        // A multimap keeps both entries when two holders share a key, which is what the duplicate
        // check counts. Portable text makes the keys independent of the display language, so
        // lookups must use the same format.
        std::multimap<QString, QString> keys;
        for (QAction* a : window->findChildren<QAction*>())
            for (const QKeySequence& k : a->shortcuts())
                keys.emplace(k.toString(QKeySequence::PortableText), a->text());
        for (QShortcut* s : window->findChildren<QShortcut*>())
            for (const QKeySequence& k : s->keys())
                keys.emplace(k.toString(QKeySequence::PortableText), s->objectName());
        return keys;
    }
};

TEST_F(KeyboardAccessTest, MenuCommandsHaveTheDesktopsUsualKeys) {
    using C = MenuCommand;
    const std::pair<C, QKeySequence> expected[] = {
        {C::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {C::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {C::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {C::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {C::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {C::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {C::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {C::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {C::HowToUse, QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [id, key] : expected)
        EXPECT_TRUE(window->menuAction(id)->shortcuts().contains(key))
            << key.toString().toStdString();
}

TEST_F(KeyboardAccessTest, EveryMenuItemCanBeReachedByItsLetter) {
    // A worklist takes the place of recursion: a table is popped, its items are checked, and the
    // tables of their children are pushed. A text such as "&F. 文件" yields the mnemonic Alt+F, one
    // without an ampersand yields an empty sequence.
    std::vector<const std::vector<MenuItem>*> menus{&mainMenuTable()};
    while (!menus.empty()) {
        const auto* items = menus.back();
        menus.pop_back();
        for (const MenuItem& item : *items) {
            const QString text = window->menuAction(item.id)->text();
            EXPECT_FALSE(QKeySequence::mnemonic(text).isEmpty()) << text.toStdString();
            if (!item.children.empty()) menus.push_back(&item.children);
        }
    }
}

TEST_F(KeyboardAccessTest, NoKeyIsBoundTwiceNorTakenFromTheGridOrTheRoof) {
    const auto keys = boundKeys();
    ASSERT_FALSE(keys.empty());
    // upper_bound jumps past all entries of the same key, so a key held three times is reported
    // once, with a count of 3.
    for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first))
        EXPECT_EQ(keys.count(it->first), 1u)
            << it->first.toStdString() << " is bound more than once";
    // What the grid and the roof do with keys themselves: moving, editing, copying, painting.
    const QKeySequence own[] = {
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab,
        Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_F2, Qt::Key_Delete,
        Qt::Key_Backspace, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Space, Qt::Key_Menu, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Equal,
        Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_Home, Qt::CTRL | Qt::Key_End,
        Qt::SHIFT | Qt::Key_Plus};
    for (const QKeySequence& key : own)
        EXPECT_EQ(keys.count(key.toString(QKeySequence::PortableText)), 0u)
            << key.toString().toStdString();
}

TEST_F(KeyboardAccessTest, NewAndExitKeysWorkFromTheGrid) {
    view()->setFocus();
    // The answer script is empty, so ScriptedDialogs replies Cancel and the window stays open for
    // the second key.
    type(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(dialogs.asked.size(), 1u);  // the question before leaving, answered Cancel
    EXPECT_TRUE(window->isVisible());

    type(Qt::Key_N, Qt::ControlModifier);
    StartDialog* dialog = window->startDialog().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(KeyboardAccessTest, TabGoesFromTheRoofToItsBrushesAndTheToolbarBox) {
    window->roofCanvas()->setFocus();
    BrushPanel* brushes = window->brushPanel();
    const std::vector<QWidget*> expected{brushes->box(Brush::Positive),
                                         brushes->box(Brush::Negative),
                                         brushes->box(Brush::Clear),
                                         window->toolbarRow()->intervalBox()};
    EXPECT_EQ(tabbing(4), expected);
    // Shift+Tab goes back the same way, and from the roof to the grid.
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), brushes->box(Brush::Clear));
    window->roofCanvas()->setFocus();
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), view());
}

TEST_F(KeyboardAccessTest, StartDialogTabsDownItsBoxesThenToItsButtons) {
    window->menuAction(MenuCommand::New)->trigger();
    StartDialog* dialog = window->startDialog().dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    settle();  // the focus follows the activation
    // It opens with the keyboard in its first box.
    EXPECT_EQ(focused(), dialog->customerBox())
        << (focused() ? focused()->metaObject()->className() : "none");
    // Twelve presses make a full round: eleven further stops and then the customer box again.
    std::vector<QWidget*> visited = tabbing(12);
    // The two competitor buttons are one stop, as buttons of one choice are.
    ASSERT_EQ(visited.size(), 12u);
    EXPECT_TRUE(visited[1] == dialog->oneCompetitorButton() ||
                visited[1] == dialog->twoCompetitorsButton());
    // Either button may hold the focus, so the entry is blanked to match the nullptr in the
    // expected list.
    visited[1] = nullptr;
    const std::vector<QWidget*> expected{
        dialog->technicalBox(),  nullptr,                  dialog->roofBox(),
        dialog->rowBox(),        dialog->generateButton(), dialog->fileList(),
        dialog->defaultButton(), dialog->openButton(),     dialog->autoStartBox(),
        dialog->closeButton(),   dialog->shrinkButton(),   dialog->customerBox()};
    EXPECT_EQ(visited, expected);
}

}  // namespace
}  // namespace kuv
