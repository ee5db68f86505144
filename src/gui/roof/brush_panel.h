#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <array>

#include "core/roof/correlation_editing.h"

namespace kuv {

// The three brush boxes left of the roof: a check box, a legend square and a legend text each.
// At most one box is ticked.
class BrushPanel : public QWidget {
    Q_OBJECT
public:
    explicit BrushPanel(QWidget* parent = nullptr);

    // Spreads the rows over the roof height below the toolbar row.
    void arrange(int roofHeight, int toolbarHeight);
    void setTicked(const std::array<bool, 3>& ticked);
    void setTexts(bool isEnglish);
    void setColors(const QColor& background, const QColor& text);
    // The legend texts take the base size; the ticked brush's text one point more.
    void setFontSize(int points, bool isEnglish);
    QCheckBox* box(Brush brush) const { return m_boxes[static_cast<size_t>(brush)]; }
    QLabel* legend(Brush brush) const { return m_texts[static_cast<size_t>(brush)]; }
    QLabel* square(Brush brush) const { return m_squares[static_cast<size_t>(brush)]; }

signals:
    void brushClicked(Brush brush, bool ticked);

private:
    std::array<QCheckBox*, 3> m_boxes{};
    std::array<QLabel*, 3> m_squares{};
    std::array<QLabel*, 3> m_texts{};
    int m_fontSize = 8;
    bool m_isEnglish = false;
    int m_roofHeight = 0;  // of the last arrangement: texts that change size arrange again
    int m_toolbarHeight = 0;
};

}  // namespace kuv
