#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "core/io/settings_file.h"
#include "gui/document/document_session.h"
#include "gui/matrix/matrix_view.h"
#include "gui/presentation/presentation.h"
#include "gui/window/main_window.h"
#include "support/scripted_dialogs.h"

namespace kuv::testing {

inline const ScreenMetrics kTestMetrics{1920, 1080, 23, 4, 4, 20, 26};

// A main window on the offscreen screen, with scripted dialogs and a clock that steps 1250 ms.
class MainWindowFixture : public ::testing::Test {
public:  // the table tests drive the window from outside the fixture
    void SetUp() override {
        window = std::make_unique<MainWindow>(
            WindowServices{dialogs, clock, settings, session, presentation}, kTestMetrics);
        window->show();
    }

    // A path inside the test's own temporary folder.
    std::string tempPath(const char* name) const {
        return folder.filePath(QString::fromUtf8(name)).toStdString();
    }

    MatrixView* view() const { return window->matrixView(); }
    const MatrixGrid& grid() const { return session.grid(); }
    const HouseDocument& document() const { return session.document(); }

    // Opens the in-place editor on a cell and types a text into it, leaving the edit open.
    QLineEdit* openEditor(int row, int column, const QString& text) {
        const QModelIndex index = view()->model()->index(row, column);
        view()->setCurrentIndex(index);
        view()->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(view()->indexWidget(index));
        if (editor) editor->setText(text);
        return editor;
    }

    // The window over the whole test screen, as the picture-making commands expect it.
    void coverScreen() {
        window->setGeometry(0, 0, kTestMetrics.screenWidth, kTestMetrics.screenHeight);
        settle();
    }

    // Lets queued work (the delegate's commit, deferred deletes) run.
    static void settle() {
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    }

    // Clicks a cell with the mouse.
    void clickCell(int row, int column) {
        const QRect cell = view()->visualRect(view()->model()->index(row, column));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }

    // Types a text into a cell through the in-place editor and ends the edit with Return.
    void typeInto(int row, int column, const QString& text) {
        const QModelIndex index = view()->model()->index(row, column);
        view()->setCurrentIndex(index);
        view()->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) editor = view()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "no editor opened on " << row << "/" << column;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes on a queued call, and the end of the edit is reported
        // once the editor is gone: let both rounds run.
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    }

    // Saves the document into the test's folder, so that it counts as unmodified.
    void markSaved() {
        ASSERT_TRUE(session.save(tempPath("saved.kuv"), false, clock.now()).ok());
    }

    void pressDelete(int row, int column) {
        view()->setCurrentIndex(view()->model()->index(row, column));
        QTest::keyClick(view(), Qt::Key_Delete);
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    SteppingClock clock{1250};
    SettingsFile settings{folder.filePath("config.ini").toStdString()};
    // Like the program's, the session and the presentation outlive the window.
    DocumentSession session;
    Presentation presentation;
    std::unique_ptr<MainWindow> window;
};

}  // namespace kuv::testing
