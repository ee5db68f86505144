#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include "core/presentation/weighting_texts.h"
#include "gui/calc/pairwise_weighting_controller.h"
#include "gui/calc/pairwise_weighting_window.h"
#include "gui/io/document_commands.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Three named customer requirements with guessed importances, and a fourth row without a name.
constexpr const char* kWeighedDocument =
    "[KUV6]\r\nQtyt=3\r\nQtyc=4\r\nQtyo=1\r\n[Kuvalan(KUV)]\r\n"
    "C1=Easy to carry\r\nCI1=5\r\nC1T1=9\r\n"
    "C2=Long battery life\r\nCI2=3\r\nC2T2=9\r\n"
    "C3=Quiet\r\nCI3=8\r\nC3T3=9\r\n"
    "CI4=2\r\n";

class PairwiseWeightingTest : public testing::MainWindowFixture {
public:
    void openDocument() {
        const std::string path = tempPath("weighed.kuv");
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kWeighedDocument);
        file.close();
        ASSERT_TRUE(window->documentCommands().openPath(path));
    }
    PairwiseWeightingWindow* open() {
        window->menuAction(MenuCommand::PairwiseWeighting)->trigger();
        return window->findChild<PairwiseWeightingController*>()->window();
    }
    static void choose(PairwiseWeightingWindow* w, int a, int b, double value) {
        QComboBox* box = w->judgementBox(a, b);
        ASSERT_NE(box, nullptr);
        const int at = box->findData(value);
        ASSERT_GE(at, 0) << value;
        box->setCurrentIndex(at);
    }
    std::string importance(int i) const {
        return grid().text(session.shape().customerRow(i), DocumentShape::importanceColumn);
    }
};

TEST_F(PairwiseWeightingTest, ApplyWritesTheImportancesAsOneStepOfUndo) {
    openDocument();
    typeInto(session.shape().customerRow(1), DocumentShape::importanceColumn, "6");
    PairwiseWeightingWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());  // the main window stays open to work in
    EXPECT_EQ(w->windowTitle(), QStringLiteral("成对比较加权"));
    EXPECT_EQ(w->pairTable()->rowCount(), 3);  // the unnamed fourth row is not weighed
    // Nothing judged yet: nothing weighed, and nothing to apply.
    EXPECT_EQ(w->judgementBox(0, 1)->currentText(), QStringLiteral("（未判断）"));
    EXPECT_FALSE(w->applyButton()->isEnabled());
    EXPECT_TRUE(w->warningLabel()->text().startsWith(QStringLiteral("尚不能计算")));
    EXPECT_EQ(w->resultTable()->item(0, 2)->text(), QString());

    // The textbook judgements: priorities 0.637, 0.258, 0.105, CR 0.033.
    choose(w, 0, 1, 3);
    choose(w, 0, 2, 5);
    choose(w, 1, 2, 3);
    EXPECT_TRUE(w->consistencyLabel()->text().endsWith(QStringLiteral("CR = 0.033")))
        << w->consistencyLabel()->text().toStdString();
    EXPECT_EQ(w->resultTable()->item(0, 2)->text(), QStringLiteral("0.637"));
    EXPECT_EQ(w->resultTable()->item(1, 4)->text(), QStringLiteral("4.1"));
    EXPECT_EQ(w->warningLabel()->text().toStdString(), std::string(texts::weighingConsistent.zh));

    QTest::mouseClick(w->applyButton(), Qt::LeftButton);
    EXPECT_EQ(importance(1), "10.0");
    EXPECT_EQ(importance(2), "4.1");
    EXPECT_EQ(importance(3), "1.6");
    EXPECT_EQ(importance(4), "2.0");
    EXPECT_EQ(w->resultTable()->item(0, 3)->text(), QStringLiteral("10.0"));  // now
    // Recalculated: Easy to carry's technical requirement leads.
    EXPECT_EQ(
        grid().text(session.shape().absoluteImportanceRow(), session.shape().technicalColumn(1)),
        "90.0");
    EXPECT_EQ(document().judgements, (std::vector<PairJudgement>{{1, 2, 3}, {1, 3, 5}, {2, 3, 3}}));
    EXPECT_TRUE(session.isModified());
    w->close();
    settle();

    // Undo takes the three back at once with the judgements, then the typed importance.
    window->menuAction(MenuCommand::Undo)->trigger();
    EXPECT_EQ(importance(1), "6.0");
    EXPECT_EQ(importance(2), "3.0");
    EXPECT_EQ(importance(3), "8.0");
    EXPECT_TRUE(document().judgements.empty());
    window->menuAction(MenuCommand::Undo)->trigger();
    EXPECT_EQ(importance(1), "5.0");
    window->menuAction(MenuCommand::Redo)->trigger();
    window->menuAction(MenuCommand::Redo)->trigger();
    EXPECT_EQ(importance(3), "1.6");
    EXPECT_EQ(document().judgements.size(), 3u);

    // Saved and opened again, the judgements come back into their boxes.
    ASSERT_TRUE(window->documentCommands().save());
    ASSERT_TRUE(window->documentCommands().openPath(session.documentPath()));
    w = open();
    EXPECT_EQ(w->judgementBox(0, 2)->currentData().toDouble(), 5);
    EXPECT_EQ(w->judgementBox(1, 2)->currentText(), QStringLiteral("3：稍微重要"));
}

TEST_F(PairwiseWeightingTest, InconsistentJudgementsAreNamedAndOffScaleOnesKept) {
    openDocument();
    // A judgement between the scale's steps, as a pairs file may give it, and a circle.
    session.applyWeighting({}, {{1, 2, 2.5}});
    PairwiseWeightingWindow* w = open();
    EXPECT_EQ(w->judgementBox(0, 1)->currentText(), QStringLiteral("2.5"));
    EXPECT_EQ(w->judgementBox(0, 1)->count(), 19);  // not given, the scale, and 2.5
    // The wheel over a box scrolls the list and leaves the judgement alone.
    QComboBox* box = w->judgementBox(0, 1);
    QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentText(), QStringLiteral("2.5"));

    choose(w, 0, 1, 9);
    choose(w, 1, 2, 9);
    choose(w, 0, 2, 1.0 / 9);
    EXPECT_GT(w->weighting().consistencyRatio, 0.1);
    EXPECT_TRUE(w->warningLabel()->text().startsWith(QStringLiteral("一致性比率大于 0.10")));
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    settle();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pairwise Weighting"));
    EXPECT_EQ(w->judgementBox(0, 1)->currentText(), QStringLiteral("9: extremely more important"));
    EXPECT_TRUE(w->warningLabel()->text().contains(QStringLiteral("The most inconsistent")));
}

TEST_F(PairwiseWeightingTest, ANameBeingTypedCountsAndOneNameIsTooFew) {
    dialogs.answers = {MessageAnswer::Ok};
    EXPECT_EQ(open(), nullptr);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, std::string(texts::weighingTooFew.zh));

    openDocument();
    openEditor(session.shape().customerRow(4), 0, "Cheap");  // still in its editor
    PairwiseWeightingWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pairTable()->rowCount(), 6);
    EXPECT_EQ(w->pairTable()->item(5, 2)->text(), QStringLiteral("Cheap"));
}

// The window stands beside the main window: what is typed there goes into the grid, and the
// window follows: a requirement named is weighed too, a rename shows, a judgement chosen and not
// applied stays with its pair; rows inserted above renumber the requirements; another document
// brings its own judgements, and one with a single name closes the window.
TEST_F(PairwiseWeightingTest, TheWindowFollowsTheDocumentTypedBesideIt) {
    openDocument();
    PairwiseWeightingWindow* w = open();
    ASSERT_NE(w, nullptr);
    const QPointer<PairwiseWeightingWindow> weighing(w);  // it closes (and goes) at the end
    choose(w, 0, 1, 5);  // not applied

    const int fourth = session.shape().customerRow(4);
    typeInto(fourth, 0, "Cheap");
    settle();
    settle();  // the window follows once the burst of changes is over
    EXPECT_EQ(grid().text(fourth, 0), "Cheap");
    ASSERT_EQ(w->pairTable()->rowCount(), 6);
    EXPECT_EQ(w->pairTable()->item(5, 2)->text(), QStringLiteral("Cheap"));
    EXPECT_EQ(w->judgements().value(0, 1), 5.0);
    EXPECT_FALSE(w->judgements().isGiven(0, 3));

    typeInto(session.shape().customerRow(2), 0, "Battery");
    settle();
    EXPECT_EQ(w->pairTable()->item(0, 2)->text(), QStringLiteral("Battery"));
    // Renamed, it is another requirement: its judgements are the document's.
    EXPECT_FALSE(w->judgements().isGiven(0, 1));
    choose(w, 0, 2, 7);
    choose(w, 1, 2, 1);  // with the first: enough to link every requirement
    choose(w, 2, 3, 3);

    typeInto(session.shape().customerRow(3), DocumentShape::importanceColumn, "4");
    settle();
    EXPECT_EQ(w->resultTable()->item(2, 3)->text(), QStringLiteral("4.0"));
    EXPECT_EQ(w->judgements().value(0, 2), 7.0);  // nothing renamed: the choice stays

    w->applyButton()->click();
    settle();
    const std::vector<PairJudgement>& kept = session.document().judgements;
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const PairJudgement& j) {
        return j.first == 1 && j.second == 3 && j.value == 7.0;
    }));

    // One named requirement left after a new document: nothing to weigh.
    session.layoutFilled(DocumentShape{3, 3, 1}, testing::kTestMetrics,
                         {presentation.theme(), false, presentation.fontSize()},
                         [](HouseDocument& doc) { doc.grid.setText(7, 0, "Only"); });
    settle();
    EXPECT_TRUE(weighing.isNull() || !weighing->isVisible());
}

// Judgements 1-2: 1, 1-3: 5, 1-4: 2, 2-3: 3, 2-4: 4, and 3-4 left out: it is estimated at 0.730,
// in italics, and the priorities are 0.374, 0.392, 0.098, 0.136. The document keeps the five
// given, not the estimate. Take away the judgements that link the fourth, and nothing is weighed.
TEST_F(PairwiseWeightingTest, APairLeftOutIsEstimatedFromTheOthers) {
    openDocument();
    typeInto(session.shape().customerRow(4), 0, "Cheap");
    PairwiseWeightingWindow* w = open();
    ASSERT_NE(w, nullptr);
    choose(w, 0, 1, 1);
    choose(w, 0, 2, 5);
    choose(w, 0, 3, 2);
    choose(w, 1, 2, 3);
    choose(w, 1, 3, 4);
    QComboBox* left = w->judgementBox(2, 3);
    EXPECT_EQ(left->currentText(), QStringLiteral("（估计 0.730）"));
    EXPECT_TRUE(left->font().italic());
    EXPECT_FALSE(w->judgementBox(1, 3)->font().italic());
    EXPECT_EQ(left->font().pointSize(), w->font().pointSize());  // the window's size still
    const char* expected[] = {"0.374", "0.392", "0.098", "0.136"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w->resultTable()->item(k, 2)->text().toStdString(), expected[k]) << k;
    EXPECT_TRUE(w->consistencyLabel()->text().startsWith(QStringLiteral("λmax = 4.092")));
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    settle();
    EXPECT_EQ(left->currentText(), QStringLiteral("(estimated 0.730)"));

    ASSERT_TRUE(w->applyButton()->isEnabled());
    w->applyButton()->click();
    settle();
    EXPECT_EQ(document().judgements, (std::vector<PairJudgement>{
                                         {1, 2, 1}, {1, 3, 5}, {1, 4, 2}, {2, 3, 3}, {2, 4, 4}}));
    EXPECT_EQ(importance(1), "9.5");
    EXPECT_EQ(importance(4), "3.5");
    // Saved and opened again, the pair is still left out and estimated again.
    ASSERT_TRUE(window->documentCommands().save());
    w->close();
    settle();
    ASSERT_TRUE(window->documentCommands().openPath(session.documentPath()));
    w = open();
    EXPECT_EQ(w->judgementBox(2, 3)->currentIndex(), 0);
    EXPECT_EQ(w->judgementBox(0, 1)->currentText(), QStringLiteral("1: equal"));
    EXPECT_NEAR(w->completion().estimated.at(0).value, 0.730, 5e-4);

    // Nothing links Cheap to the others any more.
    w->judgementBox(0, 3)->setCurrentIndex(0);
    w->judgementBox(1, 3)->setCurrentIndex(0);
    EXPECT_FALSE(w->isWeighed());
    EXPECT_FALSE(w->applyButton()->isEnabled());
    EXPECT_TRUE(w->warningLabel()->text().contains(QStringLiteral("\"Cheap\"")))
        << w->warningLabel()->text().toStdString();
    EXPECT_EQ(w->resultTable()->item(3, 4)->text(), QString());
    const std::vector<PairJudgement> before = document().judgements;
    w->applyButton()->click();  // as its key Alt+A would
    settle();
    EXPECT_EQ(document().judgements, before);
    // Linked again, it applies.
    choose(w, 2, 3, 2);
    w->applyButton()->click();
    settle();
    EXPECT_NE(document().judgements, before);
}

// However long the names, the warning is whole: fifteen requirements of long Chinese names run
// far beyond what a fixed buffer holds.
TEST_F(PairwiseWeightingTest, TheWarningHoldsEveryLongName) {
    openDocument();
    const QString longName = QString(40, QChar(0x9700));  // 需需需..., 120 bytes of UTF-8 each
    for (int i = 1; i <= 4; ++i)
        typeInto(session.shape().customerRow(i), 0, longName + QString::number(i));
    PairwiseWeightingWindow* w = open();
    ASSERT_NE(w, nullptr);
    const QString warning = w->warningLabel()->text();
    EXPECT_TRUE(warning.contains(longName + QStringLiteral("4"))) << warning.toStdString();
    EXPECT_TRUE(warning.endsWith(QStringLiteral("请至少为其中每一个给出一个判断。")))
        << warning.toStdString();
}

}  // namespace
}  // namespace kuv
