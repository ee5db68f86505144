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

}  // namespace
}  // namespace kuv
