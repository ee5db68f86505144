/*
 * Checks the list of recent document paths: its order and limit, the escaping that lets a file
 * name stand as a settings value, and the captions shown for the entries. A list is built by add
 * or read from a SettingsFile, and write stores it there again. The results of add, moved and
 * dropGone tell whether the list changed, and so whether there is anything to write.
 */
#include "core/io/recent_documents.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/file_access.h"
#include "core/io/settings_file.h"
#include "io_test_support.h"

namespace kuv {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentDocuments, AnyFileNameSurvivesTheSettingsFile) {
    struct Case {
        std::string path;
        std::string kept;
    };
    // A value takes one line of the settings file, so line breaks become %0A and %0D. Bytes that
    // are not valid UTF-8 are escaped one by one, and '%' itself becomes %25 so that decoding is
    // unambiguous. Valid UTF-8 such as 车门 stays readable.
    const std::vector<Case> cases = {
        {"/home/ana/车门.kuv", "/home/ana/车门.kuv"},
        {"/tmp/100% sure.kuv", "/tmp/100%25 sure.kuv"},
        {"/tmp/line\nbreak\r.kuv", "/tmp/line%0Abreak%0D.kuv"},
        // GB18030 bytes from an archive: no UTF-8, kept byte by byte.
        {"/tmp/\xB3\xB5\xC3\xC5.kuv", "/tmp/%B3%B5%C3%C5.kuv"},
        {"/tmp/\xED\xA0\x80.kuv", "/tmp/%ED%A0%80.kuv"},  // a surrogate is no UTF-8
        {"/tmp/half\xE8\xBD", "/tmp/half%E8%BD"},
    };
    TempFolder folder;
    SettingsFile settings(folder.file("config.ini"));
    for (const Case& c : cases) {
        // The escaped form names the case, as the raw path may hold line breaks or broken UTF-8.
        SCOPED_TRACE(c.kept);
        EXPECT_EQ(recentEntryText(c.path), c.kept);
        EXPECT_EQ(recentEntryPath(c.kept), c.path);
        RecentDocuments recent;
        recent.add(c.path);
        ASSERT_TRUE(recent.write(settings));
        // Each case writes a list of one over the previous case's, so exactly this path must come
        // back.
        EXPECT_EQ(RecentDocuments::read(settings).paths(), Paths{c.path});
    }
    // A '%' a hand did not escape stays a '%'.
    EXPECT_EQ(recentEntryPath("/tmp/50%.kuv"), "/tmp/50%.kuv");
    // Neither ".k" after the '%' above nor "zz" here is a pair of hex digits, so there is nothing
    // to decode.
    EXPECT_EQ(recentEntryPath("/tmp/%zz.kuv"), "/tmp/%zz.kuv");
}

TEST(RecentDocuments, MostRecentFirstOnceEachAndNoMoreThanTen) {
    RecentDocuments recent;
    EXPECT_FALSE(recent.add(""));
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(recent.add("/d/" + std::to_string(i) + ".kuv"));
    ASSERT_EQ(recent.paths().size(), RecentDocuments::maxCount);
    EXPECT_EQ(recent.paths().front(), "/d/12.kuv");
    // Of twelve paths the newest ten stay, 12 down to 3; 1 and 2 fell off the end.
    EXPECT_EQ(recent.paths().back(), "/d/3.kuv");

    EXPECT_TRUE(recent.add("/d/./x/../7.kuv"));  // the same file, however it was named
    EXPECT_FALSE(recent.add("/d/7.kuv"));        // already first: nothing to write
    // Moving 7 to the front adds no entry: the list still holds ten, and 12 slides to second
    // place.
    EXPECT_EQ(recent.paths().size(), RecentDocuments::maxCount);
    EXPECT_EQ(recent.paths()[0], "/d/7.kuv");
    EXPECT_EQ(recent.paths()[1], "/d/12.kuv");
    EXPECT_EQ(std::count(recent.paths().begin(), recent.paths().end(), "/d/7.kuv"), 1);

    // A relative path is kept as an absolute one: the list outlives the working folder.
    RecentDocuments relative;
    relative.add("house.kuv");
    EXPECT_EQ(relative.paths().front(), (std::filesystem::current_path() / "house.kuv").string());
}

TEST(RecentDocuments, RenamesKeepThePlaceAndGoneFilesDrop) {
    TempFolder folder;
    for (const char* name : {"a.kuv", "b.kuv", "c.kuv"}) writeBytes(folder.file(name), "x");
    RecentDocuments recent;
    // Each add goes to the front, so adding c, b, a gives the order a, b, c.
    for (const char* name : {"c.kuv", "b.kuv", "a.kuv"}) recent.add(folder.file(name));
    EXPECT_EQ(recent.paths(), (Paths{folder.file("a.kuv"), folder.file("b.kuv"),
                                     folder.file("c.kuv")}));

    std::filesystem::rename(folder.file("b.kuv"), folder.file("renamed.kuv"));
    // The file is renamed on disk first, then the list is told. The entry keeps its second place
    // instead of moving to the front as add would have it.
    EXPECT_TRUE(recent.moved(folder.file("b.kuv"), folder.file("renamed.kuv")));
    // A path the list does not hold changes nothing, and the new name is not added.
    EXPECT_FALSE(recent.moved(folder.file("none.kuv"), folder.file("other.kuv")));
    // Renamed onto a name the list holds further down: listed once, in the renamed one's place.
    std::filesystem::rename(folder.file("a.kuv"), folder.file("c.kuv"));
    EXPECT_TRUE(recent.moved(folder.file("a.kuv"), folder.file("c.kuv")));
    EXPECT_EQ(recent.paths(), (Paths{folder.file("c.kuv"), folder.file("renamed.kuv")}));

    std::filesystem::remove(folder.file("renamed.kuv"));
    std::filesystem::create_directory(folder.file("folder.kuv"));
    recent.add(folder.file("folder.kuv"));
    // Two entries go for different reasons: renamed.kuv no longer exists, and folder.kuv exists
    // but is a directory.
    EXPECT_TRUE(recent.dropGone());
    EXPECT_EQ(recent.paths(), Paths{folder.file("c.kuv")});
    EXPECT_FALSE(recent.dropGone());
    EXPECT_TRUE(recent.remove(folder.file("c.kuv")));
    EXPECT_TRUE(recent.paths().empty());
}

TEST(RecentDocuments, CaptionsNameTheFileThenItsFolderShortenedUnderHome) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/ana/qfd/door.kuv", "door.kuv \u2014 ~/qfd"},
        {"/home/ana/door.kuv", "door.kuv \u2014 ~"},
        {"/home/anabel/door.kuv", "door.kuv \u2014 /home/anabel"},  // not under /home/ana
        {"/door.kuv", "door.kuv \u2014 /"},
        {"/home/ana/\xB3\xB5.kuv", "\u8F66.kuv \u2014 ~"},  // GB18030 bytes read as such
    };
    for (const auto& [path, caption] : cases) {
        // The home folder counts the same with and without a slash at its end.
        EXPECT_EQ(recentDocumentCaption(path, "/home/ana/"), caption) << path;
        EXPECT_EQ(recentDocumentCaption(path, "/home/ana"), caption) << path;
    }
    // With an empty home folder nothing is shortened to "~".
    EXPECT_EQ(recentDocumentCaption("/home/ana/door.kuv", ""), "door.kuv \u2014 /home/ana");
}

TEST(RecentDocuments, TheSettingsHoldTheListInOneWriteAndAHandEditedListIsCleanedUp) {
    TempFolder folder;
    const std::string path = folder.file("config.ini");
    writeBytes(path, "[Settings]\r\nLan=EN\r\nRecent1=/a.kuv\r\nRecent2=\r\nRecent3=/b.kuv\r\n"
                     "Recent4=/a.kuv\r\nRecent9=/c.kuv\r\nRecent11=/ignored.kuv\r\n");
    SettingsFile settings(path);
    RecentDocuments recent = RecentDocuments::read(settings);
    // The empty slot 2 and the gap up to 9 are skipped, the second /a.kuv in slot 4 is dropped,
    // and slot 11 lies beyond the ten that count.
    EXPECT_EQ(recent.paths(), (Paths{"/a.kuv", "/b.kuv", "/c.kuv"}));

    recent.remove("/b.kuv");
    ASSERT_TRUE(recent.write(settings));
    EXPECT_EQ(RecentDocuments::read(settings).paths(), (Paths{"/a.kuv", "/c.kuv"}));
    EXPECT_EQ(settings.value("Lan"), "EN");
    EXPECT_EQ(settings.value("Recent9"), "");
    // Keys that were not there are not added empty.
    EXPECT_EQ(*readFileBytes(path),
              "[Settings]\r\nLan=EN\r\nRecent1=/a.kuv\r\nRecent2=/c.kuv\r\nRecent3=\r\n"
              "Recent4=\r\nRecent9=\r\nRecent11=/ignored.kuv\r\n");
}

}  // namespace
}  // namespace kuv
