/*
 * Writes a House as an .xlsx workbook whose computed cells hold live formulas, with the values the
 * window shows stored as their results. documentXlsx drives the export: it reserves a temporary
 * file, creates the formats and three sheets, has each sheet filled, closes the workbook and reads
 * the bytes back. HouseSheet fills the main sheet, while two functions write the correlations and
 * the notes. Most library calls report to one shared ErrorLog, and a single error there makes the
 * whole export return nothing. The formulas repeat the editor's rounding steps, so a change to its
 * arithmetic has to be made here as well.
 */
#include "core/output/xlsx_export.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/number_text.h"
#include "core/io/line_breaks.h"
#include "core/base/text_codec.h"
#include "core/matrix/document_inputs.h"
#include "core/output/results_json.h"
#include "core/presentation/data_export_texts.h"
#include "core/presentation/help_texts.h"
#include "core/presentation/texts.h"

namespace kuv {

// Column letters have no zero digit, hence the n - 1 in both steps. Column 25 gives "Z" and 26
// gives "AA"; for column 27, n is 28, which yields 'B', then n becomes 1, which yields 'A' in
// front: "AB".
std::string spreadsheetColumnName(int column) {
    std::string name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

namespace {

// These two fills tell typed cells from computed ones; writeLegends explains them on the sheet by
// using formats that carry them.
constexpr lxw_color_t kInputFill = 0xFFF2CC;
constexpr lxw_color_t kFormulaFill = 0xEDEDED;
constexpr lxw_color_t kFormulaInk = 0x404040;

lxw_color_t sheetColor(Color c) {
    // libxlsxwriter takes a colour as 0xRRGGBB, so red goes into the top byte whatever order Color
    // itself uses.
    return static_cast<lxw_color_t>((redOf(c) << 16) | (greenOf(c) << 8) | blueOf(c));
}

std::string cellName(int row, int column) {
    // Rows and columns count from 0 in this code and in the library, but rows count from 1 in a
    // formula: (0, 0) is "A1".
    return spreadsheetColumnName(column) + std::to_string(row + 1);
}
std::string fixedCellName(int row, int column) {
    // Appended, not "$" + ...: GCC 12 warns falsely (-Wrestrict) about inserting at the front.
    std::string name(1, '$');
    // The dollar signs keep the reference in place when a user copies the formula to another cell:
    // (0, 0) is "$A$1".
    name.append(spreadsheetColumnName(column)).append(1, '$').append(std::to_string(row + 1));
    return name;
}
std::string fixedRangeName(int row0, int column0, int row1, int column1) {
    return fixedCellName(row0, column0) + ":" + fixedCellName(row1, column1);
}

// The columns the longest line of a text takes.
int widestLine(std::string_view text) {
    int widest = 0;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        // On the last line `end` is npos and the length becomes huge; substr cuts it to what is
        // left, so that line needs no case of its own.
        widest = std::max(widest, displayWidth(text.substr(start, end - start)));
        if (end == std::string_view::npos) return widest;
        start = end + 1;
    }
}

int lineCount(const std::string& text) {
    // An empty text counts as one line, which gives its row a normal height.
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The first error of a run of library calls; the workbook is refused when there was one.
class ErrorLog {
public:
    void operator()(lxw_error error) {
        // Later errors are dropped, so the reason given to the user is the one that came first.
        if (error != LXW_NO_ERROR && m_first == LXW_NO_ERROR) m_first = error;
    }
    lxw_error first() const { return m_first; }

private:
    lxw_error m_first = LXW_NO_ERROR;
};

// The workbook owns these formats and frees them in workbook_close; no pointer here may be used
// after that.
struct SheetFormats {
    lxw_format* caption = nullptr;             // bold, wrapped, framed
    lxw_format* turnedCaption = nullptr;       // the same turned upward, for the column captions
    lxw_format* turnedName = nullptr;          // a name typed there, filled as an input
    lxw_format* inputText = nullptr;           // a name
    lxw_format* inputMark = nullptr;           // a direction or a relationship score, centred
    lxw_format* inputWhole = nullptr;          // a rating
    lxw_format* inputTenths = nullptr;         // an importance or a sales point
    lxw_format* formulaTenths = nullptr;       // "0.0"
    lxw_format* formulaThousandths = nullptr;  // "0.000"
    lxw_format* legend = nullptr;
    std::array<lxw_format*, 3> scores{};  // 9, 3, 1
    lxw_format* plainText = nullptr;      // the description and the memo
};

lxw_format* framedFormat(lxw_workbook* book) {
    // Each call makes a new format because callers go on to change it. A format shared between two
    // uses would change the look of both, as the library writes formats out only when the workbook
    // closes.
    lxw_format* f = workbook_add_format(book);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_border_color(f, 0xA6A6A6);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    return f;
}

lxw_format* inputFormat(lxw_workbook* book, const char* numberFormat) {
    lxw_format* f = framedFormat(book);
    format_set_bg_color(f, kInputFill);
    // Without a number format the cell keeps the spreadsheet's general one, which suits names.
    if (numberFormat) format_set_num_format(f, numberFormat);
    return f;
}

lxw_format* formulaFormat(lxw_workbook* book, const char* numberFormat) {
    lxw_format* f = framedFormat(book);
    format_set_bg_color(f, kFormulaFill);
    format_set_font_color(f, kFormulaInk);
    format_set_num_format(f, numberFormat);
    return f;
}

SheetFormats makeFormats(lxw_workbook* book) {
    SheetFormats f;
    f.caption = framedFormat(book);
    format_set_bold(f.caption);
    format_set_text_wrap(f.caption);
    // The loop takes the addresses of the fields so that it can set both pointers; the two formats
    // differ only in the fill added after it.
    for (lxw_format** turned : {&f.turnedCaption, &f.turnedName}) {
        *turned = framedFormat(book);
        format_set_bold(*turned);
        format_set_text_wrap(*turned);
        format_set_rotation(*turned, 90);
        // This sets the horizontal alignment only; the vertical centring from framedFormat stays.
        format_set_align(*turned, LXW_ALIGN_CENTER);
    }
    format_set_bg_color(f.turnedName, kInputFill);
    f.inputText = inputFormat(book, nullptr);
    format_set_text_wrap(f.inputText);
    f.inputMark = inputFormat(book, "0");
    format_set_align(f.inputMark, LXW_ALIGN_CENTER);
    f.inputWhole = inputFormat(book, "0");
    format_set_align(f.inputWhole, LXW_ALIGN_CENTER);
    f.inputTenths = inputFormat(book, "0.0");
    f.formulaTenths = formulaFormat(book, "0.0");
    f.formulaThousandths = formulaFormat(book, "0.000");
    f.legend = framedFormat(book);
    format_set_text_wrap(f.legend);
    // The order strong, moderate, weak has to match the 9, 3, 1 in writeChecks and the legend
    // texts in writeLegends, which all share the index.
    const std::array<Color, 3> scoreColors{colors::strongScore, colors::moderateScore,
                                           colors::weakScore};
    for (size_t s = 0; s < scoreColors.size(); ++s) {
        f.scores[s] = workbook_add_format(book);
        format_set_bg_color(f.scores[s], sheetColor(scoreColors[s]));
        format_set_font_color(f.scores[s], LXW_COLOR_WHITE);
        format_set_bold(f.scores[s]);
    }
    f.plainText = workbook_add_format(book);
    format_set_text_wrap(f.plainText);
    format_set_align(f.plainText, LXW_ALIGN_VERTICAL_TOP);
    return f;
}

// A value the user entered: a number where the cell holds one, as the editor reads it, text
// where it holds anything else (the formulas then show an error, as the editor refuses it), and
// an empty input cell otherwise.
void writeInput(lxw_worksheet* sheet, ErrorLog& log, int row, int column, const std::string& text,
                lxw_format* format) {
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    // The blank is written for the sake of its fill and frame. libxlsxwriter skips a blank cell
    // that has no format, so `format` must not be null here.
    if (text.empty())
        log(worksheet_write_blank(sheet, r, c, format));
    else if (isPlainDecimal(text))
        log(worksheet_write_number(sheet, r, c, leadingNumber(text), format));
    else
        log(worksheet_write_string(sheet, r, c, xmlSafeText(text, true).c_str(), format));
}

void writeText(lxw_worksheet* sheet, ErrorLog& log, int row, int column, const std::string& text,
               lxw_format* format) {
    // A document read from a file may hold a character XML forbids: libxlsxwriter writes a
    // control character as "_x0007_", which spreadsheets read back; U+FFFE and U+FFFF go.
    log(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                               xmlSafeText(text, true).c_str(), format));
}

void mergeText(lxw_worksheet* sheet, ErrorLog& log, int row0, int column0, int row1, int column1,
               const std::string& text, lxw_format* format) {
    // The library refuses to merge a single cell and would return an error, which would then fail
    // the whole export.
    if (row0 == row1 && column0 == column1) {
        writeText(sheet, log, row0, column0, text, format);
        return;
    }
    log(worksheet_merge_range(sheet, static_cast<lxw_row_t>(row0), static_cast<lxw_col_t>(column0),
                              static_cast<lxw_row_t>(row1), static_cast<lxw_col_t>(column1),
                              xmlSafeText(text, true).c_str(), format));
}

// A computed cell: its formula, and as the result kept with it the value the window shows.
void writeFormula(lxw_worksheet* sheet, ErrorLog& log, int row, int column,
                  const std::string& formula, const std::string& shown, lxw_format* format) {
    // The equals sign is added here, so callers pass the bare formula. The stored number is what a
    // viewer that does not recalculate will display.
    log(worksheet_write_formula_num(sheet, static_cast<lxw_row_t>(row),
                                    static_cast<lxw_col_t>(column), ("=" + formula).c_str(), format,
                                    leadingNumber(shown)));
}

// The same for a formula that works on whole ranges (ROUND over a range, a range times a range):
// written as an array formula, as every spreadsheet then evaluates it element by element.
void writeArrayFormula(lxw_worksheet* sheet, ErrorLog& log, int row, int column,
                       const std::string& formula, const std::string& shown, lxw_format* format) {
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    // The range is one cell, given as both corners: the formula works through whole ranges inside
    // but yields a single value.
    log(worksheet_write_array_formula_num(sheet, r, c, r, c, ("{=" + formula + "}").c_str(),
                                          format, leadingNumber(shown)));
}

// The check a spreadsheet makes of a typed value, with the editor's own refusal.
struct InputCheck {
    // The type decides which of the other fields checkInputs reads: the list, the formula, or
    // otherwise the two bounds. writeChecks fills the fields by position, so their order matters.
    uint8_t type = LXW_VALIDATION_TYPE_ANY;
    double minimum = 0;
    double maximum = 0;
    std::vector<const char*> list;
    std::string formula;
    TextPair refusal;
};

void checkInputs(lxw_worksheet* sheet, ErrorLog& log, int row0, int column0, int row1, int column1,
                 const InputCheck& check, bool en) {
    // The empty braces matter: the library reads fields not set below as zero or null, meaning
    // "not given".
    lxw_data_validation v{};
    v.validate = check.type;
    // An emptied input cell is accepted, as a House may be filled in bit by bit.
    v.ignore_blank = LXW_VALIDATION_ON;
    // `list`, `formula`, `title` and `message` are only pointed to by `v`, so they have to live
    // until the call at the end.
    std::vector<char*> list;
    std::string formula = check.formula;
    if (check.type == LXW_VALIDATION_TYPE_LIST) {
        for (const char* item : check.list) list.push_back(const_cast<char*>(item));
        // The library finds the end of the list by this null pointer.
        list.push_back(nullptr);
        v.value_list = list.data();
    } else if (check.type == LXW_VALIDATION_TYPE_CUSTOM_FORMULA) {
        v.value_formula = formula.data();
    } else {
        v.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        v.minimum_number = check.minimum;
        v.maximum_number = check.maximum;
    }
    std::string title = "Kuvalan";
    // libxlsxwriter allows 255 characters for the message and 32 for the title. A longer refusal
    // text would return an error and so stop the export, which is worth knowing when a translation
    // is changed.
    std::string message = bareLineFeeds(std::string(check.refusal.pick(en)));
    v.error_title = title.data();
    v.error_message = message.data();
    log(worksheet_data_validation_range(
        sheet, static_cast<lxw_row_t>(row0), static_cast<lxw_col_t>(column0),
        static_cast<lxw_row_t>(row1), static_cast<lxw_col_t>(column1), &v));
}

// Fills the main sheet. Two coordinate systems meet here: m_at gives places on the sheet,
// m_doc.shape gives places in the editor's grid. A cell is written at the first and its shown
// value looked up at the second, and the two must not be mixed.
class HouseSheet {
public:
    HouseSheet(const HouseDocument& doc, const DocumentInputs& inputs, lxw_worksheet* sheet,
               const SheetFormats& formats, bool en, ErrorLog& log)
        : m_doc(doc),
          m_inputs(inputs),
          m_at{doc.shape},
          m_sheet(sheet),
          m_f(formats),
          m_en(en),
          m_log(log) {}

    // writeCaptions has to come first because it sets m_widestName afresh, while the later steps
    // only raise it. shapeSheet has to come last because it turns the collected widths into column
    // widths and the caption row's height.
    void write() {
        writeCaptions();
        writeCustomerRows();
        writeTechnicalRows();
        writeChecks();
        writeLegends();
        shapeSheet();
    }

private:
    int N() const { return m_doc.shape.N(); }
    int M() const { return m_doc.shape.M(); }
    // Rated roles are numbered from 1: K() is the target and K() - 1 the own company, with the
    // competitors before them.
    int K() const { return m_doc.shape.ratingRoleCount(); }
    int firstRow() const { return m_at.customerRow(1); }
    int lastRow() const { return m_at.customerRow(N()); }
    int firstTechnical() const { return m_at.technicalColumn(1); }
    int lastTechnical() const { return m_at.technicalColumn(M()); }
    // Takes grid coordinates, not sheet coordinates.
    const std::string& shown(int row, int column) const { return m_doc.grid.text(row, column); }

    std::string roleName(int k) const {
        if (k == K()) return std::string(texts::labelCustomerTargets.pick(m_en));
        const int named = m_doc.shape.namedRoleCount();
        // The own company is recognised before the competitors, as its number depends on how many
        // of them there are: role 2 with one competitor, role 3 with two.
        const NamedRole role = k == named ? NamedRole::OwnCompany
                               : k == 1   ? NamedRole::CompetitorA
                                          : NamedRole::CompetitorB;
        return shownRoleName(m_inputs.roleNames[static_cast<size_t>(k - 1)], role, m_en);
    }

    // The importances as the editor uses them: it rounds a typed value to one decimal.
    std::string roundedImportances() const {
        // ROUND over a range gives a list of values, so a formula using this text has to go
        // through writeArrayFormula; as a plain formula, some spreadsheets would take a single
        // cell of the range.
        return "ROUND(" +
               fixedRangeName(firstRow(), XlsxHouseLayout::importanceColumn, lastRow(),
                              XlsxHouseLayout::importanceColumn) +
               ",1)";
    }
    std::string matrixRange() const {
        return valued(fixedRangeName(firstRow(), firstTechnical(), lastRow(), lastTechnical()));
    }

    // The relationship values of a range of scores under the House's scale: the symbols
    // themselves on 9-3-1, else each symbol's value, so that the sheet sums what the window sums.
    std::string valued(const std::string& scores) const {
        const RelationshipScale& scale = m_doc.method.scale;
        // The cells hold the symbols 9, 3 and 1 whatever the scale, so only on this scale do
        // symbol and value agree and the shorter formula serves.
        if (scale == RelationshipScale{9, 3, 1}) return scores;
        const auto value = [](double v) {
            char text[32];
            // to_chars writes a decimal point in every locale, as the formula text in the file
            // requires; 32 characters are ample for the shortest form of a double.
            const auto end = std::to_chars(text, text + sizeof text, v).ptr;
            return std::string(text, end);
        };
        // On a scale of 5, 3, 1 a range R becomes ((R=9)*5+(R=3)*3+(R=1)*1). Each comparison
        // counts as 1 or 0, so a cell with 3 gives 3 and an empty one gives 0. The outer brackets
        // let the caller multiply the whole sum.
        return "((" + scores + "=9)*" + value(scale[0]) + "+(" + scores + "=3)*" +
               value(scale[1]) + "+(" + scores + "=1)*" + value(scale[2]) + ")";
    }

    void caption(int row, int column, const std::string& text, bool turned) {
        writeText(m_sheet, m_log, row, column, text, turned ? m_f.turnedCaption : m_f.caption);
        // Only turned captions count towards the row height; level ones wrap within their column.
        if (turned) m_widestTurned = std::max(m_widestTurned, widestLine(text));
    }
    // The name of a technical requirement or a rated role over its column.
    void columnName(int column, const std::string& name) {
        writeText(m_sheet, m_log, m_at.captionRow, column, name, m_f.turnedName);
        m_widestTurned = std::max(m_widestTurned, widestLine(name));
    }

    void writeCaptions() {
        const std::string direction(texts::directionOfImprovement.pick(m_en));
        // An assignment, not a maximum: this is the starting value that the requirement and role
        // names raise later.
        m_widestName = widestLine(direction);
        caption(m_at.directionRow, XlsxHouseLayout::nameColumn, direction, false);
        caption(m_at.captionRow, XlsxHouseLayout::nameColumn,
                bareLineFeeds(m_inputs.cornerCustomerCaption), false);
        caption(m_at.captionRow, XlsxHouseLayout::importanceColumn,
                std::string(texts::labelImportance.pick(m_en)), true);
        for (int j = 1; j <= M(); ++j) {
            const TechnicalInputs& t = m_inputs.technicals[static_cast<size_t>(j - 1)];
            // Passing through writeInput gives a requirement without a direction an empty but
            // filled cell, which shows that something may be typed there.
            writeInput(m_sheet, m_log, m_at.directionRow, m_at.technicalColumn(j), t.direction,
                       m_f.inputMark);
            columnName(m_at.technicalColumn(j), t.name);
        }
        // The loop stops before the target: the other roles carry names a user may type, so they
        // get the input fill, while the target has a fixed caption.
        for (int k = 1; k < K(); ++k) columnName(m_at.ratingColumn(k), roleName(k));
        caption(m_at.captionRow, m_at.ratingColumn(K()), roleName(K()), true);
        caption(m_at.captionRow, m_at.improvementRatioColumn(),
                std::string(texts::labelImprovementRatio.pick(m_en)), true);
        caption(m_at.captionRow, m_at.salesPointColumn(),
                std::string(texts::labelSalesPoints.pick(m_en)), true);
        caption(m_at.captionRow, m_at.absoluteWeightColumn(),
                std::string(texts::labelAbsoluteWeights.pick(m_en)), true);
        caption(m_at.captionRow, m_at.relativeWeightColumn(),
                std::string(texts::labelRelativeWeights.pick(m_en)), true);
    }

    void writeCustomerRows() {
        const DocumentShape& sh = m_doc.shape;
        // The range is fixed because each row divides by the same total.
        const std::string weights = fixedRangeName(firstRow(), m_at.absoluteWeightColumn(),
                                                   lastRow(), m_at.absoluteWeightColumn());
        for (int i = 1; i <= N(); ++i) {
            const CustomerInputs& in = m_inputs.customers[static_cast<size_t>(i - 1)];
            // The same requirement has one row on the sheet and another in the grid; `row` is for
            // writing and for formulas, `gridRow` only for shown().
            const int row = m_at.customerRow(i), gridRow = sh.customerRow(i);
            m_widestName = std::max(m_widestName, widestLine(in.name));
            writeText(m_sheet, m_log, row, XlsxHouseLayout::nameColumn, in.name, m_f.inputText);
            writeInput(m_sheet, m_log, row, XlsxHouseLayout::importanceColumn, in.importance,
                       m_f.inputTenths);
            for (int j = 1; j <= M(); ++j)
                writeInput(m_sheet, m_log, row, m_at.technicalColumn(j),
                           in.relationships[static_cast<size_t>(j - 1)], m_f.inputMark);
            for (int k = 1; k <= K(); ++k)
                writeInput(m_sheet, m_log, row, m_at.ratingColumn(k),
                           in.ratings[static_cast<size_t>(k - 1)], m_f.inputWhole);
            writeInput(m_sheet, m_log, row, m_at.salesPointColumn(), in.salesPoint,
                       m_f.inputTenths);

            // A weight needs both the own company's rating and the target's.
            const std::string own = cellName(row, m_at.ratingColumn(K() - 1));
            const std::string target = cellName(row, m_at.ratingColumn(K()));
            // A blank cell compares as 0, so a missing rating switches the row to its fallback
            // values, ratio 1 and weight 0, and also avoids a division by zero.
            const std::string rated = "AND(" + own + "<>0," + target + "<>0)";
            const std::string importance =
                "ROUND(" + cellName(row, XlsxHouseLayout::importanceColumn) + ",1)";
            const std::string ratio = cellName(row, m_at.improvementRatioColumn());
            const std::string weight = cellName(row, m_at.absoluteWeightColumn());
            // With an own rating of 3 and a target of 4 the ratio is ROUND(4/3,3) = 1.333.
            writeFormula(m_sheet, m_log, row, m_at.improvementRatioColumn(),
                         "IF(" + rated + ",ROUND(" + target + "/" + own + ",3),1)",
                         shown(gridRow, sh.improvementRatioColumn()), m_f.formulaThousandths);
            // The value is rounded to three places and then to one, and the order shows: 2.0496
            // becomes 2.05 and then 2.1, where a single rounding would give 2.0. With importance
            // 5, ratio 1.333 and sales point 1.2 the product 7.998 becomes 8.0.
            writeFormula(m_sheet, m_log, row, m_at.absoluteWeightColumn(),
                         "IF(" + rated + ",ROUND(ROUND(" + importance + "*" + ratio + "*" +
                             cellName(row, m_at.salesPointColumn()) + ",3),1),0)",
                         shown(gridRow, sh.absoluteWeightColumn()), m_f.formulaTenths);
            // The sum is tested because it is the divisor and is 0 while no row has a weight. A
            // weight of 8.0 in a total of 40 gives 0.2.
            writeFormula(m_sheet, m_log, row, m_at.relativeWeightColumn(),
                         "IF(AND(" + own + "<>0," + importance + "<>0,SUM(" + weights +
                             ")<>0),ROUND(" + weight + "/SUM(" + weights + "),3),0)",
                         shown(gridRow, sh.relativeWeightColumn()), m_f.formulaThousandths);
        }
        // Customer satisfaction: the importance-weighted rating of each rated role, out of 5.
        const std::string importances = roundedImportances();
        // Importances 5 and 3 with ratings 4 and 2 give (20 + 6) / 5 / 8 = 0.65; ratings of 5
        // throughout give 1. The importances are the divisor, so a sum of 0 is caught first. The
        // grid keeps these indexes in the row of the absolute importances, the sheet in a row of
        // its own.
        for (int k = 1; k <= K(); ++k) {
            const int column = m_at.ratingColumn(k);
            const std::string ratings =
                cellName(firstRow(), column) + ":" + cellName(lastRow(), column);
            writeArrayFormula(m_sheet, m_log, m_at.satisfactionIndexRow(), column,
                              "IF(SUMPRODUCT(" + importances + ")=0,0,ROUND(SUMPRODUCT(" +
                                  importances + "," + ratings + ")/5/SUMPRODUCT(" + importances +
                                  "),3))",
                              shown(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k)),
                              m_f.formulaThousandths);
        }
    }

    void writeTechnicalRows() {
        const DocumentShape& sh = m_doc.shape;
        const std::string importances = roundedImportances();
        const int absoluteRow = m_at.absoluteImportanceRow();
        // The fixed range spans the row of absolute importances, the common divisor of the
        // relative ones.
        const std::string absolutes =
            fixedRangeName(absoluteRow, firstTechnical(), absoluteRow, lastTechnical());
        caption(absoluteRow, XlsxHouseLayout::nameColumn,
                std::string(texts::absoluteWeightsRow.pick(m_en)), false);
        caption(m_at.relativeImportanceRow(), XlsxHouseLayout::nameColumn,
                std::string(texts::relativeWeightsRow.pick(m_en)), false);
        for (int j = 1; j <= M(); ++j) {
            const int column = m_at.technicalColumn(j), gridColumn = sh.technicalColumn(j);
            const std::string scores =
                cellName(firstRow(), column) + ":" + cellName(lastRow(), column);
            // A normalised importance is written as the window has it: its formula would need
            // each row's sum, spread over the roof for Wasserman.
            const std::string& absolute = shown(sh.absoluteImportanceRow(), gridColumn);
            // Importances 5 and 3 with scores 9 and 3 give 45 + 9 = 54.0 on the 9-3-1 scale. In
            // the other branch the cell holds a constant, so it does not follow later changes to
            // the inputs on the sheet.
            if (m_doc.method.normalise == Normalisation::None)
                writeArrayFormula(m_sheet, m_log, absoluteRow, column,
                                  "ROUND(SUMPRODUCT(" + importances + "," + valued(scores) + "),1)",
                                  absolute, m_f.formulaTenths);
            else
                writeFormula(m_sheet, m_log, absoluteRow, column, absolute, absolute,
                             m_f.formulaTenths);
            // This stays a formula under every normalisation, as it needs only the row above,
            // however that was filled.
            writeFormula(m_sheet, m_log, m_at.relativeImportanceRow(), column,
                         "IF(SUM(" + absolutes + ")=0,0,ROUND(" + cellName(absoluteRow, column) +
                             "/SUM(" + absolutes + "),3))",
                         shown(sh.relativeImportanceRow(), gridColumn), m_f.formulaThousandths);
        }
        // Technical evaluation: each role's technical ratings weighted by how strongly the
        // customer requirements bear on each technical requirement, out of 5.
        const std::string matrix = matrixRange();
        for (int k = 1; k <= K(); ++k) {
            const int row = m_at.technicalRatingRow(k);
            // The target's row bears a different caption here than its column does among the
            // customer ratings, so roleName serves only the other roles.
            const std::string name =
                k == K() ? std::string(texts::designTargets.pick(m_en)) : roleName(k);
            m_widestName = std::max(m_widestName, widestLine(name));
            caption(row, XlsxHouseLayout::nameColumn, name, false);
            for (int j = 1; j <= M(); ++j)
                writeInput(m_sheet, m_log, row, m_at.technicalColumn(j),
                           m_inputs.technicals[static_cast<size_t>(j - 1)]
                               .ratings[static_cast<size_t>(k - 1)],
                           m_f.inputWhole);
            // One row of M ratings meets a matrix of N rows. The product below uses "*" because it
            // repeats the ratings for each matrix row; as separate SUMPRODUCT arguments the two
            // ranges would need equal dimensions.
            const std::string ratings = fixedRangeName(row, firstTechnical(), row, lastTechnical());
            // With ratings 4 and 2 over columns whose scores sum to 12 and 4, the index is (48 +
            // 8) / 5 / 16 = 0.7. An empty matrix would divide by zero and gives 0 instead.
            writeArrayFormula(m_sheet, m_log, row, m_at.evaluationIndexColumn(),
                              "IF(SUM(" + matrix + ")=0,0,ROUND(SUMPRODUCT(" + ratings + "*" +
                                  matrix + ")/5/SUM(" + matrix + "),3))",
                              shown(sh.technicalRatingRow(k), sh.evaluationIndexColumn()),
                              m_f.formulaThousandths);
        }
    }

    void writeChecks() {
        const int name = XlsxHouseLayout::importanceColumn;
        // The lower bound follows from the rounding to one decimal: 0.05 becomes 0.1, while 0.04
        // would become 0 and count as no importance.
        checkInputs(m_sheet, m_log, firstRow(), name, lastRow(), name,
                    {LXW_VALIDATION_TYPE_DECIMAL, 0.05, 10, {}, {}, texts::rejectImportance}, m_en);
        // The list offers the symbols, not the values of the chosen scale; valued() translates
        // them within the formulas.
        checkInputs(
            m_sheet, m_log, firstRow(), firstTechnical(), lastRow(), lastTechnical(),
            {LXW_VALIDATION_TYPE_LIST, 0, 0, {"9", "3", "1"}, {}, texts::rejectRelationship}, m_en);
        checkInputs(m_sheet, m_log, XlsxHouseLayout::directionRow, firstTechnical(),
                    XlsxHouseLayout::directionRow, lastTechnical(),
                    {LXW_VALIDATION_TYPE_LIST, 0, 0, {"+", "-"}, {}, texts::rejectDirection}, m_en);
        // One check serves both kinds of rating, the customers' and the technical ones.
        const InputCheck rating{LXW_VALIDATION_TYPE_INTEGER, 1, 5, {}, {}, texts::rejectRating};
        checkInputs(m_sheet, m_log, firstRow(), m_at.ratingColumn(1), lastRow(),
                    m_at.ratingColumn(K()), rating, m_en);
        checkInputs(m_sheet, m_log, m_at.technicalRatingRow(1), firstTechnical(),
                    m_at.technicalRatingRow(K()), lastTechnical(), rating, m_en);
        // Only the first row is named, without dollar signs: a spreadsheet reads the formula
        // relative to the top left cell of the range, so each row tests its own sales point.
        const std::string sales = cellName(firstRow(), m_at.salesPointColumn());
        checkInputs(m_sheet, m_log, firstRow(), m_at.salesPointColumn(), lastRow(),
                    m_at.salesPointColumn(),
                    {LXW_VALIDATION_TYPE_CUSTOM_FORMULA,
                     0,
                     0,
                     {},
                     "OR(" + sales + "=1," + sales + "=1.2," + sales + "=1.5)",
                     texts::rejectSalesPoint},
                    m_en);

        // A typed score recolours its cell.
        const std::array<double, 3> scores{9, 3, 1};
        // The rules lie over the input format, so the score colours replace the input fill while a
        // cell equals 9, 3 or 1, and clearing the cell brings the fill back.
        for (size_t s = 0; s < scores.size(); ++s) {
            lxw_conditional_format rule{};
            rule.type = LXW_CONDITIONAL_TYPE_CELL;
            rule.criteria = LXW_CONDITIONAL_CRITERIA_EQUAL_TO;
            rule.value = scores[s];
            rule.format = m_f.scores[s];
            m_log(worksheet_conditional_format_range(
                m_sheet, static_cast<lxw_row_t>(firstRow()),
                static_cast<lxw_col_t>(firstTechnical()), static_cast<lxw_row_t>(lastRow()),
                static_cast<lxw_col_t>(lastTechnical()), &rule));
        }
    }

    void writeLegends() {
        // The legends fill space beside the tables. Excel does not accept overlapping merged
        // ranges, so a change to the layout has to keep these blocks apart.
        const int first = m_at.improvementRatioColumn(), last = m_at.relativeWeightColumn();
        // What the fills mean, over the computed columns.
        lxw_format* const fills[] = {m_f.inputText, m_f.formulaTenths};
        writeText(m_sheet, m_log, XlsxHouseLayout::directionRow, first,
                  std::string(texts::xlsxInputLegend.pick(m_en)), fills[0]);
        mergeText(m_sheet, m_log, XlsxHouseLayout::directionRow, first + 1,
                  XlsxHouseLayout::directionRow, last,
                  std::string(texts::xlsxFormulaLegend.pick(m_en)), fills[1]);

        mergeText(m_sheet, m_log, m_at.relativeImportanceRow(), m_at.ratingColumn(1),
                  m_at.relativeImportanceRow(), m_at.ratingColumn(K()),
                  std::string(texts::customerSatisfaction.pick(m_en)), m_f.caption);
        // The merge begins at the second rating column and leaves the first one free in this row.
        mergeText(m_sheet, m_log, m_at.technicalRatingRow(1), m_at.ratingColumn(2),
                  m_at.technicalRatingRow(1), m_at.ratingColumn(K()),
                  std::string(texts::areaTechnicalEvaluation.pick(m_en)), m_f.caption);
        mergeText(m_sheet, m_log, m_at.absoluteImportanceRow(), first, m_at.relativeImportanceRow(),
                  last, bareLineFeeds(std::string(texts::ratingLegend.pick(m_en))), m_f.legend);
        const std::array<TextPair, 3> scores{texts::strongRelationship, texts::moderateRelationship,
                                             texts::weakRelationship};
        for (size_t s = 0; s < scores.size(); ++s) {
            // The three lines of the legend stand in the rows of the first three rated roles. Even
            // a House with one competitor has three: the competitor, the own company and the
            // target.
            const int row = m_at.technicalRatingRow(1 + static_cast<int>(s));
            mergeText(m_sheet, m_log, row, first, row, last, std::string(scores[s].pick(m_en)),
                      m_f.scores[s]);
        }
    }

    void shapeSheet() {
        const auto column = [this](int first, int last, double width) {
            m_log(worksheet_set_column(m_sheet, static_cast<lxw_col_t>(first),
                                       static_cast<lxw_col_t>(last), width, nullptr));
        };
        // A widest name of 30 gives a width of 32. Names beyond the limit of 60 wrap, as their
        // formats allow it.
        column(XlsxHouseLayout::nameColumn, XlsxHouseLayout::nameColumn,
               std::clamp(m_widestName + 2, 16, 60));
        column(XlsxHouseLayout::importanceColumn, XlsxHouseLayout::importanceColumn, 7);
        column(firstTechnical(), lastTechnical(), 6);
        column(m_at.ratingColumn(1), m_at.ratingColumn(K()), 7);
        column(m_at.improvementRatioColumn(), m_at.relativeWeightColumn(), 9);
        // The turned captions stand in a row tall enough for the longest of them; longer ones
        // wrap into a second line of the column.
        const double height = std::clamp(6.5 * m_widestTurned + 12, 60.0, 300.0);
        m_log(worksheet_set_row(m_sheet, static_cast<lxw_row_t>(m_at.captionRow), height, nullptr));
        // The names of both kinds of requirement stay in sight as the sheet scrolls.
        worksheet_freeze_panes(m_sheet, static_cast<lxw_row_t>(firstRow()),
                               static_cast<lxw_col_t>(firstTechnical()));
        worksheet_set_landscape(m_sheet);
        // One page across and one down, so a large House is printed smaller instead of being
        // split.
        worksheet_fit_to_pages(m_sheet, 1, 1);
    }

    // The document, the inputs, the formats and the log are held by reference, so they have to
    // outlive this object.
    const HouseDocument& m_doc;
    const DocumentInputs& m_inputs;
    XlsxHouseLayout m_at;
    lxw_worksheet* m_sheet;
    const SheetFormats& m_f;
    bool m_en;
    ErrorLog& m_log;
    // Both widths are in display columns as displayWidth counts them, not in bytes, which would
    // overstate names in UTF-8.
    int m_widestName = 0;
    int m_widestTurned = 0;
};

// Lists each correlation as one row, with the numbers and names of both requirements and a sign,
// since the triangular roof has no counterpart in the cells of the main sheet.
void writeCorrelationSheet(const DocumentInputs& in, lxw_worksheet* sheet, const SheetFormats& f,
                           bool en, ErrorLog& log) {
    const std::string number(texts::xlsxNumberCaption.pick(en));
    const std::string technical(texts::xlsxTechnicalCaption.pick(en));
    const std::array<std::string, 5> captions{number, technical, number, technical,
                                              std::string(texts::cornerCorrelation.pick(en))};
    for (size_t c = 0; c < captions.size(); ++c)
        writeText(sheet, log, 0, static_cast<int>(c), captions[c], f.caption);
    int widest = widestLine(technical);
    int row = 1;
    for (const CorrelationInput& pair : in.correlations) {
        // The pair holds requirement numbers from 1, the list of names counts from 0.
        const std::string& first = in.technicals[static_cast<size_t>(pair.first - 1)].name;
        const std::string& second = in.technicals[static_cast<size_t>(pair.second - 1)].name;
        widest = std::max({widest, widestLine(first), widestLine(second)});
        log(worksheet_write_number(sheet, static_cast<lxw_row_t>(row), 0, pair.first, f.legend));
        writeText(sheet, log, row, 1, first, f.legend);
        log(worksheet_write_number(sheet, static_cast<lxw_row_t>(row), 2, pair.second, f.legend));
        writeText(sheet, log, row, 3, second, f.legend);
        writeText(sheet, log, row, 4,
                  pair.correlation == Correlation::Positive ? "+" : "-", f.legend);
        ++row;
    }
    // The note takes the first row under the captions, which the loop has left unused in this
    // case.
    if (in.correlations.empty())
        writeText(sheet, log, 1, 0, std::string(texts::xlsxNoCorrelations.pick(en)), nullptr);
    // Both name columns share one width, taken from the longest name on either side.
    const double nameWidth = std::clamp(widest + 2, 12, 60);
    log(worksheet_set_column(sheet, 0, 0, 8, nullptr));
    log(worksheet_set_column(sheet, 1, 1, nameWidth, nullptr));
    log(worksheet_set_column(sheet, 2, 2, 8, nullptr));
    log(worksheet_set_column(sheet, 3, 3, nameWidth, nullptr));
    log(worksheet_set_column(sheet, 4, 4, 12, nullptr));
    worksheet_freeze_panes(sheet, 1, 0);
    worksheet_fit_to_pages(sheet, 1, 0);  // printed as wide as the page
}

void writeDescriptionSheet(const std::string& description, const std::string& memo,
                           const CalculationMethod& method, lxw_worksheet* sheet,
                           const SheetFormats& f, bool en, ErrorLog& log) {
    // Each block takes two rows, a caption and its text; the starts at 0, 3 and 6 leave an empty
    // row between them.
    const auto block = [&](int row, const TextPair& title, const std::string& text) {
        writeText(sheet, log, row, 0, std::string(title.pick(en)), f.caption);
        // The line breaks are unified before the lines are counted for the row height.
        const std::string lines = bareLineFeeds(text);
        writeText(sheet, log, row + 1, 0, lines, f.plainText);
        // Rows do not grow by themselves in every spreadsheet; this one shows the whole text.
        log(worksheet_set_row(sheet, static_cast<lxw_row_t>(row + 1),
                              std::clamp(15.0 * lineCount(lines), 15.0, 409.0), nullptr));
    };
    block(0, texts::xlsxDescriptionCaption, description);
    // The memo is passed in by the caller, whereas the description is part of the document.
    block(3, texts::memoCaption, memo);
    // Which way the workbook's numbers were calculated.
    block(6, texts::methodWindowCaption, methodDescription(method, en));
    log(worksheet_set_column(sheet, 0, 0, 100, nullptr));
    // The 0 sets no limit on the number of pages in height, so long notes run on instead of
    // shrinking.
    worksheet_fit_to_pages(sheet, 1, 0);
}

// Removes the temporary file however the export ends.
class TemporaryFile {
public:
    // Takes over the file at this path: it is removed when the object goes out of scope.
    explicit TemporaryFile(std::string path) : m_path(std::move(path)) {}
    ~TemporaryFile() {
        if (!m_path.empty()) std::remove(m_path.c_str());
    }
    // A copy would remove the file while the other object still needs it. Declaring these also
    // rules out moving, so the object has to be built in its final place.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::optional<TemporaryFile> makeTemporaryFile(FileFailure* failure) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    // Without a usable temporary folder from the environment, the usual one is tried; if that
    // fails too, mkstemp reports it.
    if (error) folder = "/tmp";
    std::string name = (folder / "kuvalan-xlsx-XXXXXX").string();
    // mkstemp replaces the six X in `name` itself and creates the file, so no other process gets
    // the same name. The descriptor is closed again below because the library opens the file by
    // its path.
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        if (failure) {
            failure->error = errno;
            failure->reason =
                std::string(std::error_code(errno, std::generic_category()).message());
        }
        return std::nullopt;
    }
    ::close(fd);
    // Built in place because TemporaryFile can be neither copied nor moved.
    return std::optional<TemporaryFile>(std::in_place, name);
}

}  // namespace

std::optional<std::string> documentXlsx(const HouseDocument& doc, const std::string& memo, bool en,
                                        FileFailure* failure) {
    // The library writes only to a named file; the bytes are read back so that the caller
    // writes them as it writes every file.
    std::optional<TemporaryFile> file = makeTemporaryFile(failure);
    // makeTemporaryFile has already filled in the failure.
    if (!file) return std::nullopt;
    lxw_workbook* book = workbook_new(file->path().c_str());
    if (!book) {
        if (failure) failure->reason = "the workbook could not be started";
        return std::nullopt;
    }
    ErrorLog log;
    const SheetFormats formats = makeFormats(book);
    const auto addSheet = [&](const TextPair& name) {
        // The order of these calls is the order of the tabs in the workbook.
        return workbook_add_worksheet(book, std::string(name.pick(en)).c_str());
    };
    lxw_worksheet* house = addSheet(texts::xlsxHouseSheet);
    lxw_worksheet* roof = addSheet(texts::xlsxCorrelationSheet);
    lxw_worksheet* notes = addSheet(texts::xlsxDescriptionSheet);
    if (house && roof && notes) {
        // The inputs are gathered once and shared by the two sheets that need them.
        const DocumentInputs inputs = documentInputs(doc);
        HouseSheet(doc, inputs, house, formats, en, log).write();
        writeCorrelationSheet(inputs, roof, formats, en, log);
        writeDescriptionSheet(doc.description, memo, doc.method, notes, formats, en, log);
    } else {
        // A sheet that could not be added leaves only a null pointer and no error code, so one is
        // entered by hand; otherwise the export would go on as if complete.
        log(LXW_ERROR_MEMORY_MALLOC_FAILED);
    }
    // Closing writes the file and frees the book with its sheets and formats. It has to happen
    // even after an error, and before the bytes are read.
    const lxw_error closed = workbook_close(book);
    log(closed);
    // Checked only after closing, so that an early failure does not leave the book allocated.
    if (log.first() != LXW_NO_ERROR) {
        if (failure) failure->reason = lxw_strerror(log.first());
        return std::nullopt;
    }
    // The bytes are in the return value before `file` is destroyed and its file removed.
    return readFileBytes(file->path(), failure);
}

}  // namespace kuv
