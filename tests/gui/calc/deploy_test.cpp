/*
 * Exercises deploying a House into the next phase, where its technical requirements become the
 * customer requirements of a new document, ranked and weighted by their computed importance.
 * prepareHouse() builds a saved House with known scores, deploy() runs the menu command, and the
 * tests read the new shape, names and importances from the session. Message boxes are answered in
 * order from dialogs.answers and logged in dialogs.asked, so the answers must be set before
 * deploy().
 */
#include <QAction>
#include <QLineEdit>
#include <string>

#include "core/presentation/deployment_texts.h"
#include "gui/io/document_commands.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class DeployTest : public testing::MainWindowFixture {
protected:
    void deploy() {
        window->menuAction(MenuCommand::DeployNextPhase)->trigger();
        settle();
    }

    // Writes straight into the session, without an editor and its checks. That is how a test can
    // plant a value out of range.
    void setCell(int i, int column, const char* text) {
        session.setCellText(session.shape().customerRow(i), column, text);
    }

    // Weight 45, Battery 5 x 3 + 3 x 9 = 42, Size named without a score; saved as saved.kuv.
    void prepareHouse() {
        const DocumentShape& sh = session.shape();
        int label = 2;
        // Label 1 is not a technical requirement: requirement j has label j + 1, so the three
        // names go to labels 2, 3 and 4.
        for (const char* name : {"Weight", "Battery", "Size"}) session.renameLabel(label++, name);
        setCell(1, DocumentShape::importanceColumn, "5");
        setCell(1, sh.technicalColumn(1), "9");
        setCell(1, sh.technicalColumn(2), "3");
        setCell(2, DocumentShape::importanceColumn, "3");
        setCell(2, sh.technicalColumn(2), "9");
        // Saved last, so a test that changes nothing more gets no save question. The log is then
        // emptied, and tests count only their own messages.
        markSaved();
        dialogs.asked.clear();
    }

    std::string customerName(int i) const { return grid().text(session.shape().customerRow(i), 0); }
    std::string importance(int i) const {
        return grid().text(session.shape().customerRow(i), DocumentShape::importanceColumn);
    }
};

TEST_F(DeployTest, TheNextHouseTakesTheTechnicalRequirementsWithWhatWasJustTyped) {
    prepareHouse();
    window->toolbarRow()->intervalBox()->setText(QStringLiteral("5"));
    // Battery's second importance, still in its editor: 5 x 3 + 6 x 9 = 69 puts it first.
    openEditor(session.shape().customerRow(2), DocumentShape::importanceColumn, "6");
    dialogs.answers = {MessageAnswer::No};
    deploy();

    // The question appears only because the text in the open editor was committed first, which
    // made the saved document modified.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "是否保存修改？");
    // Three named requirements give three rows. The 20 columns and the competitor setting carry
    // over.
    EXPECT_EQ(session.shape(), (DocumentShape{3, 20, 0}));
    EXPECT_EQ(customerName(1), "Battery");
    // The largest score is scaled to 10 and the rest follow: Battery 69 gives 10.0 and Weight 45 /
    // 69 x 10 = 6.52 gives 6.5. Size has no score and gets 0.1 rather than zero.
    EXPECT_EQ(importance(1), "10.0");
    EXPECT_EQ(customerName(2), "Weight");
    EXPECT_EQ(importance(2), "6.5");
    EXPECT_EQ(customerName(3), "Size");
    EXPECT_EQ(importance(3), "0.1");
    for (int j = 1; j <= 20; ++j)
        EXPECT_EQ(document().headerCaptions[static_cast<size_t>(j + 1)], "");
    EXPECT_EQ(document().description, "由“saved.kuv”展开的下一阶段质量屋，展开于 2021/12/5。");
    // Computed at once, as after every change of an importance.
    EXPECT_EQ(grid().text(session.shape().customerRow(1), session.shape().relativeWeightColumn()),
              "0.000");
    EXPECT_TRUE(session.documentPath().empty());
    EXPECT_TRUE(session.isModified());  // closing asks before the new House is lost
    EXPECT_TRUE(window->toolbarRow()->saveAction()->isEnabled());
    EXPECT_FALSE(window->menuAction(MenuCommand::Undo)->isEnabled());
    // The interval typed above had started autosave. The new House has no path yet, and both the
    // timer and the box are reset.
    EXPECT_FALSE(window->documentCommands().isAutosaveRunning());
    EXPECT_TRUE(window->toolbarRow()->intervalBox()->text().isEmpty());
}

TEST_F(DeployTest, CancelAtTheSaveQuestionKeepsTheHouse) {
    prepareHouse();
    typeInto(session.shape().customerRow(3), DocumentShape::importanceColumn, "2");
    dialogs.answers = {MessageAnswer::Cancel};
    deploy();

    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(session.shape(), (DocumentShape{15, 20, 0}));
    EXPECT_EQ(document().headerCaptions[2], "Weight");
    EXPECT_EQ(importance(3), "2.0");
    EXPECT_FALSE(session.documentPath().empty());
    EXPECT_TRUE(session.isModified());
}

// Two ways to stop before anything is replaced: no named technical requirement, and a value that
// the recalculation refuses.
TEST_F(DeployTest, NothingToDeployOrARefusedValueLeavesTheHouse) {
    dialogs.answers = {MessageAnswer::Ok};
    deploy();  // a fresh template: no named technical requirement
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, std::string(texts::deployNothing.zh));
    EXPECT_EQ(session.shape(), (DocumentShape{15, 20, 0}));

    prepareHouse();
    setCell(3, DocumentShape::importanceColumn,
            "11");  // out of range, refused by the recalculation
    dialogs.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    deploy();
    // prepareHouse() left the log empty and the document saved, so neither message is a save
    // question. The deployment's own refusal comes second.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text, std::string(texts::deployRefused.zh));
    EXPECT_EQ(document().headerCaptions[2], "Weight");
    EXPECT_FALSE(session.documentPath().empty());
}

TEST_F(DeployTest, RequirementsBeyondFifteenRowsAreNamed) {
    const DocumentShape& sh = session.shape();
    setCell(1, DocumentShape::importanceColumn, "4");
    for (int j = 1; j <= 17; ++j) {
        session.renameLabel(j + 1, "T" + std::to_string(j));
        // Requirements 1 to 15 score 4 x 3 = 12 and the last two 4 x 1 = 4, so T16 and T17 rank
        // last and fall beyond the 15 rows.
        setCell(1, sh.technicalColumn(j), j <= 15 ? "3" : "1");
    }
    dialogs.answers = {MessageAnswer::No, MessageAnswer::Ok};
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    settle();
    deploy();
    ASSERT_EQ(dialogs.asked.size(), 2u);  // the save question, then what was left out
    EXPECT_EQ(dialogs.asked[1].text, "Technical requirements left out beyond 15 rows: T16, T17.");
    EXPECT_EQ(session.shape().N(), 15);
    // The fifteen equal scores keep their column order, which puts T15 in the last row.
    EXPECT_EQ(customerName(15), "T15");
    EXPECT_EQ(document().description,
              "Next phase of \"an untitled document\", deployed on 2021/12/5.");
}

}  // namespace
}  // namespace kuv
