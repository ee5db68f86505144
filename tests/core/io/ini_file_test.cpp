/*
 * Pins down how INI text is parsed, looked up, changed and written back. Each test parses a
 * literal text into an IniFile, then reads values or sets them and compares the whole serialized
 * result. Lookups are forgiving about case and spaces, while serializing keeps the lines that were
 * not set as they stood, apart from line ends. Value length is limited in GB18030 bytes although
 * the strings handled here are UTF-8.
 */
#include "core/io/ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/text_codec.h"

namespace kuv {
namespace {

// ---- reading

TEST(IniFile, LooksUpLikeTheWindowsProfileFunctions) {
    // Spaces around section names, keys and values are dropped, and a line is split at its first
    // equals sign, so "C4=a=b" gives "a=b". The first match wins twice over: the later "c4" is
    // hidden by "C4", and the repeated section is not searched, which makes C5 absent.
    const IniFile ini = IniFile::parse(
        "top=before any section\r\n"
        "[  Kuvalan(KUV) ]\r\n"
        "  CI1 =  5 \t\r\n"
        "; C2=commented out\r\n"
        "C3 without an equals sign\r\n"
        "C4=a=b\r\n"
        "c4=second, not seen\r\n"
        "\r\n"
        "[KUV6]\n"
        "Qtyt=7\r"
        "Qtyc=9\n"
        "[kuvalan(kuv)]\r\n"
        "C5=in a repeated section, not seen\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        // Needed because a missing key also reads as an empty value; only contains tells the two
        // apart.
        bool present;
    };
    const std::vector<Case> cases = {
        {"Kuvalan(KUV)", "CI1", "5", true},
        {"KUVALAN(kuv)", "ci1", "5", true},
        {"Kuvalan(KUV)", "C4", "a=b", true},
        {"Kuvalan(KUV)", "C2", "", false},
        {"Kuvalan(KUV)", "; C2", "", false},
        {"Kuvalan(KUV)", "C3 without an equals sign", "", false},
        {"Kuvalan(KUV)", "C5", "", false},
        {"Kuvalan(KUV)", "top", "", false},
        {"KUV6", "Qtyt", "7", true},  // a lone CR ends a line too
        {"kuv6", "QTYC", "9", true},
        {"Missing", "CI1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(ini.value(c.section, c.key), c.value);
        EXPECT_EQ(ini.contains(c.section, c.key), c.present);
    }
}

TEST(IniFile, ValueIsCutAtTheLastWholeCharacterWithin10239Gb18030Bytes) {
    const std::string han = "中";   // two bytes in GB18030, three in UTF-8
    const std::string emoji = "😀";  // four bytes in both
    // Built by appending: GCC 12 warns falsely about "literal" + std::string temporaries.
    auto repeat = [](const std::string& s, int n, std::string out = "") {
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        const char* name;
        std::string value;
        std::string expected;
    };
    // The limit is 10239 bytes. "a" and 5119 two-byte characters make 1 + 10238, exactly full.
    // 5120 such characters make 10240, so the last is dropped whole and one byte stays unused.
    // 10237 plus a four-byte emoji is 10241, so the emoji goes. The euro sign counts as one byte,
    // which brings 10238 to the limit and leaves no room for "y".
    const std::vector<Case> cases = {
        {"ascii at the limit", std::string(10239, 'x'), std::string(10239, 'x')},
        {"ascii one over", std::string(10240, 'x'), std::string(10239, 'x')},
        {"two-byte characters, exactly full", repeat(han, 5119, "a"), repeat(han, 5119, "a")},
        {"two-byte character across the limit", repeat(han, 5120), repeat(han, 5119)},
        {"four-byte character across the limit", std::string(10237, 'x') + emoji,
         std::string(10237, 'x')},
        {"one-byte euro sign at the limit", std::string(10238, 'x') + "€y",
         std::string(10238, 'x') + "€"},
        {"a megabyte", std::string(1 << 20, 'y'), std::string(10239, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IniFile ini =
            IniFile::parse(std::string("[S]\r\nK=").append(c.value).append("\r\nNext=1\r\n"));
        const std::string v = ini.value("S", "K");
        // Sizes are compared first, and the texts through EXPECT_TRUE, so a failure prints two
        // numbers and not thousands of characters.
        EXPECT_EQ(v.size(), c.expected.size());
        EXPECT_TRUE(v == c.expected);
        // Measured after conversion: 5119 Chinese characters are 15357 bytes in UTF-8 yet fit the
        // limit.
        EXPECT_LE(utf8ToGb18030(v).size(), IniFile::maxValueBytes);
        // Cutting a long value must not disturb the line after it.
        EXPECT_EQ(ini.value("S", "Next"), "1");
    }
}

// ---- writing

TEST(IniFile, SetValueReplacesInPlaceAppendsToItsSectionAndKeepsEveryOtherLine) {
    IniFile ini = IniFile::parse(
        "; written by hand\r\n"
        "[Memo]\r\n"
        "Content=keep me\r\n"
        "[Kuvalan(KUV)]\r\n"
        "c1 = old\r\n"
        "odd line\r\n"
        "\r\n"
        "[Table]\r\n"
        "Content=A\r\n");
    // Section and key are found whatever their case. The line is rewritten with the key as the
    // caller spells it, so "c1 = old" becomes "C1=new", while the section header keeps its own
    // spelling.
    ini.setValue("KUVALAN(KUV)", "C1", "new");
    // A new key goes after the section's last line that is not blank, here "odd line", so the
    // blank line still separates the sections.
    ini.setValue("Kuvalan(KUV)", "C2", "added");
    // The section does not exist and is added at the end. CR and LF each become one space, giving
    // "a  b"; written raw, "b" would become a line of its own.
    ini.setValue("Title", "Content", "a\r\nb");
    EXPECT_EQ(ini.serialize(),
              "; written by hand\r\n"
              "[Memo]\r\n"
              "Content=keep me\r\n"
              "[Kuvalan(KUV)]\r\n"
              "C1=new\r\n"
              "odd line\r\n"
              "C2=added\r\n"
              "\r\n"
              "[Table]\r\n"
              "Content=A\r\n"
              "[Title]\r\n"
              "Content=a  b\r\n");
    EXPECT_EQ(ini.value("Kuvalan(KUV)", "C2"), "added");
}

TEST(IniFile, BlankLinesStayWhereTheyWereAsKeysAreAdded) {
    IniFile ini = IniFile::parse(
        "\r\n"
        "[A]\r\n"
        "\r\n"
        "x=1\r\n"
        " \t\r\n"
        "y=2\r\n"
        "\r\n"
        "  \r\n"
        "[B]\r\n"
        "\r\n"
        "\r\n");
    // Lands below "y=2" and above the two blank lines that end section A.
    ini.setValue("A", "z", "3");
    ini.setValue("A", "y", "two");  // found after the blank line inside the section
    // Section B holds nothing but blank lines, so the key goes straight under its header.
    ini.setValue("B", "w", "4");
    // No blank line is put before a new section; the two above [C] belonged to B already.
    ini.setValue("C", "v", "5");
    EXPECT_EQ(ini.serialize(),
              "\r\n"
              "[A]\r\n"
              "\r\n"
              "x=1\r\n"
              " \t\r\n"
              "y=two\r\n"
              "z=3\r\n"
              "\r\n"
              "  \r\n"
              "[B]\r\n"
              "w=4\r\n"
              "\r\n"
              "\r\n"
              "[C]\r\n"
              "v=5\r\n");
    // Looked up again after later insertions, to show that the keys are still found in their
    // section.
    EXPECT_EQ(ini.value("A", "y"), "two");
    EXPECT_EQ(ini.value("A", "z"), "3");
}

TEST(IniFile, ParsedTextSerializesUnchangedExceptForLineEnds) {
    // Spaces around the equals sign, a comment and an empty value all survive, since untouched
    // lines are not rebuilt from key and value.
    const std::string text = "[A]\r\nx = 1 \r\n;c\r\n\r\n[B]\r\ny=\r\n";
    EXPECT_EQ(IniFile::parse(text).serialize(), text);
    // Every line is written with CRLF, including a last line that had no line end.
    EXPECT_EQ(IniFile::parse("[A]\nx=1\ny=2").serialize(), "[A]\r\nx=1\r\ny=2\r\n");
    // Empty text has no lines, so not even a lone line end comes out.
    EXPECT_EQ(IniFile::parse("").serialize(), "");
}

}  // namespace
}  // namespace kuv
