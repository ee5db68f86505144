#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "core/output/house_export_format.h"
#include "gui/output/house_furniture.h"

class QPainter;
class QWidget;

namespace kuv {

class DocumentSession;
class MarkLineOverlay;
class Presentation;

// The House of Quality as the window shows it - roof and markers, header labels, corner, grid,
// frame lines, charts and the roof's colour legend - painted from the window's own widgets, so
// that a PDF or SVG keeps lines as lines and names as text. The region is the window's canvas at
// one pixel per pixel, with the furniture (as a snapshot of the House leaves it out), the mark
// lines, the focus frames and the cell editor left out. The window is put back before anything
// repaints: nothing on screen moves or flickers. A House calculated by a method other than the
// default has a line under it that names the method, as the status bar does on screen.
class HousePicture {
public:
    struct Parts {
        QWidget& canvas;  // the window's central widget, which holds every part of the House
        HouseFurniture::Parts furniture;
        MarkLineOverlay& markLines;
        DocumentSession& session;  // its edit in progress is committed first
        const Presentation& presentation;  // the language the method is named in
    };
    explicit HousePicture(Parts parts);

    // The canvas's size in the window's pixels: what a PNG holds, as the window shows it.
    QSize size() const;
    // The part of it the House covers, from the top left corner: what a PDF page or an SVG
    // holds, so that a small House fills the page.
    QSize extent();
    // Paints the House with its top left corner at the painter's origin, one unit per pixel.
    void paint(QPainter& painter);

    QImage image();
    // The page of the PDF and of a print: A4 with 10 mm margins, turned to fit the House.
    QPageLayout pageLayout();
    // Paints the House scaled into `width` x `height` device units and centred there.
    void paintFitted(QPainter& painter, int width, int height);
    // One A4 page, turned to fit, the House scaled into its margins; `title` names the document.
    QByteArray pdf(const QString& title);
    // A PDF that Qt painted the House into, with its text made to read as drawn (see
    // withReadableText): what pdf() gives, for a PDF written elsewhere (a print into a file).
    static QByteArray withReadableFaces(const QByteArray& pdf);
    QByteArray svg(const QString& title);
    // Empty when the picture could not be encoded.
    QByteArray png();
    QByteArray bytes(HouseExportFormat format, const QString& title);

private:
    // The line naming the method, empty for the default.
    QString methodLine() const;
    Parts m_parts;
    HouseFurniture m_furniture;
};

}  // namespace kuv
