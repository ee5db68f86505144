#include "core/output/csv_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/matrix/calculation_method.h"
#include "core/matrix/matrix_layout.h"
#include "core/presentation/texts.h"

namespace kuv {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Reads CSV as a spreadsheet does (RFC 4180), so that the tests see fields, not bytes. A quote
// that is not doubled inside a quoted field, or a stray quote in a plain one, fails the test.
Records parseCsv(const std::string& csv) {
    Records records(1, std::vector<std::string>(1));
    size_t i = 0;
    while (i < csv.size()) {
        std::string& field = records.back().back();
        if (csv[i] == '"' && field.empty()) {
            for (++i; i < csv.size(); ++i) {
                if (csv[i] != '"') {
                    field += csv[i];
                } else if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;  // the closing quote
            continue;
        }
        if (csv.compare(i, 2, "\r\n") == 0) {
            records.emplace_back(1);
            i += 2;
        } else if (csv[i] == ',') {
            records.back().emplace_back();
            ++i;
        } else {
            EXPECT_NE(csv[i], '"') << "stray quote at byte " << i;
            EXPECT_NE(csv[i], '\n') << "bare line feed outside quotes at byte " << i;
            field += csv[i++];
        }
    }
    EXPECT_EQ(records.back(), std::vector<std::string>(1)) << "the last record has no CRLF";
    records.pop_back();
    return records;
}

constexpr const char* kBom = "\xEF\xBB\xBF";

HouseDocument laidOut(const DocumentShape& shape, bool english = false) {
    HouseDocument doc;
    doc.shape = shape;
    doc.unitWidth = 18;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{{}, english, 8});
    return doc;
}

Records csvRecords(const HouseDocument& doc, bool english = false) {
    const std::string csv = documentCsv(doc, english);
    EXPECT_EQ(csv.substr(0, 3), kBom);
    return parseCsv(csv.substr(3));
}

TEST(CsvExport, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"plain 9", "plain 9"},
        {"客户需求", "客户需求"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"便携，音箱", "便携，音箱"},  // a full-width comma is no separator
    };
    for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

// A name a spreadsheet would run as a formula keeps its text but is no formula any more.
TEST(CsvExport, TextsThatSpreadsheetsWouldRunAreNeutralised) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"=1+2", "'=1+2"},
        {"@SUM(A1:A3)", "'@SUM(A1:A3)"},
        {"+HYPERLINK(\"http://x\")", "\"'+HYPERLINK(\"\"http://x\"\")\""},
        {"-2+3", "'-2+3"},
        {"=cmd,\"a\"", "\"'=cmd,\"\"a\"\"\""},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"-", "-"},      // directions
        {"+", "+"},
        {"-2", "-2"},    // numbers
        {"+3", "+3"},
        {"-0.5", "-0.5"},
        {"1.2.3", "1.2.3"},
        {"a=b", "a=b"},  // only the first character counts
        {"--", "'--"},
    };
    for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

TEST(CsvExport, OneRecordPerGridRowAndOneFieldPerGridColumn) {
    for (const DocumentShape shape :
         {DocumentShape{3, 3, 1}, DocumentShape{15, 20, 0}, DocumentShape{4, 7, 0}}) {
        HouseDocument doc = laidOut(shape);
        // Separators and line breaks in cells must not add records or fields.
        doc.grid.setText(shape.customerRow(1), 0, "a,b\r\nc \"d\"");
        const std::string csv = documentCsv(doc, false);
        ASSERT_TRUE(csv.starts_with(kBom));
        ASSERT_TRUE(csv.ends_with("\r\n"));
        const Records records = parseCsv(csv.substr(3));
        ASSERT_EQ(records.size(), static_cast<size_t>(shape.rowCount()));
        for (const auto& record : records)
            EXPECT_EQ(record.size(), static_cast<size_t>(shape.columnCount()));
        EXPECT_EQ(records[static_cast<size_t>(shape.customerRow(1))][0], "a,b\nc \"d\"");
    }
}

TEST(CsvExport, AMethodOtherThanTheDefaultIsNamedAfterTheGrid) {
    const DocumentShape shape{3, 3, 1};
    HouseDocument doc = laidOut(shape);
    EXPECT_EQ(csvRecords(doc).size(), static_cast<size_t>(shape.rowCount()));
    doc.method.scale = {5, 3, 1};
    doc.method.normalise = Normalisation::Lyman;
    for (const bool english : {false, true}) {
        const Records records = csvRecords(doc, english);
        ASSERT_EQ(records.size(), static_cast<size_t>(shape.rowCount() + 1));
        EXPECT_EQ(records.back().size(), static_cast<size_t>(shape.columnCount()));
        EXPECT_EQ(records.back()[0], methodDescription(doc.method, english));
        EXPECT_NE(records.back()[0].find("5-3-1"), std::string::npos) << records.back()[0];
    }
}

TEST(CsvExport, MergedRangeShowsItsTextOnceAtItsTopLeft) {
    const DocumentShape shape{3, 3, 1};
    HouseDocument doc = laidOut(shape);
    const int row = shape.customerRow(2), R = shape.R();
    doc.grid.setText(row, R, "1.333");      // the improvement ratio spans R..R+2
    doc.grid.setText(row, R + 1, "stale");  // inside the range: never shown
    const Records records = csvRecords(doc);
    const auto& record = records[static_cast<size_t>(row)];
    EXPECT_EQ(record[static_cast<size_t>(R)], "1.333");
    EXPECT_EQ(record[static_cast<size_t>(R + 1)], "");
    EXPECT_EQ(record[static_cast<size_t>(R + 2)], "");
    // The direction legend spans the first twenty columns of row 0.
    EXPECT_EQ(records[0][0], texts::directionOfImprovement.zh);
    for (size_t c = 1; c <= 19; ++c) EXPECT_EQ(records[0][c], "") << c;
}

TEST(CsvExport, HiddenColumnsShowNothing) {
    const DocumentShape shape{3, 3, 1};
    HouseDocument doc = laidOut(shape);
    const int row = shape.customerRow(1), c = shape.technicalColumn(1);
    doc.grid.setText(row, 5, "hidden");          // columns 1..16 have no width
    doc.grid.setText(row, c - 1, "hidden too");  // a group's outer columns neither
    doc.grid.setText(row, c, "9");
    const Records records = csvRecords(doc);
    const auto& record = records[static_cast<size_t>(row)];
    EXPECT_EQ(record[5], "");
    EXPECT_EQ(record[static_cast<size_t>(c - 1)], "");
    EXPECT_EQ(record[static_cast<size_t>(c)], "9");
}

TEST(CsvExport, LabelsAndCornerShowWhereTheyCoverTheHeader) {
    for (const bool en : {false, true}) {
        SCOPED_TRACE(en ? "English" : "Chinese");
        const DocumentShape shape{3, 4, 0};
        HouseDocument doc = laidOut(shape, en);
        doc.headerCaptions[3] = "电池,容量";  // technical requirement 2
        doc.grid.setText(1, shape.technicalColumn(2), "电池,容量");
        doc.headerCaptions[23] = "乙公司";  // competitor B
        doc.cornerTechnicalCaption = "技术\r\n指标";
        const Records records = csvRecords(doc, en);
        const auto header = [&](int row, int column) {
            return records[static_cast<size_t>(row)][static_cast<size_t>(column)];
        };
        // The label covers the group's three columns over rows 1..6: its caption goes to the
        // range's first cell, not to the middle cell that keeps the name in the grid.
        const int first = shape.technicalColumn(2) - 1;
        EXPECT_EQ(header(1, first), "电池,容量");
        EXPECT_EQ(header(1, first + 1), "");
        for (int r = 2; r <= 6; ++r) EXPECT_EQ(header(r, first), "");
        EXPECT_EQ(header(1, shape.ratingColumn(2) - 1), "乙公司");
        EXPECT_EQ(header(1, 17), texts::labelImportance.pick(en));
        EXPECT_EQ(header(1, shape.R() + 6), texts::labelAbsoluteWeights.pick(en));
        // The corner's captions top to bottom, each line on its own.
        EXPECT_EQ(header(1, 0), en ? "技术\n指标\nCorrelation\nCustomer\nRequirements"
                                   : "技术\n指标\n相关性\n客户\n需求");
        for (int r = 2; r <= 6; ++r) EXPECT_EQ(header(r, 0), "");
        // The evaluation caption's two labels read as one text on their block.
        EXPECT_EQ(header(shape.technicalRatingRow(1), shape.B() + 3),
                  en ? "Technical evaluation" : "技术评估");
    }
}

TEST(CsvExport, UnlabelledTechnicalColumnsOfASmallShapeStayPlainCells) {
    // Labels beyond the shape's requirements are not shown and cover nothing.
    const DocumentShape shape{3, 3, 1};
    HouseDocument doc = laidOut(shape);
    doc.headerCaptions[10] = "never shown";
    const Records records = csvRecords(doc);
    for (const auto& record : records)
        for (const auto& field : record) EXPECT_NE(field, "never shown");
}

}  // namespace
}  // namespace kuv
