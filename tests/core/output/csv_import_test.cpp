/*
 * Passes CSV bytes to readDocumentCsv and checks either the inputs it yields or the message, line
 * and column of its refusal. Accepted texts go through imported, which reads into a new document
 * and returns the inputs for comparison. Refused texts are read into a laid-out document holding a
 * marked cell, so the test also catches an import that changes the document before it fails.
 */
#include "core/output/csv_import.h"

#include <gtest/gtest.h>

#include <string>

#include "../io/io_test_support.h"
#include "core/base/text_codec.h"
#include "core/matrix/document_inputs.h"
#include "core/presentation/data_export_texts.h"

namespace kuv {
namespace {

// Returns nullopt when the bytes are refused; the reason then goes to failure, which a caller may
// leave null if it needs no detail.
std::optional<DocumentInputs> imported(std::string_view bytes,
                                       CsvImportFailure* failure = nullptr) {
    HouseDocument doc;
    doc.unitWidth = 18;
    if (!readDocumentCsv(doc, bytes, ScreenMetrics{}, testContext(true), failure))
        return std::nullopt;
    return documentInputs(doc);
}

TEST(CsvImport, ReadsTheShapePeopleTypeWithAnySeparator) {
    // The same House with commas, semicolons, tabs; quoted names with separators and quotes.
    for (const std::string& text :
         {std::string("House,Importance,Weight,Battery,\"Size, total\"\r\n"
                      "Easy to carry,5,9,3,\r\n\"Long \"\"battery\"\" life\",3,,9,1\r\n\r\n"),
          std::string("\xEF\xBB\xBFHouse;Importance;Weight;Battery;Size, total\n"
                      "Easy to carry;5;9;3\nLong \"battery\" life;3;;9;1;;\n"),
          std::string("House\tImportance\tWeight\tBattery\tSize, total\n"
                      " Easy to carry \t 5 \t9\t3\t\nLong \"battery\" life\t3\t\t9\t1\n")}) {
        SCOPED_TRACE(text);
        CsvImportFailure failure;
        const std::optional<DocumentInputs> in = imported(text, &failure);
        ASSERT_TRUE(in) << csvImportFailureText(failure, true);
        EXPECT_EQ(in->shape, (DocumentShape{3, 3, 0}));  // two customer rows filled up to three
        EXPECT_EQ(in->technicals[2].name, "Size, total");
        EXPECT_EQ(in->customers[0].name, "Easy to carry");
        EXPECT_EQ(in->customers[0].importance, "5");
        // The last score is empty in three ways: a trailing comma, a field left out and a trailing
        // tab. The second customer of the semicolon text has the opposite, two extra empty fields
        // past the last technical requirement, which are accepted.
        EXPECT_EQ(in->customers[0].relationships, (std::vector<std::string>{"9", "3", ""}));
        // Inside a quoted field a doubled quote stands for one; in an unquoted field the quotes
        // are plain characters, so the three spellings give the same name.
        EXPECT_EQ(in->customers[1].name, "Long \"battery\" life");
        EXPECT_EQ(in->customers[1].relationships, (std::vector<std::string>{"", "9", "1"}));
        EXPECT_EQ(in->customers[2].name, "");
    }
}

TEST(CsvImport, ReadsGb18030AndTheLargestShape) {
    std::string text = "质量屋,重要度";
    for (int j = 1; j <= 20; ++j) text += ",技术" + std::to_string(j);
    text += "\n";
    // Each row has a name, importance 10 as the upper bound, and 20 empty scores, one for each
    // comma after it.
    for (int i = 1; i <= 15; ++i)
        text += "需求" + std::to_string(i) + ",10" + std::string(20, ',') + "\n";
    const std::optional<DocumentInputs> in = imported(utf8ToGb18030(text));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->shape, (DocumentShape{15, 20, 0}));
    EXPECT_EQ(in->technicals[19].name, "技术20");
    EXPECT_EQ(in->customers[14].name, "需求15");
}

TEST(CsvImport, RefusalsNameTheLineAndColumn) {
    std::string tooWide = "H,I";
    // The 21st technical requirement lands in field 2 + 21 = 23, the column the refusal must name.
    for (int j = 1; j <= 21; ++j) tooWide += ",T" + std::to_string(j);
    std::string tooLong = "H,I,A,B,C\n";
    for (int i = 1; i <= 16; ++i) tooLong += "C" + std::to_string(i) + ",1\n";
    // Texts as large as a file may be, which are refused without being held field by field.
    const std::string commas = "H,I,A" + std::string(12'000'000, ',') + "x\nC,1\n";
    const std::string newlines = std::string(11'000'000, '\n');
    const std::string manyLines = "H,I,A\n" + std::string(11'000'000, 'x') + std::string(1000, '\n') +
                                  [] {
                                      std::string rows;
                                      for (int i = 0; i < 100000; ++i) rows += "C,1\n";
                                      return rows;
                                  }();
    const struct {
        // A std::string because one case contains a zero byte and is built with its length of 17;
        // a bare literal would stop at that byte.
        std::string text;
        TextPair message;
        // Both count from 1, and blank lines count too. A 0 means the refusal points at no single
        // line or column. A field with a line break is reported at the line where it starts.
        int line, column;
    } cases[] = {
        {"", texts::csvImportEmpty, 0, 0},
        {"\n \n", texts::csvImportEmpty, 0, 0},
        {newlines, texts::csvImportEmpty, 0, 0},
        {commas, texts::csvImportTooManyTechnicals, 1, 23},
        {manyLines, texts::csvImportTooManyCustomers, 1016, 1},
        // No table of this shape: another separator, no technical requirement, a single line.
        {"House|Importance|Weight\nEasy|5|9\n", texts::csvImportNoTechnicals, 1, 0},
        {"\nHouse,Importance\nEasy,5\n", texts::csvImportNoTechnicals, 2, 0},
        {"House,Importance,Weight,Battery\n", texts::csvImportNoCustomers, 2, 0},
        {"{\"inputs\": {\"shape\": 1}}\n", texts::csvImportNoTechnicals, 1, 0},
        {tooWide, texts::csvImportTooManyTechnicals, 1, 23},
        {tooLong, texts::csvImportTooManyCustomers, 17, 1},
        {"H,I,A,B\nC1,5,9,3,1\n", texts::csvImportBeyondLastTechnical, 2, 5},
        {"H,I,A,B\n\nC1,11,9\n", texts::csvImportImportance, 3, 2},
        {"H,I,A,B\nC1,0,9\n", texts::csvImportImportance, 2, 2},
        {"H,I,A,B\nC1,five,9\n", texts::csvImportImportance, 2, 2},
        // What the editor refuses: a sign, no leading digit, a value that shows as 0.0.
        {"H,I,A,B\nC1,5,9\nC2,+5,9\n", texts::csvImportImportance, 3, 2},
        {"H,I,A,B\nC1,.5,9\n", texts::csvImportImportance, 2, 2},
        {"H,I,A,B\nC1,0.04,9\n", texts::csvImportImportance, 2, 2},
        {"H,I,A,B\nC1,10.05,9\n", texts::csvImportImportance, 2, 2},
        {"H,I,A,B\nC1,5,9,2\n", texts::csvImportScore, 2, 4},
        {"H,I,A,B\nC1,5,=9\n", texts::csvImportScore, 2, 3},
        {"H,I,\"A\nB\"\n", texts::csvImportLineBreak, 1, 3},
        {"H,I,A\n\"C\n1\",5\n", texts::csvImportLineBreak, 2, 1},
        {"H,I,A\x01B,C\n", texts::csvImportLineBreak, 1, 3},
        {"H,I,A\nx\x07y,5\n", texts::csvImportLineBreak, 2, 1},
        // No text: a zero byte, or bytes neither UTF-8 nor GB18030 (Latin-1 "à ").
        {std::string("H,I,A\nC1,5\nC2\0,1\n", 17), texts::csvImportNotText, 3, 0},
        {"H,I,A\nFacile \xE0 porter,5\n", texts::csvImportEncoding, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HouseDocument doc = laidOut({4, 4, 1});
        doc.grid.setText(doc.shape.customerRow(1), 0, "kept");
        CsvImportFailure failure;
        EXPECT_FALSE(readDocumentCsv(doc, c.text, ScreenMetrics{}, testContext(), &failure));
        EXPECT_EQ(failure.message.en, c.message.en);
        EXPECT_EQ(failure.line, c.line);
        EXPECT_EQ(failure.column, c.column);
        EXPECT_EQ(doc.shape, (DocumentShape{4, 4, 1}));  // refused: the document as it was
        EXPECT_EQ(doc.grid.text(doc.shape.customerRow(1), 0), "kept");
    }
    // The flag picks the language, and the position is appended in brackets.
    EXPECT_EQ(csvImportFailureText({texts::csvImportScore, 2, 4}, true),
              "A relationship must be 9, 3, 1 or empty (line 2, column 4)");
    EXPECT_EQ(csvImportFailureText({texts::csvImportScore, 2, 4}, false),
              "关系须为 9、3、1 或空（第 2 行，第 4 列）");
}

}  // namespace
}  // namespace kuv
