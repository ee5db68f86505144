/*
 * Builds the help window once in the constructor: a picture painted for the opening language at
 * the left, and the guide's text in a read-only box at the right. Colours are set apart from that,
 * in applyTheme, which is handed to followTheme as a callback and touches neither the picture nor
 * the text.
 */
#include "gui/output/quick_start_window.h"

#include <QPixmap>

#include "core/output/quick_start_guide.h"
#include "core/output/quick_start_picture.h"
#include "core/presentation/help_texts.h"
#include "core/presentation/texts.h"
#include "gui/output/quick_start_painter.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

QuickStartWindow::QuickStartWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation),
      m_isEnglish(presentation.isEnglish()),
      m_picture(new QLabel(this)),
      m_guide(new QPlainTextEdit(this)) {
    // The texts are the language's at opening: a language switch closes this window.
    const bool en = m_isEnglish;
    setWindowTitle(toQString(texts::quickStartCaption.pick(en)));
    resize(1000, 405);
    setFont(QFont(toQString(texts::fontFace.pick(en)), 9));

    m_picture->setGeometry(4, 15, quickStartPictureWidth, quickStartPictureHeight);
    m_picture->setPixmap(QPixmap::fromImage(paintQuickStartPicture(en)));

    // The box ends at 721 + 275 = 996 across and 15 + 375 = 390 down, leaving the same margins of
    // 4 and 15 in the 1000 by 405 window as the picture has at its left and top.
    m_guide->setGeometry(721, 15, 275, 375);
    m_guide->setReadOnly(true);
    m_guide->setPlainText(toDisplayText(quickStartGuide(en)));

    setAutoFillBackground(true);
    followTheme([this](const ThemeColors& theme) { applyTheme(theme); });
}

void QuickStartWindow::applyTheme(const ThemeColors& theme) {
    QPalette window = palette();
    window.setColor(QPalette::Window, toQColor(theme.backgroundColor));
    setPalette(window);
    QPalette box = m_guide->palette();
    box.setColor(QPalette::Text, toQColor(theme.textColor));
    box.setColor(QPalette::Base, toQColor(theme.backgroundColor));
    m_guide->setPalette(box);
}

}  // namespace kuv
