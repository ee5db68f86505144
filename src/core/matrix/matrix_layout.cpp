/*
 * Turns a document's shape into a complete, empty House of Quality grid, and relabels, recolours
 * or resizes the text of an existing one. buildMatrixLayout drives the work: it settles the shape
 * and the grid's size, runs the Regions steps for widths, merges, starting values and read-only
 * marks, then writes texts, font sizes and colours, and last computes the overlays from the same
 * sizes. The language, theme and font functions write fixed captions and attributes, not entered
 * data. Cell ranges are arithmetic on the shape's counts, repeated in several functions, so a
 * change to the row or column scheme has to be carried through all of them.
 */
#include "core/matrix/matrix_layout.h"

#include "core/presentation/font_sizes.h"
#include "core/matrix/heights.h"
#include "core/presentation/texts.h"

namespace kuv {

namespace {

std::string str(std::string_view s) { return std::string(s); }

// Refers to the document's grid and shape but copies the counts, edge indices and unit width on
// construction, so it may be created only once those are final and must not outlive the document.
// With M = 20, N = 15 and s = 0 the technical columns run from 20 to 79, B is 80, R is 92 and L is
// 27.
struct Regions {
    MatrixGrid& g;
    const DocumentShape& shape;
    int N, M, s, B, R, L, u;

    Regions(HouseDocument& doc)
        : g(doc.grid),
          shape(doc.shape),
          N(doc.shape.N()),
          M(doc.shape.M()),
          s(doc.shape.s()),
          B(doc.shape.B()),
          R(doc.shape.R()),
          L(doc.shape.lastRow()),
          u(doc.unitWidth) {}

    // A merged cell with its text.
    void mergeText(CellRange range, std::string_view text) {
        // The text sits in the range's top-left cell, which is also where copiedBlock looks for
        // the text of a merged cell.
        g.merge(range);
        g.setText(range.row0, range.col0, str(text));
    }

    // The first loop gives each column one unit and the later lines override it, so the order
    // matters. Columns outside the groups keep their unit: R to R + 2, for example, merge into a
    // cell 3 * u wide, as wide as a group with its single visible column.
    void widths() {
        for (int c = 0; c < g.columnCount(); ++c) g.setColumnWidth(c, u);
        g.setColumnWidth(0, 17 * u);
        // Column 0 takes 17 units, its own and those of the sixteen columns hidden here, so the
        // grid stays as wide as if each column had one unit.
        for (int c = 1; c <= 16; ++c) g.setColumnWidth(c, 0);
        // Three-column groups with one visible middle column: importance, the technical
        // requirements, the rating roles, and the sales point.
        auto group = [&](int first) {
            g.setColumnWidth(first, 0);
            g.setColumnWidth(first + 1, 3 * u);
            g.setColumnWidth(first + 2, 0);
        };
        group(17);
        for (int j = 1; j <= M; ++j) group(3 * j + 17);
        for (int k = 1; k <= shape.ratingRoleCount(); ++k) group(3 * M + 3 * k + 17);
        group(R + 3);
    }

    void directionRow() {
        g.merge({0, 0, 0, 19});
        g.setReadOnly({0, 0, 0, 19}, true);
        // With M = 20 this covers columns 20 to 79. These are the only cells of row 0 left open to
        // input; both sides of them are made read-only.
        const CellRange marks{0, 20, 0, 3 * M + 19};
        g.setCentered(marks);
        g.setBold(marks, true);
        g.setTextColor(marks, colors::directionMark);
        for (const CellRange& sign : {CellRange{0, B, 0, B + 2}, CellRange{0, R, 0, R + 2}}) {
            g.setCentered(sign);
            g.setBold(sign, true);
            g.setTextColor(sign, colors::directionMark);
        }
        mergeText({0, B, 0, B + 2}, "+");
        g.merge({0, B + 3, 0, R - 1});
        mergeText({0, R, 0, R + 2}, "-");
        g.merge({0, R + 3, 0, R + 11});
        g.setReadOnly({0, B, 0, R + 11}, true);
    }

    void headerBand() {
        g.merge({1, 0, 6, 0});
        g.setReadOnly({1, 0, 6, 0}, true);
        // Group 1 covers columns 17 to 19 and each further group starts three columns later. With
        // M = 20 and s = 0 the last is group 29, columns 101 to 103, ending at R + 11; with s = 1
        // there is one group fewer.
        for (int group = 1; group <= M + 9 - s; ++group)
            g.merge({1, 3 * group + 14, 6, 3 * group + 16});
    }

    void customerRows() {
        for (int row = 7; row <= N + 6; ++row) {
            g.setCentered({row, 18, row, 18});
            // The outer columns of a group have no width, so centring matters only in the middle
            // one.
            for (int j = 1; j <= M; ++j) g.setCentered({row, 3 * j + 18, row, 3 * j + 18});
            for (int k = 1; k <= shape.ratingRoleCount(); ++k) {
                const int c = shape.ratingColumn(k);
                g.setCentered({row, c, row, c});
            }
            // The three results computed per customer row start at 1, 0 and 0 and are closed to
            // input, while the sales point in R + 4 starts at 1.0 and stays editable.
            for (const auto& [first, text] : {std::pair{R, "1"}, {R + 6, "0"}, {R + 9, "0"}}) {
                const CellRange computed{row, first, row, first + 2};
                mergeText(computed, text);
                g.setReadOnly(computed, true);
                g.setCentered(computed);
            }
            g.setText(row, R + 4, "1.0");
            g.setCentered({row, R + 4, row, R + 4});
        }
    }

    void importanceRows() {
        const int abs = N + 7, rel = N + 8;
        g.setReadOnly({abs, 0, rel, 0}, true);
        for (int j = 1; j <= M; ++j) {
            g.setText(abs, 3 * j + 18, "0");
            g.setText(rel, 3 * j + 18, "0");
        }
        // Runs on to the last technical column, so the totals just written cannot be typed over.
        g.setReadOnly({abs, 0, rel, 3 * M + 19}, true);
        g.merge({abs, 18, L, 18});
        g.setReadOnly({abs, 18, L, 18}, true);

        for (int k = 1; k <= shape.ratingRoleCount(); ++k) {
            const int c = shape.satisfactionIndexColumn(k);
            const CellRange index{abs, c, abs, c + 2};
            mergeText(index, "0");
            g.setReadOnly(index, true);
            g.setCentered(index);
        }
        // Only the merge is made here. writeLanguageTexts later puts the text in its first cell,
        // (N + 8, B), and likewise the legend's text in (N + 7, R).
        const CellRange caption{rel, B, rel, R - 1};
        g.merge(caption);
        g.setReadOnly(caption, true);
        g.setCentered(caption);

        const CellRange legend{abs, R, rel, R + 11};
        g.merge(legend);
        g.setWordWrap(legend, true);
        g.setReadOnly(legend, true);
    }

    void ratingRows() {
        g.setReadOnly({L, 0, L, 0}, true);
        for (int k = 1; k <= shape.ratingRoleCount(); ++k) {
            const int row = shape.technicalRatingRow(k);
            for (int j = 1; j <= M; ++j) g.setCentered({row, 3 * j + 18, row, 3 * j + 18});
            const CellRange index{row, B, row, B + 2};
            mergeText(index, "0");
            g.setReadOnly(index, true);
            g.setCentered(index);
            g.merge({row, R, row, R + 11});
        }
        // The block ends at B + 6. R - 5 is B + 7 when s = 0, just outside it and so merged on its
        // own, but B + 4 when s = 1, already inside.
        g.merge({N + 9, B + 3, L, B + 6});
        g.setReadOnly({N + 9, B + 3, L, B + 6}, true);
        // With one competitor this column lies inside the evaluation caption block.
        if (s == 0) g.merge({N + 9, R - 5, L, R - 5});
        g.setReadOnly({N + 9, R - 5, L, R + 5}, true);
    }

    // Some of these ranges overlap and the last colour set wins, so the order matters. The theme
    // background on row L starts at R - 6 and reaches into columns B + 3 to B + 6, so the yellow
    // of that block has to be painted after it.
    void backgrounds(const ThemeColors& theme) {
        const Color bg = theme.backgroundColor;
        for (const CellRange& r : {
                 CellRange{0, 0, 0, 19},
                 CellRange{0, B, 0, R + 11},
                 CellRange{1, 0, 6, 0},
                 CellRange{1, 17, 1, 17},
                 CellRange{1, R - 3, 1, R + 9},
                 CellRange{N + 7, 0, N + 8, 3 * M + 19},
                 CellRange{N + 7, 18, L, 18},
                 CellRange{N + 7, R, N + 8, R + 11},
                 CellRange{L, 0, L, 0},
                 CellRange{N + 9, R, N + 11 - s, R + 11},
                 CellRange{L, R - 6, L, R + 11},
             })
            g.setBackground(r, bg);
        for (int row = 7; row <= N + 6; ++row) {
            g.setBackground({row, R, row, R + 2}, bg);
            g.setBackground({row, R + 6, row, R + 11}, bg);
        }
        // Row N + 7 is green only up to R - 3; the next call carries row N + 8 on to R - 1, the
        // full width of its merged caption.
        g.setBackground({N + 7, B, N + 8, R - 3}, colors::satisfactionGreen);
        g.setBackground({N + 8, B, N + 8, R - 1}, colors::satisfactionGreen);
        for (int k = 1; k <= shape.ratingRoleCount(); ++k) {
            const int row = shape.technicalRatingRow(k);
            g.setBackground({row, B, row, B + 2}, colors::evaluationYellow);
        }
        g.setBackground({N + 9, B + 3, L, B + 6}, colors::evaluationYellow);

        // The name cells of the rated roles stay white even where a background was painted.
        g.setBackground({N + 9, 0, N + 11 - s, 0}, colors::white);

        // Must follow the theme background: with s = 1 row N + 11 is row L, where that background
        // has already covered column R - 2.
        g.setBackground({N + 9, R - 2, N + 9, R - 2}, colors::strongScore);
        g.setBackground({N + 10, R - 2, N + 10, R - 2}, colors::moderateScore);
        g.setBackground({N + 11, R - 2, N + 11, R - 2}, colors::weakScore);

        g.setOutsideBackground(bg);
        g.setGridLineColor(theme.lineColor);
        g.setFocusTextColor(theme.lineColor);
    }
};

}  // namespace

// Labels 2 to 24 carry requirement and competitor names and are left alone, so a change of
// language keeps them.
void writeFixedHeaderCaptions(HouseDocument& doc, bool en) {
    auto& c = doc.headerCaptions;
    c[1] = str(texts::labelImportance.pick(en));
    c[25] = str(texts::labelCustomerTargets.pick(en));
    c[26] = str(texts::labelImprovementRatio.pick(en));
    c[27] = str(texts::labelSalesPoints.pick(en));
    c[28] = str(texts::labelAbsoluteWeights.pick(en));
    c[29] = str(texts::labelRelativeWeights.pick(en));
    c[30] = str(texts::labelTechnical.pick(en));
    c[31] = str(texts::labelEvaluation.pick(en));
}

// Each text goes to the first cell of a region merged by Regions, so a merge that moves must take
// its entry here with it. Cells with entered data get no new text; only the font face is applied
// to the whole grid.
void writeLanguageTexts(HouseDocument& doc, bool en) {
    MatrixGrid& g = doc.grid;
    const DocumentShape& sh = doc.shape;
    const int N = sh.N(), B = sh.B(), R = sh.R(), L = sh.lastRow();
    const std::pair<CellRange, TextPair> legends[] = {
        {{0, 0, 0, 0}, texts::directionOfImprovement},
        {{0, B + 3, 0, B + 3}, texts::positiveImprovement},
        {{0, R + 3, 0, R + 3}, texts::negativeImprovement},
        {{N + 7, 0, N + 7, 0}, texts::absoluteWeightsRow},
        {{N + 8, 0, N + 8, 0}, texts::relativeWeightsRow},
        {{N + 7, R, N + 7, R}, texts::ratingLegend},
        {{L, 0, L, 0}, texts::designTargets},
        {{N + 8, B, N + 8, B}, texts::customerSatisfaction},
        {{N + 9, R, N + 9, R}, texts::strongRelationship},
        {{N + 10, R, N + 10, R}, texts::moderateRelationship},
        {{N + 11, R, N + 11, R}, texts::weakRelationship},
    };
    for (const auto& [cell, text] : legends) g.setText(cell.row0, cell.col0, str(text.pick(en)));
    g.setWordWrap({N + 7, R, N + 7, R}, true);
    g.setFontFace({0, 0, g.rowCount() - 1, g.columnCount() - 1}, str(texts::fontFace.pick(en)));
    writeFixedHeaderCaptions(doc, en);
    doc.cornerCorrelationCaption = str(texts::cornerCorrelation.pick(en));
}

// Leaves the satisfaction green and the score colours as they are. That is why the background of
// row L starts at a column depending on S: with S = 1 that row also holds the weak score's colour
// at R - 2, so painting starts at 3 * M + 29, which is R. With S = 0 no score cell lies in the row
// and painting starts at R - 2 itself.
void applyThemeToGrid(HouseDocument& doc, const ThemeColors& theme) {
    MatrixGrid& g = doc.grid;
    const DocumentShape& sh = doc.shape;
    const int N = sh.N(), M = sh.M(), S = sh.s(), R = sh.R(), L = sh.lastRow();
    const Color bg = theme.backgroundColor, text = theme.textColor;
    // The caption and legend regions: background, and text where the region holds text.
    const struct {
        CellRange range;
        // False keeps the text colour: the plus and minus signs in row 0 stay in their direction
        // colour, while the legend at R + 3 is recoloured by its own entry.
        bool withText;
    } regions[] = {
        {{0, 0, 1, 0}, true},
        {{1, 17, 1, 17}, true},
        {{0, 3 * M + 20, 0, R + 11}, false},
        {{0, R + 3, 0, R + 3}, true},
        {{1, R - 3, 1, R + 9}, true},
        {{7, R, N + 6, R}, true},
        {{7, R + 6, N + 6, R + 9}, true},
        {{N + 7, R, N + 7, R}, true},
        {{N + 9, 18, L, 18}, true},
        {{N + 9, R - 5, N + 9, R - 5}, false},
        {{N + 9, R, N + 11 - S, R}, true},
        {{N + 7, 0, N + 8, 3 * M + 19}, true},
        {{L, 0, L, 0}, true},
    };
    for (const auto& region : regions) {
        g.setBackground(region.range, bg);
        if (region.withText) g.setTextColor(region.range, text);
    }
    // The design target row beyond the evaluation block: its text from R, its background from
    // where the block ends, which depends on the number of competitors.
    g.setBackground({L, S == 1 ? 3 * M + 29 : 3 * M + 30, L, R + 11}, bg);
    g.setTextColor({L, R, L, R + 11}, text);

    g.setGridLineColor(theme.lineColor);
    g.setOutsideBackground(bg);
    g.setFocusTextColor(theme.lineColor);
}

OverlayLayout buildMatrixLayout(HouseDocument& doc, const ScreenMetrics& metrics,
                                const LayoutContext& context) {
    DocumentShape& shape = doc.shape;
    // A count of zero means the default size. The values are written back to the document and must
    // be in place before the grid is sized and Regions copies them.
    if (shape.technicalCount == 0) shape.technicalCount = 20;
    if (shape.customerCount == 0) shape.customerCount = 15;

    MatrixGrid& grid = doc.grid;
    grid.reset();
    grid.setRowCount(shape.rowCount());
    grid.setColumnCount(shape.columnCount());
    // Has to come before the row loop and computeOverlayLayout, which read the heights from doc,
    // and before Regions copies doc.unitWidth.
    fitHeights(doc, metrics);
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, doc.rowHeight);

    // Requirement and competitor names belong to the document and go with it.
    for (int label = 2; label <= 24; ++label) doc.headerCaptions[static_cast<size_t>(label)].clear();
    // Completes the labels from 1 to 31: the loop above empties 2 to 24, this call fills 1 and 25
    // to 31.
    writeFixedHeaderCaptions(doc, context.isEnglish);
    doc.cornerTechnicalCaption = str(texts::cornerTechnical.pick(context.isEnglish));
    doc.cornerCustomerCaption = str(texts::cornerCustomer.pick(context.isEnglish));
    doc.cornerCorrelationCaption = str(texts::cornerCorrelation.pick(context.isEnglish));

    doc.judgements.clear();
    doc.method = {};
    doc.teamVotes.clear();
    // The markers of the previous layout go; the new roof starts without correlations.
    doc.markers.assign(static_cast<size_t>(shape.markerCount()), Correlation::None);
    doc.previousLayoutTechnicalCount = shape.M();

    Regions regions(doc);
    regions.widths();
    regions.directionRow();
    regions.headerBand();
    regions.customerRows();
    regions.importanceRows();
    regions.ratingRows();
    writeLanguageTexts(doc, context.isEnglish);
    applyGridFontSizes(grid, shape, context.fontSize, context.isEnglish);
    regions.backgrounds(context.theme);

    // Takes the same unit width and row height as the grid, so the overlays line up with its
    // cells. Of the result only the labels' visibility is kept in the document; the rest goes to
    // the caller.
    OverlayLayout layout =
        computeOverlayLayout(shape, metrics, doc.unitWidth, doc.rowHeight, doc.roofHeight);
    for (int label = 1; label <= headerLabelCount; ++label)
        doc.headerShown[static_cast<size_t>(label)] =
            layout.headerLabels[static_cast<size_t>(label)].shown;
    return layout;
}

// The ranges are spelled out in counts: 3 * M + 20 is B, 3 * (M - S) + 32 is R and N - S + 12 is
// the last row. With M = 20, N = 15 and S = 0 these are 80, 92 and 27. A base size of 8 gives
// direction marks of 16 points.
void applyGridFontSizes(MatrixGrid& grid, const DocumentShape& shape, int fontSize,
                        bool isEnglish) {
    const int g = gridTextSize(fontSize, isEnglish);
    const int marks = fontSize * 2;
    const int N = shape.N(), M = shape.M(), S = shape.s();
    // Cells whose own font size is 0 follow this default, so text outside the ranges below changes
    // size too.
    grid.setDefaultFontSize(g);
    const struct {
        CellRange range;
        int size;
    } sizes[] = {
        {{0, 0, 0, 0}, g},
        {{0, 21, 0, 3 * M + 18}, marks},
        {{0, 3 * M + 20, 0, 3 * M + 20}, marks},
        {{0, 3 * (M - S) + 32, 0, 3 * (M - S) + 32}, marks},
        {{0, 3 * M + 23, 0, 3 * M + 23}, g},
        {{0, 3 * (M - S) + 35, 0, 3 * (M - S) + 35}, g},
        {{7, 0, N - S + 12, 0}, g},
        {{7, 18, N + 6, 3 * (M - S) + 41}, g},
        {{7, 3 * (M - S) + 35, N + 6, 3 * (M - S) + 35}, g},
        {{N + 7, 21, N - S + 12, 3 * M + 18}, g},
        {{N + 7, 3 * M + 20, N + 7, 3 * (M - S) + 29}, g},
        {{N + 7, 3 * (M - S) + 32, N + 8, 3 * (M - S) + 43}, g},
        {{N + 9, 3 * M + 20, N - S + 12, 3 * M + 20}, g},
        {{N + 8, 3 * M + 20, N + 8, 3 * M + 20}, g},
        {{N + 9, 3 * (M - S) + 32, N - S + 12, 3 * (M - S) + 32}, g},
    };
    for (const auto& s : sizes) grid.setFontSize(s.range, s.size);
}

}  // namespace kuv
