#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/color.h"

namespace kuv {

inline QColor toQColor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

inline QString toQString(std::string_view s) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Texts keep Windows line breaks in the document; Qt draws "\n".
inline QString toDisplayText(std::string_view s) {
    QString text = toQString(s);
    // Only whole "\r\n" pairs change; a lone "\n" stays.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A text of several lines on one, each line break a blank: a name in a list, a table or a screen
// reader's words.
inline QString oneLineText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QChar('\n'), QChar(' '));
}
inline QString oneLineText(std::string_view s) { return oneLineText(toQString(s)); }

inline std::string toStdString(const QString& s) { return s.toStdString(); }

inline QRect toQRect(const Rect& r) { return QRect(r.x, r.y, r.width, r.height); }

}  // namespace kuv
