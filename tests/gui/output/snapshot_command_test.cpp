/*
 * Triggers the snapshot menu items of a real main window and checks what comes out: the JPEG on
 * disk, the message, the status field and the state the window is left in. The fixture sets the
 * clock and a folder by hand, so a test knows a file's name before it is written. take() goes
 * through the menu and writes a file, while capture() gives a picture in memory. Files are
 * therefore compared by mean difference, which tolerates JPEG rounding, and two captures pixel by
 * pixel. Equal furniture() before and after a snapshot shows that nothing stayed hidden or moved.
 */
#include "gui/output/snapshot_command.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/matrix/calculation_method.h"
#include "core/output/jpeg_file.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/matrix/header_label.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_canvas.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

using Scope = SnapshotCommand::Scope;

// The window covers the screen, as the program's does, and the pictures go to a folder of the
// test's own.
class SnapshotCommandTest : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        coverScreen();
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("shots")));
        shots = folder.filePath(QStringLiteral("shots")).toStdString();
        snapshot = window->findChild<SnapshotCommand*>();
        ASSERT_NE(snapshot, nullptr);
        // Must come before the first take(), or the pictures would not land where picture() and
        // pictures() look.
        snapshot->setFolder(shots);
        // File names are built from this time: 2027-01-01 09:05:03 gives 20270101090503.jpg. Tests
        // that need another name change the second.
        clock.time = {2027, 1, 1, 9, 5, 3};
    }

    void take(MenuCommand command) {
        window->menuAction(command)->trigger();
        settle();
    }

    // Hidden files are listed too, so a leftover temporary file with a leading dot would upset the
    // counts and not go unnoticed.
    QStringList pictures() const {
        return QDir(QString::fromStdString(shots)).entryList(QDir::Files | QDir::Hidden);
    }
    std::string picture(const char* name) const { return shots + "/" + name; }

    // Where a widget of the window shows in a picture of the window.
    QRect placeOf(const QWidget* widget) const {
        // Window coordinates serve as picture coordinates only while the window has the picture's
        // size. For a smaller window, whose picture is stretched, these rectangles would not
        // match.
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    }

    // What the user sees of the window that a snapshot could disturb.
    struct Furniture {
        // Header labels are numbered from 1 to 31 and index the arrays directly. Slot 0 keeps its
        // default on both sides and so never affects the comparison.
        std::array<QRect, 32> labels{};
        std::array<bool, 32> labelsShown{};
        std::vector<bool> menusShown;
        QRect menuBar;
        QRect central;
        bool toolbarRow = false;
        std::array<bool, 4> mirrorLabels{};
        std::array<bool, 5> brushParts{};
        // Compares member by member. A new member joins the comparison by itself, but proves
        // something only once furniture() fills it.
        bool operator==(const Furniture&) const = default;
    };
    // Needs a header label for each number from 1 to 31, shown or not, since each is asked for its
    // geometry.
    Furniture furniture() const {
        Furniture f;
        for (int n = 1; n <= 31; ++n) {
            f.labels[static_cast<size_t>(n)] = window->headerLabel(n)->geometry();
            f.labelsShown[static_cast<size_t>(n)] = window->headerLabel(n)->isVisible();
        }
        // One entry per menu in the bar, so a menu that was added or removed breaks the equality
        // as well as a hidden one.
        for (QAction* menu : window->menuBar()->actions())
            f.menusShown.push_back(menu->isVisible());
        f.menuBar = window->menuBar()->geometry();
        f.central = window->centralWidget()->geometry();
        f.toolbarRow = window->toolbarRow()->isVisible();
        for (int i = 0; i < 4; ++i)
            f.mirrorLabels[static_cast<size_t>(i)] =
                window->statusArea()->mirrorLabel(i)->isVisible();
        BrushPanel* brushes = window->brushPanel();
        f.brushParts = {
            brushes->box(Brush::Positive)->isVisible(), brushes->box(Brush::Negative)->isVisible(),
            brushes->box(Brush::Clear)->isVisible(), brushes->square(Brush::Clear)->isVisible(),
            brushes->legend(Brush::Clear)->isVisible()};
        return f;
    }

    // The folder made in SetUp. It does not follow a later setFolder(), so picture() and
    // pictures() go on looking here.
    std::string shots;
    // Found among the window's children and owned there, so the fixture must not delete it.
    SnapshotCommand* snapshot = nullptr;
};

// The mean difference per colour channel between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
    // RGB888 has three bytes per pixel and no alpha, so width * 3 bytes of a row are colour. Rows
    // may be padded at the end, which is why they are fetched one by one. The bounds come from the
    // first picture, so the second must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i) sum += std::abs(p[i] - q[i]);
    }
    // An image that failed to load has no pixels and gives 0 / 0, which is NaN. NaN is not less
    // than any limit, so EXPECT_LT fails then instead of passing on nothing.
    return sum / (double(x.width()) * x.height() * 3);
}

// Compares exactly with the top left pixel, so it suits captures and not JPEG files, whose
// rounding would spoil a bare area. The rectangle must not be empty and must lie inside the image.
bool isPlain(const QImage& image, const QRect& rect) {
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}

TEST_F(SnapshotCommandTest, EachMenuItemWritesThePictureOfTheScreensSizeNamedByTheTime) {
    struct Case {
        MenuCommand command;
        Scope scope;
        bool english;
        QSize window;  // a window smaller than the screen is stretched to it
    };
    const Case cases[] = {
        {MenuCommand::SnapshotWindow, Scope::Window, false, {1920, 1080}},
        {MenuCommand::SnapshotKuv, Scope::House, true, {1920, 1080}},
        {MenuCommand::SnapshotWindow, Scope::Window, true, {1280, 720}},
    };
    // Seconds 3, 4 and 5 give the three cases different names, so no picture replaces another and
    // three files are left at the end. The name is put together for a second of one digit.
    int second = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        window->resize(c.window);
        window->menuAction(c.english ? MenuCommand::LanguageEnglish : MenuCommand::LanguageChinese)
            ->trigger();
        settle();
        clock.time.second = second++;
        const std::string name = "2027010109050" + std::to_string(clock.time.second) + ".jpg";
        dialogs.asked.clear();
        take(c.command);

        ASSERT_TRUE(QFile::exists(QString::fromStdString(picture(name.c_str()))));
        const std::optional<JpegInfo> info = readJpegInfo(picture(name.c_str()));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->width, 1920);
        EXPECT_EQ(info->height, 1080);
        EXPECT_EQ(info->components, 3);
        EXPECT_EQ(info->comment, "");  // the default method goes without saying
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
        EXPECT_EQ(dialogs.asked[0].caption, c.english ? "Message:" : "信息：");
        EXPECT_EQ(dialogs.asked[0].text,
                  (c.english ? "Snapshotted successfully! (1920*1080)\r\n(Save path - "
                             : "截图成功！ (1920*1080)\r\n(保存路径 - ") +
                      shots + ")");
        EXPECT_TRUE(window->statusArea()->field(1).startsWith(
            c.english ? QStringLiteral("Time Consumption (Snapshot): ")
                      : QStringLiteral("耗时（截取窗口）：")));

        // The file shows what the window shows: the same picture, but for the JPEG's rounding.
        const QImage written(QString::fromStdString(picture(name.c_str())));
        ASSERT_EQ(written.size(), QSize(1920, 1080));
        // Over 1920 * 1080 * 3 = 6,220,800 channel values, a mean of 2.0 allows a total of about
        // 12.4 million. That is what some 16,000 pixels turned from black to white would add, so a
        // small text may differ but not a whole area.
        EXPECT_LT(meanDifference(written, snapshot->capture(c.scope)), 2.0);
    }
    EXPECT_EQ(pictures().size(), 3);
}

// The picture of a House calculated by another method names it in the file's comment, in the
// language in force, as the status bar names it on screen (which the House alone leaves out).
TEST_F(SnapshotCommandTest, AMethodOtherThanTheDefaultIsNamedInThePicturesComment) {
    CalculationMethod method;
    // One setting off the default is enough for the method to be named; the scale stays as it was.
    method.normalise = Normalisation::Wasserman;
    session.setMethod(method);
    clock.time.second = 7;
    take(MenuCommand::SnapshotKuv);
    const std::optional<JpegInfo> info = readJpegInfo(picture("20270101090507.jpg"));
    ASSERT_TRUE(info);
    // The language is never switched in this test, hence the description that is not English.
    EXPECT_EQ(info->comment, methodDescription(method, false));
    // Without this, the equality above would also hold if both texts were empty.
    EXPECT_NE(info->comment.find("Wasserman"), std::string::npos) << info->comment;
}

TEST_F(SnapshotCommandTest, TheHousePictureLeavesOutTheFurnitureAndMovesNothing) {
    const QImage whole = snapshot->capture(Scope::Window);
    const QImage house = snapshot->capture(Scope::House);
    ASSERT_EQ(house.size(), QSize(1920, 1080));
    // Everything of the House itself is where it is in the picture of the whole window, pixel
    // for pixel. The toolbar row lies over the roof's top left corner.
    ToolbarRow* row = window->toolbarRow();
    // bottom() is the last row inside a QRect, so the next one is the first below the toolbar row.
    // adjusted() adds this number to the canvas's own top: with a canvas top at 20 and belowRow at
    // 50, the comparison starts at 70, clear of the toolbar row in any case.
    const int belowRow = placeOf(row).bottom() + 1;
    std::vector<QRect> kept{placeOf(window->matrixView()), placeOf(window->cornerCanvas()),
                            placeOf(window->roofCanvas()).adjusted(0, belowRow, 0, 0),
                            placeOf(window->brushPanel()->legend(Brush::Positive)),
                            placeOf(window->brushPanel()->square(Brush::Negative))};
    for (int n = 1; n <= 31; ++n)
        if (window->headerLabel(n)->isVisible()) kept.push_back(placeOf(window->headerLabel(n)));
    for (const QRect& place : kept)
        EXPECT_EQ(house.copy(place), whole.copy(place)) << place.x() << "," << place.y();

    // The furniture is gone: its places show the bare background.
    BrushPanel* brushes = window->brushPanel();
    // The legend of the Clear brush goes, while that of the Positive brush, among the places kept
    // above, stays.
    const std::vector<const QWidget*> gone{window->menuBar(),
                                           row->autosaveCaption(),
                                           row->intervalBox(),
                                           window->statusArea()->mirrorLabel(0),
                                           window->statusArea()->mirrorLabel(3),
                                           brushes->box(Brush::Positive),
                                           brushes->box(Brush::Clear),
                                           brushes->legend(Brush::Clear)};
    for (const QWidget* widget : gone) {
        // Cut to the picture, because isPlain() may only read pixels inside it.
        const QRect place = placeOf(widget).intersected(house.rect());
        // The counterproof: if the place were bare in the whole window too, finding it bare in the
        // House picture would prove nothing.
        EXPECT_FALSE(isPlain(whole, place)) << widget->metaObject()->className();
        EXPECT_TRUE(isPlain(house, place)) << widget->metaObject()->className();
    }
}

TEST_F(SnapshotCommandTest, AfterAnyNumberOfSnapshotsTheWindowIsAsBefore) {
    const Furniture before = furniture();
    // Both start out shown. Had they been hidden already, a snapshot that left them hidden would
    // compare as equal.
    ASSERT_TRUE(before.toolbarRow);
    ASSERT_EQ(before.menusShown, std::vector<bool>(9, true));
    // House pictures come after a window picture and directly after one another, so a change that
    // builds up from one to the next would show.
    for (MenuCommand command : {MenuCommand::SnapshotKuv, MenuCommand::SnapshotWindow,
                                MenuCommand::SnapshotKuv, MenuCommand::SnapshotKuv}) {
        take(command);
        EXPECT_TRUE(furniture() == before) << static_cast<int>(command);
    }
    // Not even a picture that could not be written leaves anything hidden or moved.
    snapshot->setFolder(shots + "/gone");
    take(MenuCommand::SnapshotKuv);
    EXPECT_TRUE(furniture() == before);
}

TEST_F(SnapshotCommandTest, WhatTheUserHidHimselfStaysHidden) {
    window->menuAction(MenuCommand::DisplayToolbar)->trigger();
    settle();
    ToolbarRow* row = window->toolbarRow();
    ASSERT_FALSE(row->intervalBox()->isVisible());
    // Taking the House picture must bring back the state it found, not simply show the parts of
    // the row again.
    take(MenuCommand::SnapshotKuv);
    EXPECT_FALSE(row->intervalBox()->isVisible());
    EXPECT_FALSE(row->autosaveCaption()->isVisible());
    EXPECT_TRUE(row->isVisible());
}

TEST_F(SnapshotCommandTest, AnAutosavePeriodTypedBeforeTheHousePictureKeepsRunning) {
    QLineEdit* box = window->toolbarRow()->intervalBox();
    // Qt takes the focus from a widget that gets hidden. The typed text and its period have to
    // survive that as well.
    box->setFocus();
    settle();
    ASSERT_TRUE(box->hasFocus());
    box->setText(QStringLiteral("5"));
    // The period is in force as soon as the text is set, without Enter: 5 minutes are 300,000 ms.
    ASSERT_EQ(window->autosavePeriodMs(), 5 * 60 * 1000);
    take(MenuCommand::SnapshotKuv);
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    EXPECT_EQ(window->autosavePeriodMs(), 5 * 60 * 1000);
}

TEST_F(SnapshotCommandTest, TwoPicturesInOneSecondShareTheNameAndTheLaterStays) {
    take(MenuCommand::SnapshotKuv);
    QFile first(QString::fromStdString(picture("20270101090503.jpg")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray house = first.readAll();
    // Closed so that the next open() goes by the name again and reads the file that lies there
    // after the second picture.
    first.close();

    take(MenuCommand::SnapshotWindow);
    EXPECT_EQ(pictures(), QStringList{QStringLiteral("20270101090503.jpg")});
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_NE(first.readAll(), house);
    EXPECT_LT(meanDifference(QImage(first.fileName()), snapshot->capture(Scope::Window)), 2.0);
    // One message per picture: replacing the first file raises no question.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].icon, MessageIcon::Information);

    clock.time.second = 4;
    take(MenuCommand::SnapshotWindow);
    EXPECT_EQ(pictures().size(), 2);
}

// A pictures folder that was never made (a fresh account) is made; one that cannot be is named
// with the reason, and nothing is written.
TEST_F(SnapshotCommandTest, AMissingFolderIsMadeAndOneThatCannotBeIsNamed) {
    // Two levels are missing, Pictures and the folder in it, so making just the last one would not
    // do.
    const std::string missing = shots + "/Pictures/new";
    snapshot->setFolder(missing);
    take(MenuCommand::SnapshotKuv);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
    EXPECT_EQ(QDir(QString::fromStdString(missing)).entryList(QDir::Files).size(), 1);

    dialogs.asked.clear();
    // A plain file in the middle of the path stops the folder from being made whatever rights the
    // account has, which a write-protected folder would not guarantee.
    QFile blocker(QString::fromStdString(shots + "/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    snapshot->setFolder(shots + "/file/under");
    take(MenuCommand::SnapshotKuv);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.asked[0].caption, "信息：");
    EXPECT_EQ(dialogs.asked[0].text, "截图失败！\r\n(保存路径 - " + shots +
                                         "/file/under)\r\n原因：路径中的某一项不是文件夹");
}

}  // namespace
}  // namespace kuv
