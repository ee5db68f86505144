#include "gui/output/print_command.h"

#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "core/io/file_access.h"
#include "gui/shell/menu_bar_builder.h"

namespace kuv {

PrintCommand::PrintCommand(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts), m_picture(parts.picture) {
    menus.bind(MenuCommand::Print, this, [this] { run(); });
}

PrintCommand::~PrintCommand() = default;

void PrintCommand::run() {
    if (m_preview) {
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    // The printer the user chose last time stays chosen for the run.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    // One device unit per screen pixel, as in the PDF export: the widgets' fonts come out at the
    // size they have on screen, and the page's scale does the rest.
    m_printer->setResolution(m_parts.owner.logicalDpiY());
    // Page by page, as a printer takes it: a printer without every size keeps its own.
    const QPageLayout page = m_picture.pageLayout();
    m_printer->setPageSize(page.pageSize());
    m_printer->setPageOrientation(page.orientation());
    m_printer->setPageMargins(page.margins(), page.units());
    auto* preview = new QPrintPreviewDialog(m_printer.get(), &m_parts.owner);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // Large enough to read the page.
    preview->resize(m_parts.owner.size() * 4 / 5);
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { paintOn(*printer); });
    m_preview = preview;
    preview->open();
}

namespace {

// Gives a PDF Qt printed into a file the text layer the PDF export has. Should the file not be
// read or replaced, Qt's own stays: a PDF that prints the same, with some characters less
// searchable.
void mendPrintedPdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray printed = file.readAll();
    file.close();
    const QByteArray mended = HousePicture::withReadableFaces(printed);
    if (mended != printed)
        writeFileAtomically(path.toStdString(), mended.toStdString());
}

}  // namespace

void PrintCommand::paintOn(QPrinter& printer) {
    // Printed into a PDF file, not drawn into the preview (a picture engine) or sent to a printer.
    const QPaintEngine* engine = printer.paintEngine();
    const QString pdfFile = printer.outputFormat() == QPrinter::PdfFormat && engine &&
                                    engine->type() == QPaintEngine::Pdf
                                ? printer.outputFileName()
                                : QString();
    {
        QPainter painter(&printer);
        m_picture.paintFitted(painter, printer.width(), printer.height());
    }
    if (!pdfFile.isEmpty()) mendPrintedPdf(pdfFile);
}

}  // namespace kuv
