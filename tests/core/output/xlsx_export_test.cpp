#include "core/output/xlsx_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../io/io_test_support.h"
#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/matrix/document_inputs.h"
#include "core/output/example_generator.h"
#include "core/output/seeded_random.h"
#include "core/presentation/data_export_texts.h"

namespace kuv {
namespace {

TEST(XlsxExport, ColumnsAreNamedAsSpreadsheetsNameThem) {
    const std::vector<std::pair<int, std::string>> cases{{0, "A"},    {25, "Z"},   {26, "AA"},
                                                         {27, "AB"},  {51, "AZ"},  {52, "BA"},
                                                         {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [column, name] : cases) EXPECT_EQ(spreadsheetColumnName(column), name);
}

TEST(XlsxExport, WritesAZipWorkbook) {
    HouseDocument doc = laidOut({3, 4, 1});
    SeededRandom random(3);
    generateExample(doc, random, true);
    recalculate(doc, {});
    FileFailure failure;
    const std::optional<std::string> bytes = documentXlsx(doc, "memo", true, &failure);
    ASSERT_TRUE(bytes) << failure.reason;
    EXPECT_EQ(bytes->substr(0, 4), std::string("PK\x03\x04", 4));
}

// ---- What a spreadsheet computes from the workbook ----------------------------------------------

// One line of a CSV LibreOffice wrote: tab-separated, quoted where a field holds a line break.
std::vector<std::vector<std::string>> tabSeparatedRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\t') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
        } else if (c != '\r') {
            field += c;
        }
    }
    if (!field.empty() || !rows.back().empty())
        rows.back().push_back(field);
    else
        rows.pop_back();
    return rows;
}

std::string officeProgram() {
    for (const char* path : {"/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"})
        if (std::filesystem::exists(path)) return path;
    return {};
}

// A workbook to recalculate, and the document whose recalculated cells it must then show.
struct RecalcCase {
    std::string name;
    HouseDocument written;   // exported as it is, its computed cells possibly out of date
    HouseDocument expected;  // recalculated
    bool english = false;
};

HouseDocument seededExample(const DocumentShape& shape, std::uint64_t seed, bool english) {
    HouseDocument doc = laidOut(shape);
    SeededRandom random(seed);
    generateExample(doc, random, english);
    EXPECT_TRUE(recalculate(doc, {}).completed);
    return doc;
}

void addCase(std::vector<RecalcCase>& cases, std::string name, const HouseDocument& written,
             bool english) {
    HouseDocument expected = written;
    const RecalcOutcome outcome = recalculate(expected, {});
    ASSERT_TRUE(outcome.completed && outcome.rejections.empty()) << name;
    cases.push_back({std::move(name), written, std::move(expected), english});
}

// The two spreadsheets read a workbook alike but for two things, both outside the formulas:
// Gnumeric shows a typed 7.35 (in binary 7.3499...) with one decimal as 7.3, where LibreOffice and
// the editor show 7.4 (its formulas round it to 7.4 all the same), and it shows a control
// character in a name as the workbook escapes it ("_x0007_").
enum class Engine { LibreOffice, Gnumeric };

// Every computed cell the spreadsheet shows is the text the window shows for it, and so are the
// importances, which the editor rounds to one decimal.
void expectWindowValues(const RecalcCase& c, const std::vector<std::vector<std::string>>& rows,
                        Engine engine) {
    SCOPED_TRACE(c.name);
    const DocumentShape& sh = c.expected.shape;
    const XlsxHouseLayout at{sh};
    const MatrixGrid& g = c.expected.grid;
    const auto shown = [&rows](int row, int column) -> std::string {
        const auto r = static_cast<size_t>(row), col = static_cast<size_t>(column);
        return r < rows.size() && col < rows[r].size() ? rows[r][col] : "(missing)";
    };
    int compared = 0;
    const auto expect = [&](int row, int column, int gridRow, int gridColumn) {
        EXPECT_EQ(shown(row, column), g.text(gridRow, gridColumn))
            << "sheet cell " << spreadsheetColumnName(column) << row + 1;
        ++compared;
    };
    for (int i = 1; i <= sh.N(); ++i) {
        const int row = at.customerRow(i), gridRow = sh.customerRow(i);
        const std::string& typed = c.written.grid.text(gridRow, DocumentShape::importanceColumn);
        if (engine == Engine::Gnumeric && typed.find('.') != std::string::npos &&
            typed.size() - typed.find('.') > 2) {
            EXPECT_NEAR(std::stod(shown(row, at.importanceColumn)),
                        std::stod(g.text(gridRow, DocumentShape::importanceColumn)), 0.1001);
            ++compared;
        } else {
            expect(row, at.importanceColumn, gridRow, DocumentShape::importanceColumn);
        }
        expect(row, at.improvementRatioColumn(), gridRow, sh.improvementRatioColumn());
        expect(row, at.absoluteWeightColumn(), gridRow, sh.absoluteWeightColumn());
        expect(row, at.relativeWeightColumn(), gridRow, sh.relativeWeightColumn());
    }
    for (int j = 1; j <= sh.M(); ++j) {
        expect(at.absoluteImportanceRow(), at.technicalColumn(j), sh.absoluteImportanceRow(),
               sh.technicalColumn(j));
        expect(at.relativeImportanceRow(), at.technicalColumn(j), sh.relativeImportanceRow(),
               sh.technicalColumn(j));
    }
    for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
        expect(at.satisfactionIndexRow(), at.ratingColumn(k), sh.absoluteImportanceRow(),
               sh.satisfactionIndexColumn(k));
        expect(at.technicalRatingRow(k), at.evaluationIndexColumn(), sh.technicalRatingRow(k),
               sh.evaluationIndexColumn());
    }
    EXPECT_EQ(compared, 4 * sh.N() + 2 * sh.M() + 2 * sh.ratingRoleCount());
}

std::string memoOf(const RecalcCase& c) { return "Memo of " + c.name + "\r\n第二行"; }

std::string withBareLineFeeds(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

// The second sheet lists the marked pairs of the roof, the third the description and the memo.
void expectRoofAndNotes(const RecalcCase& c, const std::vector<std::vector<std::string>>& roof,
                        const std::vector<std::vector<std::string>>& notes) {
    SCOPED_TRACE(c.name);
    const DocumentInputs in = documentInputs(c.expected);
    if (in.correlations.empty()) {
        ASSERT_EQ(roof.size(), 2u);
        EXPECT_EQ(roof[1][0], texts::xlsxNoCorrelations.pick(c.english));
    } else {
        ASSERT_EQ(roof.size(), in.correlations.size() + 1);
    }
    for (size_t n = 0; n < in.correlations.size(); ++n) {
        const CorrelationInput& pair = in.correlations[n];
        const std::vector<std::string> expected{
            std::to_string(pair.first), in.technicals[static_cast<size_t>(pair.first - 1)].name,
            std::to_string(pair.second), in.technicals[static_cast<size_t>(pair.second - 1)].name,
            pair.correlation == Correlation::Positive ? "+" : "-"};
        EXPECT_EQ(roof[n + 1], expected);
    }
    ASSERT_GE(notes.size(), 8u);
    EXPECT_EQ(notes[1][0], withBareLineFeeds(c.expected.description));
    EXPECT_EQ(notes[4][0], withBareLineFeeds(memoOf(c)));
    EXPECT_EQ(notes[7][0], methodDescription(c.expected.method, c.english));
}

std::vector<RecalcCase> recalcCases() {
    std::vector<RecalcCase> cases;
    // Examples of every kind of shape, the largest included.
    const std::vector<std::pair<DocumentShape, std::uint64_t>> examples{{{3, 3, 0}, 5},
                                                                        {{15, 20, 0}, 20211205},
                                                                        {{15, 20, 1}, 77},
                                                                        {{7, 11, 1}, 4},
                                                                        {{4, 6, 0}, 9}};
    bool english = false;
    for (const auto& [shape, seed] : examples) {
        english = !english;
        addCase(cases,
                "example_" + std::to_string(shape.N()) + "x" + std::to_string(shape.M()) + "_" +
                    std::to_string(seed),
                seededExample(shape, seed, english), english);
    }
    // Every fixture the editor opens without refusing a value.
    for (const auto& entry : std::filesystem::directory_iterator(KUV_FIXTURES_DIR)) {
        if (entry.path().extension() != ".kuv") continue;
        HouseDocument doc;
        doc.unitWidth = 18;
        if (!loadDocumentFile(doc, entry.path().string(), ScreenMetrics{}, testContext()).ok())
            continue;
        HouseDocument probe = doc;
        const RecalcOutcome outcome = recalculate(probe, {});
        if (outcome.completed && outcome.rejections.empty())
            addCase(cases, "fixture_" + entry.path().stem().string(), probe, false);
    }

    // Values changed in the spreadsheet after the export: the workbook keeps the old results,
    // and the recalculation must give what the editor computes for the same change.
    HouseDocument changed = seededExample({6, 5, 0}, 31, true);
    const DocumentShape& sh = changed.shape;
    MatrixGrid& g = changed.grid;
    g.setText(sh.customerRow(1), DocumentShape::importanceColumn, "7.35");  // the editor: 7.4
    g.setText(sh.customerRow(2), DocumentShape::importanceColumn, "0.05");
    g.setText(sh.customerRow(3), DocumentShape::importanceColumn, "");
    g.setText(sh.customerRow(2), sh.ratingColumn(sh.ratingRoleCount() - 1), "1");
    g.setText(sh.customerRow(4), sh.ratingColumn(sh.ratingRoleCount()), "");  // no target
    g.setText(sh.customerRow(5), sh.salesPointColumn(), "1.5");
    g.setText(sh.customerRow(1), sh.technicalColumn(2), "9");
    g.setText(sh.customerRow(6), sh.technicalColumn(5), "");
    g.setText(sh.technicalRatingRow(1), sh.technicalColumn(3), "1");
    addCase(cases, "changed_inputs", changed, true);

    // Another scale: the formulas count each symbol at the scale's value, also when the results
    // in the workbook were made before the scale was chosen.
    HouseDocument scaled = seededExample({5, 6, 0}, 12, false);
    scaled.method.scale = {5, 3, 1};
    addCase(cases, "scale_5_3_1", scaled, false);
    HouseDocument custom = seededExample({4, 5, 1}, 13, true);
    custom.method.scale = {4.5, 2, 0.5};
    addCase(cases, "scale_custom", custom, true);
    // A normalised technical importance is written as the window has it.
    HouseDocument lyman = seededExample({6, 7, 0}, 14, true);
    lyman.method = {{9, 5, 1}, Normalisation::Lyman};
    EXPECT_TRUE(recalculate(lyman, {}).completed);
    addCase(cases, "lyman_9_5_1", lyman, true);

    // Nothing rated and nothing scored: every guard against a division by zero.
    HouseDocument empty = seededExample({3, 4, 1}, 2, false);
    for (int i = 1; i <= 3; ++i) {
        const int row = empty.shape.customerRow(i);
        empty.grid.setText(row, DocumentShape::importanceColumn, "");
        for (int j = 1; j <= 4; ++j) empty.grid.setText(row, empty.shape.technicalColumn(j), "");
    }
    addCase(cases, "nothing_scored", empty, false);

    // Names a spreadsheet could take for formulas stay names.
    HouseDocument hostile = seededExample({3, 3, 0}, 8, true);
    hostile.grid.setText(hostile.shape.customerRow(1), 0, "=1+1");
    hostile.grid.setText(hostile.shape.customerRow(2), 0, "@SUM(A1:A3)");
    hostile.grid.setText(hostile.shape.customerRow(3), 0, "bell\x07 <tag> & \"quote\"");
    addCase(cases, "hostile_names", hostile, true);
    return cases;
}

using Rows = std::vector<std::vector<std::string>>;

// What a spreadsheet shows of one recalculated workbook, sheet by sheet, checked against the
// window: the computed cells, the roof's pairs, the notes and the names as typed.
void expectRecalculatedSheets(const RecalcCase& c, Engine engine,
                              const std::function<Rows(const TextPair&)>& sheet) {
    const Rows rows = sheet(texts::xlsxHouseSheet);
    expectWindowValues(c, rows, engine);
    expectRoofAndNotes(c, sheet(texts::xlsxCorrelationSheet), sheet(texts::xlsxDescriptionSheet));
    const XlsxHouseLayout at{c.expected.shape};
    for (int i = 1; i <= c.expected.shape.N(); ++i) {
        std::string name = c.expected.grid.text(c.expected.shape.customerRow(i), 0);
        if (engine == Engine::Gnumeric) {
            std::string escaped;
            for (const char ch : name) {
                char code[8];
                std::snprintf(code, sizeof code, "_x%04X_", static_cast<unsigned char>(ch));
                escaped += static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n'
                               ? std::string(code)
                               : std::string(1, ch);
            }
            name = escaped;
        }
        EXPECT_EQ(rows.at(static_cast<size_t>(at.customerRow(i))).at(0), name) << c.name;
    }
}

// Writes every case's workbook into `folder`; the names of the files, quoted for a shell.
std::string writeWorkbooks(const std::vector<RecalcCase>& cases, const TempFolder& folder) {
    std::string files;
    for (const RecalcCase& c : cases) {
        FileFailure failure;
        const std::optional<std::string> bytes =
            documentXlsx(c.written, memoOf(c), c.english, &failure);
        EXPECT_TRUE(bytes) << c.name << ": " << failure.reason;
        if (!bytes) continue;
        writeBytes(folder.file(c.name + ".xlsx"), *bytes);
        files += " '" + folder.file(c.name + ".xlsx") + "'";
    }
    return files;
}

// A second engine: Gnumeric evaluates what LibreOffice evaluates, array formulas included.
TEST(XlsxExport, GnumericRecalculationGivesTheWindowsValues) {
    if (!std::filesystem::exists("/usr/bin/ssconvert"))
        GTEST_SKIP() << "Gnumeric (ssconvert) is not installed, so the XLSX export's formulas "
                        "were not recalculated by it; install gnumeric to check them.";
    const std::vector<RecalcCase> cases = recalcCases();
    TempFolder folder;
    writeWorkbooks(cases, folder);
    for (const RecalcCase& c : cases) {
        // Every sheet as tab-separated text, each cell as shown.
        const std::string command =
            "cd '" + folder.path().string() + "' && timeout 120 ssconvert --recalc -S "
            "--export-type=Gnumeric_stf:stf_assistant -O \"separator='\t' format=preserve "
            "eol=unix charset=UTF-8 quoting-mode=auto\" '" + c.name + ".xlsx' '" + c.name +
            "-%n.csv' > '" + c.name + ".log' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << readBytes(folder.file(c.name + ".log"));
        expectRecalculatedSheets(c, Engine::Gnumeric, [&](const TextPair& name) {
            const int index = &name == &texts::xlsxHouseSheet          ? 0
                              : &name == &texts::xlsxCorrelationSheet ? 1
                                                                       : 2;
            const std::string csv =
                readBytes(folder.file(c.name + "-" + std::to_string(index) + ".csv"));
            EXPECT_FALSE(csv.empty()) << c.name << "\n" << readBytes(folder.file(c.name + ".log"));
            return tabSeparatedRows(csv);
        });
    }
}

TEST(XlsxExport, SpreadsheetRecalculationGivesTheWindowsValues) {
    const std::string office = officeProgram();
    if (office.empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed, so the XLSX export's formulas "
                        "were not recalculated; install libreoffice-calc-nogui to check them.";

    const std::vector<RecalcCase> cases = recalcCases();
    TempFolder folder;
    const std::string files = writeWorkbooks(cases, folder);
    // A profile of its own that recalculates every formula when a workbook is loaded, instead of
    // showing the results kept in it.
    std::filesystem::create_directories(folder.path() / "profile" / "user");
    writeBytes(folder.file("profile/user/registrymodifications.xcu"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
               "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
               "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
               "<prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\"><value>0</value></prop>"
               "</item>\n</oor:items>\n");
    // Every sheet as CSV: tabs, UTF-8, each cell as shown (its number format applied).
    const std::string command =
        "cd '" + folder.path().string() + "' && timeout 600 '" + office +
        "' -env:UserInstallation=file://" + folder.file("profile") +
        " --headless --convert-to 'csv:Text - txt - csv "
        "(StarCalc):9,34,76,1,,0,false,true,true,false,false,-1' --outdir '" +
        folder.file("out") + "'" + files + " > office.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readBytes(folder.file("office.log"));

    for (const RecalcCase& c : cases) {
        // LibreOffice names each sheet's file after the workbook and the sheet.
        expectRecalculatedSheets(c, Engine::LibreOffice, [&](const TextPair& name) {
            const std::string csv = readBytes(
                folder.file("out/" + c.name + "-" + std::string(name.pick(c.english)) + ".csv"));
            EXPECT_FALSE(csv.empty()) << c.name << "\n" << readBytes(folder.file("office.log"));
            return tabSeparatedRows(csv);
        });
    }
}

}  // namespace
}  // namespace kuv
