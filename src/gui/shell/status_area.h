#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

#include "core/window/status_bar_layout.h"

namespace kuv {

// The four status fields and the labels laid over them, plus the busy indicator. The fields hold
// the texts; every write copies the field into its mirror label, which is what the user reads.
class StatusArea : public QWidget {
    Q_OBJECT
public:
    StatusArea(int screenWidth, QWidget* parent = nullptr);

    void setField(int index, const QString& text);
    QString field(int index) const { return m_fields.at(static_cast<size_t>(index)); }
    QLabel* mirrorLabel(int index) const { return m_labels.at(static_cast<size_t>(index)); }
    // Whether the field's text is drawn whole (it is made smaller where it is too long).
    bool fieldFits(int index) const;
    void setColors(const QColor& background, const QColor& text);

    void showBusy(const QString& caption);
    void hideBusy();
    bool isBusy() const { return m_busyTimer.isActive(); }
    int busyBarWidth() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setLabelTextColor(QLabel* label, const QColor& color);
    void fitField(size_t index);

    std::array<QString, statusFieldCount> m_fields;
    std::array<QLabel*, statusFieldCount> m_labels{};
    QLabel* m_busyBar;
    QLabel* m_busyCaption;
    QTimer m_busyTimer;
    QColor m_background;
    QColor m_text;
};

}  // namespace kuv
