/*
 * Checks two lookups around the export of a House: a format name turned into a format and its file
 * extension, and a document path turned into the name the export carries.
 */
#include "core/output/house_export_format.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(HouseExportFormat, NamesInAnyCaseGiveTheFormatAndItsExtension) {
    struct Case {
        const char* name;
        HouseExportFormat format;
        const char* extension;
    };
    const Case cases[] = {{"pdf", HouseExportFormat::Pdf, ".pdf"},
                          {"SVG", HouseExportFormat::Svg, ".svg"},
                          {"Png", HouseExportFormat::Png, ".png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(parseHouseExportFormat(c.name), c.format);
        EXPECT_EQ(houseExportExtension(c.format), c.extension);
    }
    // The whole name has to match: a trailing blank, a leading dot or a shorter or longer word
    // gives nullopt.
    for (const char* other : {"", "jpg", "pdf ", ".pdf", "pd", "pdfx"})
        EXPECT_EQ(parseHouseExportFormat(other), std::nullopt) << other;
}

TEST(HouseExportFormat, TheDocumentNameIsTheFileNameWithoutFolderAndExtension) {
    // Just the last extension goes, so plan.v2.kuv gives plan.v2. For an empty path the flag picks
    // the language of the fallback name.
    EXPECT_EQ(exportedDocumentName("/home/u/质量屋.kuv", false), "质量屋");
    EXPECT_EQ(exportedDocumentName("/home/u/plan.v2.kuv", true), "plan.v2");
    EXPECT_EQ(exportedDocumentName("relative", true), "relative");
    EXPECT_EQ(exportedDocumentName("", false), "未命名");
    EXPECT_EQ(exportedDocumentName("", true), "Untitled");
}

}  // namespace
}  // namespace kuv
