/*
 * Drives the Import menu command end to end and checks what the session, grid and window hold
 * afterwards. Each test writes its input to a temporary file, queues that path as the file
 * dialog's answer, triggers the menu action and lets pending events settle. Answers to message
 * boxes have to be queued before the import, because the questions come up while the command runs.
 * A CSV table and a JSON export are taken in, and a table with a bad score is refused.
 */
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <string>

#include "core/output/json_export.h"
#include "core/presentation/data_export_texts.h"
#include "gui/io/document_commands.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class ImportTest : public testing::MainWindowFixture {
protected:
    std::string write(const char* name, const std::string& bytes) {
        const std::string path = tempPath(name);
        QFile file(QString::fromStdString(path));
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning a string cannot do.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // The QFile goes out of scope here, which flushes and closes it before the import reads
        // the path.
        return path;
    }
    void import(const std::string& path) {
        dialogs.files = {path};
        window->menuAction(MenuCommand::Import)->trigger();
        settle();
    }
    std::string customer(int i, int column) const {
        // The row comes from the shape at the time of the call, so after an import it follows the
        // new layout; i counts from 1.
        return grid().text(session.shape().customerRow(i), column);
    }
};

TEST_F(ImportTest, ACsvTableBecomesAnUntitledDocumentAfterTheSaveQuestion) {
    // Marked saved first, so the importance typed below is what brings up the save question.
    markSaved();
    window->toolbarRow()->intervalBox()->setText(QStringLiteral("5"));
    // An importance still in its editor is part of the document the question is about.
    openEditor(session.shape().customerRow(1), DocumentShape::importanceColumn, "4");
    const std::string path =
        write("house.csv", "House;Importance;Weight;Battery\nEasy to carry;5;9;3\nQuiet;2;;9\n");
    dialogs.answers = {MessageAnswer::No};
    import(path);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "是否保存修改？");
    // Two requirements and two technical columns still give a 3 by 3 shape.
    EXPECT_EQ(session.shape(), (DocumentShape{3, 3, 0}));
    EXPECT_EQ(customer(1, 0), "Easy to carry");
    EXPECT_EQ(customer(2, DocumentShape::importanceColumn), "2.0");  // recalculated
    EXPECT_EQ(document().headerCaptions[3], "Battery");
    // Second technical column, Battery: 5 × 3 + 2 × 9 = 33.
    EXPECT_EQ(
        grid().text(session.shape().absoluteImportanceRow(), session.shape().technicalColumn(2)),
        "33.0");
    EXPECT_TRUE(session.documentPath().empty());
    EXPECT_TRUE(session.isModified());
    // The interval of 5 set above had autosave running for the previous document; the import stops
    // it.
    EXPECT_FALSE(window->documentCommands().isAutosaveRunning());
    EXPECT_FALSE(window->menuAction(MenuCommand::Undo)->isEnabled());
}

TEST_F(ImportTest, AJsonExportKeepsItsHeightsAndJudgements) {
    std::string json = R"({"shape": {"customers": 3, "technicals": 3, "competitors": 1},
        "ratedRoles": ["A", "Us"],
        "customerRequirements": [
          {"name": "C1", "importance": 5, "ratings": [null, null, null], "salesPoint": 1,
           "relationships": [9, null, null]},
          {"name": "C2", "importance": 3, "ratings": [null, null, null], "salesPoint": 1,
           "relationships": [null, 9, null]},
          {"name": "C3", "importance": null, "ratings": [null, null, null], "salesPoint": 1,
           "relationships": [null, null, 1]}],
        "technicalRequirements": [
          {"name": "T1", "direction": "+", "ratings": [null, null, null]},
          {"name": "T2", "direction": null, "ratings": [null, null, null]},
          {"name": "T3", "direction": null, "ratings": [null, null, null]}],
        "correlations": [{"technicals": [1, 2], "correlation": "-"}],
        "cornerCaptions": {"technical": "How", "customer": "What"},
        "description": "Imported",
        "sizes": {"rowHeight": 21, "roofHeight": 180},
        "judgements": [{"customers": [1, 2], "value": "3"}]})";
    import(write("export.txt", json));  // not named .json: the brace tells
    EXPECT_EQ(session.shape(), (DocumentShape{3, 3, 1}));
    EXPECT_EQ(document().rowHeight, 21);
    EXPECT_EQ(document().roofHeight, 180);
    // An export made before a pair could be left out left out those judged equal.
    EXPECT_EQ(document().judgements,
              (std::vector<PairJudgement>{{1, 2, 3}, {1, 3, 1}, {2, 3, 1}}));
    EXPECT_EQ(document().description, "Imported");
    EXPECT_EQ(document().cornerTechnicalCaption, "How");
    // The first marker belongs to the pair of technicals 1 and 2, whose "-" is read as Negative.
    EXPECT_EQ(document().markers[0], Correlation::Negative);
}

TEST_F(ImportTest, ARefusalSaysWhereAndLeavesTheDocument) {
    session.setCellText(session.shape().customerRow(1), 0, "kept");
    dialogs.answers = {MessageAnswer::Ok};
    import(write("bad.csv", "House,Importance,Weight\nQuiet,2,7\n"));
    // Exactly one message: the refusal comes without a save question before it.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The heading line counts as row 1, so the 7 is at row 2, column 3.
    EXPECT_NE(dialogs.asked[0].text.find("关系须为 9、3、1 或空（第 2 行，第 3 列）"),
              std::string::npos)
        << dialogs.asked[0].text;
    EXPECT_EQ(session.shape(), (DocumentShape{15, 20, 0}));
    EXPECT_EQ(customer(1, 0), "kept");
}

}  // namespace
}  // namespace kuv
