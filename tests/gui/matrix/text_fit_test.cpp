#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/matrix/corner_canvas.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/matrix_grid_model.h"
#include "gui/matrix/matrix_view.h"
#include "gui/presentation/text_fit.h"
#include "gui/shell/status_area.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

TEST(TextFit, ATextThatDoesNotFitIsDrawnSmallerAndWhole) {
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(15);
    const QString number = QStringLiteral("147.6");
    const QSize narrow(30, 17);
    ASSERT_FALSE(textFits(font, number, narrow, Qt::AlignCenter));
    const QFont smaller = fittedFont(font, number, narrow, Qt::AlignCenter);
    EXPECT_TRUE(textFits(smaller, number, narrow, Qt::AlignCenter));
    EXPECT_EQ(smaller.family(), font.family());
    // Two lines need the height of two.
    const QString legend = QStringLiteral("1 - 最差\n5 - 最好");
    EXPECT_FALSE(textFits(font, legend, QSize(200, 20), Qt::AlignLeft));
    EXPECT_TRUE(textFits(fittedFont(font, legend, QSize(200, 20), Qt::AlignLeft), legend,
                         QSize(200, 20), Qt::AlignLeft));
    // What fits keeps its font.
    EXPECT_EQ(fittedFont(font, number, QSize(200, 40), Qt::AlignCenter), font);
}

// Every text the layout places, in both languages, at every size preset and every row height from
// the smallest to the default, on the empty template and on a filled example: numbers, captions,
// legends and the corner are drawn whole. Only names the user typed may be shortened.
class TextFitSweep : public testing::MainWindowFixture {
protected:
    // Where a widget lies in the grid's viewport.
    QPoint inGrid(const QWidget* widget) const {
        return view()->viewport()->mapFrom(window.get(), widget->mapTo(window.get(), QPoint()));
    }

    std::vector<std::string> unfitTexts() {
        std::vector<std::string> unfit;
        const MatrixView* grid = view();
        const MatrixGridModel* model = grid->gridModel();
        // The header band is covered by the labels and the corner; the cells under them are
        // not seen.
        std::vector<QRect> covers;
        for (int n = 1; n <= 31; ++n) {
            const HeaderLabel* label = window->headerLabel(n);
            if (!label || !label->isVisible()) continue;
            covers.push_back(QRect(inGrid(label), label->size()));
            if (!label->caption().isEmpty() && !label->captionFits())
                unfit.push_back("label " + std::to_string(n) + ": " + label->caption().toStdString());
        }
        const CornerCanvas* corner = window->cornerCanvas();
        covers.push_back(QRect(inGrid(corner), corner->size()));
        for (const QString& caption : corner->unfitCaptions())
            unfit.push_back("corner: " + caption.toStdString());

        std::set<std::pair<int, int>> spanned;
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (spanned.count({r, c}) || grid->rowHeight(r) == 0 || grid->columnWidth(c) == 0)
                    continue;
                for (int dr = 0; dr < grid->rowSpan(r, c); ++dr)
                    for (int dc = 0; dc < grid->columnSpan(r, c); ++dc) spanned.insert({r + dr, c + dc});
                const QModelIndex index = model->index(r, c);
                const QRect cell = grid->visualRect(index);
                const bool covered = std::any_of(covers.begin(), covers.end(), [&](const QRect& c) {
                    return c.contains(cell.center());
                });
                if (covered) continue;
                if (!index.data().toString().isEmpty()) ++checked;
                if (!grid->cellTextFits(index))
                    unfit.push_back("cell " + std::to_string(r) + "/" + std::to_string(c) + ": " +
                                    index.data().toString().toStdString());
            }
        }
        return unfit;
    }

    int checked = 0;  // texts looked at, so that a sweep over nothing cannot pass

    void layOut(int rowHeight) {
        const HouseDocument& doc = document();
        session.layoutEmpty(doc.shape, doc.unitWidth, rowHeight, doc.roofHeight,
                            window->screenMetrics(),
                            {presentation.theme(), presentation.isEnglish(), presentation.fontSize()});
        settle();
    }
};

TEST_F(TextFitSweep, EveryNumberAndCaptionIsDrawnWhole) {
    const MenuCommand presets[] = {MenuCommand::FontSmaller, MenuCommand::FontDefault,
                                   MenuCommand::FontLarger, MenuCommand::FontMuchLarger,
                                   MenuCommand::FontLargest};
    for (const MenuCommand language : {MenuCommand::LanguageChinese, MenuCommand::LanguageEnglish}) {
        window->menuAction(language)->trigger();
        settle();
        for (const MenuCommand preset : presets) {
            window->menuAction(preset)->trigger();
            settle();
            for (int rowHeight = 15; rowHeight <= 17; ++rowHeight) {
                for (const bool filled : {false, true}) {
                    SCOPED_TRACE(std::string(language == MenuCommand::LanguageEnglish ? "en" : "zh") +
                                 " font " + std::to_string(presentation.fontSize()) + " row " +
                                 std::to_string(rowHeight) + (filled ? " example" : " template"));
                    layOut(rowHeight);
                    if (filled) {
                        window->menuAction(MenuCommand::Example)->trigger();
                        settle();
                    }
                    checked = 0;
                    const std::vector<std::string> unfit = unfitTexts();
                    EXPECT_GT(checked, filled ? 200 : 40);
                    EXPECT_TRUE(unfit.empty()) << unfit.size() << " shortened, the first: "
                                               << (unfit.empty() ? "" : unfit.front());
                }
            }
        }
    }
}

// The status fields keep the widths the layout gives them; English texts and large presets are
// drawn smaller there, never cut ("0.025 Sec" must keep its ".").
TEST_F(TextFitSweep, StatusFieldsShowTheirTextsWhole) {
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    for (const MenuCommand preset : {MenuCommand::FontDefault, MenuCommand::FontLargest}) {
        window->menuAction(preset)->trigger();
        settle();
        StatusArea* status = window->statusArea();
        status->setField(1, QStringLiteral("Time Consumption (Open file): 0.025 Sec."));
        status->setField(2, QStringLiteral("Last saved (automatic): 08:03:09"));
        for (int field : {1, 2}) EXPECT_TRUE(status->fieldFits(field)) << field;
    }
}

}  // namespace
}  // namespace kuv
