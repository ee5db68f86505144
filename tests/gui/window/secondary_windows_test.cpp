#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "gui/shell/secondary_window.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class SecondaryWindowsTest : public testing::MainWindowFixture {
protected:
    // The secondary windows on screen now.
    static std::vector<QWidget*> shownWindows() {
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<SecondaryWindow*>(w)) shown.push_back(w);
        return shown;
    }
};

// Escape closes a secondary window, whichever of its controls has the keyboard, as it closes a
// dialog.
TEST_F(SecondaryWindowsTest, EscapeClosesEverySecondaryWindow) {
    // The weighting compares named requirements; the memo belongs to a saved document.
    typeInto(7, 0, "Shuts with one hand");
    typeInto(8, 0, "Stays open on a slope");
    markSaved();
    const struct {
        MenuCommand item;
        const char* what;
    } windows[] = {
        {MenuCommand::Memo, "memo"},
        {MenuCommand::PreviewCorrelations, "all correlations"},
        {MenuCommand::HowToUse, "how to use"},
        {MenuCommand::ThemeCustom, "theme customisation"},
        {MenuCommand::QuickChecks, "quick checks"},
        {MenuCommand::PriorityRobustness, "robustness"},
        {MenuCommand::PairwiseWeighting, "pairwise weighting"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        window->menuAction(w.item)->trigger();
        settle();
        const std::vector<QWidget*> shown = shownWindows();
        ASSERT_EQ(shown.size(), 1u);
        QWidget* secondary = shown.front();
        QWidget* target = secondary->focusWidget() ? secondary->focusWidget() : secondary;
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
        EXPECT_TRUE(shownWindows().empty());
    }
}

}  // namespace
}  // namespace kuv
