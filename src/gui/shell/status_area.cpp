/*
 * Lays out a row of status labels, keeps their texts inside fixed widths and shows a busy caption
 * over the first one. setField() stores a text, hands it to its label and refits the font; a font
 * change of the widget refits them all. The running timer doubles as the busy flag, and the
 * colours kept by setColors() let showBusy() and hideBusy() hide the first label's text and bring
 * it back.
 */
#include "gui/shell/status_area.h"

#include <QEvent>

#include "core/matrix/layout_geometry.h"
#include "gui/presentation/text_fit.h"

namespace kuv {

StatusArea::StatusArea(int screenWidth, QWidget* parent)
    : QWidget(parent), m_busyBar(new QLabel(this)), m_busyCaption(new QLabel(this)) {
    const auto widths = statusMirrorLabelWidths(screenWidth);
    // Each label starts where the one before it ends: with widths of 100 and 50, the second lies
    // at gridLeft + 100 and the third at gridLeft + 150.
    int x = gridLeft;
    for (size_t i = 0; i < m_labels.size(); ++i) {
        auto* label = new QLabel(this);
        label->setGeometry(x, 0, widths[i], 20);
        label->setAutoFillBackground(true);
        m_labels[i] = label;
        x += widths[i];
    }
    setMinimumHeight(20);

    m_busyBar->setAutoFillBackground(true);
    m_busyBar->setGeometry(m_labels[0]->x() + 1, 2, 20, 16);
    m_busyBar->hide();
    m_busyCaption->setAttribute(Qt::WA_TranslucentBackground);
    m_busyCaption->setGeometry(m_labels[0]->x() + 1, 2, widths[0] - 2, 16);
    m_busyCaption->hide();

    m_busyTimer.setInterval(30);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] {
        m_busyBar->resize(nextBusyBarWidth(m_busyBar->width()), m_busyBar->height());
    });
}

// An index outside the fields makes at() throw std::out_of_range; a negative one does too, since
// the cast turns it into a huge number.
void StatusArea::setField(int index, const QString& text) {
    m_fields.at(static_cast<size_t>(index)) = text;
    m_labels.at(static_cast<size_t>(index))->setText(text);
    fitField(static_cast<size_t>(index));
}

// Fitting starts from the widget's own font, not the label's current one, so a label made smaller
// for a long text grows back when a short one follows.
void StatusArea::fitField(size_t index) {
    // The fields have the widths the layout gives them: a longer text (English, a long path) is
    // drawn smaller rather than cut.
    QLabel* label = m_labels.at(index);
    // The clock's text is new every second: nothing of it is remembered.
    label->setFont(fittedFontUnremembered(font(), label->text(), label->contentsRect().size(),
                                          int(label->alignment())));
}

bool StatusArea::fieldFits(int index) const {
    const QLabel* label = m_labels.at(static_cast<size_t>(index));
    return textFits(label->font(), label->text(), label->contentsRect().size(),
                    int(label->alignment()));
}

void StatusArea::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (size_t i = 0; i < m_labels.size(); ++i) fitField(i);
}

void StatusArea::setLabelTextColor(QLabel* label, const QColor& color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

void StatusArea::setColors(const QColor& background, const QColor& text) {
    m_background = background;
    m_text = text;
    for (QLabel* label : m_labels) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::WindowText, text);
        label->setPalette(pal);
    }
    QPalette bar = m_busyBar->palette();
    bar.setColor(QPalette::Window, QColor(0x00, 0x88, 0xFF));
    m_busyBar->setPalette(bar);
    setLabelTextColor(m_busyCaption, text);
    // The loop above has just made the first label's text visible again, so during busy work it
    // has to be hidden once more.
    if (isBusy()) setLabelTextColor(m_labels[0], background);
}

// Only the colour of the first label changes. Its text stays, and setField() can replace it unseen
// until hideBusy() restores the colour.
void StatusArea::showBusy(const QString& caption) {
    // The welcome text gives way to the animation while the work runs.
    setLabelTextColor(m_labels[0], m_background);
    m_busyCaption->setText(caption);
    m_busyBar->resize(20, m_busyBar->height());
    m_busyBar->show();
    m_busyCaption->show();
    m_busyCaption->raise();
    m_busyTimer.start();
}

void StatusArea::hideBusy() {
    m_busyTimer.stop();
    m_busyBar->hide();
    m_busyCaption->hide();
    setLabelTextColor(m_labels[0], m_text);
}

int StatusArea::busyBarWidth() const { return m_busyBar->width(); }

}  // namespace kuv
