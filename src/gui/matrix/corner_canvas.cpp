/*
 * Paints the corner's background and diagonals itself and leaves the three captions to child
 * labels, which draw over them. Geometry, caption texts and caption font arrive through separate
 * setters in any order; each of them ends in fitCaptions, because the font that fits depends on
 * all three. Colours affect no sizes, so setting them only repaints.
 */
#include "gui/matrix/corner_canvas.h"

#include <QPainter>

#include "gui/platform/qt_convert.h"
#include "gui/presentation/text_fit.h"

namespace kuv {

namespace {
// The label paints no background of its own, so the canvas's fill and diagonals stay visible
// behind the text.
QLabel* makeCaption(QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setAlignment(alignment);
    return label;
}
}  // namespace

CornerCanvas::CornerCanvas(QWidget* parent)
    : QWidget(parent),
      m_technical(makeCaption(this, Qt::AlignRight | Qt::AlignTop)),
      m_customer(makeCaption(this, Qt::AlignLeft | Qt::AlignBottom)),
      m_correlation(makeCaption(this, Qt::AlignLeft | Qt::AlignTop)) {
    // paintEvent fills the whole rectangle, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

// The canvas rectangle is in the parent's coordinates, the caption rectangles and diagonals in the
// canvas's own. The labels are resized before fitCaptions, which reads their contentsRect.
void CornerCanvas::applyGeometry(const CornerGeometry& geometry) {
    m_geometry = geometry;
    setGeometry(toQRect(geometry.canvas));
    m_technical->setGeometry(toQRect(geometry.technicalCaption));
    m_customer->setGeometry(toQRect(geometry.customerCaption));
    m_correlation->setGeometry(toQRect(geometry.correlationCaption));
    fitCaptions();
    update();
}

void CornerCanvas::setColors(const QColor& background, const QColor& line, const QColor& text) {
    m_background = background;
    m_line = line;
    for (QLabel* caption : {m_technical, m_customer, m_correlation}) {
        QPalette pal = caption->palette();
        pal.setColor(QPalette::WindowText, text);
        caption->setPalette(pal);
    }
    update();
}

void CornerCanvas::setCaptions(const QString& technical, const QString& customer,
                               const QString& correlation) {
    m_technical->setText(technical);
    m_customer->setText(customer);
    m_correlation->setText(correlation);
    setAccessibleName(oneLineText(technical) + QLatin1String(" / ") + oneLineText(customer) +
                      QLatin1String(" / ") + oneLineText(correlation));
    fitCaptions();
}

// Kept at its full size: every fit starts from this font and not from a label's shrunken one, so
// captions grow back when the corner does.
void CornerCanvas::setCaptionFont(const QFont& font) {
    m_captionFont = font;
    fitCaptions();
}

void CornerCanvas::fitCaptions() {
    // Each caption whole, smaller where its corner of the triangle is too small for it.
    for (QLabel* caption : {m_technical, m_customer, m_correlation})
        caption->setFont(fittedFont(m_captionFont, caption->text(), caption->contentsRect().size(),
                                    int(caption->alignment())));
}

// A hidden caption is not counted, so the list is also empty while the canvas itself is not shown.
QStringList CornerCanvas::unfitCaptions() const {
    QStringList unfit;
    for (const QLabel* caption : {m_technical, m_customer, m_correlation})
        if (caption->isVisible() &&
            !textFits(caption->font(), caption->text(), caption->contentsRect().size(),
                      int(caption->alignment())))
            unfit << caption->text();
    return unfit;
}

void CornerCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_background);
    p.setPen(m_line);
    for (const Line& l : m_geometry.diagonals) p.drawLine(l.x1, l.y1, l.x2, l.y2);
}

}  // namespace kuv
