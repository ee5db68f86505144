#include <QAccessible>
#include <QAction>
#include <QTest>

#include "core/matrix/layout_geometry.h"
#include "gui/calc/chart_area.h"
#include "gui/calc/index_chart.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/matrix_view.h"
#include "gui/roof/roof_canvas.h"
#include "gui/window/toolbar_row.h"
#include "gui/calc/method_controller.h"
#include "gui/calc/method_window.h"
#include "gui/calc/pairwise_weighting_controller.h"
#include "gui/calc/pairwise_weighting_window.h"
#include "gui/calc/team_controller.h"
#include "gui/calc/team_window.h"
#include "gui/roof/brush_panel.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// What a screen reader is given, through Qt's accessibility interfaces, the same that the AT-SPI
// bridge passes on: the cells with their rows, columns and strengths, the roof's markers as
// objects of their own, the labels drawn upright and the charts as words.
class AccessibilityTest : public testing::MainWindowFixture {
protected:
    QString cellName(int row, int column) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view());
        EXPECT_NE(table, nullptr);
        EXPECT_NE(table->tableInterface(), nullptr);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QString();
    }
};

TEST_F(AccessibilityTest, CellsRoofLabelsAndChartsAreNamedInBothLanguages) {
    const DocumentShape& sh = document().shape;
    typeInto(sh.customerRow(1), 0, QStringLiteral("Easy to carry"));
    typeInto(1, sh.technicalColumn(1), QStringLiteral("Weight"));
    typeInto(sh.customerRow(1), sh.technicalColumn(1), QStringLiteral("9"));
    typeInto(sh.customerRow(1), DocumentShape::importanceColumn, QStringLiteral("5"));
    settle();
    EXPECT_EQ(cellName(sh.customerRow(1), sh.technicalColumn(1)),
              QStringLiteral("Easy to carry，Weight：强（9）"));
    EXPECT_EQ(cellName(sh.customerRow(2), sh.technicalColumn(2)),
              QStringLiteral("客户需求 2，技术需求 2：无"));
    EXPECT_EQ(cellName(sh.absoluteImportanceRow(), sh.technicalColumn(1)),
              QStringLiteral("绝对权重，Weight：45.0"));

    // The roof: a marker per pair of technical requirements, named by the pair.
    RoofCanvas* roof = window->roofCanvas();
    QAccessibleInterface* roofAccess = QAccessible::queryAccessibleInterface(roof);
    ASSERT_NE(roofAccess, nullptr);
    ASSERT_EQ(roofAccess->childCount(), roof->markerCount());
    const int pair13 = markerIndex(1, 3, sh.M());
    QAccessibleInterface* marker = roofAccess->child(pair13 - 1);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->text(QAccessible::Name), QStringLiteral("Weight – 技术需求 3：无相关"));
    EXPECT_EQ(marker->parent(), roofAccess);
    EXPECT_EQ(roofAccess->indexOfChild(marker), pair13 - 1);
    EXPECT_TRUE(marker->rect().isValid());
    // Reached with the keyboard, the framed marker is the focused child.
    roof->setFocus();
    roof->setFocusedMarker(pair13);
    EXPECT_EQ(roofAccess->focusChild(), marker);

    // The labels drawn upright and the charts.
    EXPECT_EQ(window->headerLabel(2)->accessibleName(), QStringLiteral("Weight"));
    EXPECT_EQ(window->headerLabel(30)->accessibleName(), QStringLiteral("技术评估"));
    EXPECT_EQ(window->headerLabel(31)->accessibleName(), QStringLiteral("技术评估"));
    const IndexChart* satisfaction = window->charts().satisfactionChart();
    EXPECT_FALSE(satisfaction->accessibleName().isEmpty());
    EXPECT_TRUE(satisfaction->accessibleDescription().contains(QStringLiteral(": 0.")))
        << satisfaction->accessibleDescription().toStdString();

    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    settle();
    EXPECT_EQ(cellName(sh.customerRow(1), sh.technicalColumn(1)),
              QStringLiteral("Easy to carry, Weight: strong (9)"));
    EXPECT_EQ(cellName(sh.customerRow(1), DocumentShape::importanceColumn),
              QStringLiteral("Easy to carry, Importance: 5.0"));
    EXPECT_EQ(marker->text(QAccessible::Name), QStringLiteral("Weight – T. requirement 3: none"));
    EXPECT_EQ(satisfaction->accessibleName(), QStringLiteral("Customer satisfaction"));

    // A box is named by its caption.
    QAccessibleInterface* interval =
        QAccessible::queryAccessibleInterface(window->toolbarRow()->intervalBox());
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->text(QAccessible::Name),
              window->toolbarRow()->autosaveCaption()->text().remove(QLatin1Char('&')));
}

// The controls of the windows beside the House are named by what they mean, not by their value:
// the method's choices by their captions, the roof's brushes and the toolbar's icons by their
// texts, each pairwise judgement by its pair, the team's results by their requirements.
TEST_F(AccessibilityTest, TheWindowsControlsAreNamedByWhatTheyMean) {
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    const DocumentShape& sh = document().shape;
    typeInto(sh.customerRow(1), 0, QStringLiteral("Easy to carry"));
    typeInto(sh.customerRow(2), 0, QStringLiteral("Quiet"));
    settle();
    const auto name = [](QObject* object) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(object);
        return access ? access->text(QAccessible::Name) : QString();
    };

    window->menuAction(MenuCommand::CalculationMethod)->trigger();
    MethodWindow* method = window->findChild<MethodController*>()->window();
    ASSERT_NE(method, nullptr);
    // A window beside the House is a dialog, named by its title.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(method);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Calculation method"));
    const QList<QComboBox*> choices = method->findChildren<QComboBox*>();
    ASSERT_GE(choices.size(), 2);
    // On Linux a combo box is named by its current item and labelled by its caption.
    for (QComboBox* choice : choices) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(choice);
        ASSERT_NE(access, nullptr);
        const auto labels = access->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << choice->currentText().toStdString();
        EXPECT_FALSE(labels.front().first->text(QAccessible::Name).isEmpty());
    }
    for (QLineEdit* typed : method->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (typed->isVisible()) {
            EXPECT_FALSE(name(typed).isEmpty());
        }
    method->close();

    EXPECT_EQ(name(window->brushPanel()->box(Brush::Positive)), QStringLiteral("Positive correlation"));
    for (QAction* action : window->toolbarRow()->findChild<QToolBar*>()->actions())
        if (!action->toolTip().isEmpty()) {
            EXPECT_EQ(name(window->toolbarRow()->findChild<QToolBar*>()->widgetForAction(action)),
                      action->toolTip());
        }

    window->menuAction(MenuCommand::PairwiseWeighting)->trigger();
    PairwiseWeightingWindow* pairs = window->findChild<PairwiseWeightingController*>()->window();
    ASSERT_NE(pairs, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(pairs->pairTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
              QStringLiteral("Easy to carry – Quiet: (not given)"));
    pairs->judgementBox(0, 1)->setCurrentIndex(pairs->judgementBox(0, 1)->findData(3.0));
    EXPECT_EQ(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
              QStringLiteral("Easy to carry – Quiet: 3: moderately more important"));
    // The estimate's italics stay in the box: its list of choices is upright.
    EXPECT_FALSE(pairs->judgementBox(0, 1)->view()->font().italic());
    pairs->close();

    window->menuAction(MenuCommand::TeamImportance)->trigger();
    TeamWindow* team = window->findChild<TeamController*>()->window();
    ASSERT_NE(team, nullptr);
    QAccessibleInterface* results = QAccessible::queryAccessibleInterface(team->resultTable());
    ASSERT_NE(results, nullptr);
    QAccessibleInterface* combined = results->tableInterface()->cellAt(0, 1);
    ASSERT_NE(combined, nullptr);
    const QList<QAccessibleInterface*> headers = combined->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text(QAccessible::Name), QStringLiteral("1 Easy to carry"));
    // Qt hands the header cells over without keeping them: they are the caller's to delete.
    for (QAccessibleInterface* header : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
}

}  // namespace
}  // namespace kuv
