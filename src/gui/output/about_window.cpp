/*
 * Builds the About window once, at fixed positions, with its texts picked in the language of that
 * moment. The logo is painted on the spot, and the link-like button passes its click on as a
 * signal instead of opening anything. Colours are kept apart from the layout: applyTheme sets them
 * through the hook registered at the end of the constructor.
 */
#include "gui/output/about_window.h"

#include "core/presentation/help_texts.h"
#include "core/presentation/texts.h"
#include "gui/output/about_logo.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/presentation/window_colors.h"

namespace kuv {

namespace {
// Used for both the label and the drawing, so the pixmap fits its label without scaling.
constexpr int logoSide = 72;
}

AboutWindow::AboutWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation),
      m_isEnglish(presentation.isEnglish()),
      m_logo(new QLabel(this)),
      m_title(new QLabel(this)),
      m_version(new QLabel(this)),
      m_contact(new QLabel(this)),
      m_security(new QPushButton(this)) {
    // The texts are the language's at opening: a language switch closes this window.
    const bool en = m_isEnglish;
    const QString face = toQString(texts::fontFace.pick(en));
    setWindowTitle(toQString(texts::aboutCaption.pick(en)));
    resize(400, 250);
    // Set on the window first: the notice label inherits this font, and font() below takes it as
    // the base for the link.
    setFont(QFont(face, 9));

    m_logo->setGeometry(24, 22, logoSide, logoSide);
    m_logo->setPixmap(paintAboutLogo(logoSide));

    m_title->setGeometry(116, 14, 264, 54);
    m_title->setFont(QFont(face, 24, QFont::Bold));
    m_title->setText(toQString(texts::productName.pick(en)));

    m_version->setGeometry(118, 66, 260, 22);
    m_version->setFont(QFont(face, 11));
    m_version->setText(toQString(texts::version) + toQString(texts::editionSuffix.pick(en)));

    m_contact->setGeometry(24, 112, 352, 72);
    m_contact->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_contact->setText(toDisplayText(texts::aboutContact.pick(en)));

    // A flat, underlined button reads as the link it is; its text lines up with the notice.
    m_security->setFlat(true);
    m_security->setCursor(Qt::PointingHandCursor);
    QFont link = font();
    link.setUnderline(true);
    m_security->setFont(link);
    m_security->setText(toQString(texts::securityCertificate.pick(en)));
    // Measured after font and text are set, since both decide the width. The 20 extra pixels leave
    // 10 on each side of the centred text, so it starts at 14 + 10 = 24, the left edge of the logo
    // and the notice.
    const int textWidth = m_security->fontMetrics().horizontalAdvance(m_security->text());
    m_security->setGeometry(14, 200, textWidth + 20, 26);
    m_security->setToolTip(toQString(texts::securityCertificateTip.pick(en)));
    // Signal to signal: the click is forwarded with no slot in between.
    connect(m_security, &QPushButton::clicked, this, &AboutWindow::securityReportRequested);

    setAutoFillBackground(true);
    // A flat button does not paint its background unless pressed; with this it is filled with the
    // palette's Button colour.
    m_security->setAutoFillBackground(true);
    followTheme([this](const ThemeColors& theme) { applyTheme(theme); });
}

void AboutWindow::applyTheme(const ThemeColors& theme) {
    const QColor background = toQColor(theme.backgroundColor);
    const QColor text = toQColor(theme.textColor);
    setWindowColors(*this, background, text);
    // The flat button keeps the window's colours, focused or not.
    QPalette button = m_security->palette();
    // The button's fill comes from the Button role and its caption from ButtonText, not from
    // Window and WindowText, so both need setting here.
    button.setColor(QPalette::Button, background);
    button.setColor(QPalette::ButtonText, text);
    m_security->setPalette(button);
}

}  // namespace kuv
