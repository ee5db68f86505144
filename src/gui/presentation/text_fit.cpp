#include "gui/presentation/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <algorithm>

namespace kuv {

bool textFits(const QFont& font, const QString& text, const QSize& size, int flags) {
    if (text.isEmpty()) return true;
    const QFontMetricsF metrics(font);
    // Laid out in a box of the given width and unlimited height: what sticks out sideways is a
    // word or a line longer than the box, what sticks out below is one line too many.
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, size.width(), 1e6), flags & ~Qt::AlignVertical_Mask, text);
    constexpr qreal slack = 0.01;
    return needed.width() <= size.width() + slack && needed.height() <= size.height() + slack;
}

namespace {

// The pixel size that makes `text` fit, 0 when the font fits as it is.
int fittingPixels(const QFont& font, const QString& text, const QSize& size, int flags,
                  int smallestPixels) {
    if (textFits(font, text, size, flags)) return 0;
    QFont smaller = font;
    int pixels = QFontInfo(font).pixelSize() - 1;
    for (; pixels >= smallestPixels; --pixels) {
        smaller.setPixelSize(pixels);
        if (textFits(smaller, text, size, flags)) break;
    }
    return std::max(pixels, smallestPixels);
}

QFont withPixels(const QFont& font, int pixels) {
    QFont fitted = font;
    if (pixels > 0) fitted.setPixelSize(pixels);
    return fitted;
}

}  // namespace

QFont fittedFont(const QFont& font, const QString& text, const QSize& size, int flags,
                 int smallestPixels) {
    if (text.isEmpty() || size.width() <= 0 || size.height() <= 0) return font;
    // Painting asks for the same cells again and again: each answer is kept, as the pixel size
    // to draw with (0: the font as it is). Plain numbers, so that nothing of Qt's font machinery
    // outlives the application in this cache.
    static QHash<QString, int> known;
    const QString key = font.key() + QLatin1Char('\x1f') + text + QLatin1Char('\x1f') +
                        QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height()) + QLatin1Char('/') +
                        QString::number(flags);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return withPixels(font, *found);
    if (known.size() > 20000) known.clear();
    const int pixels = fittingPixels(font, text, size, flags, smallestPixels);
    known.insert(key, pixels);
    return withPixels(font, pixels);
}

QFont fittedFontUnremembered(const QFont& font, const QString& text, const QSize& size,
                             int flags, int smallestPixels) {
    if (text.isEmpty() || size.width() <= 0 || size.height() <= 0) return font;
    return withPixels(font, fittingPixels(font, text, size, flags, smallestPixels));
}

}  // namespace kuv
