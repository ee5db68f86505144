#pragma once

#include <QColor>
#include <QWidget>

namespace kuv {

// A label whose text runs from bottom to top, as the column headers of the House of Quality do.
class HeaderLabel : public QWidget {
    Q_OBJECT
public:
    HeaderLabel(int number, QWidget* parent = nullptr);

    int number() const { return m_number; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setColors(const QColor& background, const QColor& text);
    // Without a background the cells underneath show through.
    void setTransparent(bool transparent);
    // A gradient from light grey through the given colour back to light grey, in white text.
    void setHighlight(const QColor& color);
    void clearHighlight();

    // The label's font, made smaller where the caption would not fit whole across the label.
    QFont captionFont() const;
    // Whether the caption is drawn whole.
    bool captionFits() const;
    bool isHighlighted() const { return m_highlight.isValid(); }

signals:
    void doubleClicked(int number);
    void leftPressed(int number);
    void rightPressed(int number, const QPoint& globalPos);
    void hovered(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    int m_number;
    QString m_caption;
    QColor m_background = Qt::white;
    QColor m_text = Qt::black;
    bool m_transparent = false;
    QColor m_highlight;  // invalid: no highlight
};

}  // namespace kuv
