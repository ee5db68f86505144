#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace kuv {

// A window's (or panel's) own background and the colour of its plain texts, as the theme has them.
inline void setWindowColors(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
}

}  // namespace kuv
