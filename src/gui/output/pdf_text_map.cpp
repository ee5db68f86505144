/*
 * Replaces the ToUnicode maps in a finished PDF so that each glyph reads as its usual character,
 * leaving the original bytes where they are. For each given font, psName() supplies the lookup key
 * and preferredMap() the replacements, with rank() deciding between code points that share a
 * glyph. withReadableText() finds the Type0 fonts by pattern, unpacks and parses each one's map,
 * applies the replacements and keeps the new map under its old object number. It then appends
 * those objects with a cross-reference section that leads back to the old one. A font whose map
 * needs no change is passed over.
 */
#include "gui/output/pdf_text_map.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QtEndian>

namespace kuv {

namespace {


// Lower is better. Code points that are only compatibility aliases of another character
// (controls, NBSP, CJK radicals, Kangxi radicals, CJK compatibility ideographs, ...)
// must never win over the ordinary character that shares the glyph.
int rank(char32_t u) {
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return 9;
    if (u == 0x00A0 || u == 0x2007 || u == 0x202F) return 5;          // no-break spaces
    if (u >= 0x2E80 && u <= 0x2FDF) return 8;                          // CJK/Kangxi radicals
    if (u >= 0xF900 && u <= 0xFAFF) return 7;                          // CJK compat ideographs
    if (u >= 0x3300 && u <= 0x33FF) return 6;                          // CJK compatibility
    if (u >= 0xFE30 && u <= 0xFE4F) return 6;                          // CJK compat forms
    if (u >= 0xE000 && u <= 0xF8FF) return 6;                          // private use
    switch (u) {   // ordinary but rarer twins of a more usual character sharing the glyph
    case 0x00AD: case 0x2003: case 0x2011: case 0x2012: case 0x2027: case 0x2035:
    case 0x2215: case 0x22EF: case 0x2329: case 0x232A: case 0x301C: return 1;
    }
    if (u >= 0xFFA0 && u <= 0xFFDC) return 1;                           // halfwidth Hangul
    return 0;
}

// PostScript name (name ID 6) of a QRawFont, as Qt writes it into /BaseFont.
QByteArray psName(const QRawFont &rf) {
    // The table starts with a 6-byte header (format, record count, offset of the strings),
    // followed by 12-byte records. An empty result means that the font has no usable name, and the
    // caller then leaves the font out.
    const QByteArray t = rf.fontTable("name");
    if (t.size() < 6) return {};
    const uchar *d = reinterpret_cast<const uchar *>(t.constData());
    const int count = qFromBigEndian<quint16>(d + 2), strOff = qFromBigEndian<quint16>(d + 4);
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= t.size(); ++i) {
        const uchar *r = d + 6 + 12 * i;
        const quint16 pid = qFromBigEndian<quint16>(r), nid = qFromBigEndian<quint16>(r + 6);
        const quint16 len = qFromBigEndian<quint16>(r + 8), off = qFromBigEndian<quint16>(r + 10);
        // Lengths and offsets come from the font itself, so a string that would run past the table
        // is skipped before it is read. The first name record that fits wins.
        if (nid != 6 || strOff + off + len > t.size()) continue;
        QByteArray s = t.mid(strOff + off, len);
        if (pid == 3 || pid == 0) {  // UTF-16BE
            QString q;
            for (int k = 0; k + 1 < s.size(); k += 2)
                q += QChar(qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(s.constData()) + k));
            return q.toLatin1();
        }
        return s;
    }
    return {};
}

// For one font: code point -> preferred code point of the same glyph (only entries that change).
QHash<char32_t, char32_t> preferredMap(const QRawFont &rf) {
    QString all;                       // every BMP code point except surrogates and U+0000
    for (char32_t u = 1; u < 0x10000; ++u)
        if (u < 0xD800 || u > 0xDFFF) all += QChar(char16_t(u));
    // One slot per character, in the same order as `all`, so that gl[i] is the glyph of all[i].
    // The lookup can change n, and the result is used only while n still equals the number of
    // characters asked for.
    QList<quint32> gl(all.size());
    int n = int(gl.size());
    QHash<quint32, QList<char32_t>> byGlyph;
    if (rf.glyphIndexesForChars(all.constData(), int(all.size()), gl.data(), &n) && n == all.size())
        for (qsizetype i = 0; i < all.size(); ++i)
            if (gl[i]) byGlyph[gl[i]].append(all.at(i).unicode());
    // Only glyphs reached from two or more code points give entries. If U+0009, U+0020 and U+00A0
    // share a glyph, their ranks are 9, 0 and 5, so the tab and the no-break space both map to
    // U+0020, which itself gets no entry.
    QHash<char32_t, char32_t> out;
    for (auto it = byGlyph.cbegin(); it != byGlyph.cend(); ++it) {
        const auto &v = it.value();
        if (v.size() < 2) continue;
        char32_t best = v.first();
        for (char32_t u : v) if (rank(u) < rank(best)) best = u;   // v is ascending: ties keep lowest
        for (char32_t u : v) if (u != best) out.insert(u, best);
    }
    return out;
}

// Pads to at least four digits, 0x41 giving "0041", but never cuts a longer value. Code points
// above 0xFFFF therefore have to be split before they come here.
QByteArray hex4(uint v) { return QByteArray::number(v, 16).toUpper().rightJustified(4, '0'); }

}  // namespace

QByteArray withReadableText(const QByteArray& pdf, const QList<QRawFont> &fonts) {

    // PostScript name to replacements, for the fonts of this call only; `known` below keeps the
    // maps between calls under the same key.
    QHash<QByteArray, QHash<char32_t, char32_t>> prefByPs;
    for (const QRawFont &rf : fonts) {
        const QByteArray ps = psName(rf);
        // Reading a font's whole character map takes tens of milliseconds: once per face.
        static QHash<QByteArray, QHash<char32_t, char32_t>> known;
        if (ps.isEmpty() || prefByPs.contains(ps)) continue;
        auto found = known.find(ps);
        if (found == known.end()) found = known.insert(ps, preferredMap(rf));
        prefByPs.insert(ps, *found);
    }
    // Generic rules when the font is unknown: controls / NBSP -> space.
    QHash<char32_t, char32_t> generic{{0x09, 0x20}, {0xA0, 0x20}};

    // Type0 font dicts: /BaseFont /NAME ... /ToUnicode N 0 R
    static const QRegularExpression fontRe(
        QStringLiteral(R"(/Subtype /Type0\s*/BaseFont /([^\s/]+)[^>]*?/ToUnicode (\d+) 0 R)"));
    // Object number to new map text. The QMap keeps the numbers ascending, which is also the order
    // in which the objects and their cross-reference entries are written.
    QMap<int, QByteArray> newObjs;
    for (auto m = fontRe.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) {
        const auto mm = m.next();
        const QByteArray ps = mm.captured(1).toLatin1();
        const int obj = mm.captured(2).toInt();
        // exact PostScript name, else same family stem (e.g. "NotoSerifCJKsc-Bold" when only
        // "NotoSerifCJKsc-Regular" was passed: CJK weights share their cmap), else generic rules
        const QHash<char32_t, char32_t> *prefp = &generic;
        if (prefByPs.contains(ps)) prefp = &prefByPs[ps];
        else for (auto it = prefByPs.cbegin(); it != prefByPs.cend(); ++it)
            if (it.key().split('-').value(0) == ps.split('-').value(0)) { prefp = &it.value(); break; }
        const auto &pref = *prefp;
        // locate "obj 0 obj << ... /Length L ... >> stream"
        const QByteArray head = '\n' + QByteArray::number(obj) + " 0 obj";
        // The newline in front of the number keeps a search for object 12 from stopping at "112 0
        // obj".
        qsizetype p = pdf.indexOf(head);
        if (p < 0) continue;
        qsizetype s = pdf.indexOf("stream", p);
        qsizetype dictEnd = s;
        QByteArray dict = pdf.mid(p, dictEnd - p);
        static const QRegularExpression lenRe(QStringLiteral(R"(/Length (\d+))"));
        const auto lm = lenRe.match(QString::fromLatin1(dict));
        if (!lm.hasMatch()) continue;   // (Qt writes a direct /Length)
        // Steps over the word "stream" and its line end, CR LF or LF, to the first data byte.
        // /Length counts from there.
        s += 6;
        if (pdf.at(s) == '\r') ++s;
        if (pdf.at(s) == '\n') ++s;
        QByteArray data = pdf.mid(s, lm.captured(1).toLongLong());
        if (dict.contains("/FlateDecode")) {
            QByteArray z(4, '\0');
            // qUncompress() wants a 4-byte big-endian length before the zlib data, which a PDF
            // stream does not have. The value is an estimate: 1000 packed bytes announce 9024. An
            // empty result leaves this font's map as it is.
            qToBigEndian<quint32>(quint32(data.size() * 8 + 1024), z.data());
            data = qUncompress(z + data);
            if (data.isEmpty()) continue;
        }
        // parse bfrange / bfchar of Qt's CMap
        QMap<uint, uint> cid2u;
        static const QRegularExpression tok(QStringLiteral(R"(<([0-9A-Fa-f]+)>|\[|\]|beginbfrange|endbfrange|beginbfchar|endbfchar)"));
        enum { None, Range, Char } mode = None;
        // `acc` gathers the hex operands of the current entry and `arr` the targets of a bracketed
        // range. Operands outside a bfrange or bfchar section, such as the codespace limits, are
        // dropped because the mode is None there.
        QList<QString> acc; bool inArr = false; QList<uint> arr;
        for (auto t = tok.globalMatch(QString::fromLatin1(data)); t.hasNext();) {
            const QString x = t.next().captured(0);
            if (x == "beginbfrange") { mode = Range; acc.clear(); continue; }
            if (x == "beginbfchar") { mode = Char; acc.clear(); continue; }
            if (x.startsWith("end")) { mode = None; continue; }
            if (mode == None) continue;
            if (x == "[") { inArr = true; arr.clear(); continue; }
            const uint v = x.size() > 2 ? x.mid(1, x.size() - 2).toUInt(nullptr, 16) : 0;
            if (inArr && x != "]") { arr.append(v); continue; }
            if (x == "]") {
                inArr = false;
                const uint lo = acc.value(0).toUInt(nullptr, 16);
                // The array form lists one target per code: <0003> <0005> [<0020> <0041> <0042>]
                // gives 3 to 0x20, 4 to 0x41 and 5 to 0x42. The end of the range is not consulted,
                // as the array's length decides.
                for (int i = 0; i < arr.size(); ++i) cid2u[lo + i] = arr[i];
                acc.clear();
                continue;
            }
            acc.append(x.mid(1, x.size() - 2));
            if (mode == Char && acc.size() == 2) {
                cid2u[acc[0].toUInt(nullptr, 16)] = acc[1].toUInt(nullptr, 16); acc.clear();
            } else if (mode == Range && acc.size() == 3) {
                const uint lo = acc[0].toUInt(nullptr, 16), hi = acc[1].toUInt(nullptr, 16);
                const uint u = acc[2].toUInt(nullptr, 16);
                // The plain form counts upwards from one target: <0010> <0012> <0061> gives 0x10
                // to 0x61, 0x11 to 0x62 and 0x12 to 0x63.
                for (uint c = lo; c <= hi; ++c) cid2u[c] = u + (c - lo);
                acc.clear();
            }
        }
        bool changed = false;
        for (auto it = cid2u.begin(); it != cid2u.end(); ++it) {
            if (it.key() == 0) continue;
            const auto r = pref.constFind(char32_t(it.value()));
            if (r != pref.cend()) { it.value() = uint(r.value()); changed = true; }
        }
        // With no replacement made, the old map stays in force and no new object is written.
        if (!changed) continue;
        QByteArray cm = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        // The new object replaces the old one whole, so the unchanged entries have to be written
        // again too. Code 0 and empty targets are left out.
        QList<std::pair<uint, uint>> entries;
        for (auto it = cid2u.cbegin(); it != cid2u.cend(); ++it)
            if (it.key() != 0 && it.value() != 0) entries.append({it.key(), it.value()});
        // A bfchar section may hold at most 100 entries, so 250 entries become sections of 100,
        // 100 and 50.
        for (qsizetype i = 0; i < entries.size(); i += 100) {
            const qsizetype n = qMin<qsizetype>(100, entries.size() - i);
            cm += QByteArray::number(n) + " beginbfchar\n";
            for (qsizetype k = i; k < i + n; ++k) {
                const uint u = entries[k].second;
                QByteArray dst;
                if (u > 0xFFFF) { const uint v = u - 0x10000; dst = hex4(0xD800 + (v >> 10)) + hex4(0xDC00 + (v & 0x3FF)); }
                else dst = hex4(u);
                cm += '<' + hex4(entries[k].first) + "> <" + dst + ">\n";
            }
            cm += "endbfchar\n";
        }
        cm += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        newObjs.insert(obj, cm);
    }
    if (newObjs.isEmpty()) return pdf;

    // trailer of the original file
    const qsizetype tr = pdf.lastIndexOf("trailer");
    // The last trailer and startxref are the ones in force if the PDF already carries an update.
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (tr < 0 || sx < 0) return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(tr, sx - tr));
    // Takes a trailer value up to the next slash or closing bracket, so "/Root 12 0 R" gives "12 0
    // R". A missing key gives an empty array.
    auto grab = [&](const char *key) {
        const auto m = QRegularExpression(QStringLiteral("/%1 ([^/>]+)").arg(QLatin1String(key))).match(trailer);
        return m.hasMatch() ? m.captured(1).trimmed().toLatin1() : QByteArray();
    };
    const QByteArray size = grab("Size"), root = grab("Root"), info = grab("Info");
    const QByteArray prev = pdf.mid(sx + 9).trimmed().split('\n').value(0).trimmed();

    QByteArray upd = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    QMap<int, qsizetype> offs;
    for (auto it = newObjs.cbegin(); it != newObjs.cend(); ++it) {
        // Offsets count from the start of the joined file, so the original's length is added to
        // what has been appended so far. Anything put into `upd` earlier, such as the line break
        // above, has to be in place by now.
        offs[it.key()] = pdf.size() + upd.size();
        upd += QByteArray::number(it.key()) + " 0 obj\n<< /Length " + QByteArray::number(it.value().size())
             + " >>\nstream\n" + it.value() + "\nendstream\nendobj\n";
    }
    const qsizetype xrefPos = pdf.size() + upd.size();
    upd += "xref\n0 1\n0000000000 65535 f \n";
    // The object numbers need not be consecutive, so each gets a subsection of its own. An entry
    // must be exactly 20 bytes, and the space before its newline is part of that.
    for (auto it = offs.cbegin(); it != offs.cend(); ++it)
        upd += QByteArray::number(it.key()) + " 1\n" + QByteArray::number(it.value()).rightJustified(10, '0') + " 00000 n \n";
    // /Size stays as it was because only existing object numbers are reused. /Prev leads to the
    // old table, where a reader finds every object not listed here.
    upd += "trailer\n<< /Size " + size + " /Root " + root + (info.isEmpty() ? "" : " /Info " + info)
         + " /Prev " + prev + " >>\nstartxref\n" + QByteArray::number(xrefPos) + "\n%%EOF\n";
    return pdf + upd;
}

}  // namespace kuv
