// Lines drawn at any zoom put each glyph where the caret stands before it,
// and draw it at the zoomed size once.

#include "pagestestutil.h"

#include "foundation/paradescr.h"
#include "layout/typesetarea.h"
#include "layout/typesetroot.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtTest>

#include <cmath>

namespace {

// One text item as the page drew it. The text is kept whole, so comparing it with a single
// character also proves that the item held no neighbouring glyphs.
struct DrawnGlyph
{
    QPointF at; // device pixels
    QString text;
    // Taken from the item's font, so a scale set on the painter does not show here, whereas it
    // does move the mapped position.
    int pixelSize;
};

// A paint device that keeps the text items drawn on it, in device pixels.
class GlyphRecorder : public QPaintDevice
{
public:
    explicit GlyphRecorder(QSize size) : m_engine(this), m_size(size) {}
    // QPainter needs a mutable engine from this const method, hence the cast.
    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&m_engine); }
    QVector<DrawnGlyph> glyphs;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // At 72 dots per inch one point equals one pixel.
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claiming every feature keeps QPainter from emulating transforms itself, so they reach
        // updateState instead.
        explicit Engine(GlyphRecorder *owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // The state carries valid values only for what is flagged dirty, so the last transform is
        // kept until the next change.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        // Other kinds of drawing are dropped. A glyph painted as a path or pixmap would therefore
        // go unrecorded and show up as missing.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawTextItem(const QPointF &p, const QTextItem &ti) override
        {
            m_owner->glyphs.append({m_transform.map(p), ti.text(), ti.font().pixelSize()});
        }

    private:
        GlyphRecorder *m_owner;
        QTransform m_transform;
    };
    Engine m_engine;
    QSize m_size;
};

// The glyphs the 20000 x 12000 page of d draws at the zoom, rulers hidden.
QVector<DrawnGlyph> paintGlyphs(DocRoot &d, double zoom)
{
    // These switches are static and outlive the document, so they are put back after painting for
    // the tests that follow.
    const bool rulers[2] = {CDXDraTypesetArea::m_bShowHorzRuler, CDXDraTypesetArea::m_bShowVertRuler};
    CDXDraTypesetArea::m_bShowHorzRuler = CDXDraTypesetArea::m_bShowVertRuler = false;
    d.root.m_dZoom = zoom;
    d.root.m_nScrollX = d.root.m_nScrollY = 0;
    // The zoom is set before the view is measured, and ten spare pixels each way keep the page
    // edges inside the view.
    d.root.m_nViewWidth = int(d.root.MMToPixel(12000)) + 10;
    d.root.m_nViewHeight = int(d.root.MMToPixel(20000)) + 10;
    GlyphRecorder device(QSize(d.root.m_nViewWidth, d.root.m_nViewHeight));
    {
        // The inner block ends the painter while its device still exists, before the recorded
        // glyphs are returned.
        QPainter painter(&device);
        d.root.PaintPageLayer(painter, QSize(d.root.m_nViewWidth, d.root.m_nViewHeight));
    }
    CDXDraTypesetArea::m_bShowHorzRuler = rulers[0];
    CDXDraTypesetArea::m_bShowVertRuler = rulers[1];
    return device.glyphs;
}

} // namespace

class tst_LineZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void glyphsStandAtTheCaret_data();
    void glyphsStandAtTheCaret();
    void wordGlyphsStandAtTheirShapedPlaces_data();
    void wordGlyphsStandAtTheirShapedPlaces();
};

void tst_LineZoom::initTestCase()
{
    // A skip here skips every test in the class, since the expected places depend on these fonts.
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_LineZoom::glyphsStandAtTheCaret_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("align");
    for (double z : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::newRow(qPrintable(QStringLiteral("justified, zoom %1").arg(z))) << z << 3;
        QTest::newRow(qPrintable(QStringLiteral("centred, zoom %1").arg(z))) << z << 1;
    }
}

void tst_LineZoom::glyphsStandAtTheCaret()
{
    QFETCH(double, zoom);
    QFETCH(int, align);
    DocRoot d(20000, 12000);
    // This becomes font 1, which the Chinese characters use. Font 0 comes with the document.
    auto *cjk = new CFontDescr;
    cjk->m_Font = QFont(TestFonts::cjk());
    cjk->m_Font.setPointSizeF(10.5);
    d.root.m_arrFontDescr.append(cjk);
    auto *para = new CParaDescr;
    para->m_nAlign = quint8(align);
    d.root.m_arrParaDescr.append(para);
    const QString latin = QStringLiteral("Wide glyphs and narrow ones: mm ii WW, then ");
    const QString han = QStringLiteral("汉字与拉丁字母混排的段落");
    QString text;
    QVector<quint16> ids;
    // Each round adds 44 Latin and 12 Chinese characters, and ids grows in step because it holds
    // one font index per character. Three rounds and the closing return make 169.
    for (int k = 0; k < 3; ++k) {
        text += latin + han;
        ids += QVector<quint16>(latin.size(), 0) + QVector<quint16>(han.size(), 1);
    }
    text += QChar(13);
    ids += 0;
    d.root.m_strText = text;
    d.root.m_arrwFontDsr = ids;
    d.root.m_arrwParaDsr = {0};
    // The paragraph end is exclusive: 169, one past the return at index 168.
    d.root.m_arrdwEndCharOfPara = {qint32(text.size())};
    d.root.Typeset(DX_TYPESET_ALL, -1);
    // Several lines are needed so that glyphs on lines after the first are checked too.
    QVERIFY(d.root.GetLineCount() >= 3);

    const QVector<DrawnGlyph> glyphs = paintGlyphs(d, zoom);

    // Each drawn glyph, in text order, against the caret before its character.
    int n = 0;
    for (long line = 0; line < d.root.GetLineCount(); ++line) {
        for (long k = d.root.GetLineStart(line); k < d.root.GetLineEnd(line); ++k) {
            // Spaces and the return are expected to draw nothing, so n does not advance. If one
            // were drawn, the next text comparison or the final count would fail.
            if (text.at(int(k)).unicode() <= 32)
                continue;
            QVERIFY2(n < glyphs.size(), "fewer glyphs drawn than the text holds");
            const DrawnGlyph &g = glyphs.at(n++);
            QCOMPARE(g.text, QString(text.at(int(k))));
            const qint64 packed = d.root.GetCharPoint(k, nullptr, true);
            // The low 32 bits hold x as a signed number. Narrowing through qint32 keeps the sign:
            // 0xFFFFFFFB becomes -5, not 4294967291.
            const long caretX = d.root.LogicXCoordToDeviceCoord(long(qint32(quint32(quint64(packed) & 0xFFFFFFFFu))));
            // The caret is a whole pixel while a glyph may stand at a fraction: 100.6 passes
            // against 101 but fails against 102.
            QVERIFY2(std::abs(g.at.x() - double(caretX)) <= 1.0,
                     qPrintable(QStringLiteral("line %1 char %2: drawn at %3, caret at %4")
                                        .arg(line).arg(k).arg(g.at.x()).arg(caretX)));
            // The size must match exactly, unlike the position.
            const long expectedPixels = d.root.MMToPixel(DXRoot::FontMM(&d.root, d.root.m_arrFontDescr.at(ids.at(int(k)))));
            QVERIFY2(std::abs(g.pixelSize - expectedPixels) <= 0,
                     qPrintable(QStringLiteral("char %1 drawn %2 px high, zoomed size %3 px")
                                        .arg(k).arg(g.pixelSize).arg(expectedPixels)));
        }
    }
    // Catches glyphs left over after the last character, such as a line drawn twice.
    QCOMPARE(n, glyphs.size());
}

void tst_LineZoom::wordGlyphsStandAtTheirShapedPlaces_data()
{
    QTest::addColumn<double>("zoom");
    for (double z : {0.75, 1.0, 1.5, 2.0})
        QTest::newRow(qPrintable(QStringLiteral("zoom %1").arg(z))) << z;
}

// One long word of kerned pairs and ligatures in four fonts (plain, large
// bold, sub- and superscript): each glyph stands where the word's text up
// to it, shaped from the word's start, ends.
void tst_LineZoom::wordGlyphsStandAtTheirShapedPlaces()
{
    QFETCH(double, zoom);
    DocRoot d(20000, 12000);
    // Copies font 0, alters the copy and appends it, so the order of the calls below fixes the
    // indices 1, 2 and 3 that ids refers to.
    auto addFont = [&d](auto change) {
        auto *f = new CFontDescr(*d.root.m_arrFontDescr[0]);
        change(f);
        d.root.m_arrFontDescr.append(f);
    };
    addFont([](CFontDescr *f) { f->m_Font.setBold(true); f->m_Font.setPointSizeF(14); });
    addFont([](CFontDescr *f) { f->m_nDnOff = CFontDescr::kSubscript; });
    addFont([](CFontDescr *f) { f->m_nDnOff = CFontDescr::kSuperscript; });
    const QString word = QStringLiteral("AVAWToffiLTyAVfflWAVAYoTeVAfiWa");
    QVector<quint16> ids;
    // Fonts change every three characters: 0 to 2 use font 0, 3 to 5 font 1, and 12 to 14 font 0
    // again. Thus "ffi" at 6 to 8 lies within one font, while "ffl" at 14 to 16 crosses from font
    // 0 to font 1.
    for (int k = 0; k < word.size(); ++k)
        ids += quint16((k / 3) % 4);
    d.root.m_strText = word + QChar(13);
    d.root.m_arrwFontDsr = ids + QVector<quint16>{0};
    d.root.m_arrwParaDsr = {0};
    d.root.m_arrdwEndCharOfPara = {qint32(word.size() + 1)};
    d.root.Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(d.root.GetLineCount(), 1L);
    QCOMPARE(d.root.GetNextWordLen(0), long(word.size()));

    const QVector<DrawnGlyph> glyphs = paintGlyphs(d, zoom);

    long nLeft = 0, nItemPos = -1;
    double dGap = 0.0;
    // Only nLeft is used afterwards; the other outputs merely have to be supplied.
    d.root.LineIndentAtZoomOne(0, nLeft, nItemPos, dGap, nullptr);
    const double x0 = d.root.LogicXCoordToDeviceCoord(d.root.GetLineRect(0).left());
    // Checked before the loop so that at(k) stays in range. It also requires each letter of a
    // ligature to be drawn separately.
    QCOMPARE(glyphs.size(), word.size());
    for (int k = 0; k < word.size(); ++k) {
        const DrawnGlyph &g = glyphs.at(k);
        QCOMPARE(g.text, QString(word.at(k)));
        // x0 is already in device pixels, so only the indent and width are scaled. Rounding down
        // once, after the sum, keeps errors from piling up along the word: with x0 10, indent 0,
        // width 33 and zoom 1.5, 59.5 gives 59.
        const double expected = std::floor(x0 + (nLeft + d.root.WidthAtZoomOne(0, k)) * d.root.m_dZoom);
        QVERIFY2(g.at.x() == expected,
                 qPrintable(QStringLiteral("char %1 drawn at %2, its place %3").arg(k).arg(g.at.x()).arg(expected)));
    }
}

QTEST_MAIN(tst_LineZoom)
#include "tst_linezoom.moc"
