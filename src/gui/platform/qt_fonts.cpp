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
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("SimSun"),
                                QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"),
                                                         QStringLiteral("Noto Sans CJK SC")});
}

}  // namespace kuv
