#include "gui/platform/qt_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace kuv {
namespace {

// The input prompt is wide enough for its caption and the title bar's buttons: the caption
// "请输入（Please input）：" shows whole instead of "请输入（...ut）：".
TEST(QtDialogsTest, AnInputPromptShowsItsWholeCaption) {
    QWidget owner;
    owner.show();
    QtDialogs dialogs;
    dialogs.setOwner(&owner);
    const QString caption = QStringLiteral("请输入（Please input）：");
    int width = 0, needed = 0;
    QTimer::singleShot(0, [&] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        width = prompt->width();
        needed = QFontMetrics(prompt->font()).horizontalAdvance(caption) + 100;
        prompt->reject();
    });
    const auto typed = dialogs.inputText({caption.toStdString(), "请输入[100-250]之间的整数。",
                                          {}, false, false});
    EXPECT_FALSE(typed.has_value());
    EXPECT_GE(width, needed);
}

}  // namespace
}  // namespace kuv
