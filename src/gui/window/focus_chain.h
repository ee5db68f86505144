#pragma once

#include <QWidget>
#include <initializer_list>

namespace kuv {

// Tab and Shift+Tab visit the widgets in the order given; the widgets' order among the rest of
// their window's focus chain follows from the first one.
inline void setTabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace kuv
