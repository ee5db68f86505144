/*
 * Draws one caption turned a quarter to the left over a plain, transparent or highlighted
 * background, and reports mouse events as signals carrying the label's number. The setters store
 * state and request a repaint; paintEvent combines that state. The font is worked out anew from
 * the caption and the current size at each paint, so a resize needs no extra step.
 */
#include "gui/matrix/header_label.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "gui/platform/qt_convert.h"
#include "gui/presentation/text_fit.h"

namespace kuv {

namespace {
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}  // namespace

HeaderLabel::HeaderLabel(int number, QWidget* parent) : QWidget(parent), m_number(number) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void HeaderLabel::setCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    // Drawn upright or across, the caption is the label's name for a screen reader.
    setAccessibleName(oneLineText(caption));
    update();
}

void HeaderLabel::setColors(const QColor& background, const QColor& text) {
    m_background = background;
    m_text = text;
    update();
}

// The opaque attribute promises Qt that every pixel gets painted. A transparent label breaks that
// promise, so the two change together; otherwise stale pixels could remain behind the text.
void HeaderLabel::setTransparent(bool transparent) {
    m_transparent = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void HeaderLabel::setHighlight(const QColor& color) {
    m_highlight = color;
    update();
}

void HeaderLabel::clearHighlight() {
    m_highlight = QColor();
    update();
}

void HeaderLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A highlight wins over transparency: the gradient is painted even where the label otherwise
    // shows the cells underneath.
    if (m_highlight.isValid()) {
        const QColor light(0xEC, 0xEC, 0xEC);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, light);
        gradient.setColorAt(0.5, m_highlight);
        gradient.setColorAt(1, light);
        p.fillRect(rect(), gradient);
    } else if (!m_transparent) {
        p.fillRect(rect(), m_background);
    }
    if (m_caption.isEmpty()) return;
    p.setPen(m_highlight.isValid() ? QColor(Qt::white) : m_text);
    // Turn the painter a quarter to the left: the text's baseline runs upwards from the bottom.
    p.translate(0, height());
    // After both steps a point (x, y) lands at (y, height - x). In a label 20 wide and 100 high,
    // the text area below is 96 long and 20 deep; its start at x = 2 lands at 98, two pixels above
    // the bottom edge, and its end at x = 98 lands two pixels below the top.
    p.rotate(-90);
    const QRect textArea(2, 0, height() - 4, width());
    p.setFont(captionFont());
    p.drawText(textArea, kCaptionFlags, m_caption);
}

QFont HeaderLabel::captionFont() const {
    // Height and width are swapped because the text runs along the height. Size and flags must
    // match those in paintEvent and captionFits, or the fit is measured for another area than the
    // one drawn.
    return fittedFont(font(), m_caption, QSize(height() - 4, width()), kCaptionFlags);
}

bool HeaderLabel::captionFits() const {
    return textFits(captionFont(), m_caption, QSize(height() - 4, width()), kCaptionFlags);
}

void HeaderLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked(m_number);
}

// Qt delivers the first press of a double click here, so leftPressed is emitted before
// doubleClicked. The second press goes to mouseDoubleClickEvent instead.
void HeaderLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit leftPressed(m_number);
    if (event->button() == Qt::RightButton)
        emit rightPressed(m_number, event->globalPosition().toPoint());
}

void HeaderLabel::enterEvent(QEnterEvent*) { emit hovered(m_number); }

}  // namespace kuv
