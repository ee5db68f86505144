/*
 * Runs the example command over a document that is modified or not, and checks what the command
 * puts aside and what it fills in. The helper builds the hardest case: a saved file, an edit made
 * after it, a running autosave and a checked mark command. The answer queued for the save question
 * then decides the path: Cancel leaves the state as it was, No drops the edit, and Yes writes it
 * to the old file before the example replaces the document. Without changes no question is asked.
 */
#include <QAction>
#include <QLineEdit>
#include <string>
#include <vector>

#include "core/io/document_file.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/header_label.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class ExampleCommandTest : public testing::MainWindowFixture {
protected:
    void runExample() {
        window->menuAction(MenuCommand::Example)->trigger();
        settle();
    }

    // A titled document with an unsaved importance, the autosave running and the top three
    // marked: everything the example has to put aside.
    void prepareModifiedDocument() {
        const DocumentShape& sh = session.shape();
        session.setCellText(7, sh.ratingColumn(3), "3");  // own company
        session.setCellText(7, sh.ratingColumn(4), "4");  // target
        session.setCellText(7, sh.technicalColumn(1), "9");
        session.setCellText(7, 0, "quiet");  // a named requirement can be marked
        markSaved();
        // Typed after markSaved, so the file on disk lacks it: this is the edit the save question
        // is about, and the one the Yes test finds in the file as CI1.
        typeInto(7, 18, "4");
        window->toolbarRow()->intervalBox()->setText(QStringLiteral("5"));
        window->menuAction(MenuCommand::MarkTop3)->trigger();
        ASSERT_TRUE(session.isModified());
        ASSERT_TRUE(window->documentCommands().isAutosaveRunning());
        ASSERT_TRUE(window->menuAction(MenuCommand::MarkTop3)->isChecked());
        dialogs.asked.clear();
    }

    std::vector<std::string> allTexts() const {
        std::vector<std::string> texts;
        for (int r = 0; r < grid().rowCount(); ++r)
            for (int c = 0; c < grid().columnCount(); ++c) texts.push_back(grid().text(r, c));
        return texts;
    }

    // Throws on an empty cell, which fails the test, where a default of 0 would slip into the
    // sums.
    double number(int row, int column) const { return std::stod(grid().text(row, column)); }
};

TEST_F(ExampleCommandTest, CancelAtTheSaveQuestionLeavesEverythingAsItWas) {
    prepareModifiedDocument();
    const std::vector<std::string> before = allTexts();
    // auto makes copies here, not references into the document, so a change the command made would
    // show in the comparison.
    const auto captions = document().headerCaptions;
    const auto markers = document().markers;
    const std::string path = session.documentPath();
    const QString title = window->windowTitle();
    const QString timing = window->statusArea()->field(1);
    dialogs.answers = {MessageAnswer::Cancel};
    runExample();

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "是否保存修改？");
    EXPECT_EQ(dialogs.asked[0].caption, "警告：");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Warning);
    EXPECT_EQ(allTexts(), before);
    EXPECT_EQ(document().headerCaptions, captions);
    EXPECT_EQ(document().markers, markers);
    EXPECT_EQ(session.documentPath(), path);
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(window->toolbarRow()->saveAction()->isEnabled());
    EXPECT_EQ(window->toolbarRow()->intervalBox()->text(), QStringLiteral("5"));
    EXPECT_TRUE(window->documentCommands().isAutosaveRunning());
    EXPECT_TRUE(window->menuAction(MenuCommand::MarkTop3)->isChecked());
    EXPECT_EQ(window->statusArea()->field(1), timing);
}

TEST_F(ExampleCommandTest, NoFillsAnUntitledUnmodifiedDocumentWithItsWeights) {
    prepareModifiedDocument();
    dialogs.answers = {MessageAnswer::No};
    runExample();

    const DocumentShape& sh = session.shape();
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(session.documentPath().empty());
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan（KUV  v5.5）- 未命名.kuv"));
    EXPECT_FALSE(window->toolbarRow()->saveAction()->isEnabled());
    EXPECT_TRUE(window->toolbarRow()->intervalBox()->text().isEmpty());
    EXPECT_FALSE(window->documentCommands().isAutosaveRunning());
    EXPECT_FALSE(window->menuAction(MenuCommand::MarkTop3)->isChecked());
    // The example is a new document rather than an edit, so there is no step back to the old one.
    EXPECT_FALSE(window->menuAction(MenuCommand::Undo)->isEnabled());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->statusArea()->isBusy());
    EXPECT_TRUE(window->statusArea()->field(1).startsWith(QStringLiteral("耗时（示例）：")));
    EXPECT_TRUE(window->statusArea()->field(2).isEmpty());  // it held the last save

    // The example itself, named in the interface language and with every weight computed.
    EXPECT_EQ(grid().text(sh.customerRow(1), 0), "客户需求 1");
    EXPECT_EQ(window->headerLabel(2)->caption(), QStringLiteral("技术需求 1"));
    EXPECT_EQ(window->headerLabel(24)->caption(), QStringLiteral("贵公司"));
    // Five characters of three UTF-8 bytes each make the 15.
    EXPECT_EQ(document().description.substr(0, 15), "项目名称：");
    double relativeWeights = 0;
    for (int i = 1; i <= sh.N(); ++i) {
        // A small importance with a low target can round to 0: computed, not necessarily > 0.
        EXPECT_FALSE(grid().text(sh.customerRow(i), sh.absoluteWeightColumn()).empty()) << i;
        relativeWeights += number(sh.customerRow(i), sh.relativeWeightColumn());
    }
    // Each share is off by at most 0.0005, so 0.01 leaves room for the errors of twenty
    // requirements.
    EXPECT_NEAR(relativeWeights, 1, 0.01);  // shares, each rounded to three decimals
    for (int j = 1; j <= sh.M(); ++j)
        EXPECT_GT(number(sh.absoluteImportanceRow(), sh.technicalColumn(j)), 0) << j;
}

TEST_F(ExampleCommandTest, YesSavesTheOldDocumentFirst) {
    prepareModifiedDocument();
    // Taken before the run, because the example leaves the document without a path.
    const std::string path = session.documentPath();
    dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Ok};  // the question, "saved"
    runExample();

    EXPECT_TRUE(session.documentPath().empty());
    EXPECT_FALSE(session.isModified());
    // The typed "4" is stored as "4.0"; finding it in the old file shows that the save came before
    // the replacement.
    EXPECT_EQ(loadIniFile(path).value("Kuvalan(KUV)", "CI1"), "4.0");
    EXPECT_NE(grid().text(7, 0), "");
}

TEST_F(ExampleCommandTest, AnUnmodifiedDocumentIsReplacedWithoutAQuestionInEnglish) {
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    settle();
    // Taken after the language switch, so that a difference comes from the example and not from
    // the switch.
    const std::vector<std::string> before = allTexts();
    runExample();

    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_NE(allTexts(), before);
    EXPECT_EQ(grid().text(7, 0), "Customer requirement 1");
    EXPECT_EQ(window->headerLabel(22)->caption(), QStringLiteral("Competitor A"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan (KUV  v5.5) - Untitled.kuv"));
    EXPECT_TRUE(
        window->statusArea()->field(1).startsWith(QStringLiteral("Time Consumption (Example): ")));
}

TEST_F(ExampleCommandTest, TwoRunsGiveDifferentExamples) {
    runExample();
    const std::vector<std::string> first = allTexts();
    const auto markers = document().markers;
    // The first run left the document unmodified, so this one needs no answer to a save question.
    runExample();
    // One difference is enough: two examples may agree in their texts and differ in the markers
    // alone.
    EXPECT_TRUE(allTexts() != first || document().markers != markers);
}

}  // namespace
}  // namespace kuv
