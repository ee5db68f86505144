#include "gui/output/house_picture.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QHeaderView>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPointer>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "core/base/text_codec.h"
#include "core/matrix/calculation_method.h"
#include "core/presentation/texts.h"
#include "gui/document/document_session.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/output/pdf_text_map.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/line_widget.h"

namespace kuv {

namespace {

// Takes the keyboard focus off the window while it lives, without telling anyone: no focus
// event reaches a widget, so the cursor's mark lines and the roof's brushes stay as they are,
// while the focused cell and marker paint without their frames. The focus comes back as silently.
class SilentFocusHold : public QObject {
public:
    explicit SilentFocusHold(const QWidget& window) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != &window) return;
        m_widget = focus;
        qApp->installEventFilter(this);
        focus->clearFocus();
    }
    ~SilentFocusHold() override {
        if (!m_widget) return;
        m_widget->setFocus(Qt::OtherFocusReason);
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::FocusAboutToChange: return true;
            default: return false;
        }
    }

private:
    QPointer<QWidget> m_widget;
};

// Mark lines are put back where they were, shown or not.
class MarkLinesHidden {
public:
    explicit MarkLinesHidden(MarkLineOverlay& overlay) : m_overlay(overlay), m_kept(overlay.lines()) {
        m_overlay.hideAll();
    }
    ~MarkLinesHidden() { m_overlay.apply(m_kept); }

private:
    MarkLineOverlay& m_overlay;
    MarkLines m_kept;
};

// Paints `widget` and, above it, its shown children in their stacking order, each recorded on
// its own without any transformation and then played at its place. Rendered straight through a
// moved or scaled painter, Qt moves and scales the widgets' clips once more on a PDF page, which
// cuts away the cells' colours.
void paintWidget(QPainter& painter, QWidget& widget, QWidget& canvas) {
    QPicture recorded;
    QPainter recorder(&recorded);
    widget.render(&recorder, QPoint(), QRegion(),
                  &widget == &canvas ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    recorder.end();
    painter.save();
    painter.translate(widget.mapTo(&canvas, QPoint()));
    painter.drawPicture(0, 0, recorded);
    painter.restore();
    for (QObject* child : widget.children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (part && !part->isWindow() && !part->isHidden()) paintWidget(painter, *part, canvas);
    }
}

// What the House covers of the canvas, from its top left corner: the grid's cells (not the empty
// grid area beyond them), the roof, the charts, labels and everything else shown on the canvas.
// The frame lines run on across the window and are cut where the House ends.
QRect houseExtent(QWidget& canvas) {
    QRect extent;
    for (QObject* child : canvas.children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (!part || part->isWindow() || part->isHidden() || qobject_cast<LineWidget*>(part))
            continue;
        if (auto* grid = qobject_cast<QTableView*>(part)) {
            const QPoint origin = grid->viewport()->mapTo(&canvas, QPoint());
            // One pixel more each way for the last grid line.
            extent |= QRect(origin, QSize(grid->horizontalHeader()->length() + 1,
                                          grid->verticalHeader()->length() + 1))
                          .intersected(grid->geometry());
        } else {
            extent |= part->geometry();
        }
    }
    return QRect(QPoint(), extent.bottomRight()).intersected(canvas.rect());
}

// A font-family list for a family the widgets asked for: the family itself, the family this
// machine drew it with, the substitutes the program names for it and a generic family, so that
// another machine without the first finds the next.
QString fontFamilyList(const QString& family) {
    QStringList names{family, QFontInfo(QFont(family)).family()};
    // Qt keeps substitutes in lower case; the list names them as the font database spells them.
    const QStringList installed = QFontDatabase::families();
    for (const QString& substitute : QFont::substitutes(family)) {
        const auto spelled = std::find_if(
            installed.begin(), installed.end(),
            [&](const QString& f) { return f.compare(substitute, Qt::CaseInsensitive) == 0; });
        names << (spelled != installed.end() ? *spelled : substitute);
    }
    QStringList quoted;
    for (qsizetype n = 0; n < names.size(); ++n)
        if (!names[n].isEmpty() && !names.mid(0, n).contains(names[n], Qt::CaseInsensitive))
            quoted << QLatin1Char('\'') + names[n].toHtmlEscaped() + QLatin1Char('\'');
    const bool sans = QFontInfo(QFont(family)).family().contains(QLatin1String("Sans"));
    quoted << (sans ? QStringLiteral("sans-serif") : QStringLiteral("serif"));
    return quoted.join(QStringLiteral(", "));
}

// The SVG writer names one family per text, the one the widget asked for ("宋体"), which few
// machines have: every family attribute gets its list of fallbacks.
QByteArray withFontFallbacks(const QByteArray& svg) {
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(svg);
    QString out;
    out.reserve(text.size() + 1024);
    QHash<QString, QString> lists;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = family.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1).trimmed();
        auto list = lists.find(name);
        if (list == lists.end()) list = lists.insert(name, fontFamilyList(name));
        out += QStringView(text).mid(at, match.capturedStart() - at);
        out += QStringLiteral("font-family=\"") + *list + QLatin1Char('"');
        at = match.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out.toUtf8();
}

// The faces the House is drawn with: those this machine gives for the interface's families and
// every substitute the program names for them.
QList<QRawFont> drawnFaces() {
    QStringList families;
    for (const QString& family : {QStringLiteral("宋体"), QStringLiteral("Arial")}) {
        families << QFontInfo(QFont(family)).family();
        families += QFont::substitutes(family);
    }
    families.removeDuplicates();
    QList<QRawFont> faces;
    for (const QString& family : families) {
        const QRawFont face = QRawFont::fromFont(QFont(family));
        if (face.isValid()) faces << face;
    }
    return faces;
}

}  // namespace

HousePicture::HousePicture(Parts parts) : m_parts(parts), m_furniture(parts.furniture) {}

QSize HousePicture::size() const { return m_parts.canvas.size(); }

QString HousePicture::methodLine() const {
    const CalculationMethod& method = m_parts.session.document().method;
    if (method.isDefault()) return {};
    return toQString(methodDescription(method, m_parts.presentation.isEnglish()));
}

namespace {

// Where the line naming the method goes: under the House, in the grid's font (whose faces the
// PDF's text is read back by).
constexpr int kMethodGap = 6;
QFont methodFont(const QWidget& canvas, bool en) {
    const auto* grid = canvas.findChild<const QTableView*>(QString(), Qt::FindDirectChildrenOnly);
    QFont font = grid ? grid->font() : canvas.font();
    font.setFamily(toQString(texts::fontFace.pick(en)));  // the language's face, as the labels
    return font;
}
QSize methodLineSize(const QWidget& canvas, const QString& line, bool en) {
    if (line.isEmpty()) return {};
    const QFontMetrics metrics(methodFont(canvas, en));
    return {metrics.horizontalAdvance(line) + kMethodGap, metrics.height() + 2 * kMethodGap};
}

}  // namespace

QSize HousePicture::extent() {
    QSize house;
    {
        SilentFocusHold focus(*m_parts.canvas.window());
        m_furniture.hide();
        house = houseExtent(m_parts.canvas).size();
        m_furniture.restore();
    }
    if (house.isEmpty()) return size();
    const QSize line =
        methodLineSize(m_parts.canvas, methodLine(), m_parts.presentation.isEnglish());
    if (!line.isEmpty())
        house = QSize(std::max(house.width(), line.width()), house.height() + line.height());
    return house;
}

void HousePicture::paint(QPainter& painter) {
    // The cell editor closes with its text in the document.
    m_parts.session.commitPendingEdit();
    QWidget& canvas = m_parts.canvas;
    {
        // No events are processed from here to the end of the block: what is hidden for the
        // picture is back before the window next paints.
        SilentFocusHold focus(*canvas.window());
        MarkLinesHidden marks(m_parts.markLines);
        m_furniture.hide();
        // Pixels are painted in one go, exactly as the window paints itself.
        if (painter.device()->devType() == QInternal::Image && painter.transform().isIdentity())
            canvas.render(&painter, QPoint(), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
        else
            paintWidget(painter, canvas, canvas);
        const QString line = methodLine();
        if (!line.isEmpty()) {
            const int bottom = houseExtent(canvas).bottom() + 1;
            painter.save();
            const QFont font = methodFont(canvas, m_parts.presentation.isEnglish());
            painter.setFont(font);
            painter.setPen(canvas.palette().color(QPalette::WindowText));
            painter.drawText(QPoint(kMethodGap, bottom + kMethodGap + QFontMetrics(font).ascent()),
                             line);
            painter.restore();
        }
        m_furniture.restore();
    }
}

QImage HousePicture::image() {
    // A House that fills the canvas has its method's line below it.
    QImage image(methodLine().isEmpty() ? size() : size().expandedTo(extent()),
                 QImage::Format_RGB32);
    image.fill(m_parts.canvas.palette().color(QPalette::Window));
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

QPageLayout HousePicture::pageLayout() {
    const QSize house = extent();
    return QPageLayout(QPageSize(QPageSize::A4),
                       house.width() >= house.height() ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

void HousePicture::paintFitted(QPainter& painter, int width, int height) {
    const QSize house = extent();
    const double scale = std::min(double(width) / std::max(1, house.width()),
                                  double(height) / std::max(1, house.height()));
    // Centred on the page's printable area.
    painter.translate((width - house.width() * scale) / 2, (height - house.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setClipRect(QRect(QPoint(), house));
    paint(painter);
}

QByteArray HousePicture::pdf(const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QApplication::applicationName());
    // One device unit per screen pixel: the widgets' fonts come out at the size they have on
    // screen, and the page's scale does the rest.
    writer.setResolution(m_parts.canvas.logicalDpiY());
    writer.setPageLayout(pageLayout());
    QPainter painter(&writer);
    paintFitted(painter, writer.width(), writer.height());
    painter.end();
    return withReadableFaces(bytes);
}

QByteArray HousePicture::withReadableFaces(const QByteArray& pdf) {
    return withReadableText(pdf, drawnFaces());
}

QByteArray HousePicture::svg(const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize house = extent();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(title);
    generator.setResolution(m_parts.canvas.logicalDpiY());
    generator.setSize(house);
    generator.setViewBox(QRect(QPoint(), house));
    QPainter painter(&generator);
    painter.setClipRect(QRect(QPoint(), house));
    paint(painter);
    painter.end();
    // Qt writes a text's characters as they are; a name read from a file may hold one that XML
    // forbids, which would leave the file unreadable.
    const std::string safe = xmlSafeText(std::string_view(bytes.constData(), bytes.size()));
    return withFontFallbacks(QByteArray(safe.data(), static_cast<qsizetype>(safe.size())));
}

QByteArray HousePicture::png() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage house = image().copy(QRect(QPoint(), extent()));
    if (!house.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray HousePicture::bytes(HouseExportFormat format, const QString& title) {
    switch (format) {
        case HouseExportFormat::Svg: return svg(title);
        case HouseExportFormat::Png: return png();
        case HouseExportFormat::Pdf: break;
    }
    return pdf(title);
}

}  // namespace kuv
