/*
 * Checks the path proposed for an export and the extension added to a chosen path, both as plain
 * strings.
 */
#include "core/output/data_export_path.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(DataExportPath, ProposesTheDocumentsNameBesideIt) {
    EXPECT_EQ(suggestedExportPath("/home/u/质量屋.kuv", "/cwd", ".csv", false),
              "/home/u/质量屋.csv");
    // Just the last extension gives way, so the name keeps its inner dot.
    EXPECT_EQ(suggestedExportPath("/home/u/plan.v2.kuv", "/cwd", ".json", true),
              "/home/u/plan.v2.json");
    // The directory argument comes in for an empty document path, not for a relative one.
    EXPECT_EQ(suggestedExportPath("relative", "/cwd", ".csv", true), "relative.csv");
    EXPECT_EQ(suggestedExportPath("", "/cwd", ".csv", false), "/cwd/未命名.csv");
    EXPECT_EQ(suggestedExportPath("", "/cwd", ".json", true), "/cwd/Untitled.json");
}

TEST(DataExportPath, AppendsTheExtensionOnlyWhenMissing) {
    // The match ignores case, looks at the end and needs the dot: /t/json still becomes
    // /t/json.json.
    const struct {
        const char* path;
        const char* extension;
        const char* result;
    } cases[] = {
        {"/t/out", ".csv", "/t/out.csv"},
        {"/t/out.csv", ".csv", "/t/out.csv"},
        {"/t/OUT.CSV", ".csv", "/t/OUT.CSV"},
        {"/t/out.csv.bak", ".csv", "/t/out.csv.bak.csv"},
        {"/t/out.json", ".csv", "/t/out.json.csv"},
        {"/t/数据.Json", ".json", "/t/数据.Json"},
        {"/t/json", ".json", "/t/json.json"},
        {"", ".csv", ".csv"},
    };
    for (const auto& c : cases) EXPECT_EQ(withExportExtension(c.path, c.extension), c.result);
}

}  // namespace
}  // namespace kuv
