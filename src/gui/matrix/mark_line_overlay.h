#pragma once

#include <QObject>
#include <array>

#include "core/matrix/header_labels.h"
#include "core/presentation/theme.h"

class QAction;
class QColor;
class QWidget;

namespace kuv {

class DocumentSession;
class LineWidget;

// The eight one-pixel lines that outline the cursor's whole row and whole column group, as the
// View menu's two items allow. Its lines are widgets of the canvas, so it lives as long as they do.
class MarkLineOverlay : public QObject {
    Q_OBJECT
public:
    MarkLineOverlay(QWidget* canvas, const DocumentSession& session, QAction* wholeRow,
                    QAction* wholeColumn);

    // Puts the lines around the cursor cell, unless placing is held.
    void place(int row, int column);
    void apply(const MarkLines& lines);
    const MarkLines& lines() const { return m_lines; }
    void hideRow();
    void hideColumn();
    void hideAll();
    void setStyle(const QColor& color, LineStyle style);
    void raise();
    // Where the grid starts on the canvas; the lines reach from there.
    void setGridTop(int top) { m_gridTop = top; }
    int gridTop() const { return m_gridTop; }

    // Runs `moveCursor` with the lines left where they are.
    template <typename MoveCursor>
    void holdWhile(MoveCursor&& moveCursor) {
        const bool held = m_held;
        m_held = true;
        moveCursor();
        m_held = held;
    }

private:
    const DocumentSession& m_session;
    QAction* m_wholeRow;
    QAction* m_wholeColumn;
    MarkLines m_lines;
    std::array<LineWidget*, 8> m_widgets{};  // row: 0..3, column: 4..7
    int m_gridTop = 0;
    bool m_held = false;
};

}  // namespace kuv
