#include "gui/presentation/color_picker.h"

#include <QColorDialog>
#include <QPainter>

namespace kuv {

ColorPicker::ColorPicker(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &ColorPicker::openDialog);
    setColor(m_color);
}

void ColorPicker::setColor(const QColor& color) {
    m_color = color;
    setToolTip(color.name().toUpper());
    update();
}

void ColorPicker::choose(const QColor& color) {
    if (!color.isValid() || color == m_color) return;
    setColor(color);
    emit colorChanged(color);
}

void ColorPicker::openDialog() {
    // The dialog's own cancel gives an invalid colour, which changes nothing.
    choose(QColorDialog::getColor(m_color, this));
}

void ColorPicker::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // The colour sits inside the button's bevel, in a dark frame so that a colour close to the
    // button face still shows its edge.
    QPainter p(this);
    const QRect swatch = rect().adjusted(5, 5, -6, -6);
    p.fillRect(swatch, m_color);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(swatch);
}

}  // namespace kuv
