#include <QFile>
#include <QImage>

#include "core/presentation/color.h"
#include "gui/output/house_export_command.h"
#include "gui/platform/qt_convert.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// A House with one score of each strength, on a window covering the screen.
class ShowScoresTest : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        coverScreen();
        const DocumentShape& shape = document().shape;
        typeInto(shape.customerRow(1), shape.technicalColumn(1), "9");
        typeInto(shape.customerRow(2), shape.technicalColumn(2), "3");
        typeInto(shape.customerRow(3), shape.technicalColumn(3), "1");
    }
    QAction* item() const { return window->menuAction(MenuCommand::ShowScores); }
    QColor digitColor(int customer, int technical) const {
        const DocumentShape& shape = document().shape;
        const QModelIndex index =
            view()->model()->index(shape.customerRow(customer), shape.technicalColumn(technical));
        return index.data(Qt::ForegroundRole).value<QColor>();
    }
    // The SVG export's text items that read exactly `digit`.
    int svgTexts(const char* digit, const char* name) {
        const std::string path = tempPath(name);
        FileFailure failure;
        EXPECT_TRUE(window->findChild<HouseExportCommand*>()->write(
            HouseExportFormat::Svg, path, session.documentPath(), &failure))
            << failure.reason;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return static_cast<int>(file.readAll().count(QByteArray(">") + digit + "</text>"));
    }
    // How many pixels of the PNG export have exactly this colour.
    int pixelsOf(Color color, const char* name) {
        const std::string path = tempPath(name);
        FileFailure failure;
        EXPECT_TRUE(window->findChild<HouseExportCommand*>()->write(
            HouseExportFormat::Png, path, session.documentPath(), &failure))
            << failure.reason;
        const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
        const QRgb wanted = toQColor(color).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted;
        return count;
    }
};

TEST_F(ShowScoresTest, DigitsReadOnTheirColoursUntilTurnedOffAndTheChoiceIsRemembered) {
    ASSERT_TRUE(item()->isCheckable());
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(item()->text(), QStringLiteral("&S. 显示关系数值"));
    EXPECT_EQ(digitColor(1, 1), QColor(Qt::black));  // on red
    EXPECT_EQ(digitColor(2, 2), QColor(Qt::black));  // on blue
    EXPECT_EQ(digitColor(3, 3), QColor(Qt::white));  // on dark grey
    const int redWithDigits = pixelsOf(colors::strongScore, "on.png");
    const int greyWithDigits = pixelsOf(colors::weakScore, "on.png");
    EXPECT_GE(svgTexts("9", "on.svg"), 1);

    item()->trigger();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(settings.value("Scores"), "假");
    EXPECT_EQ(digitColor(1, 1), toQColor(colors::strongScore));
    EXPECT_EQ(digitColor(2, 2), toQColor(colors::moderateScore));
    EXPECT_EQ(digitColor(3, 3), toQColor(colors::weakScore));
    // The export draws what the window shows: the digits' strokes cover part of each colour.
    EXPECT_GT(pixelsOf(colors::strongScore, "off.png"), redWithDigits);
    EXPECT_GT(pixelsOf(colors::weakScore, "off.png"), greyWithDigits);
    // Off, no digit is there at all: not in the text of a PDF or SVG, not under a selection's
    // tint. The cell keeps its text for editing.
    EXPECT_EQ(svgTexts("9", "off.svg"), 0);
    const QModelIndex strong = view()->model()->index(document().shape.customerRow(1),
                                                      document().shape.technicalColumn(1));
    EXPECT_EQ(strong.data(Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(strong.data(Qt::EditRole).toString(), QStringLiteral("9"));

    // A window opened later starts as the user left it; the language changes only the caption.
    window.reset();
    presentation.setShowsScores(true);  // as a new run starts
    SetUp();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(digitColor(1, 1), toQColor(colors::strongScore));
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    EXPECT_EQ(item()->text(), QStringLiteral("&S. Show scores"));
    item()->trigger();
    EXPECT_EQ(settings.value("Scores"), "真");
    EXPECT_EQ(digitColor(1, 1), QColor(Qt::black));
}

}  // namespace
}  // namespace kuv
