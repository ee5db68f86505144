/*
 * Drives the CSV, JSON and XLSX export commands through the window's menu with scripted dialogs
 * and looks at the file on disk, the name the dialog proposed and the message shown afterwards. A
 * test queues its dialog answers before the trigger, since the command asks for them while it
 * runs, and reads the recorded dialogs once the window has settled. CSV and JSON are compared with
 * the live document; for XLSX only the first bytes are checked.
 */
#include "gui/output/data_export_command.h"

#include <QFile>
#include <string>

#include "core/output/csv_export.h"
#include "core/output/json_export.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class DataExportCommandTest : public testing::MainWindowFixture {
protected:
    // std::nullopt stands for a file dialog the user cancelled.
    void exportAs(MenuCommand command, std::optional<std::string> answer) {
        dialogs.files.push_back(std::move(answer));
        window->menuAction(command)->trigger();
        settle();
    }

    // A file that cannot be opened reads as an empty string, so an export that was never written
    // fails the comparison instead of stopping the test.
    static std::string fileBytes(const std::string& path) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }
};

TEST_F(DataExportCommandTest, CsvHoldsTheShownCellsUnderTheNameWithItsExtension) {
    const int row = session.shape().customerRow(1);
    // The comma inside the name is the point: unquoted it would split the cell in two, so the file
    // must hold the name between double quotes.
    typeInto(row, 0, QStringLiteral("便携,音箱"));
    exportAs(MenuCommand::ExportCsv, tempPath("house"));

    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].filter, "CSV文件(*.csv)");
    EXPECT_TRUE(dialogs.fileDialogs[0].folder.ends_with("/未命名.csv"))
        << dialogs.fileDialogs[0].folder;
    // The dialog answered "house", without an extension; the command writes house.csv and the
    // message names that final path.
    const std::string written = fileBytes(tempPath("house.csv"));
    EXPECT_EQ(written, documentCsv(document(), false));
    EXPECT_NE(written.find("\"便携,音箱\""), std::string::npos);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
    EXPECT_NE(dialogs.asked[0].text.find("导出成功"), std::string::npos);
    EXPECT_NE(dialogs.asked[0].text.find(tempPath("house.csv")), std::string::npos);
}

TEST_F(DataExportCommandTest, JsonTakesTheEditInProgressAndSpeaksTheLanguageInForce) {
    presentation.setEnglish(true);
    settle();
    markSaved();  // the document is now saved.kuv: its export is proposed beside it
    // The editor is left open, so "Quiet" is not yet in the document when the command starts.
    // customerRow counts from 1, hence customers[1] below for requirement 2.
    ASSERT_NE(openEditor(session.shape().customerRow(2), 0, QStringLiteral("Quiet")), nullptr);
    exportAs(MenuCommand::ExportJson, tempPath("data.JSON"));

    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].filter, "JSON file (*.json)");
    EXPECT_EQ(dialogs.fileDialogs[0].folder, tempPath("saved.json"));
    JsonReadFailure failure;
    // An extension in capitals counts as the right one: the file is data.JSON, not data.JSON.json.
    const std::optional<DocumentInputs> read =
        documentInputsFromJson(fileBytes(tempPath("data.JSON")), &failure);
    ASSERT_TRUE(read.has_value()) << jsonReadFailureText(failure, true);
    EXPECT_EQ(read->customers[1].name, "Quiet");
    EXPECT_EQ(*read, documentInputs(document()));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_NE(dialogs.asked[0].text.find("Exported successfully"), std::string::npos);
}

TEST_F(DataExportCommandTest, XlsxTakesTheEditInProgressUnderItsOwnExtension) {
    const int row = session.shape().customerRow(1);
    ASSERT_NE(openEditor(row, DocumentShape::importanceColumn, QStringLiteral("6.5")), nullptr);
    exportAs(MenuCommand::ExportXlsx, tempPath("house"));

    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].filter, "Excel 工作簿(*.xlsx)");
    EXPECT_TRUE(dialogs.fileDialogs[0].folder.ends_with("/未命名.xlsx"))
        << dialogs.fileDialogs[0].folder;
    // The typed importance ended with the command and was recalculated before the export.
    EXPECT_EQ(document().grid.text(row, DocumentShape::importanceColumn), "6.5");
    // An xlsx file is a zip package and opens with the signature of a local file header.
    EXPECT_EQ(fileBytes(tempPath("house.xlsx")).substr(0, 4), std::string("PK\x03\x04", 4));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_NE(dialogs.asked[0].text.find(tempPath("house.xlsx")), std::string::npos);
}

TEST_F(DataExportCommandTest, AFileTheExtensionLeadsToIsReplacedOnlyWhenTheUserSaysSo) {
    // The dialog adds the extension to a bare name itself, and asks before replacing that file.
    exportAs(MenuCommand::ExportXlsx, tempPath("house"));
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].defaultSuffix, "xlsx");

    // A name with another extension gets the export's after the dialog: the question about
    // that file is asked here. No leaves it as it was; Yes replaces it.
    const std::string precious = tempPath("house.kuv.csv");
    {
        QFile file(QString::fromStdString(precious));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    dialogs.asked.clear();
    dialogs.answers = {MessageAnswer::No};
    // "house.kuv" does not end in .csv, so the export goes to house.kuv.csv, a name the dialog
    // never asked about. The only message is the question: after No, no success is told.
    exportAs(MenuCommand::ExportCsv, tempPath("house.kuv"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Warning);
    EXPECT_NE(dialogs.asked[0].text.find(precious + "\" 已存在"), std::string::npos)
        << dialogs.asked[0].text;
    EXPECT_EQ(fileBytes(precious), "precious");

    dialogs.asked.clear();
    dialogs.answers = {MessageAnswer::Yes};
    exportAs(MenuCommand::ExportCsv, tempPath("house.kuv"));
    EXPECT_EQ(fileBytes(precious), documentCsv(document(), false));
}

TEST_F(DataExportCommandTest, CancelWritesNothingAndAFailureSaysWhy) {
    exportAs(MenuCommand::ExportCsv, std::nullopt);
    EXPECT_TRUE(dialogs.asked.empty());

    // The folder does not exist and the export does not create it, so opening the file fails.
    const std::string unwritable = tempPath("no_such_folder/house.json");
    exportAs(MenuCommand::ExportJson, unwritable);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_NE(dialogs.asked[0].text.find("文件未能导出：" + unwritable), std::string::npos);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(unwritable)));
}

}  // namespace
}  // namespace kuv
