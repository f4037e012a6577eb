// Drawing of lines, sizing to content, anchor lines after line changes, and
// the font changes of a selection or of the whole text.

#include "layout/typesetarea.h"

#include "layout/documentroot.h"
#include "document/mathsymbols.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryhelpers.h"
#include "layout/chartypesetarea.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetroot.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGlyphRun>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

QString PageBreakText()
{
    // The editor's text resources give the marker's words; without them the
    // key stands for itself.
    return QStringLiteral("TypesetAreaDrawLinePagebreak");
}

// Characters drawn one at a time, as drawText draws a string of one, from
// glyphs shaped once per font and character: shaping is most of what a
// string of one costs. Only on the raster engine with no more than a
// shift to the device (no zoom of the painter, no high-resolution scale),
// where the glyphs of a run land on the pixels drawText gives
// them; other engines (printing, PDF) and decorated fonts (the
// decoration's length comes from the item's width) take drawText.
class CharGlyphs
{
public:
    // Glyphs of the painter's font from here on.
    void UseFont(const QPainter &painter)
    {
        const QFont &font = painter.font();
        const int nDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
        m_pFont = nullptr;
        if (font.underline() || font.overline() || font.strikeOut())
            return;
        for (Font &f : m_fonts)
            if (f.nDpi == nDpi && f.font == font) {
                m_pFont = &f;
                return;
            }
        if (m_fonts.size() >= kFonts)
            m_fonts.erase(m_fonts.begin());
        m_fonts.push_back(Font{font, nDpi, {}});
        m_pFont = &m_fonts.back();
    }
    // The glyphs of characters drawn one after another in one font go to
    // the painter together, at the places each would take alone: Flush()
    // hands them over, and must come before the painter's pen, font or
    // composition changes.
    void Draw(QPainter &painter, const QPointF &at, QChar c)
    {
        QPaintEngine *pEngine = painter.paintEngine();
        if (!m_pFont || !pEngine || pEngine->type() != QPaintEngine::Raster
            || painter.deviceTransform().type() > QTransform::TxTranslate) {
            Flush(painter);
            painter.drawText(at, QString(c));
            return;
        }
        auto it = m_pFont->chars.constFind(c.unicode());
        if (it == m_pFont->chars.constEnd()) {
            if (m_pFont->chars.size() >= kChars) {
                Flush(painter);
                m_pFont->chars.clear();
            }
            it = m_pFont->chars.insert(c.unicode(), Shape(painter, c));
        }
        const QPointF origin(at.x(), at.y() - it->dAscent);
        if (it->runs.size() != 1) {
            Flush(painter);
            for (const QGlyphRun &run : it->runs)
                painter.drawGlyphRun(origin, run);
            return;
        }
        const QGlyphRun &run = it->runs.first();
        if (!m_indexes.isEmpty() && (run.rawFont() != m_batch.rawFont() || run.flags() != m_batch.flags()))
            Flush(painter);
        if (m_indexes.isEmpty()) {
            m_batch.setRawFont(run.rawFont());
            m_batch.setFlags(run.flags());
        }
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> places = run.positions();
        for (int i = 0; i < std::min(indexes.size(), places.size()); ++i) {
            m_indexes.append(indexes.at(i));
            // As drawGlyphRun(origin, run) adds them.
            m_places.append(origin + places.at(i));
        }
    }
    void Flush(QPainter &painter)
    {
        if (m_indexes.isEmpty())
            return;
        m_batch.setGlyphIndexes(m_indexes);
        m_batch.setPositions(m_places);
        painter.drawGlyphRun(QPointF(0, 0), m_batch);
        m_indexes.clear();
        m_places.clear();
    }

private:
    struct Glyphs
    {
        QList<QGlyphRun> runs;
        qreal dAscent = 0;
    };
    struct Font
    {
        QFont font;
        int nDpi;
        QHash<ushort, Glyphs> chars;
    };
    static Glyphs Shape(const QPainter &painter, QChar c)
    {
        QTextLayout layout(QString(c), painter.font(), painter.device());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        Glyphs g;
        g.runs = layout.glyphRuns();
        g.dAscent = line.isValid() ? line.ascent() : 0;
        return g;
    }
    static constexpr int kFonts = 16, kChars = 8192;
    std::vector<Font> m_fonts;
    Font *m_pFont = nullptr;
    QGlyphRun m_batch;
    QVector<quint32> m_indexes;
    QVector<QPointF> m_places;
};

CharGlyphs &DrawnGlyphs()
{
    thread_local CharGlyphs glyphs;
    return glyphs;
}

} // namespace

void CDXTypesetArea::DrawNormal(QPainter &painter, QPoint *)
{
    for (long i = 0; i < GetLineCount(); ++i)
        DrawLine(painter, i);
}

void CDXTypesetArea::DrawLine(QPainter &painter, long nLine) { PaintLine(painter, nLine, true); }

void CDXTypesetArea::DrawLineObjects(QPainter &painter, long nLine)
{
    long nStart = 0, nEnd = 0;
    GetLinePos(nLine, nStart, nEnd);
    nStart = std::max<long>(0, nStart);
    nEnd = std::min<long>(nEnd, m_arrwFontDsr.size());
    for (long k = nStart; k < nEnd; ++k)
        if (m_arrwFontDsr.at(int(k)) & DX_OBJECT_MARK) {
            PaintLine(painter, nLine, false);
            return;
        }
}

void CDXTypesetArea::PaintLine(QPainter &painter, long nLine, bool bGlyphs)
{
    if (nLine < 0 || nLine >= GetLineCount())
        return;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    long nStart = 0, nEnd = 0;
    const bool bEndsPara = GetLinePos(nLine, nStart, nEnd);
    const long nTextLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    nStart = std::clamp<long>(nStart, 0, nTextLen);
    nEnd = std::clamp<long>(nEnd, nStart, nTextLen);
    // Positions along the line are those the line breaker and the caret
    // measure: pixels at zoom 1, then times the zoom. Only the glyphs are
    // drawn with fonts of the zoomed size.
    const double z = DXRoot::Zoom(this);
    long nLeft = 0, nItemPos = -1;
    double dGap = 0.0;
    QString strItem;
    LineIndentAtZoomOne(nLine, nLeft, nItemPos, dGap, &strItem);
    const QRect rc = GetLineRect(nLine);
    const long nAscent = GetLineAscent(nLine);
    QPoint ptRotate;
    GetTypesetRotateInfo(ptRotate);
    const QPoint o = ptRotate.isNull() ? QPoint() : DXRoot::LogicToDevice(this, ptRotate);
    // A damaged record may put the line and its ascent far out: the base
    // line's position is clamped, not wrapped.
    const QPoint base = DXRoot::LogicToDevice(this, QPoint(rc.left(), DXClampToInt(qint64(rc.top()) + nAscent)));
    const long b = base.y();

    // Selection on this line.
    const qint64 nAnchor = DXRoot::SelectionAnchor(this);
    bool bSel = false;
    long nSelFrom = 0, nSelTo = 0, lo = 0, hi = 0;
    if (nAnchor >= 0) {
        lo = long(std::min<qint64>(nAnchor, m_nCaretPos));
        hi = long(std::max<qint64>(nAnchor, m_nCaretPos));
        if (lo <= nEnd && lo != hi && nStart < hi && lo < nEnd + (bEndsPara ? 1 : 0)) {
            bSel = true;
            nSelFrom = std::max(nStart, lo);
            nSelTo = std::min(nEnd, hi);
        }
    }

    if (bGlyphs && nItemPos >= 0 && !strItem.isEmpty()) {
        CFontDescr *pItemFont = GetFontDescr(GetLineItemFontID(nLine));
        painter.setFont(GetScreenFont(pItemFont));
        painter.setPen(QColor::fromRgba(DXFontColor(pItemFont)));
        painter.drawText(QPointF(nItemPos * z + base.x(), b), strItem);
    }

    const double x0 = base.x();
    bool bSelStartNoted = false, bSelEndNoted = false;
    double dSelLeft = 0, dSelRight = 0;
    double x1 = double(nLeft); // zoom-1 pixels from the line's left edge
    double x = x0 + x1 * z;
    quint16 wDrawn = 0;
    bool bFontSet = false;
    const MathSymbolGlyphTable *pGlyphs = nullptr;
    CDXScreenFont *pScreen = nullptr;
    QFont drawFont, standIn;
    CharGlyphs &glyphs = DrawnGlyphs();
    long y = b;
    long i = nStart;
    // Zoom-1 widths of the word's prefixes (this line's own: an object in
    // the line draws its own lines while this one is drawn).
    QVector<long> widths;
    while (i < nEnd) {
        const long nLen = GetNextWordLen(int(i), int(nEnd));
        if (nLen <= 0)
            break;
        PrefixWidthsAtZoomOne(i, nLen, widths);
        for (long k = i; k < i + nLen; ++k) {
            x = x0 + (x1 + widths.at(int(k - i))) * z;
            if (bSel && k == nSelFrom) {
                dSelLeft = x;
                bSelStartNoted = true;
            }
            const quint16 w = m_arrwFontDsr.at(int(k));
            if (w & DX_OBJECT_MARK) {
                if (CDrawObject *pObject = GetDrawObject(k)) {
                    const long nNewX = DXRoot::DeviceXToLogic(this, std::lround(x)) - rc.left();
                    const long dx = nNewX - pObject->m_nX;
                    // Only a stale place is mended: within a device pixel of
                    // the drawn one it is the layout's, and painting must not
                    // rewrite what the object saves.
                    const long nPixel = std::max<long>(1, DXRoot::DeviceXToLogic(this, 1) - DXRoot::DeviceXToLogic(this, 0));
                    if (std::abs(dx) > nPixel) {
                        pObject->m_nX = qint32(nNewX);
                        pObject->ResetSubAreaPos(dx, 0);
                    }
                    glyphs.Flush(painter);
                    pObject->Draw(painter);
                    bFontSet = false;
                }
            } else if (bGlyphs && m_strText.at(int(k)).unicode() > 32) {
                if (!bFontSet || w != wDrawn) {
                    CFontDescr *pFont = GetFontDescr(w);
                    if (!pFont)
                        pFont = GetFontDescr(GetFontDsr(int(k)));
                    y = b + DXRoot::TwipsToPixel(this, DXFontDnOffTwips(pFont));
                    pScreen = &DXRoot::ScreenFont(this, pFont);
                    drawFont = pScreen->Font();
                    standIn = pScreen->StandIn();
                    const int nVert = DXFontVerticalOffset(pFont);
                    if (nVert == CFontDescr::kSubscript || nVert == CFontDescr::kSuperscript) {
                        drawFont.setPixelSize(std::max(1, drawFont.pixelSize() * 3 / 5));
                        standIn.setPixelSize(drawFont.pixelSize());
                    }
                    glyphs.Flush(painter);
                    painter.setFont(drawFont);
                    glyphs.UseFont(painter);
                    pGlyphs = MathSymbolGlyphs(drawFont.family());
                    painter.setPen(QColor::fromRgba(DXFontColor(pFont)));
                    wDrawn = w;
                    bFontSet = true;
                }
                const QChar c = m_strText.at(int(k));
                const QPointF at(std::floor(x - o.x()), y - o.y());
                if (pScreen->DrawsBlank(c.unicode())) {
                    // Measured in the stand-in too (CDXScreenFont::CharWidth).
                    glyphs.Flush(painter);
                    painter.setFont(standIn);
                    glyphs.UseFont(painter);
                    glyphs.Draw(painter, at, MathSymbolGlyph(pGlyphs, c));
                    glyphs.Flush(painter);
                    painter.setFont(drawFont);
                    glyphs.UseFont(painter);
                } else {
                    glyphs.Draw(painter, at, MathSymbolGlyph(pGlyphs, c));
                }
            }
            if (bSel && k + 1 == nSelTo) {
                dSelRight = x0 + (x1 + widths.at(int(k + 1 - i))) * z;
                bSelEndNoted = true;
            }
        }
        x1 += widths.at(int(nLen));
        i += nLen;
        if (i < nEnd)
            x1 += dGap;
        x = x0 + x1 * z;
    }
    glyphs.Flush(painter);
    const long nRealEnd = GetLineEnd(nLine);
    const ushort lastChar = nRealEnd >= 1 && nRealEnd - 1 < m_strText.size()
            ? m_strText.at(int(nRealEnd - 1)).unicode() : 0;

    if (!bGlyphs || !DXRoot::IsDrawingOnScreen(this))
        return;
    const long xe = long(x);
    painter.save();
    painter.setPen(QPen(Qt::gray, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    if (z >= 0.75 && IsShowParaMark(nLine)) {
        QPainterPath path;
        path.moveTo(xe, b - 3);
        path.lineTo(xe + 5, b - 3);
        path.lineTo(xe + 5, b - 10);
        painter.drawPath(path);
        const QPoint head[] = {{int(xe + 1), int(b - 4)}, {int(xe + 1), int(b - 2)},
                               {int(xe + 2), int(b - 5)}, {int(xe + 2), int(b - 4)},
                               {int(xe + 2), int(b - 2)}, {int(xe + 2), int(b - 1)}};
        painter.drawPoints(head, 6);
    }
    if (z >= 0.25 && CDXDocumentRoot::m_bShowParaMark && lastChar == 12) {
        const QRect r = pRoot ? pRoot->LogicCoordToDeviceCoord(rc) : rc;
        QFont f = painter.font();
        f.setPixelSize(std::max(1, int(z * 12)));
        painter.setFont(f);
        const QString t = PageBreakText();
        const QFontMetrics fm(f);
        const int w = fm.horizontalAdvance(t);
        const int h = fm.height();
        const int c = (r.left() + r.right()) / 2;
        painter.drawText(QPoint(c - w / 2, r.bottom() + 5), t);
        const int yLine = r.bottom() + 5 - h / 2;
        painter.drawLine(r.left(), yLine, c - w / 2 - 3, yLine);
        painter.drawLine(r.right(), yLine, c + w / 2 + 3, yLine);
    }
    painter.restore();
    if (bSel && !(pRoot && pRoot->m_pSelectTable)) {
        double dl = bSelStartNoted ? dSelLeft : double(xe);
        double dr = bSelEndNoted ? dSelRight : double(xe);
        if (nSelTo == nEnd && nSelTo < hi) {
            if (bEndsPara)
                dr += 16;
            if (lastChar == 12)
                dr += 48;
        }
        int nAbove = 0, nBelow = 0;
        GetLineInterval(nLine, &nAbove, nullptr, &nBelow);
        const QRect wide(QPoint(rc.left(), rc.top() - nAbove), QPoint(rc.right(), rc.bottom() + nBelow));
        const QRect dev = pRoot ? pRoot->LogicCoordToDeviceCoord(wide) : wide;
        const QRect fill(QPoint(int(dl) - o.x(), dev.top() - o.y()), QPoint(int(dr) - o.x(), dev.bottom() - o.y()));
        const QPainter::CompositionMode mode = painter.compositionMode();
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(fill, Qt::white);
        painter.setCompositionMode(mode);
    }
}

bool CDXTypesetArea::RecalcSize()
{
    CDXTypesetArea *pOwnerArea = GetParentTypesetArea();
    if (!m_pParent || IsTopArea())
        return false;
    const long nOldW = m_nWidth, nOldH = m_nHeight;
    long w = 0, h = 0;
    if (dynamic_cast<CDXCharTypesetArea *>(this)) {
        int n = 0;
        while (n < m_strText.size() && m_strText.at(n).unicode() >= 32)
            ++n;
        const qint64 ext = GetTextExtentSize(0, n, nullptr, nullptr, true);
        w = DXExtentWidth(ext);
        h = DXExtentHeight(ext);
    } else {
        for (long i = 0; i < GetLineCount(); ++i) {
            long s = 0, e = 0;
            GetLinePos(i, s, e);
            const qint64 ext = GetTextExtentSize(s, e - s, nullptr, nullptr, true);
            w = std::max(w, DXExtentWidth(ext));
            h += DXExtentHeight(ext) + GetLineInterval(i, nullptr, nullptr, nullptr);
        }
    }
    if (w == 0)
        w = std::max(w, GetDefaultFontSize() / 2);
    m_nWidth = qint32(w);
    m_nHeight = qint32(h);
    const bool bOwner = m_pParent && m_pParent != pOwnerArea && m_pParent->RecalcSize();
    return bOwner || m_nWidth != nOldW || m_nHeight != nOldH;
}

void CDXTypesetArea::AdjustObjLine(long nLine, long nDelta)
{
    auto move = [&](CDrawObject *pObject) {
        if (!pObject || pObject->m_nAnchorLine < nLine)
            return;
        const long nNew = pObject->m_nAnchorLine + nDelta;
        if (nNew < nLine) {
            pObject->m_nAnchorLine = qint32(nLine);
        } else {
            const qint32 nOld = pObject->m_nAnchorLine;
            pObject->m_nAnchorLine = qint32(nNew);
            pObject->AnchorLineMoved(nOld);
        }
    };
    if (m_bRunPlacesMarkedObjects) {
        for (int i : qAsConst(m_arrObjectsMovedAtOnce))
            move(m_arrEmbedObject.value(i));
        return;
    }
    for (CDrawObject *pObject : qAsConst(m_arrEmbedObject))
        move(pObject);
}

void CDXTypesetArea::ApplyFontMapping(long nFrom, long nTo, const std::function<quint16(quint16)> &fn)
{
    nFrom = std::max<long>(0, nFrom);
    nTo = std::min<long>(nTo, m_arrwFontDsr.size());
    for (long i = nFrom; i < nTo; ++i) {
        quint16 &w = m_arrwFontDsr[int(i)];
        if (w == DX_FONT_FILLER || (w & DX_OBJECT_MARK))
            continue;
        w = fn(w);
    }
}

void CDXTypesetArea::ChangeFont(CFontDescr *pFont)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const qint64 nAnchor = DXRoot::SelectionAnchor(this);
    if (!pRoot || !pFont || nAnchor < 0)
        return;
    const int nId = pRoot->GetFontDsrID(pFont, true);
    if (nId < 0 || nId >= DX_FONT_FILLER)
        return;
    const long lo = long(std::min<qint64>(nAnchor, m_nCaretPos));
    const long hi = long(std::max<qint64>(nAnchor, m_nCaretPos));
    for (long i = lo; i < hi; ++i)
        if (CDrawObject *pObject = GetDrawObject(i))
            pObject->ChangeAllContentFont(pFont);
    ApplyFontMapping(lo, hi, [nId](quint16) { return quint16(nId); });
    // Laid from the range's first line to its end, as the tool bar's change
    // below; the lines after it only move, as after a key.
    m_nEditEndChar = hi - 1;
    m_bTextEditRun = true;
    Typeset(GetLineNo(unsigned(lo)), -1);
    m_bTextEditRun = false;
    pRoot->AdjustViewport();
}

void CDXTypesetArea::ChangeAllContentFont(CFontDescr *pFont)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || !pFont || pRoot->m_nBlockStart < 0)
        return;
    const int nId = pRoot->GetFontDsrID(pFont, true);
    if (nId < 0 || nId >= DX_FONT_FILLER)
        return;
    for (long i = 0; i < m_strText.size(); ++i)
        if (CDrawObject *pObject = GetDrawObject(i))
            pObject->ChangeAllContentFont(pFont);
    ApplyFontMapping(0, m_arrwFontDsr.size(), [nId](quint16) { return quint16(nId); });
    Typeset(DX_TYPESET_ALL, -1);
    pRoot->AdjustViewport();
}

void CDXTypesetArea::ChangeFont(int nKind, QString &strFamily, double dSize, quint32 nColor,
                                bool bBold, bool bItalic, bool bUnderline, bool bAll)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return;
    long lo = 0, hi = m_arrwFontDsr.size(), nFirstLine = 0;
    if (!bAll) {
        const qint64 nAnchor = DXRoot::SelectionAnchor(this);
        if (nAnchor < 0)
            return;
        lo = long(std::min<qint64>(nAnchor, m_nCaretPos));
        hi = long(std::max<qint64>(nAnchor, m_nCaretPos));
        nFirstLine = GetLineNo(unsigned(lo));
    }
    for (long i = lo; i < hi; ++i)
        if (CDrawObject *pObject = GetDrawObject(i))
            pObject->ChangeFont(nKind, strFamily, dSize, nColor, bBold, bItalic, bUnderline, bAll);
    ApplyFontMapping(lo, hi, [&](quint16 w) {
        const int nId = pRoot->GetChangedFontDsrID(w, nKind, strFamily, dSize, nColor, bBold,
                                                   bItalic, bUnderline);
        return nId >= 0 && nId < DX_FONT_FILLER ? quint16(nId) : w;
    });
    if (nKind != 2) {
        // Lines of the range below a paragraph that ends where it did have
        // new fonts all the same: the run goes on to the range's end.
        m_nEditEndChar = hi - 1;
        m_bTextEditRun = true;
        Typeset(nFirstLine, -1);
        m_bTextEditRun = false;
    }
    pRoot->AdjustViewport();
}

void CDXTypesetArea::AlterFontDsr(QVector<quint16> &map)
{
    // Ids the map does not know name no font of the document: they fall
    // back to font 0 rather than index past the table.
    ApplyFontMapping(0, m_arrwFontDsr.size(), [&map](quint16 w) -> quint16 {
        if (w > 32766)
            return w;
        return w < map.size() ? map.at(w) : 0;
    });
    for (CDrawObject *pObject : qAsConst(m_arrEmbedObject))
        if (pObject)
            pObject->AlterFontDsr(map);
}
