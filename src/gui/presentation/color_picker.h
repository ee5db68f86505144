#pragma once

#include <QColor>
#include <QPushButton>

namespace kuv {

// A button that shows a colour and lets the user choose another in the colour dialog.
class ColorPicker : public QPushButton {
    Q_OBJECT
public:
    explicit ColorPicker(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Shows a colour without announcing it: the owner's own updates.
    void setColor(const QColor& color);
    // What a choice in the dialog does; announced only when the colour is a new one.
    void choose(const QColor& color);

signals:
    void colorChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openDialog();

    QColor m_color = Qt::black;
};

}  // namespace kuv
