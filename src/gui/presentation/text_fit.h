#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace kuv {

// Whether `text`, laid out with the Qt::AlignmentFlag / Qt::TextFlag `flags` (word wrap, line
// breaks), fits whole in a box of `size` with `font`: every line as wide as the box at most, all
// lines together as high, measured with the metrics of the face the font resolves to.
bool textFits(const QFont& font, const QString& text, const QSize& size, int flags);

// The font to draw `text` with in a box of `size`: `font` itself when the text fits, otherwise
// the same face made smaller, pixel by pixel, until it fits or reaches `smallestPixels` (where
// the box then cuts what is left). The layout's cells and captions were sized for faces with a
// tighter line than this system's: a number or a caption is drawn smaller rather than shortened.
// The answers are remembered, for the texts painted again and again.
QFont fittedFont(const QFont& font, const QString& text, const QSize& size, int flags,
                 int smallestPixels = 6);
// The same, worked out each time and remembered nowhere: for a text that is never the same
// twice (the clock in the status bar), which would fill the memory of fittedFont.
QFont fittedFontUnremembered(const QFont& font, const QString& text, const QSize& size,
                             int flags, int smallestPixels = 6);

}  // namespace kuv
