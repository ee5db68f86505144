#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "gui/output/print_command.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class PrintTest : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        coverScreen();
    }

    PrintCommand* command() const { return window->findChild<PrintCommand*>(); }
};

TEST_F(PrintTest, CtrlPOpensThePreviewOverTheWindow) {
    ASSERT_NE(command(), nullptr);
    EXPECT_EQ(window->menuAction(MenuCommand::Print)->shortcut(),
              QKeySequence(QKeySequence::Print));
    window->menuAction(MenuCommand::Print)->trigger();
    settle();
    QDialog* preview = command()->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->parentWidget(), window.get());
    window->menuAction(MenuCommand::Print)->trigger();  // asked again: the same preview
    EXPECT_EQ(command()->preview(), preview);
    preview->close();
    settle();
    EXPECT_EQ(command()->preview(), nullptr);
}

TEST_F(PrintTest, ThePageIsTheExportsWithWhatWasJustTyped) {
    // A name still in its editor is on the page, and a print into a PDF file reads as the PDF
    // export does: characters whose glyphs the CJK faces share with radicals come out as typed.
    typeInto(session.shape().customerRow(2), 0, QStringLiteral("客户 目标 方向"));
    openEditor(session.shape().customerRow(1), 0, "Easy to carry");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setResolution(window->logicalDpiY());
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QString::fromStdString(tempPath("printed.pdf"));
    printer.setOutputFileName(path);
    window->menuAction(MenuCommand::Print)->trigger();  // sets the page as the export has it
    settle();
    command()->preview()->close();
    settle();
    command()->paintOn(printer);
    EXPECT_EQ(grid().text(session.shape().customerRow(1), 0), "Easy to carry");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_GT(file.size(), 10000);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing (poppler-utils)";
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-raw"), path, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("客户 目标 方向"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Easy to carry"))) << text.toStdString();
}

}  // namespace
}  // namespace kuv
