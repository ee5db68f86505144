#pragma once

#include <QByteArray>
#include <QList>
#include <QRawFont>

namespace kuv {

// Makes the text of a PDF written by QPdfWriter come out of a reader (search, copy, pdftotext)
// as it was drawn. Qt's ToUnicode maps name, for each glyph, the lowest code point the font's
// character map sends to it: the space glyph comes out as a tab, and in the CJK faces 户, 目, 方,
// 手, 面 and some 270 other common characters come out as the Kangxi radicals that share their
// glyphs, so "客户" can never be found. Every ToUnicode map of a font among `fonts` (matched by
// PostScript name, a bold face by its family) is rewritten to the ordinary character of each
// glyph; the new maps are appended as an incremental update, so Qt's bytes stay as they are.
// Characters beyond U+FFFF have no entry in Qt's maps and get none. Returns `pdf` unchanged
// when there is nothing to mend or its layout is not Qt's.
QByteArray withReadableText(const QByteArray& pdf, const QList<QRawFont>& fonts);

}  // namespace kuv
