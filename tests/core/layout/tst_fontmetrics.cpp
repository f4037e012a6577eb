// The document's measured widths against a font and metrics built afresh
// for every run, and layouts after descriptors, the zoom or the document
// changed against a fresh root's layout of the same content.

#include "layouttestutil.h"

#include "foundation/filetag.h"
#include "foundation/paradescr.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetarea.h"
#include "windows/dravixqtcore.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

#include <cmath>
#include <new>

namespace {

struct Extent
{
    long width = 0;
    long height = 0;
    long ascent = 0;
    bool operator==(const Extent &o) const { return width == o.width && height == o.height && ascent == o.ascent; }
};

QString describe(const Extent &e)
{
    return QStringLiteral("w %1 h %2 a %3").arg(e.width).arg(e.height).arg(e.ascent);
}

// What a run of characters measured before the widths were kept: a font of
// the zoomed pixel size and its metrics made for each run of one font id,
// the run shaped as one string without paragraph ends and page breaks.
Extent measuredAfresh(CDXDraTypesetArea &root, const CDXTypesetArea &a, int start, int n, double zoom)
{
    const double old = root.m_dZoom;
    root.m_dZoom = zoom;
    Extent e;
    long descent = 0;
    for (int i = start; i < start + n;) {
        int j = i + 1;
        while (j < start + n && a.m_arrwFontDsr.at(j) == a.m_arrwFontDsr.at(i))
            ++j;
        QFont f = root.m_arrFontDescr.at(a.m_arrwFontDsr.at(i))->m_Font;
        f.setPixelSize(int(std::max(1L, root.MMToPixel(long(f.pointSizeF() * 20.0 * 2540.0 / 1440.0)))));
        const QFontMetrics fm(f);
        QString run = a.m_strText.mid(i, j - i);
        run.remove(QChar(13));
        run.remove(QChar(12));
        e.width += fm.horizontalAdvance(run);
        e.ascent = std::max<long>(e.ascent, fm.ascent());
        descent = std::max<long>(descent, fm.height() - fm.ascent());
        i = j;
    }
    e.height = e.ascent + descent;
    root.m_dZoom = old;
    return e;
}

Extent measured(CDXDraTypesetArea &root, CDXTypesetArea &a, int start, int n, double zoom)
{
    const double old = root.m_dZoom;
    root.m_dZoom = zoom;
    int ascent = 0;
    const qint64 v = a.GetTextExtentSize(start, n, &ascent);
    root.m_dZoom = old;
    return {long(qint32(quint32(quint64(v) & 0xFFFFFFFFu))), long(qint32(quint32(quint64(v) >> 32))), ascent};
}

// --- documents for the invalidation cases ---------------------------------------

// Mixed paragraphs over a few pages: Latin in font 0, Chinese in font 1,
// two paragraph formats.
void fillDocument(CDXDraTypesetArea &root, int nParagraphs, int nSeed)
{
    root.m_nPageWidth = 12000;
    root.m_nPageHeight = 9000;
    root.m_nLeftMargin = root.m_nRightMargin = root.m_nTopMargin = root.m_nBottomMargin = 800;
    if (root.m_arrParaDescr.isEmpty()) {
        root.m_arrParaDescr.append(new CParaDescr);
        auto *spaced = new CParaDescr;
        spaced->m_nLineSpace = 300;
        spaced->m_nSpaceBefore = 200;
        root.m_arrParaDescr.append(spaced);
    }
    root.Init(0);
    root.m_pCurTypesetArea = &root;
    QString text;
    QVector<quint16> ids;
    QVector<qint32> ends;
    for (int i = 0; i < nParagraphs; ++i) {
        const QString latin = QStringLiteral("Paragraph %1 of Latin words AVA To fi, ").arg(i + nSeed);
        const QString han = QStringLiteral("汉字与拉丁字母混排的段落，第%1段。").arg(i + nSeed);
        text += latin + han + QChar(13);
        ids += QVector<quint16>(latin.size(), 0) + QVector<quint16>(han.size() + 1, 1);
        if (i % 5 == 4)
            ends.append(qint32(text.size()));
    }
    if (ends.isEmpty() || ends.last() != text.size())
        ends.append(qint32(text.size()));
    root.m_strText = text;
    root.m_arrwFontDsr = ids;
    root.m_arrdwEndCharOfPara = ends;
    root.m_arrwParaDsr.clear();
    for (int k = 0; k < ends.size(); ++k)
        root.m_arrwParaDsr.append(quint16(k % 2));
    root.Typeset(DX_TYPESET_ALL, -1);
}

// Paints every page at a zoom, as the view does.
void paintAt(CDXDraTypesetArea &root, double zoom)
{
    const double old = root.m_dZoom;
    root.m_dZoom = zoom;
    root.m_nScrollX = root.m_nScrollY = 0;
    root.m_nViewWidth = int(root.MMToPixel(root.m_nPageWidth)) + 10;
    root.m_nViewHeight = int(root.MMToPixel(root.m_nPageHeight * root.GetPageCount())) + 10;
    QImage image(root.m_nViewWidth, root.m_nViewHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        root.PaintPageLayer(painter, image.size());
    }
    root.m_dZoom = old;
}

// A root that never measured anything, holding copies of src's descriptors
// and its text, laid out whole.
void freshCopy(CDXDraTypesetArea &src, CDXDraTypesetArea &dst)
{
    for (CFontDescr *f : qAsConst(src.m_arrFontDescr))
        dst.m_arrFontDescr.append(new CFontDescr(*f));
    for (CParaDescr *p : qAsConst(src.m_arrParaDescr))
        dst.m_arrParaDescr.append(new CParaDescr(*p));
    dst.m_nPageWidth = src.m_nPageWidth;
    dst.m_nPageHeight = src.m_nPageHeight;
    dst.m_nLeftMargin = src.m_nLeftMargin;
    dst.m_nRightMargin = src.m_nRightMargin;
    dst.m_nTopMargin = src.m_nTopMargin;
    dst.m_nBottomMargin = src.m_nBottomMargin;
    dst.Init(0);
    dst.m_strText = src.m_strText;
    dst.m_arrwFontDsr = src.m_arrwFontDsr;
    dst.m_arrwParaDsr = src.m_arrwParaDsr;
    dst.m_arrdwEndCharOfPara = src.m_arrdwEndCharOfPara;
    dst.Typeset(DX_TYPESET_ALL, -1);
}

QString lineTableDifference(CDXDraTypesetArea &a, CDXDraTypesetArea &b)
{
    if (a.GetLineCount() != b.GetLineCount())
        return QStringLiteral("%1 lines against %2").arg(a.GetLineCount()).arg(b.GetLineCount());
    for (long i = 0; i < a.GetLineCount(); ++i) {
        if (a.GetLineEnd(i) != b.GetLineEnd(i) || a.GetLineYPos(i) != b.GetLineYPos(i)
            || a.GetLineHeight(i) != b.GetLineHeight(i) || a.GetLineAscent(i) != b.GetLineAscent(i))
            return QStringLiteral("line %1: end %2 y %3 h %4 a %5 against end %6 y %7 h %8 a %9")
                    .arg(i).arg(a.GetLineEnd(i)).arg(a.GetLineYPos(i)).arg(a.GetLineHeight(i)).arg(a.GetLineAscent(i))
                    .arg(b.GetLineEnd(i)).arg(b.GetLineYPos(i)).arg(b.GetLineHeight(i)).arg(b.GetLineAscent(i));
    }
    if (a.m_arrdwEndLineOfPage != b.m_arrdwEndLineOfPage)
        return QStringLiteral("page ends differ");
    return QString();
}

QByteArray saved(CDXDraTypesetArea &root)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    root.SaveFile(&out);
    return out.data();
}

bool load(CDXDraTypesetArea &root, QByteArray bytes)
{
    QBuffer in(&bytes);
    return root.LoadFile(&in);
}

void releaseTables(CDXDraTypesetArea &root)
{
    qDeleteAll(root.m_arrFontDescr);
    root.m_arrFontDescr.clear();
    qDeleteAll(root.m_arrParaDescr);
    root.m_arrParaDescr.clear();
}

} // namespace

class tst_FontMetrics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void widthsAsMeasuredAfresh_data();
    void widthsAsMeasuredAfresh();
    void layoutAfterChangeEqualsFreshRoot_data();
    void layoutAfterChangeEqualsFreshRoot();
    void fontChangeLaysTheWholeRangeAgain_data();
    void fontChangeLaysTheWholeRangeAgain();
    void anotherDocumentLoaded_data();
    void anotherDocumentLoaded();
    void fontDatabaseChangeDropsMeasuredFonts();
    void mappedFamiliesDrawAsTheirSubstitutes_data();
    void mappedFamiliesDrawAsTheirSubstitutes();
    void changedSubstituteIsFollowed();
};

void tst_FontMetrics::initTestCase()
{
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty() || TestFonts::kai().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_FontMetrics::widthsAsMeasuredAfresh_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<quint16>>("ids"); // empty: font 0 throughout
    QTest::addColumn<double>("zoom");

    const QString latin = QStringLiteral("Wide glyphs and narrow ones: AVAWAY To Ta Wo fi fl ffi, mm ii.\r");
    const QString han = QStringLiteral("汉字与拉丁字母混排的段落，标点：「」。\r");
    const QString mixed = QStringLiteral("第1段：汉字与 Latin text 混排，the lines wrap 每段三四行。\r");
    QVector<quint16> mixedIds;
    for (QChar c : mixed)
        mixedIds.append(c.unicode() > 127 ? 1 : 0);
    const QString lacking = QStringLiteral("DejaVu has no 汉字 nor ㄅㄆ: fall-back.\r");
    const QString marks = QStringLiteral("cafe\u0301 n\u0303o e\u0301\u0323 a\u030A.\r");
    for (double z : {1.0, 2.0}) {
        const QString at = QStringLiteral(", zoom %1").arg(z);
        QTest::newRow(qPrintable("Latin words" + at)) << latin << QVector<quint16>() << z;
        QTest::newRow(qPrintable("CJK run" + at)) << han << QVector<quint16>(han.size(), 1) << z;
        QTest::newRow(qPrintable("mixed run in the CJK font" + at)) << mixed << QVector<quint16>(mixed.size(), 1) << z;
        QTest::newRow(qPrintable("mixed run in two fonts" + at)) << mixed << mixedIds << z;
        QTest::newRow(qPrintable("characters the font lacks" + at)) << lacking << QVector<quint16>() << z;
        QTest::newRow(qPrintable("combining marks" + at)) << marks << QVector<quint16>() << z;
    }
}

// Every unit the line breaker measures, every character on its own and the
// whole line as one range, and the prefixes of each unit that drawing
// places its characters by: the kept widths are those measured afresh, at
// the zoom asked and after the other zoom was measured in between.
void tst_FontMetrics::widthsAsMeasuredAfresh()
{
    QFETCH(QString, text);
    QFETCH(QVector<quint16>, ids);
    QFETCH(double, zoom);
    TestRoot t;
    auto a = makeArea(t, 100000, text, ids);
    const int n = text.size();
    const double other = zoom == 1.0 ? 2.0 : 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n;) {
            const int len = int(std::max<long>(1, a->GetNextWordLen(i)));
            const Extent want = measuredAfresh(t.root, *a, i, len, zoom);
            const Extent got = measured(t.root, *a, i, len, zoom);
            QVERIFY2(got == want, qPrintable(QStringLiteral("unit at %1 (pass %2): %3, afresh %4")
                                                 .arg(i).arg(pass).arg(describe(got), describe(want))));
            // The places drawing gives the unit's characters: each
            // prefix as measured afresh at zoom 1, once more when kept.
            QVector<long> prefixes;
            a->PrefixWidthsAtZoomOne(i, len, prefixes);
            for (int k = 1; k <= len; ++k) {
                const long afresh = measuredAfresh(t.root, *a, i, k, 1.0).width;
                QVERIFY2(prefixes.value(k) == afresh, qPrintable(QStringLiteral("prefix of %1 at %2 (pass %3): %4, afresh %5")
                                                                     .arg(k).arg(i).arg(pass).arg(prefixes.value(k)).arg(afresh)));
            }
            measured(t.root, *a, i, len, other);
            i += len;
        }
        for (int i = 0; i < n; ++i) {
            const Extent want = measuredAfresh(t.root, *a, i, 1, zoom);
            const Extent got = measured(t.root, *a, i, 1, zoom);
            QVERIFY2(got == want, qPrintable(QStringLiteral("character %1 (U+%2): %3, afresh %4")
                                                 .arg(i).arg(text.at(i).unicode(), 4, 16, QChar('0'))
                                                 .arg(describe(got), describe(want))));
        }
        QCOMPARE(measured(t.root, *a, 0, n - 1, zoom), measuredAfresh(t.root, *a, 0, n - 1, zoom));
    }
    // Positions along a line are measured at zoom 1 whatever the zoom.
    t.root.m_dZoom = zoom;
    QCOMPARE(a->WidthAtZoomOne(0, n - 1), measuredAfresh(t.root, *a, 0, n - 1, 1.0).width);
    t.root.m_dZoom = 1.0;
}

void tst_FontMetrics::layoutAfterChangeEqualsFreshRoot_data()
{
    QTest::addColumn<QString>("change");
    for (const char *c : {"size", "bold", "family", "edited in place", "replaced at its address", "zoom in and out",
                          "ids remapped"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// The root has laid out and painted its text at zoom 2 (so fonts of both
// zooms are kept) when the change comes; its layout afterwards equals that
// of a root that never measured anything.
void tst_FontMetrics::layoutAfterChangeEqualsFreshRoot()
{
    QFETCH(QString, change);
    TestRoot t;
    fillDocument(t.root, 40, 0);
    paintAt(t.root, 2.0);
    QVERIFY(t.root.GetPageCount() >= 3);
    QVector<CFontDescr *> &fonts = t.root.m_arrFontDescr;
    QString family = TestFonts::kai();
    if (change == "size") {
        t.root.ChangeFont(1, family, 17.0, 0, false, false, false, true);
    } else if (change == "bold") {
        t.root.ChangeFont(3, family, 0, 0, true, false, false, true);
    } else if (change == "family") {
        t.root.ChangeFont(0, family, 0, 0, false, false, false, true);
    } else if (change == "edited in place") {
        fonts[1]->m_Font.setPointSizeF(16.0);
        t.root.Typeset(DX_TYPESET_ALL, -1);
    } else if (change == "replaced at its address") {
        // A descriptor freed and another made where it was.
        CFontDescr other(*fonts[1]);
        other.m_Font.setFamily(family);
        other.m_Font.setPointSizeF(9.0);
        CFontDescr *p = fonts[0];
        p->~CFontDescr();
        new (p) CFontDescr(other);
        t.root.Typeset(DX_TYPESET_ALL, -1);
    } else if (change == "zoom in and out") {
        for (double z : {3.0, 0.5, 1.5})
            paintAt(t.root, z);
        t.root.Typeset(DX_TYPESET_ALL, -1);
    } else if (change == "ids remapped") {
        QVector<quint16> map = {1, 0};
        t.root.AlterFontDsr(map);
        t.root.Typeset(DX_TYPESET_ALL, -1);
    }
    paintAt(t.root, 2.0);
    TestRoot fresh;
    releaseTables(fresh.root);
    freshCopy(t.root, fresh.root);
    const QString diff = lineTableDifference(t.root, fresh.root);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // The change reached the layout at all.
    TestRoot before;
    fillDocument(before.root, 40, 0);
    QVERIFY(!lineTableDifference(t.root, before.root).isEmpty() || change == "zoom in and out");
}

void tst_FontMetrics::fontChangeLaysTheWholeRangeAgain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("all");
    QTest::newRow("bold, paragraphs 3 to 12 selected") << 3 << false;
    QTest::newRow("italic, paragraphs 3 to 12 selected") << 4 << false;
    QTest::newRow("family, paragraphs 3 to 12 selected") << 0 << false;
    QTest::newRow("bold, whole text") << 3 << true;
    QTest::newRow("family, whole text") << 0 << true;
}

// A font change over several paragraphs lays out from the first changed
// line; paragraphs that end where they did must not stop the run before
// the range's last line.
void tst_FontMetrics::fontChangeLaysTheWholeRangeAgain()
{
    QFETCH(int, kind);
    QFETCH(bool, all);
    TestRoot t;
    fillDocument(t.root, 30, 0);
    int from = 0;
    for (int k = 0; k < 3; ++k)
        from = t.root.m_strText.indexOf(QChar(13), from) + 1;
    int to = from;
    for (int k = 0; k < 10; ++k)
        to = t.root.m_strText.indexOf(QChar(13), to) + 1;
    t.root.m_nCaretPos = to;
    t.root.m_nBlockStart = from;
    QString family = TestFonts::kai();
    t.root.ChangeFont(kind, family, 0, 0, true, true, false, all);
    TestRoot fresh;
    releaseTables(fresh.root);
    freshCopy(t.root, fresh.root);
    const QString diff = lineTableDifference(t.root, fresh.root);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void tst_FontMetrics::anotherDocumentLoaded_data()
{
    QTest::addColumn<bool>("emptied");
    QTest::newRow("loaded over the tables") << false;
    QTest::newRow("tables emptied first") << true;
}

// A document read into a root that laid out and painted another one lays
// out as a root that read the same bytes without measuring before. Loading
// appends the file's tables to the root's; emptied first, the new
// descriptors may take the addresses of the old ones.
void tst_FontMetrics::anotherDocumentLoaded()
{
    QFETCH(bool, emptied);
    QByteArray second;
    {
        TestRoot other;
        other.root.m_arrFontDescr[0]->m_Font = QFont(TestFonts::kai());
        other.root.m_arrFontDescr[0]->m_Font.setPointSizeF(15.0);
        other.root.m_arrFontDescr[1]->m_Font.setPointSizeF(9.0);
        fillDocument(other.root, 30, 100);
        second = saved(other.root);
    }
    TestRoot t;
    fillDocument(t.root, 40, 0);
    paintAt(t.root, 2.0);
    TestRoot fresh;
    if (emptied) {
        releaseTables(t.root);
        releaseTables(fresh.root);
    } else {
        for (CParaDescr *p : qAsConst(t.root.m_arrParaDescr))
            fresh.root.m_arrParaDescr.append(new CParaDescr(*p));
    }
    QVERIFY(load(t.root, second));
    QVERIFY(load(fresh.root, second));
    t.root.Typeset(DX_TYPESET_ALL, -1);
    fresh.root.Typeset(DX_TYPESET_ALL, -1);
    const QString diff = lineTableDifference(t.root, fresh.root);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Fonts registered with the font database may change what a family
// resolves to: every font measured before goes.
void tst_FontMetrics::fontDatabaseChangeDropsMeasuredFonts()
{
    TestRoot t;
    fillDocument(t.root, 5, 0);
    QCOMPARE(t.root.FontMetrics().FontCount(), 2);
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    if (id < 0)
        QSKIP("no second DejaVu face to register");
    t.root.GetTextExtentSize(0, 1);
    QCOMPARE(t.root.FontMetrics().FontCount(), 1);
    QFontDatabase::removeApplicationFont(id);
}

namespace {

// Letters, CJK, the tone letters the Song face shows blank, signs and
// letters of other scripts that the mapped faces lack, so that Qt's
// fall-back fonts draw part of it.
const QString kSample = QString::fromUtf8("Agé 中文汉字 ǎǖǜ ∮⊕∑≠ αβΩ ★☃ ▓╬ ก א ℵ ⅓ ①");

QImage drawn(const QFont &font, const QString &text)
{
    QImage image(900, 3 * std::max(1, font.pixelSize()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(2, 2 * std::max(1, font.pixelSize())), text);
    p.end();
    return image;
}

// What the font says about the face it draws with.
QString faceOf(const QFont &font)
{
    const QFontInfo info(font);
    const QFontMetrics metrics(font);
    return QStringLiteral("%1 %2 %3 px %4 ascent %5 height %6 advance %7")
        .arg(info.family(), info.styleName())
        .arg(info.weight())
        .arg(info.pixelSize())
        .arg(metrics.ascent())
        .arg(metrics.height())
        .arg(metrics.horizontalAdvance(kSample));
}

QFont pixelFont(const QString &family, int pixels, bool bBold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bBold);
    f.setItalic(bBold);
    return f;
}

} // namespace

// The families documents name and the editor maps to free faces: a screen
// font draws, measures and reports as the plain font of its family does,
// and so does a copy of it given another family.
void tst_FontMetrics::mappedFamiliesDrawAsTheirSubstitutes_data()
{
    DravixQtCore().LoadNeedFonts();
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // Qt keeps the mapped families folded to lower case; Qt and documents
    // match families without regard to case.
    const QStringList families = QFont::substitutions();
    QVERIFY(families.contains(QStringLiteral("hvosimsun")));
    for (const QString &family : families) {
        QTest::newRow(qPrintable(family + QStringLiteral(" 14"))) << family << 14 << false;
        QTest::newRow(qPrintable(family + QStringLiteral(" bold italic 31"))) << family << 31 << true;
    }
}

void tst_FontMetrics::mappedFamiliesDrawAsTheirSubstitutes()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    TestRoot t;
    const int id = t.addFont(family, 12.0);
    CFontDescr *pDescr = t.root.m_arrFontDescr.at(id);
    pDescr->m_Font.setBold(bold);
    pDescr->m_Font.setItalic(bold);
    CDXScreenFont &screen = t.root.FontMetrics().Get(pDescr, 1.0, 72, [&] { return pixels; });
    const QFont plain = pixelFont(family, pixels, bold);

    QCOMPARE(screen.Font().family(), family);
    QCOMPARE(faceOf(screen.Font()), faceOf(plain));
    QCOMPARE(screen.Ascent(), QFontMetrics(plain).ascent());
    QVERIFY2(drawn(screen.Font(), kSample) == drawn(plain, kSample), "the screen font draws otherwise");

    const QFont standIn = pixelFont(CDXScreenFont::StandInFamily(), pixels, bold);
    QCOMPARE(screen.StandIn().family(), CDXScreenFont::StandInFamily());
    QCOMPARE(faceOf(screen.StandIn()), faceOf(standIn));
    QVERIFY2(drawn(screen.StandIn(), kSample) == drawn(standIn, kSample), "the stand-in draws otherwise");

    // Drawing code changes the family of the painter's font, which may be
    // a screen font.
    for (const QString &other : {QStringLiteral("HvoSymbol"), QStringLiteral("Times New Roman"), TestFonts::latin()}) {
        QFont copy = screen.Font();
        DXSetFontFamily(copy, other);
        const QFont expected = pixelFont(other, pixels, bold);
        QCOMPARE(copy.family(), other);
        QCOMPARE(faceOf(copy), faceOf(expected));
        QVERIFY2(drawn(copy, kSample) == drawn(expected, kSample), qPrintable(other + QStringLiteral(" draws otherwise")));
    }
}

// A family mapped to another face, with the fonts' change announced: the
// screen fonts made after draw with the new face.
void tst_FontMetrics::changedSubstituteIsFollowed()
{
    DravixQtCore().LoadNeedFonts();
    const QString family = QStringLiteral("HvoSimSun");
    const QStringList before = QFont::substitutes(family);
    TestRoot t;
    const int id = t.addFont(family, 12.0);
    CFontDescr *pDescr = t.root.m_arrFontDescr.at(id);
    QCOMPARE(QFontInfo(t.root.FontMetrics().Get(pDescr, 1.0, 72, [] { return 20; }).Font()).family(),
             QFontInfo(pixelFont(family, 20, false)).family());

    QFont::removeSubstitutions(family);
    QFont::insertSubstitution(family, TestFonts::kai());
    CDXFontMetricsCache::FontsChanged();
    const QFont now = t.root.FontMetrics().Get(pDescr, 1.0, 72, [] { return 20; }).Font();
    const QString face = QFontInfo(now).family();
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, before);
    CDXFontMetricsCache::FontsChanged();
    QCOMPARE(face, QFontInfo(QFont(TestFonts::kai())).family());
    QCOMPARE(now.family(), family);
}

QTEST_MAIN(tst_FontMetrics)
#include "tst_fontmetrics.moc"
