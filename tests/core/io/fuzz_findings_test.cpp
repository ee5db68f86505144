// Every input a fuzz target once failed on (tests/fixtures/fuzz/<target>/) goes through the
// reader that target fuzzes, from a file as the program reads it, and back through the writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/output/csv_import.h"
#include "core/output/json_export.h"
#include "core/io/settings_file.h"
#include "core/presentation/font_sizes.h"
#include "core/presentation/theme.h"
#include "io_test_support.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// The save goes to the same path it was loaded from. When the first pass loads the input, the
// second pass, in the other language, reads the saved file; when the first pass is refused, the
// second still gets the original bytes.
void openAndSaveDocument(const std::string& path) {
    for (const bool english : {false, true}) {
        HouseDocument doc;
        // A refusal is an acceptable answer to a damaged file. Only a document that was accepted
        // must also save and load again.
        if (!loadDocumentFile(doc, path, ScreenMetrics{}, testContext(english)).ok()) continue;
        ASSERT_TRUE(saveDocumentFile(doc, path).ok());
        // A fresh document, so nothing left from the first load can make the second look complete.
        HouseDocument again;
        EXPECT_TRUE(loadDocumentFile(again, path, ScreenMetrics{}, testContext(english)).ok());
    }
}

void startWithSettings(const std::string& path) {
    SettingsFile settings(path);
    const StoredTheme stored{settings.value("Theme"),  settings.value("ThemeB"),
                             settings.value("ThemeL"), settings.value("ThemeF"),
                             settings.value("ThemeM"), settings.value("ThemeT")};
    // The result is not checked: any stored text, including that of absent keys, only has to pass
    // through without a crash. The same holds for the font size.
    restoreTheme(stored);
    fontSizeForSetting(settings.value("Fonts"));
    // Anything but exactly "EN" becomes "CN", so the value written back is one of two known texts,
    // whatever the input held.
    const std::string language = settings.value("Lan") == "EN" ? "EN" : "CN";
    ASSERT_TRUE(settings.setValue("Lan", language));
    EXPECT_EQ(settings.value("Lan"), language);
}

void importJson(const std::string& path) {
    const std::string bytes = readBytes(path);
    HouseDocument doc;
    doc.unitWidth = 18;
    // Refused input ends the check here, as with documents. Accepted input must survive the whole
    // path: recalculate, save as a document, load again.
    if (!readDocumentJson(doc, bytes, ScreenMetrics{}, testContext())) return;
    recalculate(doc, {});
    // The document goes beside the input, "input" giving "input.kuv", so the imported text is not
    // overwritten.
    ASSERT_TRUE(saveDocumentFile(doc, path + ".kuv").ok());
    HouseDocument again;
    EXPECT_TRUE(loadDocumentFile(again, path + ".kuv", ScreenMetrics{}, testContext()).ok());
}

// Follows the same steps as importJson, with the CSV reader in front.
void importCsv(const std::string& path) {
    const std::string bytes = readBytes(path);
    HouseDocument doc;
    doc.unitWidth = 18;
    if (!readDocumentCsv(doc, bytes, ScreenMetrics{}, testContext())) return;
    recalculate(doc, {});
    ASSERT_TRUE(saveDocumentFile(doc, path + ".kuv").ok());
    HouseDocument again;
    EXPECT_TRUE(loadDocumentFile(again, path + ".kuv", ScreenMetrics{}, testContext()).ok());
}

struct FuzzTarget {
    const char* folder;
    std::function<void(const std::string&)> read;
};

TEST(FuzzFindings, EveryKeptInputReadsThroughItsReader) {
    // Each folder name must match a directory under the fuzz fixtures, paired with the function
    // that takes the path of one input.
    const FuzzTarget targets[] = {{"document_reader_fuzz", openAndSaveDocument},
                                  {"settings_reader_fuzz", startWithSettings},
                                  {"json_import_fuzz", importJson},
                                  {"csv_import_fuzz", importCsv}};
    for (const FuzzTarget& target : targets) {
        const fs::path folder = fs::path(KUV_FIXTURES_DIR) / "fuzz" / target.folder;
        // Without this check a renamed or missing folder would be reported less clearly, by an
        // exception from the iterator.
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // Hidden files and subfolders are not inputs.
            if (name.starts_with('.') || !entry.is_regular_file()) continue;
            SCOPED_TRACE(std::string(target.folder) + "/" + name);
            // A copy: the writer changes the file, and the fixture stays as it was found.
            const TempFolder copy;
            // The folder is new for each input, so an "input.kuv" saved for one input cannot be
            // loaded for the next.
            const std::string path = copy.file("input");
            fs::copy_file(entry.path(), path);
            // A failed ASSERT inside the reader returns from that reader only, so the remaining
            // inputs still run.
            target.read(path);
        }
    }
}

}  // namespace
}  // namespace kuv
