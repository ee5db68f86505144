/*
 * Builds three rows of check box, colour square and text, and gives the array index a double use
 * as the Brush value. User clicks leave through brushClicked, while the state to show comes back
 * in through setTicked. Whatever can change a text's size, that is its wording, font or tick, ends
 * in arrange, which works from the two heights kept from the last layout. Until arrange has been
 * called with a positive roof height, those changes only touch the labels.
 */
#include "gui/roof/brush_panel.h"

#include "core/matrix/layout_geometry.h"
#include "core/presentation/color.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {
constexpr int kSquare = 12;  // legend square height
constexpr int kBoxX = 4, kSquareX = 24, kTextX = 40;
}  // namespace

BrushPanel::BrushPanel(QWidget* parent) : QWidget(parent) {
    // The order must follow the numeric values of Brush, since the index is cast to it below.
    const QColor squares[] = {toQColor(colors::positiveMarker), toQColor(colors::negativeMarker),
                              Qt::white};
    for (size_t i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(this);
        auto* square = new QLabel(this);
        auto* text = new QLabel(this);
        square->setAutoFillBackground(true);
        QPalette pal = square->palette();
        pal.setColor(QPalette::Window, squares[i]);
        square->setPalette(pal);
        square->setFrameShape(QFrame::Box);
        text->setAttribute(Qt::WA_TranslucentBackground);
        const Brush brush = static_cast<Brush>(i);
        // clicked is sent for user action only, so the setChecked calls in setTicked do not come
        // back as brush clicks.
        connect(box, &QCheckBox::clicked, this,
                [this, brush](bool ticked) { emit brushClicked(brush, ticked); });
        m_boxes[i] = box;
        m_squares[i] = square;
        m_texts[i] = text;
    }
    setTexts(false);
}

void BrushPanel::arrange(int roofHeight, int toolbarHeight) {
    m_roofHeight = roofHeight;
    m_toolbarHeight = toolbarHeight;
    const auto tops = brushRowTops(roofHeight, toolbarHeight, kSquare);
    int width = 0;
    for (size_t i = 0; i < 3; ++i) {
        // The box is 4 pixels higher than the square and starts 2 above it, so both share one
        // centre line.
        m_boxes[i]->setGeometry(kBoxX, tops[i] - 2, 18, kSquare + 4);
        m_squares[i]->setGeometry(kSquareX, tops[i], kSquare, kSquare);
        m_texts[i]->adjustSize();
        // Centres the text on the square: a label 18 high moves up (18 - 12) / 2 = 3 pixels from
        // the row's top.
        m_texts[i]->move(kTextX, tops[i] - (m_texts[i]->height() - kSquare) / 2);
        width = std::max(width, kTextX + m_texts[i]->width());
    }
    resize(width + 4, roofHeight);
}

void BrushPanel::setTicked(const std::array<bool, 3>& ticked) {
    for (size_t i = 0; i < 3; ++i) m_boxes[i]->setChecked(ticked[i]);
    // The ticked text is drawn larger, so a new tick means new fonts, new label sizes and a new
    // layout.
    setFontSize(m_fontSize, m_isEnglish);
}

void BrushPanel::setTexts(bool en) {
    m_texts[0]->setText(toQString(texts::brushPositive.pick(en)));
    m_texts[1]->setText(toQString(texts::brushNegative.pick(en)));
    m_texts[2]->setText(toQString(texts::brushClear.pick(en)));
    // The texts stand beside the boxes, not in them: they name the boxes for a screen reader.
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setAccessibleName(m_texts[i]->text().trimmed());
    if (m_roofHeight > 0) arrange(m_roofHeight, m_toolbarHeight);
}

void BrushPanel::setColors(const QColor& background, const QColor& text) {
    for (size_t i = 0; i < 3; ++i) {
        QPalette pal = m_texts[i]->palette();
        pal.setColor(QPalette::WindowText, text);
        m_texts[i]->setPalette(pal);
        QPalette boxPal = m_boxes[i]->palette();
        boxPal.setColor(QPalette::Window, background);
        m_boxes[i]->setPalette(boxPal);
    }
    // The clear brush's square shows the background it paints.
    QPalette pal = m_squares[2]->palette();
    pal.setColor(QPalette::Window, background);
    m_squares[2]->setPalette(pal);
}

void BrushPanel::setFontSize(int points, bool en) {
    m_fontSize = points;
    m_isEnglish = en;
    for (size_t i = 0; i < 3; ++i) {
        QFont font(toQString(texts::fontFace.pick(en)));
        // With a base of 8 points the ticked row gets 9 and the others 8, so the boxes must be set
        // before the fonts.
        font.setPointSize(points + (m_boxes[i]->isChecked() ? 1 : 0));
        m_texts[i]->setFont(font);
        m_texts[i]->adjustSize();
    }
    if (m_roofHeight > 0) arrange(m_roofHeight, m_toolbarHeight);
}

}  // namespace kuv
