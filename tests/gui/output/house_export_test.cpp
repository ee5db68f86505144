#include "gui/output/house_export_command.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "gui/matrix/header_label.h"
#include "gui/matrix/mark_line_overlay.h"
#include "core/matrix/calculation_method.h"
#include "gui/matrix/matrix_view.h"
#include "gui/output/house_picture.h"
#include "gui/output/snapshot_command.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_canvas.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

const char* const kCustomerName = "Portable speaker";
const char* const kTechnicalName = "电池容量";
const char* const kTechnicalEnglish = "Weight";

// A window covering the screen with a customer requirement named in English and two technical
// requirements, one named in Chinese.
class HouseExportTest : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        coverScreen();
        exporter = window->findChild<HouseExportCommand*>();
        ASSERT_NE(exporter, nullptr);
        const DocumentShape& shape = document().shape;
        typeInto(shape.customerRow(1), 0, QString::fromUtf8(kCustomerName));
        typeInto(1, shape.technicalColumn(1), QString::fromUtf8(kTechnicalName));
        typeInto(1, shape.technicalColumn(2), QString::fromUtf8(kTechnicalEnglish));
    }

    QByteArray exported(HouseExportFormat format, const char* name) {
        const std::string path = tempPath(name);
        FileFailure failure;
        EXPECT_TRUE(exporter->write(format, path, session.documentPath(), &failure)) << failure.reason;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // What a poppler tool prints about a file; the tools come with the setup script.
    static QString poppler(const char* tool, const QStringList& arguments) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (program.isEmpty()) {
            ADD_FAILURE() << tool << " is missing (poppler-utils)";
            return {};
        }
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // What the user sees of the window, taken the way the snapshot takes it.
    QImage windowPicture() {
        return window->findChild<SnapshotCommand*>()->capture(SnapshotCommand::Scope::Window);
    }

    HouseExportCommand* exporter = nullptr;
};

TEST_F(HouseExportTest, PdfIsOnePrintablePageWithTheNamesAsText) {
    // Digits in Latin text, and characters whose glyphs the CJK faces share with radicals.
    const char* const digits = "Noise below 40 dB";
    const char* const radicals = "客户 户口 目标 方向 手感 界面";
    const DocumentShape& shape = document().shape;
    typeInto(shape.customerRow(2), 0, QString::fromUtf8(digits));
    typeInto(shape.customerRow(3), 0, QString::fromUtf8(radicals));
    const QByteArray pdf = exported(HouseExportFormat::Pdf, "house.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QString path = QString::fromStdString(tempPath("house.pdf"));
    const QString text = poppler("pdftotext", {QStringLiteral("-raw"), path, QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QLatin1Char('\t'))) << text.toStdString();
    for (const char* name : {kCustomerName, kTechnicalName, kTechnicalEnglish, digits, radicals})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name << " not in:\n"
                                                           << text.toStdString();
    // The House is wider than high: an A4 page in landscape, titled like the document.
    const QString info = poppler("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+未命名\\n"))))
        << info.toStdString();
    // The fonts are in the file: a printer or another computer shows the same letters.
    const QString fonts = poppler("pdffonts", {path});
    EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral(" no\\s+(yes|no)\\s+(yes|no)\\s+\\d+"))))
        << fonts.toStdString();
}

TEST_F(HouseExportTest, SvgIsWellFormedWithTheNamesInTextElements) {
    const QByteArray svg = exported(HouseExportFormat::Svg, "house.svg");
    QXmlStreamReader xml(svg);
    std::set<QString> texts;
    QString title;
    bool sawSvg = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("svg")) sawSvg = true;
        if (xml.name() == QLatin1String("title")) title = xml.readElementText();
        if (xml.name() == QLatin1String("text"))
            texts.insert(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(sawSvg);
    EXPECT_EQ(title, QStringLiteral("未命名"));
    for (const char* name : {kCustomerName, kTechnicalName, kTechnicalEnglish})
        EXPECT_EQ(texts.count(QString::fromUtf8(name)), 1u) << name;
}

// The width and height an SVG file declares, in pixels.
QSize svgSize(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg")) {
            const auto number = [&](const char* name) {
                return xml.attributes().value(QLatin1String(name)).toString().remove("mm").toDouble();
            };
            return QSize(qRound(number("width")), qRound(number("height")));
        }
    return {};
}

TEST_F(HouseExportTest, ASmallHouseIsCutToItsCellsRoofAndCharts) {
    // Three by three leaves most of the canvas empty; the page and the SVG hold the House only,
    // up to the grid's last cell line.
    const HouseDocument& doc = document();
    session.layoutEmpty(DocumentShape{3, 3, 1}, doc.unitWidth, doc.rowHeight, doc.roofHeight,
                        window->screenMetrics(),
                        {presentation.theme(), false, presentation.fontSize()});
    settle();
    HousePicture picture({*window->centralWidget(),
                          {*window, *window->toolbarRow(), *window->statusArea(),
                           *window->brushPanel()},
                          window->markLines(),
                          session,
                          presentation});
    const QSize extent = picture.extent();
    const MatrixView* view = window->matrixView();
    const QPoint cells = view->viewport()->mapTo(window->centralWidget(), QPoint());
    int width = 0;
    for (int c = 0; c < grid().columnCount(); ++c) width += grid().columnWidth(c);
    EXPECT_EQ(extent.width(), cells.x() + width + 1);
    EXPECT_EQ(extent.height(), cells.y() + grid().rowCount() * doc.rowHeight + 1);
    EXPECT_LT(extent.width(), window->centralWidget()->width() / 2);
    // The roof and the charts lie inside.
    EXPECT_TRUE(QRect(QPoint(), extent).contains(window->roofCanvas()->geometry()));

    const QSize declared = svgSize(exported(HouseExportFormat::Svg, "small.svg"));
    EXPECT_NEAR(double(declared.width()) / declared.height(),
                double(extent.width()) / extent.height(), 0.02);
    EXPECT_EQ(QImage::fromData(exported(HouseExportFormat::Png, "small.png"), "PNG").size(),
              extent);
}

// A House calculated by another method says so under it, in the picture as in the PDF's text.
TEST_F(HouseExportTest, AMethodOtherThanTheDefaultIsNamedUnderTheHouse) {
    const QSize plain = exporter->picture().extent();
    CalculationMethod method;
    method.scale = {5, 3, 1};
    method.normalise = Normalisation::Lyman;
    session.setMethod(method);
    settle();
    const QSize named = exporter->picture().extent();
    EXPECT_GT(named.height(), plain.height());
    const QByteArray pdf = exported(HouseExportFormat::Pdf, "method.pdf");
    const QString text = poppler(
        "pdftotext", {QStringLiteral("-raw"), QString::fromStdString(tempPath("method.pdf")),
                      QStringLiteral("-")});
    const QString line = QString::fromStdString(methodDescription(method, false));
    EXPECT_TRUE(text.simplified().contains(line.simplified()))
        << line.toStdString() << " not in:\n" << text.toStdString();

    // The PNG holds the line below the House's last row: something other than the background.
    const QImage image = QImage::fromData(exported(HouseExportFormat::Png, "method.png"), "PNG");
    ASSERT_EQ(image.size(), named);
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    bool drawn = false;
    for (int y = plain.height(); y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixel(x, y) != background;
    EXPECT_TRUE(drawn);
}

TEST_F(HouseExportTest, PngIsTheHouseOfTheWindowPixelForPixel) {
    // Without a cursor frame or mark lines on screen, the House in the window and in the file
    // are the same pixels: the snapshot of the House, cut to the canvas.
    window->markLines().hideAll();
    window->setFocus();
    settle();
    const QByteArray png = exported(HouseExportFormat::Png, "house.png");
    const QImage image = QImage::fromData(png, "PNG");
    QWidget* canvas = window->centralWidget();
    // The House's extent, as the PDF and the SVG have it, not the whole canvas.
    const QSize extent = exporter->picture().extent();
    ASSERT_EQ(image.size(), extent);
    const QImage house = window->findChild<SnapshotCommand*>()->capture(SnapshotCommand::Scope::House);
    const QRect place(canvas->mapTo(window.get(), QPoint()), extent);
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB888), house.copy(place));
}

TEST_F(HouseExportTest, SvgNamesFallbackFontsForEveryFamily) {
    const QByteArray svg = exported(HouseExportFormat::Svg, "fonts.svg");
    QXmlStreamReader xml(svg);
    std::set<QString> families;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().hasAttribute(QLatin1String("font-family")))
            families.insert(xml.attributes().value(QLatin1String("font-family")).toString());
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_FALSE(families.empty());
    for (const QString& list : families) {
        SCOPED_TRACE(list.toStdString());
        // The asked family first, then at least the one this machine drew with, then a generic.
        EXPECT_GE(list.count(QLatin1Char(',')), 2);
        EXPECT_TRUE(list.endsWith(QLatin1String("serif")));
    }
    const QString drawn = QFontInfo(QFont(QStringLiteral("宋体"))).family();
    EXPECT_TRUE(std::any_of(families.begin(), families.end(), [&](const QString& list) {
        return list.startsWith(QStringLiteral("'宋体', '") + drawn + QLatin1Char('\''));
    })) << QStringList(families.begin(), families.end()).join(" | ").toStdString();
}

TEST_F(HouseExportTest, CursorFramesMarkLinesAndTheEditorStayOutAndTheWindowStaysAsItWas) {
    // A blinking caret changes pixels between two pictures when the machine is slow: it stays lit.
    struct SteadyCaret {
        int flash = QApplication::cursorFlashTime();
        SteadyCaret() { QApplication::setCursorFlashTime(0); }
        ~SteadyCaret() { QApplication::setCursorFlashTime(flash); }
    } steadyCaret;
    window->markLines().hideAll();
    window->setFocus();
    settle();
    const QImage bare = exporter->picture().image();

    struct Case {
        const char* where;
        std::function<QWidget*()> focus;  // gives the focus somewhere and returns the widget
    };
    const Case cases[] = {
        {"grid cursor",
         [&] {
             clickCell(document().shape.customerRow(2), 1);
             return static_cast<QWidget*>(view());
         }},
        {"roof marker",
         [&] {
             RoofCanvas* roof = window->roofCanvas();
             roof->setFocus();
             roof->setFocusedMarker(1);
             return static_cast<QWidget*>(roof);
         }},
        {"interval box",
         [&] {
             window->toolbarRow()->intervalBox()->setFocus();
             window->toolbarRow()->intervalBox()->setText(QStringLiteral("5"));
             return static_cast<QWidget*>(window->toolbarRow()->intervalBox());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QWidget* focused = c.focus();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        const MarkLines lines = window->markLines().lines();
        const QImage before = windowPicture();

        EXPECT_EQ(exporter->picture().image(), bare);
        // Nothing noticed: the focus, the mark lines, the autosave period and every pixel of the
        // window are as they were.
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(window->markLines().lines().rowShown, lines.rowShown);
        EXPECT_EQ(window->markLines().lines().columnShown, lines.columnShown);
        EXPECT_EQ(window->toolbarRow()->intervalBox()->text(),
                  c.where == std::string("interval box") ? QStringLiteral("5") : QString());
        settle();
        EXPECT_EQ(windowPicture(), before);
        window->toolbarRow()->intervalBox()->clear();
    }

    // An open editor is committed first: its text is in the picture, the editor is not.
    const int row = document().shape.customerRow(3);
    ASSERT_NE(openEditor(row, 0, QStringLiteral("Loud")), nullptr);
    exporter->picture().image();
    EXPECT_FALSE(view()->isEditing());
    EXPECT_EQ(grid().text(row, 0), "Loud");
}

TEST_F(HouseExportTest, TheMenuItemsAskForTheFileAndWriteItWithTheExtension) {
    struct Case {
        MenuCommand command;
        bool english;
        const char* typed;     // what the user names in the dialog
        const char* written;   // the file that is written
        const char* filter;
        const char* magic;     // how the file starts
        const char* message;
    };
    const Case cases[] = {
        {MenuCommand::ExportPdf, false, "a", "a.pdf", "PDF文件(*.pdf)", "%PDF-", "导出成功！\r\n(保存路径 - "},
        {MenuCommand::ExportSvg, true, "b.SVG", "b.SVG", "SVG file (*.svg)", "<?xml", "Exported successfully!\r\n(Save path - "},
        {MenuCommand::ExportPng, true, "c.png", "c.png", "PNG picture (*.png)", "\x89PNG", "Exported successfully!\r\n(Save path - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        window->menuAction(c.english ? MenuCommand::LanguageEnglish : MenuCommand::LanguageChinese)
            ->trigger();
        settle();
        dialogs.asked.clear();
        dialogs.fileDialogs.clear();
        dialogs.files.push_back(tempPath(c.typed));
        window->menuAction(c.command)->trigger();
        settle();

        ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs[0].filter, c.filter);
        // Untitled: proposed in the current folder under the untitled name.
        const QString proposed = QString::fromUtf8(c.english ? "Untitled" : "未命名") +
                                 QString::fromUtf8(c.written).right(4).toLower();
        EXPECT_EQ(QString::fromStdString(dialogs.fileDialogs[0].folder),
                  QDir::current().filePath(proposed));
        const std::string path = tempPath(c.written);
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.magic));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
        EXPECT_EQ(dialogs.asked[0].text, c.message + path + ")");
    }
}

TEST_F(HouseExportTest, ASavedDocumentProposesItsOwnNameAndTitlesThePdf) {
    const std::string saved = tempPath("音箱.kuv");
    ASSERT_TRUE(session.save(saved, false, clock.now()).ok());
    window->menuAction(MenuCommand::ExportPdf)->trigger();  // cancelled: nothing is written
    settle();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].folder, tempPath("音箱.pdf"));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(tempPath("音箱.pdf"))));

    exported(HouseExportFormat::Pdf, "titled.pdf");
    const QString info = poppler("pdfinfo", {QString::fromStdString(tempPath("titled.pdf"))});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+音箱\\n"))))
        << info.toStdString();
}

TEST_F(HouseExportTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    const std::string folder = tempPath("gone");
    dialogs.files.push_back(folder + "/house");
    window->menuAction(MenuCommand::ExportSvg)->trigger();
    settle();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.asked[0].text.rfind("文件未能导出：" + folder + "/house.svg\r\n原因：", 0), 0u)
        << dialogs.asked[0].text;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder)));
}

}  // namespace
}  // namespace kuv
