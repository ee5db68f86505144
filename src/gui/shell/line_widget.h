#pragma once

#include <QColor>
#include <QWidget>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/theme.h"

namespace kuv {

// A one-pixel line control: horizontal when wider than high, vertical otherwise.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    explicit LineWidget(QWidget* parent = nullptr);

    void setLine(const Line& line);
    void setColor(const QColor& color);
    void setLineStyle(LineStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::gray;
    LineStyle m_style = LineStyle::Solid;
};

}  // namespace kuv
