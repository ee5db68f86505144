/*
 * Checks the document file from its bytes to the document read back: the keys and their order, the
 * encodings, the handling of odd or empty values, and saving over a file that already has content.
 * Some tests stay in memory, where written and readBack pass through an IniFile whose keys can be
 * planted or changed in between. Others save and load in a temporary folder, which adds the
 * encoding and the merge with the old file. Loading usually starts from a document of another
 * shape, so whatever the reader fails to replace shows up in the comparison.
 */
#include "core/io/document_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/base/text_codec.h"
#include "io_test_support.h"

namespace kuv {
namespace {

// The section with the house itself. The sizes are in [KUV6], the corner captions in [Table] and
// the description in [Title].
constexpr const char* kMain = "Kuvalan(KUV)";

// Reads into a document already laid out as 15 by 20, so the right shape can only come from the
// file. The check is an EXPECT because an ASSERT returns without a value and cannot stand in a
// function that returns one.
HouseDocument readBack(const IniFile& file, bool english = false) {
    HouseDocument doc = laidOut({15, 20, 0});
    EXPECT_TRUE(readDocument(doc, file, ScreenMetrics{}, testContext(english)));
    return doc;
}

// The code points of UTF-8 text.
std::u32string codePointsOf(const std::string& utf8) {
    // The text must be whole, valid UTF-8: the length of each character is taken from its lead
    // byte and the bytes after it are not checked.
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // pass for ASCII.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. 电 is E7 94 B5, so 7, then 0x14 and 0x35, six bits each, make
        // U+7535.
        char32_t c = len == 1 ? lead : lead & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        out += c;
        i += len;
    }
    return out;
}

// Starts from an empty IniFile, so everything in the result was put there by writeDocument.
IniFile written(const HouseDocument& doc) {
    IniFile file;
    writeDocument(doc, file);
    return file;
}

// ---- what a file looks like

TEST(DocumentFile, FreshFileHasEveryKeyInWriteOrder) {
    const std::string text = written(filledDocument({3, 3, 0})).serialize();
    std::istringstream lines(text);
    std::string keys, line;
    while (std::getline(lines, line)) {
        // getline takes off only the LF. The check proves the CR and also makes sure that there is
        // a character for pop_back to remove.
        ASSERT_TRUE(line.ends_with('\r'));
        line.pop_back();
        // A section line has no "=", so find returns npos and substr keeps the whole line,
        // brackets included.
        keys += line.substr(0, line.find('=')) + " ";
    }
    // The T keys run to 20 whatever the shape, while the other numbered keys stop at its size.
    // Three technical requirements have 3 x 2 / 2 = 3 pairs, hence CORR1 to CORR3. The keys of
    // both competitors are written even though this document has none.
    EXPECT_EQ(keys,
              "[Kuvalan(KUV)] cor1 cor2 cor3 DI1 DI2 DI3 "
              "T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13 T14 T15 T16 T17 T18 T19 T20 "
              "C1 CI1 CCA1 CCB1 CS1 CT1 SP1 C1T1 C1T2 C1T3 "
              "C2 CI2 CCA2 CCB2 CS2 CT2 SP2 C2T1 C2T2 C2T3 "
              "C3 CI3 CCA3 CCB3 CS3 CT3 SP3 C3T1 C3T2 C3T3 "
              "CCA CCB CS TCA TCB TS "
              "TCA1 TCB1 TS1 IT1 TCA2 TCB2 TS2 IT2 TCA3 TCB3 TS3 IT3 "
              "CORR1 CORR2 CORR3 "
              "[Table] Content Content1 Content2 "
              "[KUV6] Qtyt Qtyc Qtyo Hg Rh "
              "[Title] Content ");

    // Each text is enclosed in line ends so that it matches a whole line. Line breaks inside a
    // value are written as #hhf, which keeps the description on one line: its "[不是节]" therefore
    // cannot begin a line and be taken for a section.
    for (const char* expected :
         {"\r\ncor1=假\r\n", "\r\ncor2=真\r\n", "\r\nDI3=\r\n", "\r\nT1=技术要求1\r\n",
          "\r\nT4=\r\n", "\r\nT20=\r\n", "\r\nCORR1=100B\r\n", "\r\nCORR2=101Y\r\n",
          "\r\nCORR3=102D\r\n", "\r\nContent=A\r\n", "\r\nContent1=技术#hhf指标\r\n",
          "\r\nQtyt=3\r\nQtyc=3\r\nQtyo=0\r\nHg=21\r\nRh=180\r\n",
          "\r\nContent=第一行#hhf第二行 = 二#hhf#hhf[不是节]\r\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST(DocumentFile, SavedBytesAreGb18030WithCrLf) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    ASSERT_TRUE(saveDocumentFile(filledDocument({15, 20, 0}), path).ok());
    const std::string bytes = readBytes(path);

    // Each of these Chinese characters takes two bytes in GB18030, where UTF-8 would need three.
    EXPECT_NE(bytes.find("\r\nContent1=\xBC\xBC\xCA\xF5#hhf\xD6\xB8\xB1\xEA\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\ncor2=\xD5\xE6\r\n"), std::string::npos);
    EXPECT_FALSE(isValidUtf8(bytes));
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    // Looking at single bytes is enough here, because in GB18030 no byte of a longer character has
    // the value of CR or LF.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
        }
    }
}

// ---- round trips

TEST(DocumentFile, EveryShapeKindReadsBackAsSaved) {
    const TempFolder folder;
    for (const DocumentShape shape : {DocumentShape{15, 20, 0}, DocumentShape{3, 3, 1},
                                      DocumentShape{5, 4, 1}, DocumentShape{4, 5, 0}}) {
        SCOPED_TRACE(std::to_string(shape.N()) + "x" + std::to_string(shape.M()) +
                     " s=" + std::to_string(shape.s()));
        const HouseDocument saved = filledDocument(shape);
        // The same file serves every shape, so from the second turn on the document is saved over
        // the larger 15 by 20 one and must read back correctly in spite of keys left from it.
        const std::string path = folder.file("round_trip.kuv");
        ASSERT_TRUE(saveDocumentFile(saved, path).ok());

        // The loading document differs in both sizes and has a competitor exactly when the saved
        // one has none. The text planted in its last customer row must be gone afterwards.
        HouseDocument loaded = laidOut({7, 9, shape.s() == 0 ? 1 : 0});
        loaded.grid.setText(7, 0, "left over from before");
        ASSERT_TRUE(loadDocumentFile(loaded, path, ScreenMetrics{}, testContext()).ok());
        expectSameDocument(saved, loaded);
    }
}

TEST(DocumentFile, ReadsUtf8WithAndWithoutMarkLikeGb18030) {
    const std::string gb = readBytes(KUV_FIXTURES_DIR "/speaker_3x3_gb18030.kuv");
    const std::string utf8 = readBytes(KUV_FIXTURES_DIR "/speaker_3x3_utf8.kuv");
    ASSERT_FALSE(gb.empty());
    ASSERT_FALSE(utf8.empty());

    const HouseDocument doc = readBack(IniFile::parse(decodeFileText(gb)));
    const DocumentShape& sh = doc.shape;
    ASSERT_EQ(sh, (DocumentShape{3, 3, 1}));
    EXPECT_EQ(doc.rowHeight, 20);
    EXPECT_EQ(doc.roofHeight, 170);
    // Technical requirement j has its caption in slot j + 1, so T2 is in slot 3. The same caption
    // also stands in row 1 of the grid, and loading has to fill both.
    EXPECT_EQ(doc.headerCaptions[3], "电池容量");
    EXPECT_EQ(doc.grid.text(1, sh.technicalColumn(2)), "电池容量");
    EXPECT_EQ(doc.grid.text(0, sh.technicalColumn(2)), "-");
    EXPECT_EQ(doc.grid.text(sh.customerRow(2), 0), "续航时间长");
    EXPECT_EQ(doc.grid.text(sh.customerRow(1), sh.salesPointColumn()), "1.5");
    EXPECT_EQ(doc.grid.text(sh.customerRow(3), sh.ratingColumn(2)), "2");  // CS3: own company
    // Slots 2 to 21 belong to the twenty technical requirements, and the company names come after
    // them. With one competitor, its ratings are in the first rating column and the own company's
    // in the second.
    EXPECT_EQ(doc.headerCaptions[22], "甲公司");
    EXPECT_EQ(doc.headerCaptions[23], "本公司");
    EXPECT_EQ(doc.grid.text(1, sh.ratingColumn(2)), "本公司");
    EXPECT_EQ(doc.grid.text(sh.technicalRatingRow(2), 0), "本公司");
    EXPECT_EQ(doc.grid.text(sh.lastRow(), sh.technicalColumn(2)), "4");  // IT2
    EXPECT_EQ(doc.markers,
              (std::vector{Correlation::Positive, Correlation::Negative, Correlation::None}));
    EXPECT_EQ(doc.cornerTechnicalCaption, "技术\r\n指标");
    EXPECT_EQ(doc.cornerCustomerCaption, "客户\r\n需求");  // empty in the file
    EXPECT_EQ(doc.description, "便携音箱\r\n第二版");
    EXPECT_EQ(doc.brushes, (std::array{false, true, false}));

    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
        SCOPED_TRACE(bytes.starts_with("\xEF") ? "UTF-8 with mark" : "UTF-8");
        // The mark must be dropped in decoding; otherwise it would become part of the first line.
        expectSameDocument(doc, readBack(IniFile::parse(decodeFileText(bytes))));
    }
}

TEST(DocumentFile, ReadsUtf16WithMarkLikeGb18030) {
    const std::string utf8 = readBytes(KUV_FIXTURES_DIR "/speaker_3x3_utf8.kuv");
    const HouseDocument expected = readBack(
        IniFile::parse(decodeFileText(readBytes(KUV_FIXTURES_DIR "/speaker_3x3_gb18030.kuv"))));
    // The fixture holds only characters of the Basic Multilingual Plane: one UTF-16 unit each.
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (char32_t c : codePointsOf(utf8)) {
        ASSERT_LT(c, 0x10000u);
        // The low byte goes first here and the high byte first in the other text: 技, U+6280,
        // becomes 80 62 and 62 80.
        little += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        big += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    }
    const TempFolder folder;
    for (const std::string& bytes : {little, big}) {
        SCOPED_TRACE(bytes == little ? "little-endian" : "big-endian");
        writeBytes(folder.file("utf16.kuv"), bytes);
        HouseDocument loaded = laidOut({15, 20, 0});
        ASSERT_TRUE(
            loadDocumentFile(loaded, folder.file("utf16.kuv"), ScreenMetrics{}, testContext())
                .ok());
        expectSameDocument(expected, loaded);
    }
}

TEST(DocumentFile, EuroSignIsSavedAsTheByte80AndReadBack) {
    const TempFolder folder;
    const std::string path = folder.file("euro.kuv");
    HouseDocument saved = filledDocument({3, 3, 0});
    saved.grid.setText(saved.shape.customerRow(1), 0, "价格 €5");
    ASSERT_TRUE(saveDocumentFile(saved, path).ok());
    // GB18030 has a two-byte code for the euro sign, but the file holds the single byte 80 that
    // Windows code page 936 uses. The literal is split after \x80 because a hex escape takes in
    // every hex digit that follows, and the 5 would become part of it.
    EXPECT_NE(readBytes(path).find("\r\nC1=\xBC\xDB\xB8\xF1 \x80"
                                   "5\r\n"),
              std::string::npos);
    HouseDocument loaded = laidOut({15, 20, 0});
    ASSERT_TRUE(loadDocumentFile(loaded, path, ScreenMetrics{}, testContext()).ok());
    expectSameDocument(saved, loaded);
}

// ---- key by key

TEST(DocumentFile, OneCompetitorWritesEmptyCompetitorBKeysAndNeverReadsThem) {
    const HouseDocument saved = filledDocument({3, 3, 1});
    IniFile file = written(saved);
    for (const char* key : {"CCB", "CCB1", "CCB3", "TCB", "TCB1", "TCB3"}) {
        // The keys have to be present although empty: written over a file with two competitors,
        // they replace the old values of the second.
        EXPECT_TRUE(file.contains(kMain, key)) << key;
        EXPECT_EQ(file.value(kMain, key), "") << key;
        file.setValue(kMain, key, "planted");
    }
    // The planted values must leave no trace, since the number of competitors decides which keys
    // are read.
    expectSameDocument(saved, readBack(file));
}

TEST(DocumentFile, MarkerStateComesFromTheLastCharacterOnly) {
    struct Case {
        const char* value;  // nullptr: no key
        Correlation expected;
    };
    // An upper-case Y or B at the end decides, with or without a number before it. Spaces around
    // the value are ignored, and a lower-case y, another letter or a missing key gives no
    // correlation.
    const std::vector<Case> cases = {
        {"101Y", Correlation::Negative}, {"Y", Correlation::Negative},
        {"100B", Correlation::Positive}, {"B", Correlation::Positive},
        {"100", Correlation::None},      {"100D", Correlation::None},
        {nullptr, Correlation::None},    {"103y", Correlation::None},
        {"104Q", Correlation::None},     {" 105Y ", Correlation::Negative},
    };
    // Five technical requirements have 5 x 4 / 2 = 10 pairs, one for each case. Another case needs
    // a larger Qtyt, or the size check below fails.
    IniFile file = IniFile::parse("[KUV6]\r\nQtyt=5\r\nQtyc=3\r\n");
    for (size_t m = 0; m < cases.size(); ++m)
        if (cases[m].value) file.setValue(kMain, "CORR" + std::to_string(m + 1), cases[m].value);
    const HouseDocument doc = readBack(file);
    ASSERT_EQ(doc.markers.size(), cases.size());
    for (size_t m = 0; m < cases.size(); ++m)
        EXPECT_EQ(doc.markers[m], cases[m].expected) << (cases[m].value ? cases[m].value : "none");
}

TEST(DocumentFile, SalesPointIsTakenOnlyWhenItsNumberIsNotZero) {
    struct Case {
        const char* value;
        const char* cell;
    };
    // A value that reads as zero, or so near it as 0.00000001, leaves the cell at 1.0. Any other
    // is taken as text without its outer spaces, so "2x" arrives whole.
    const std::vector<Case> cases = {
        {"0", "1.0"},   {"", "1.0"},      {"abc", "1.0"}, {"0.00000001", "1.0"}, {"-0", "1.0"},
        {"1.5", "1.5"}, {" 1.2 ", "1.2"}, {"2x", "2x"},  // the recalculation judges it, not the
                                                         // reader
    };
    // One customer row for each case, so that every SP key falls within the document that is read.
    IniFile file = IniFile::parse("[KUV6]\r\nQtyc=" + std::to_string(cases.size()) + "\r\n");
    for (size_t j = 0; j < cases.size(); ++j)
        file.setValue(kMain, "SP" + std::to_string(j + 1), cases[j].value);
    const HouseDocument doc = readBack(file);
    for (size_t j = 0; j < cases.size(); ++j)
        EXPECT_EQ(doc.grid.text(doc.shape.customerRow(static_cast<int>(j) + 1),
                                doc.shape.salesPointColumn()),
                  cases[j].cell)
            << "SP=" << cases[j].value;
}

TEST(DocumentFile, EmptyCornerCaptionsReadAsTheDefaultsOfTheLanguage) {
    IniFile file = written(filledDocument({3, 3, 0}));
    file.setValue("Table", "Content1", "");
    file.setValue("Table", "Content2", "  ");
    // One and the same file gives English or Chinese captions: the language comes from the context
    // at reading and is not stored with an empty caption.
    const HouseDocument english = readBack(file, true);
    EXPECT_EQ(english.cornerTechnicalCaption, "Technical\r\nRequirements");
    EXPECT_EQ(english.cornerCustomerCaption, "Customer\r\nRequirements");
    EXPECT_EQ(readBack(file).cornerTechnicalCaption, "技术\r\n需求");
}

// ---- saving over an existing file

TEST(DocumentFile, SavingOverManyBlankLinesKeepsThemBetweenTheSections) {
    const TempFolder folder;
    const std::string path = folder.file("padded.kuv");
    std::string blanks;
    for (int i = 0; i < 20'000; ++i) blanks += "\r\n";
    writeBytes(path, "[Kuvalan(KUV)]\r\nC1=old\r\n" + blanks + "[Memo]\r\nContent=x\r\n" + blanks);
    const HouseDocument saved = filledDocument({3, 3, 0});
    ASSERT_TRUE(saveDocumentFile(saved, path).ok());

    // The runs of blank lines, each with the lines around it: the new keys went in before the
    // blank lines, the new sections after the last ones.
    std::istringstream lines(gb18030ToUtf8(readBytes(path)));
    std::vector<std::string> runs;
    std::string line, previous;
    int blank = 0;
    while (std::getline(lines, line)) {
        line.pop_back();  // the CR
        if (line.empty()) {
            ++blank;
            continue;
        }
        // Notes a run of blank lines as the line before it, its length and the line after it.
        if (blank > 0) runs.push_back(previous + " / " + std::to_string(blank) + " / " + line);
        blank = 0;
        previous = line;
    }
    // Exactly two runs of unchanged length also show that the save put no blank line of its own
    // between the new sections.
    EXPECT_EQ(runs, (std::vector<std::string>{"CORR3=102D / 20000 / [Memo]",
                                              "Content=x / 20000 / [Table]"}));

    HouseDocument loaded = laidOut({15, 20, 0});
    ASSERT_TRUE(loadDocumentFile(loaded, path, ScreenMetrics{}, testContext()).ok());
    expectSameDocument(saved, loaded);
}

TEST(DocumentFile, SmallerDocumentOverLargerKeepsForeignKeysAndReadsBackSmall) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    ASSERT_TRUE(saveDocumentFile(filledDocument({15, 20, 0}), path).ok());
    // Adds content the program does not write itself: a comment line and a section of its own,
    // encoded like the rest of the file.
    writeBytes(path, readBytes(path) +
                         utf8ToGb18030("; 手写的注释\r\n[Memo]\r\nContent=备忘#hhf第二行\r\n"));
    const IniFile before = loadIniFile(path);

    const HouseDocument small = filledDocument({5, 5, 0});
    ASSERT_TRUE(saveDocumentFile(small, path).ok());
    const IniFile after = loadIniFile(path);

    // These keys lie beyond the 5 by 5 document and are not touched by its save. CORR190 is the
    // last pair of twenty technical requirements, 20 x 19 / 2.
    for (const char* key : {"C12", "C15T20", "CORR190", "TCA20", "DI20"}) {
        EXPECT_TRUE(after.contains(kMain, key)) << key;
        EXPECT_EQ(after.value(kMain, key), before.value(kMain, key)) << key;
    }
    // The T keys are the exception: all twenty are written each time, so those past the fifth
    // become empty.
    for (int i = 6; i <= 20; ++i) EXPECT_EQ(after.value(kMain, "T" + std::to_string(i)), "");
    EXPECT_EQ(after.value("KUV6", "Qtyc"), "5");
    EXPECT_EQ(after.value("Memo", "Content"), "备忘#hhf第二行");
    EXPECT_NE(after.serialize().find("; 手写的注释\r\n"), std::string::npos);

    HouseDocument loaded = laidOut({15, 20, 0});
    ASSERT_TRUE(loadDocumentFile(loaded, path, ScreenMetrics{}, testContext()).ok());
    // The leftover keys do no harm, because the reader goes by the sizes in [KUV6] and never gets
    // as far as C12 or T20.
    expectSameDocument(small, loaded);
}

TEST(DocumentFile, PairwiseJudgementsKeepASectionOfTheirOwn) {
    HouseDocument doc = filledDocument({4, 3, 0});
    // A document never weighed by pairs writes no section.
    EXPECT_FALSE(written(doc).contains("Judgements", "Pairs"));

    doc.judgements = {{1, 2, 3}, {1, 4, 1.0 / 5}, {3, 4, 0.5}};
    IniFile file = written(doc);
    // Values below one are written as fractions. 1/5 read back is the same double as 0.2, so the
    // judgements can be compared exactly.
    EXPECT_EQ(file.value("Judgements", "Pairs"), "1,2,3;1,4,1/5;3,4,1/2");
    EXPECT_EQ(readBack(file).judgements,
              (std::vector<PairJudgement>{{1, 2, 3}, {1, 4, 0.2}, {3, 4, 0.5}}));

    // Written over a file that had them, none left means none read back.
    doc.judgements.clear();
    writeDocument(doc, file);
    EXPECT_TRUE(readBack(file).judgements.empty());

    // What does not read is left out, the rest kept: a number beyond the rows, a pair the wrong
    // way round, a value off the scale, a pair given twice, and noise.
    file.setValue("Judgements", "Pairs", "2,1,3;1,5,3;1,2,10;1,2,0;x;;1,3,1/9;1,3,9;2,4,7,1;2,3,7");
    // Of the two entries for pair 1-3 the first stands, so 1/9 is kept and 9 dropped. "2,4,7,1" is
    // left out for its fourth number, although its first three would make a valid pair.
    EXPECT_EQ(readBack(file).judgements,
              (std::vector<PairJudgement>{{1, 3, 1.0 / 9}, {2, 3, 7}}));
}

TEST(DocumentFile, APairLeftOutWasNotGivenUnlessTheDocumentWasWeighedBeforeEstimates) {
    HouseDocument doc = filledDocument({4, 3, 0});
    // Pairs judged equal are listed like any other; the rest were not given.
    doc.judgements = {{1, 2, 1}, {2, 3, 3}, {3, 4, 1}};
    IniFile file = written(doc);
    EXPECT_EQ(file.value("Judgements", "Pairs"), "1,2,1;2,3,3;3,4,1");
    // This key tells the reader what an absent pair means: with it the pair was not given, without
    // it the pair was judged equal.
    EXPECT_EQ(file.value("Judgements", "Missing"), "estimated");
    EXPECT_EQ(readBack(file).judgements, doc.judgements);

    // A document weighed before left out the pairs judged equal: they read as equal, every pair
    // of the four requirements, whether named or not.
    std::string text = file.serialize();
    const std::size_t missing = text.find("Missing=estimated\r\n");
    // Must stop the test here: erase with npos as its position would throw.
    ASSERT_NE(missing, std::string::npos);
    text.erase(missing, std::string_view("Missing=estimated\r\n").size());
    IniFile older = IniFile::parse(text);
    older.setValue("Judgements", "Pairs", "2,3,3");
    // Only 2-3 is listed, and the other five of the 4 x 3 / 2 = 6 pairs are filled in with 1, in
    // order of their numbers.
    EXPECT_EQ(readBack(older).judgements,
              (std::vector<PairJudgement>{{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 3, 3}, {2, 4, 1},
                                          {3, 4, 1}}));
    older.setValue("Judgements", "Pairs", "");  // every pair judged equal
    EXPECT_EQ(readBack(older).judgements.size(), 6u);
}

}  // namespace
}  // namespace kuv
