/*
 * Checks how a theme travels from its stored setting to colours and then onto the grid of a house
 * document. The table tests cover the built-in themes, the restoring of stored strings and the
 * clamping of typed colour components. The grid test applies one theme to an empty document and
 * samples cells that must change as well as cells that must keep their own colours. Two further
 * tests cover the choice of black or white text for a background, and which cells count as score
 * cells.
 */
#include "core/presentation/theme.h"

#include <gtest/gtest.h>

#include <string>

#include "../calc/empty_document.h"
#include "core/matrix/matrix_layout.h"

namespace kuv {
namespace {

// Colours are integers with red in the low byte, then green, then blue. Yellow's line colour 46335
// is 0xB4FF, which means red 0xFF, green 0xB4 and blue 0.
TEST(Themes, BuiltInTableAndItsSettingValues) {
    const struct {
        ThemeId id;
        const char* setting;
        Color background, line, markLine;
    } cases[] = {
        {ThemeId::Grey, "3", 15527148, 8421504, 0},
        {ThemeId::Blue, "1", 16769505, 16746496, 33023},
        {ThemeId::Green, "2", 14811105, 57472, 255},
        {ThemeId::Yellow, "4", 15138815, 46335, 16711680},
        {ThemeId::Red, "5", 14474495, 255, 65280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const ThemeColors theme = builtInTheme(c.id);
        EXPECT_EQ(theme.backgroundColor, c.background);
        EXPECT_EQ(theme.lineColor, c.line);
        EXPECT_EQ(theme.textColor, colors::black);
        EXPECT_EQ(theme.markLineColor, c.markLine);
        EXPECT_EQ(theme.markLineStyle, LineStyle::Dotted);
        EXPECT_EQ(themeSettingValue(c.id), c.setting);
        // Together with the line above, this pins the round trip: the string written for a theme
        // must lead back to the same theme.
        EXPECT_EQ(themeIdOfSetting(c.setting), c.id);
    }
    // Yellow as the settings file and the eye know it.
    EXPECT_EQ(builtInTheme(ThemeId::Yellow).backgroundColor, rgb(0xFF, 0xFF, 0xE6));
    EXPECT_EQ(builtInTheme(ThemeId::Yellow).lineColor, rgb(0xFF, 0xB4, 0x00));
}

TEST(Themes, RestoredFromTheSettingsFile) {
    // Builds a record in which just the theme number is set, so the built-in themes are shown to
    // need none of the colour strings.
    const auto only = [](const char* theme) {
        StoredTheme stored;
        stored.theme = theme;
        return stored;
    };
    // Background, line, text and mark line each get a different colour, so two swapped fields
    // would show in the checks below. 255 is pure red, 65280 pure green, 16711680 pure blue and
    // 8421504 the grey 0x808080.
    const StoredTheme custom{"6", "255", "65280", "16711680", "8421504", "1"};
    const struct {
        const char* name;
        StoredTheme stored;
        ThemeId id;
    } cases[] = {
        {"nothing stored", StoredTheme{}, ThemeId::Grey},
        {"yellow", only("4"), ThemeId::Yellow},
        {"hand-edited value", only("7"), ThemeId::Grey},
        {"lower case or blank", only(" 4"), ThemeId::Grey},
        {"custom with every colour", custom, ThemeId::Custom},
        {"custom without its line colour", {"6", "255", "", "0", "0", "2"}, ThemeId::Grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The theme number must match exactly: " 4" with its leading blank is not taken as 4 and
        // falls back to Grey. A custom theme with one colour missing falls back as a whole instead
        // of mixing in a default colour.
        EXPECT_EQ(restoreTheme(c.stored).id, c.id);
    }
    const ThemeColors colors = restoreTheme(custom).colors;
    EXPECT_EQ(colors.backgroundColor, rgb(0xFF, 0, 0));
    EXPECT_EQ(colors.lineColor, rgb(0, 0xFF, 0));
    EXPECT_EQ(colors.textColor, rgb(0, 0, 0xFF));
    EXPECT_EQ(colors.markLineColor, rgb(0x80, 0x80, 0x80));
    EXPECT_EQ(colors.markLineStyle, LineStyle::Solid);
    // The custom colours without a style: no mark lines at all.
    StoredTheme noStyle = custom;
    noStyle.markStyle.clear();
    EXPECT_EQ(restoreTheme(noStyle).colors.markLineStyle, LineStyle::None);
}

TEST(Themes, TypedColorComponentsAreClampedAndShownAsClamped) {
    const struct {
        const char* typed;
        int value;
        const char* shown;
    } cases[] = {{"128", 128, "128"}, {"300", 255, "255"}, {"255", 255, "255"}, {"-5", 0, "0"},
                 {"abc", 0, "0"},     {"", 0, "0"},       {"0", 0, "0"},       {"7.9", 7, "7.9"},
                 // A number being typed: "-5" arrives as "-" first, which must stay.
                 {"-", 0, "-"},       {".", 0, "."},      {"-.", 0, "-."}};
    for (const auto& c : cases) {
        std::string shown;
        // The return value is the number to use and shown is the text for the input field, and the
        // two may differ. "300" gives 255 and is rewritten to "255", while "7.9" gives 7 but keeps
        // its text.
        EXPECT_EQ(clampColorComponent(c.typed, &shown), c.value) << c.typed;
        EXPECT_EQ(shown, c.shown) << c.typed;
    }
}

TEST(Themes, GridTakesTheThemeOnItsCaptionAndLegendRegions) {
    // Both layouts are tried because s enters the row N + 11 - s in the list below: that cell sits
    // one row higher with one competitor than with two.
    for (const int s : {0, 1}) {
        SCOPED_TRACE(s ? "one competitor" : "two competitors");
        HouseDocument doc = emptyDocument({5, 4, s});
        const DocumentShape& sh = doc.shape;
        const int N = sh.N(), R = sh.R(), L = sh.lastRow();
        ThemeColors theme = builtInTheme(ThemeId::Yellow);
        // The built-in themes all use black text. A different colour here proves that the cells
        // took their text colour from the theme and did not just keep a black they already had.
        theme.textColor = rgb(0x11, 0x22, 0x33);
        applyThemeToGrid(doc, theme);
        const MatrixGrid& g = doc.grid;
        // Caption and legend cells take both colours.
        for (const auto& [row, column] : {std::pair{0, 0}, {N + 7, 0}, {N + 8, 0}, {L, 0},
                                          {N + 7, R}, {N + 9, R}, {N + 11 - s, R}, {1, R}}) {
            EXPECT_EQ(g.background(row, column), theme.backgroundColor) << row << "/" << column;
            EXPECT_EQ(g.format(row, column).textColor, theme.textColor) << row << "/" << column;
        }
        // The direction legend keeps its pink marks; input and score cells stay white.
        EXPECT_EQ(g.format(0, sh.B()).textColor, colors::directionMark);
        // The direction legend is a mixed cell: its background follows the theme although its text
        // colour does not.
        EXPECT_EQ(g.background(0, sh.B()), theme.backgroundColor);
        EXPECT_EQ(g.background(sh.customerRow(1), sh.technicalColumn(1)), colors::white);
        EXPECT_EQ(g.background(sh.technicalRatingRow(1), 0), colors::white);
        // The satisfaction block keeps its green.
        EXPECT_EQ(g.background(N + 8, sh.B()), colors::satisfactionGreen);
        EXPECT_EQ(g.gridLineColor(), rgb(0xFF, 0xB4, 0x00));
        EXPECT_EQ(g.outsideBackground(), rgb(0xFF, 0xFF, 0xE6));
        // The focus text takes the line colour, not the text colour set above.
        EXPECT_EQ(g.focusTextColor(), theme.lineColor);
    }
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

// The two greys at the end differ by one step per channel and sit on either side of the crossover.
// 0x75 has a luminance of about 0.178 and needs white, 0x76 has about 0.181 and needs black, so a
// slightly shifted threshold fails here.
TEST(ContrastingTextColor, DigitsReadOnEveryScoreColourAndOnTheExtremes) {
    const std::vector<std::pair<Color, Color>> cases = {
        {colors::strongScore, colors::black},    // red: 5.3 : 1 against black, 4.0 against white
        {colors::moderateScore, colors::black},  // blue
        {colors::weakScore, colors::white},      // dark grey
        {colors::white, colors::black},
        {colors::black, colors::white},
        {colors::evaluationYellow, colors::black},
        {rgb(0x00, 0x00, 0x80), colors::white},  // navy
        // Greys meet at luminance 0.179, where both contrasts are 4.58 : 1.
        {rgb(0x75, 0x75, 0x75), colors::white},
        {rgb(0x76, 0x76, 0x76), colors::black},
    };
    for (const auto& [background, text] : cases)
        EXPECT_EQ(contrastingTextColor(background), text) << std::hex << background;
}

TEST(DocumentShapeScoreCells, OnlyTheFirstColumnOfEachTechnicalRequirementOnCustomerRows) {
    // With this shape the customer rows are 7 to 9. The four technical requirements start at
    // columns 21, 24, 27 and 30, three columns apart, so column 33 is where a fifth would begin.
    const DocumentShape shape{3, 4, 0};
    struct Case {
        int row, column;
        bool score;
    };
    const std::vector<Case> cases = {
        {7, 21, true},  {9, 30, true},  {8, 24, true},
        {6, 21, false},   // the names row above
        {10, 21, false},  // the absolute importance row below
        {7, 18, false},   // importance
        {7, 22, false},   // inside a technical requirement's three columns
        {7, 33, false},   // the first rating column right of the matrix
    };
    for (const Case& c : cases)
        EXPECT_EQ(shape.isScoreCell(c.row, c.column), c.score) << c.row << "/" << c.column;
}

}  // namespace
}  // namespace kuv
