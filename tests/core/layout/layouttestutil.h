/*
 * Builds small typeset text areas on a document root with known fonts and checks their state, so
 * that line breaks can be predicted in pixels. A TestRoot supplies the fonts, makeArea creates an
 * area on it and typesets it, and lineTexts and invariantFault read the outcome. recordOf and
 * firstDifference, joined by QCOMPARE_BYTES, compare saved bytes. Areas are built with a pointer
 * to the root, so declare the TestRoot before them and it will be destroyed after them.
 */
#ifndef LAYOUTTESTUTIL_H
#define LAYOUTTESTUTIL_H

// A document root with pinned fonts and areas of a fixed width, for the
// text engine's tests.

#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "layout/chartypesetarea.h"
#include "layout/linetypesetarea.h"

#include "../../common/testfonts.h"

#include <QtCore/QBuffer>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>

#include <memory>

// Font 0 Latin, font 1 CJK, both 12 pt.
struct TestRoot
{
    CDXDraTypesetArea root;

    TestRoot()
    {
        addFont(TestFonts::latin(), 12.0);
        addFont(TestFonts::cjk(), 12.0);
    }
    ~TestRoot()
    {
        // Runs before the root member is destroyed; clearing the list leaves it no pointers to the
        // freed descriptors.
        qDeleteAll(root.m_arrFontDescr);
        root.m_arrFontDescr.clear();
    }
    int addFont(const QString &family, double points)
    {
        auto *f = new CFontDescr;
        f->m_Font = QFont(family);
        f->m_Font.setPointSizeF(points);
        root.m_arrFontDescr.append(f);
        return root.m_arrFontDescr.size() - 1;
    }
    // The pixel font the engine measures font id with at zoom 1.
    QFont pixelFont(int id) const
    {
        QFont f = root.m_arrFontDescr.at(id)->m_Font;
        // Goes through twentieths of a point to whole 0.01 mm: 12 pt is 240 twips, 423.33, cut to
        // 423 before the conversion to pixels.
        const long mm = long(f.pointSizeF() * 20.0 * 2540.0 / 1440.0);
        f.setPixelSize(int(root.MMToPixel(mm)));
        return f;
    }
    int advance(int id, const QString &s) const { return QFontMetrics(pixelFont(id)).horizontalAdvance(s); }
};

// A line area of fixed width standing for the document body.
class FixedArea : public CDXLineTypesetArea
{
public:
    explicit FixedArea(CDrawObject *owner) : CDXLineTypesetArea(owner) {}
    bool HasFixedWidth() override { return true; }
};

// Width in 0.01 mm whose line holds exactly `pixels` pixels.
inline qint32 widthForPixels(long pixels)
{
    // Rounds up and adds one, so converting back to pixels cannot fall short: 100 pixels give
    // 254071 / 72 = 3528, plus 1 is 3529, or 100.03 pixels.
    return qint32((pixels * 2540 + 71) / 72 + 1);
}

template <typename Area = FixedArea>
std::unique_ptr<Area> makeArea(TestRoot &t, long pixels, const QString &text = QString(),
                               const QVector<quint16> &ids = {})
{
    auto a = std::make_unique<Area>(&t.root);
    a->Init(0);
    a->m_nAnchorLine = -1;
    a->m_nWidth = widthForPixels(pixels);
    // An empty text keeps what Init left. Otherwise ids must be empty, meaning font 0 throughout,
    // or hold one entry for each character.
    if (!text.isEmpty()) {
        a->m_strText = text;
        a->m_arrwFontDsr = ids.isEmpty() ? QVector<quint16>(text.size(), 0) : ids;
    }
    // Comes last, because the lines depend on the width, text and fonts set above.
    a->Typeset(DX_TYPESET_ALL, -1);
    return a;
}

inline QStringList lineTexts(CDXTypesetArea &a)
{
    QStringList out;
    for (long i = 0; i < a.GetLineCount(); ++i)
        out << a.m_strText.mid(int(a.GetLineStart(i)), int(a.GetLineEnd(i) - a.GetLineStart(i)));
    return out;
}

// The checks every area must pass after any read or edit; empty when sound.
inline QString invariantFault(CDXTypesetArea &a)
{
    // Checked first, as the later checks take the two lists as parallel.
    if (a.m_strText.size() != a.m_arrwFontDsr.size())
        return QStringLiteral("text and font ids differ in length");
    if (!a.m_bFragment && (a.m_strText.isEmpty() || a.m_strText.back().unicode() != 13))
        return QStringLiteral("text does not end in 13");
    QVector<int> seen(a.m_arrEmbedObject.size(), 0);
    for (int i = 0; i < a.m_arrwFontDsr.size(); ++i) {
        const quint16 w = a.m_arrwFontDsr.at(i);
        if (w == 0x7FFF)
            return QStringLiteral("filler in memory at %1").arg(i);
        // The high bit marks an embedded object and the low 15 bits are its index: 0x8003 names
        // object 3, which must exist and be named only once.
        if (w & 0x8000) {
            const int k = w & 0x7FFF;
            if (k >= seen.size() || !a.m_arrEmbedObject.at(k))
                return QStringLiteral("object mark %1 names no object").arg(k);
            if (++seen[k] > 1)
                return QStringLiteral("object %1 named twice").arg(k);
        }
    }
    const long n = a.GetLineCount();
    if (n < 1)
        return QStringLiteral("no lines");
    long prev = 0;
    for (long i = 0; i < n; ++i) {
        const long e = a.GetLineEnd(i);
        if (e <= prev || e > a.m_strText.size())
            return QStringLiteral("line %1 ends at %2 after %3").arg(i).arg(e).arg(prev);
        prev = e;
    }
    if (prev != a.m_strText.size())
        return QStringLiteral("last line ends at %1, text has %2").arg(prev).arg(a.m_strText.size());
    if (auto *l = dynamic_cast<CDXLineTypesetArea *>(&a)) {
        const int c = l->m_arrdwEndCharOfLine.size();
        if (l->m_arrdwLineYPos.size() != c || l->m_arrdwLineHeight.size() != c || l->m_arrdwLineAscent.size() != c)
            return QStringLiteral("line vectors differ in length");
    }
    for (CDrawObject *o : qAsConst(a.m_arrEmbedObject))
        if (auto *sub = o ? o->AsTypesetArea() : nullptr) {
            // Embedded text areas must pass the same checks; each level adds one "nested: " to the
            // message.
            const QString f = invariantFault(*sub);
            if (!f.isEmpty())
                return QStringLiteral("nested: ") + f;
        }
    return QString();
}

inline QByteArray recordOf(CDXTypesetArea &a)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    a.Write(&b);
    return b.data();
}

// Where two records part, for failure messages.
inline QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    // If one record is merely the start of the other, i stops at the shorter length and that is
    // reported as the difference.
    if (i == a.size() && i == b.size())
        return QString();
    return QStringLiteral("records differ at byte %1 of %2/%3: %4 vs %5")
            .arg(i).arg(a.size()).arg(b.size())
            .arg(QString::fromLatin1(a.mid(std::max(0, i - 8), 24).toHex(' ')))
            .arg(QString::fromLatin1(b.mid(std::max(0, i - 8), 24).toHex(' ')));
}

// QVERIFY2 returns from the calling function on failure, so use this only directly in a function
// returning void.
#define QCOMPARE_BYTES(actual, expected) \
    do { \
        const QString diff_ = firstDifference((actual), (expected)); \
        QVERIFY2(diff_.isEmpty(), qPrintable(diff_)); \
    } while (false)

#endif // LAYOUTTESTUTIL_H
