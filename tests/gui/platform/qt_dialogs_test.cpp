#include "gui/platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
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

// A question answered from the keyboard: Y and N, with or without Alt, in both languages.
TEST(QtDialogsTest, YAndNAnswerAQuestion) {
    QWidget owner;
    owner.show();
    QtDialogs dialogs;
    dialogs.setOwner(&owner);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool english;
        MessageAnswer answer;
    } cases[] = {{Qt::Key_N, Qt::NoModifier, true, MessageAnswer::No},
                 {Qt::Key_N, Qt::AltModifier, false, MessageAnswer::No},
                 {Qt::Key_Y, Qt::NoModifier, false, MessageAnswer::Yes},
                 {Qt::Key_Y, Qt::AltModifier, true, MessageAnswer::Yes}};
    for (const auto& c : cases) {
        QString yesText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            yesText = box->button(QMessageBox::Yes)->text();
            QApplication::setActiveWindow(box);  // shortcuts go to the active window
            QTest::keyClick(box, c.key, c.modifiers);
            // Should the key do nothing, the box closes as cancelled instead of waiting.
            QTimer::singleShot(500, box, [box] { box->reject(); });
        });
        const MessageAnswer answer = dialogs.message(
            {"Question", "Save?", MessageButtons::YesNoCancel, MessageIcon::Warning, c.english});
        EXPECT_EQ(answer, c.answer) << c.key << " " << c.modifiers;
        EXPECT_EQ(yesText, c.english ? QStringLiteral("Yes") : QStringLiteral("是"));
    }
}

// Every question about a file is asked by one file dialog, made ready each time: Qt leaves memory
// behind for each file dialog made and destroyed. The second question starts with no name typed
// and with its own filter and extension, and the dialog belongs to no window in between.
TEST(QtDialogsTest, OneFileDialogServesEveryQuestion) {
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("a.kuv")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QWidget owner;
    owner.show();
    QtDialogs dialogs;
    dialogs.setOwner(&owner);
    QString shownName = QStringLiteral("(not shown)");
    bool shownUndoable = true;
    const auto answer = [&](const QString& name) {
        QTimer::singleShot(0, [&, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parentWidget(), &owner);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            shownName = edit->text();
            shownUndoable = edit->isUndoAvailable();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    const std::string where = folder.path().toStdString();
    answer(QStringLiteral("a.kuv"));
    EXPECT_EQ(dialogs.openFileName({"KUV (*.kuv)", where, false, {}}), where + "/a.kuv");
    answer(QStringLiteral("b"));
    EXPECT_EQ(dialogs.saveFileName({"CSV (*.csv)", where, false, "csv"}), where + "/b.csv");
    EXPECT_EQ(shownName, QString());
    // Nor the keys typed for it: a kept box would otherwise hold every key of a day's Opens in
    // its undo history.
    EXPECT_FALSE(shownUndoable);
    int made = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) continue;
        ++made;
        EXPECT_EQ(dialog->parentWidget(), nullptr);
    }
    EXPECT_EQ(made, 1);

    // A name typed fast and accepted at once may leave its completion list open; the dialog is
    // kept, and the list must not stay on the screen taking the keys.
    QAbstractItemView* list = nullptr;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit && edit->completer() && edit->completer()->popup());
        edit->setText(QStringLiteral("a.kuv"));
        list = edit->completer()->popup();
        list->show();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.openFileName({"KUV (*.kuv)", where, false, {}}), where + "/a.kuv");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
}

}  // namespace
}  // namespace kuv
