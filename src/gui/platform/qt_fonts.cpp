#include "gui/platform/qt_fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

namespace kuv {

void installFontSubstitutions() {
    // Text is laid out without OpenType shaping, which Chinese and Latin text does not need. With
    // it, the CJK faces' default-language rules replace the digits of Latin text by glyphs that
    // no character maps to, so a PDF of the House would lose them ("below 40 dB" read as
    // "below dB"). Every font the program sets takes this from the application's font.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QGuiApplication::setFont(font);
    // Ming faces with a line of one em, as the layout's cells were made for; Noto's line is almost
    // half as high again and would not fit the default rows.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"),
                                                         QStringLiteral("Noto Sans CJK SC")});
}

}  // namespace kuv
