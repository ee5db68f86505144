#include <QAction>
#include <QKeyEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

#include "core/platform/dialogs.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Notes every key press that reaches a widget while `during` is set.
class KeyWatch : public QObject {
public:
    bool during = false;
    int reachedDuring = 0;
    int reachedAfter = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            ++(during ? reachedDuring : reachedAfter);
        return false;
    }
};

using UserInputDuringCommandsTest = testing::MainWindowFixture;

// A command that lets the window repaint on its way (a new example, a saved document before a
// replacement) keeps the user's keys and clicks for afterwards: a key typed meanwhile must not
// change the document it is replacing. The key waits in the window system's queue, as keys do.
TEST_F(UserInputDuringCommandsTest, KeysTypedWhileACommandRunsWaitForIt) {
    const struct {
        const char* name;
        std::function<void(UserInputDuringCommandsTest&)> run;
    } commands[] = {
        {"Example", [](auto& t) { t.window->menuAction(MenuCommand::Example)->trigger(); }},
        {"Open after saving the changes",
         [](auto& t) {
             t.session.markModified();
             t.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
             t.dialogs.files = {t.tempPath("saved.kuv"), std::nullopt};
             t.window->menuAction(MenuCommand::Open)->trigger();
         }},
    };
    QApplication::setActiveWindow(window.get());
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        KeyWatch watch;
        QApplication::instance()->installEventFilter(&watch);
        watch.during = true;
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window->windowHandle(), QEvent::KeyPress, Qt::Key_7, Qt::NoModifier,
            QStringLiteral("7"));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window->windowHandle(), QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier,
            QStringLiteral("7"));
        c.run(*this);
        watch.during = false;
        settle();
        QApplication::instance()->removeEventFilter(&watch);
        EXPECT_EQ(watch.reachedDuring, 0);
        EXPECT_GE(watch.reachedAfter, 1);  // it was delivered once the command had ended
    }
}

}  // namespace
}  // namespace kuv
