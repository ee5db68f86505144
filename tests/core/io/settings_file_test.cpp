/*
 * Checks that settings are read and written key by key in the [Settings] section, that unsuitable
 * files are refused, and where the settings file lives. A key that cannot be read gives "", while
 * setValue reports failure by its result. The test of the location changes XDG_CONFIG_HOME for the
 * whole process and must put it back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/io/file_access.h"
#include "core/io/settings_file.h"
#include "io_test_support.h"

namespace kuv {
namespace {

TEST(SettingsFile, KeysAreReadAndWrittenOneAtATime) {
    TempFolder folder;
    SettingsFile settings(folder.file("config.ini"));
    EXPECT_EQ(settings.value("Lan"), "");  // no file yet
    ASSERT_TRUE(settings.setValue("Lan", "CN"));
    ASSERT_TRUE(settings.setValue("Fonts", "2"));
    ASSERT_TRUE(settings.setValue("Lan", "EN"));
    EXPECT_EQ(settings.value("lan"), "EN");  // keys match without regard to case
    EXPECT_EQ(settings.value("Fonts"), "2");
    const auto bytes = readFileBytes(folder.file("config.ini"));
    ASSERT_TRUE(bytes);
    // The second write of Lan changed its line in place: it still stands before Fonts and is there
    // once.
    EXPECT_EQ(*bytes, "[Settings]\r\nLan=EN\r\nFonts=2\r\n");
}

TEST(SettingsFile, TheSameValueLeavesTheFileAsItWas) {
    TempFolder folder;
    const std::string path = folder.file("config.ini");
    const std::string handWritten = "; kept\r\n[settings]\r\nlan = CN\r\nOther=1\r\n";
    writeBytes(path, handWritten);
    SettingsFile settings(path);
    // Section and key match without case and the blanks around '=' do not count, so "lan = CN"
    // already holds this value.
    ASSERT_TRUE(settings.setValue("Lan", "CN"));
    EXPECT_EQ(*readFileBytes(path), handWritten);
    ASSERT_TRUE(settings.setValue("Start", "真"));
    EXPECT_EQ(settings.value("Other"), "1");
    EXPECT_EQ(settings.value("Start"), "真");
}

TEST(SettingsFile, APipeOrHugeFileInPlaceOfTheSettingsIsNeitherWaitedOnNorReplaced) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe.ini").c_str(), 0644), 0);
    writeBytes(folder.file("huge.ini"), "[Settings]\r\nLan=EN\r\n");
    // Grows the file to 2 GiB without writing the added part. Its first lines stay valid, so
    // reading it after all would give "EN" below.
    ASSERT_EQ(::truncate(folder.file("huge.ini").c_str(), off_t{1} << 31), 0);
    for (const char* name : {"pipe.ini", "huge.ini"}) {
        SCOPED_TRACE(name);
        SettingsFile settings(folder.file(name));
        const auto status = std::filesystem::status(settings.path());
        // The pipe is needed for huge.ini too, as besidePipe always starts a writer that waits on
        // it.
        EXPECT_EQ(besidePipe(folder.file("pipe.ini"), [&] { return settings.value("Lan"); }), "");
        EXPECT_FALSE(
            besidePipe(folder.file("pipe.ini"), [&] { return settings.setValue("Lan", "CN"); }));
        // A write that put a new file in the pipe's place would turn its type into a regular file.
        EXPECT_EQ(std::filesystem::status(settings.path()).type(), status.type());
    }
    EXPECT_EQ(std::filesystem::file_size(folder.file("huge.ini")), std::uintmax_t{1} << 31);
}

TEST(SettingsFile, LivesInAPortableCopysFolderElseInTheUserConfiguration) {
    TempFolder folder;
    const std::string config = folder.file("xdg");
    const char* old = getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate what getenv returned. Afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // A writable program folder without config.ini is an installation: nothing goes beside it.
    EXPECT_EQ(settingsFilePath(folder.path().string()), config + "/kuvalan/config.ini");
    EXPECT_EQ(settingsFilePath(folder.file("no-such-folder")), config + "/kuvalan/config.ini");
    // Asking for the path has also created the folder, which was not there before.
    EXPECT_TRUE(fileExists(config + "/kuvalan"));
    EXPECT_FALSE(isPortableCopy(folder.path().string()));
    // Even an empty config.ini marks a portable copy: its presence decides, not its content.
    writeBytes(folder.file("config.ini"), "");
    EXPECT_TRUE(isPortableCopy(folder.path().string()));
    EXPECT_EQ(settingsFilePath(folder.path().string()), folder.file("config.ini"));
    // The checks above are EXPECTs, so this runs even when one fails; an ASSERT would return early
    // and leave later tests the changed variable.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(SettingsFile, DatesAreWrittenWithoutLeadingZeros) {
    // Month and day are joined unpadded: 2020, 11 and 1 give "2020111".
    EXPECT_EQ(compactDate(2020, 11, 1), "2020111");
    EXPECT_EQ(compactDate(2021, 1, 15), "2021115");
}

}  // namespace
}  // namespace kuv
