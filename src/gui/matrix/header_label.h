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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_number;
    QString m_caption;
    QColor m_background = Qt::white;
    QColor m_text = Qt::black;
    bool m_transparent = false;
};

}  // namespace kuv
