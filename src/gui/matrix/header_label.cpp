#include "gui/matrix/header_label.h"

#include <QPainter>

namespace kuv {

HeaderLabel::HeaderLabel(int number, QWidget* parent) : QWidget(parent), m_number(number) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void HeaderLabel::setCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void HeaderLabel::setColors(const QColor& background, const QColor& text) {
    m_background = background;
    m_text = text;
    update();
}

void HeaderLabel::setTransparent(bool transparent) {
    m_transparent = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void HeaderLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_transparent) p.fillRect(rect(), m_background);
    if (m_caption.isEmpty()) return;
    p.setPen(m_text);
    p.setFont(font());
    // Turn the painter a quarter to the left: the text's baseline runs upwards from the bottom.
    p.translate(0, height());
    p.rotate(-90);
    const QRect textArea(2, 0, height() - 4, width());
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_caption);
}

}  // namespace kuv
