#pragma once

#include <QObject>
#include <array>

#include "core/matrix/header_labels.h"
#include "core/presentation/theme.h"

class QWidget;

namespace kuv {

class LineWidget;

// The eight one-pixel lines that outline the cursor's whole row and whole column group.
class MarkLineOverlay {
public:
    explicit MarkLineOverlay(QWidget* parent);

    void apply(const MarkLines& lines);
    const MarkLines& lines() const { return m_lines; }
    void hideRow();
    void hideColumn();
    void hideAll();
    void setStyle(const QColor& color, LineStyle style);
    void raise();

private:
    MarkLines m_lines;
    std::array<LineWidget*, 8> m_widgets{};  // row: 0..3, column: 4..7
};

}  // namespace kuv
