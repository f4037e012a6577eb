// The root's side of the view: the page sized to the view, fit zooms,
// scrolling, the caret put where the text has it, and painting.
#include "document/dratypesetarea.h"

#include "document/dracaret.h"
#include "document/dxdocument.h"
#include "document/singledoctypesetarea.h"
#include "document/slidecanvas.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "foundation/painterguards.h"
#include "foundation/paradescr.h"
#include "layout/typesetarea.h"
#include "foundation/textresourcehook.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// A shown ruler takes this many pixels; the page is this much smaller than
// the usable view.
constexpr int kPageInset = 19;
// Room left beyond the farthest floating object when the view scrolls to it.
constexpr int kReachMargin = 12;
// Canvas resolution: the logical 72 dpi of every conversion, whatever the
// screen reports, so that drawing and layout agree on every machine.
constexpr int kDotsPerMeter72 = 2835;

long pixelsOf(double mm, double zoom, double dpi) { return long(std::trunc(mm * zoom * dpi / 2540.0 + 0.5)); }

} // namespace

CDrawObject* CDXDraTypesetArea::s_pDeriveBarObject = nullptr;

DraCaret* CDXDraTypesetArea::GetCaret() const { return static_cast<DraCaret*>(m_pCaret.data()); }

void CDXDraTypesetArea::InitView()
{
    m_pCaret = new DraCaret(&m_imageBuffer, m_pDocument);
    GetCaret()->hide();
    m_pTimerFocusDrawObject = new QTimer(this);
    QObject::connect(m_pTimerFocusDrawObject, &QTimer::timeout, this, [this] { OnTimerFocusDrawObject(); });
    m_imageBuffer = QImage(QSize(std::max(1, ViewWidth()), std::max(1, ViewHeight())),
                           QImage::Format_ARGB32_Premultiplied);
    m_pCurTypesetArea = GetRootTextArea();
}

void CDXDraTypesetArea::ReleaseView()
{
    // Records name the areas and objects of the text; they go first.
    m_undoHistory.Clear();
    delete m_pCaret.data();
    m_pCurTypesetArea = nullptr;
    m_pFocusDrawObject = nullptr;
    m_pInsertDrawObject = nullptr;
    if (s_pDeriveBarObject)
        s_pDeriveBarObject = nullptr;
}

CDXTypesetArea* CDXDraTypesetArea::GetRootTextArea()
{
    return this;
}

int CDXDraTypesetArea::ViewWidth() const
{
    return m_pDocument ? m_pDocument->width() : m_nViewWidth;
}

int CDXDraTypesetArea::ViewHeight() const
{
    return m_pDocument ? m_pDocument->height() : m_nViewHeight;
}

bool CDXDraTypesetArea::NewFile()
{
    const QString symbolKey = QStringLiteral("IDS_MULTILEVELNUMBER_LEVELLISTBOX_DEFAULT_SYMBOL_");
    for (int i = 0; i < 3; ++i) {
        m_arrListLevel[i].m_nKind = 1;
        m_arrListLevel[i].m_nAlign = 2; // the numbering style
        m_arrListLevel[i].m_strSymbol = DxTextOfKey(symbolKey + QString::number(i + 1));
    }
    for (int i = 0; i < 2; ++i) {
        m_arrContentLevel[i].m_nKind = 1;
        m_arrContentLevel[i].m_nAlign = 2;
        m_arrContentLevel[i].m_strSymbol = DxTextOfKey(symbolKey + QString::number(i + 1)) + QLatin1Char('1');
    }
    m_arrFontDescr.append(new CFontDescr);
    auto* normal = new CParaDescr;
    normal->m_strText = DxTextOfKey(QStringLiteral("IDS_PARASTYLE_NORMAL"));
    m_arrParaDescr.append(normal);
    auto* tight = new CParaDescr;
    tight->m_nLineSpace = 0;
    m_arrParaDescr.append(tight);
    InitRootText();
    return true;
}

void CDXDraTypesetArea::InitRootText()
{
    CDXTypesetArea* text = GetRootTextArea();
    text->Init(0);
    text->SetLineYPos(0, m_nTopMargin + 150);
    text->Typeset(0, -1);
}

// --- page and scroll bars --------------------------------------------------------

namespace {

// The canvas the view scrolls over, in canvas pixels: the pages, and every
// floating object of the body wherever it lies. The page follows the view,
// so an object drawn in a larger window lies past the page of a smaller one
// and would be out of reach.
QSize scrollCanvas(CDXDraTypesetArea* root, long pageWidth, long pagesHeight)
{
    QSize canvas{int(pageWidth), int(pagesHeight)};
    CDXTypesetArea* text = root->GetRootTextArea();
    // The map to the view's pixels rises with x and with y: the objects'
    // farthest corner maps to their farthest pixels.
    bool any = false;
    int right = 0, bottom = 0;
    for (unsigned char relation : {quint8(0x40), quint8(0x10), quint8(0x80)}) {
        QVector<CDrawObject*>* list = text ? text->GetObjectList(relation) : nullptr;
        if (!list)
            continue;
        for (CDrawObject* object : qAsConst(*list)) {
            if (!object)
                continue;
            const QPoint corner = object->GetRect().bottomRight();
            right = any ? std::max(right, corner.x()) : corner.x();
            bottom = any ? std::max(bottom, corner.y()) : corner.y();
            any = true;
        }
    }
    if (any) {
        const QPoint far = root->LogicCoordToDeviceCoord(QPoint(right, bottom));
        canvas = canvas.expandedTo(QSize(far.x() + kReachMargin, far.y() + kReachMargin));
    }
    return canvas;
}

} // namespace

QSize CDXDraTypesetArea::SetScrollRanges()
{
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const double dx = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
    const long ph = pixelsOf(m_nPageHeight, z, dx);
    const QSize canvas = scrollCanvas(this, pixelsOf(m_nPageWidth, z, dx), m_nPageGap + (ph + m_nPageGap) * GetPageCount());
    if (!m_pDocument)
        return canvas;
    const int wv = ViewWidth() - GetVertRulerWidth();
    const int hv = ViewHeight() - GetHorzRulerHeight();
    // A range that shrinks clamps the bar's value without scrolling: the
    // callers put the origin where it belongs.
    if (QScrollBar* bar = m_pDocument->m_pVScrollBar) {
        const QSignalBlocker block(bar);
        bar->setRange(0, std::max<int>(0, int(canvas.height() - hv)));
        bar->setPageStep(hv);
    }
    if (QScrollBar* bar = m_pDocument->m_pHScrollBar) {
        const QSignalBlocker block(bar);
        bar->setRange(0, std::max(0, canvas.width() - wv));
        bar->setPageStep(wv);
        // Shown only while something lies past the view's right edge: a
        // zoom, or an object moved past it, shows it as a resize does.
        if (bar->parentWidget())
            bar->setVisible(bar->maximum() > 0);
    }
    return canvas;
}

void CDXDraTypesetArea::FollowCanvas()
{
    // Text typed, an object drawn, moved or sized: the bars reach the whole
    // canvas, wherever its farthest line or object now lies.
    SetScrollRanges();
    if (!m_pDocument)
        return;
    for (QScrollBar* bar : {m_pDocument->m_pHScrollBar, m_pDocument->m_pVScrollBar}) {
        if (!bar)
            continue;
        const QSignalBlocker block(bar);
        bar->setValue(bar == m_pDocument->m_pHScrollBar ? int(m_nScrollX + GetVertRulerWidth())
                                                        : int(m_nScrollY + GetHorzRulerHeight()));
    }
}

void CDXDraTypesetArea::CalcLayout()
{
    // The lines are placed on the pages they were laid for before the view
    // gives the page another size.
    SettleLinePlaces();
    if (m_byZoomMode == 4 || m_byZoomMode == 5 || m_byZoomMode == 6) {
        m_dZoom = 1.0;
        m_dZoom = CalcZoom(m_byZoomMode);
    }
    m_nViewWidth = ViewWidth();
    m_nViewHeight = ViewHeight();
    m_nLaidRulerWidth = GetVertRulerWidth();
    m_nLaidRulerHeight = GetHorzRulerHeight();
    const int wv = m_nViewWidth - GetVertRulerWidth();
    const int hv = m_nViewHeight - GetHorzRulerHeight();
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const double dx = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
    const qint32 oldTextWidth = m_nPageWidth - m_nLeftMargin - m_nRightMargin;
    const qint32 oldTextHeight = m_nPageHeight - m_nTopMargin - m_nBottomMargin;
    // A view too small for a page keeps the page it had: no page of no
    // height ever reaches the mappings.
    if (wv > kPageInset && hv > kPageInset) {
        m_nPageWidth = qint32(std::trunc((wv - kPageInset) * 2540.0 / dx / z));
        m_nPageHeight = qint32(std::trunc((hv - kPageInset) * 2540.0 / dx / z));
        m_nPageLeftGap = 0;
        m_nLeftMargin = m_nRightMargin = m_nTopMargin = m_nBottomMargin = 0;
    }
    CDXTypesetArea* text = GetRootTextArea();
    if (text && text != AsTypesetArea())
        text->m_nWidth = std::max(1, m_nPageWidth - m_nLeftMargin - m_nRightMargin);
    if (text)
        text->ReInit();
    // The page follows the view, so a resize, a zoom or a page setup gives
    // the text another page in document units: it is laid out again for
    // it, before the scroll range counts the pages. That changes nothing
    // the user would have to save.
    if (text && (m_nPageWidth - m_nLeftMargin - m_nRightMargin != oldTextWidth
                 || m_nPageHeight - m_nTopMargin - m_nBottomMargin != oldTextHeight)) {
        const bool modified = IsModified();
        text->Typeset(DX_TYPESET_ALL, -1);
        SetModifiedFlag(modified);
    }
    const QSize canvas = SetScrollRanges();
    const long total = canvas.height();
    if (total - m_nScrollY < hv)
        m_nScrollY = std::max<qint64>(total - hv, -GetHorzRulerHeight());
    // The page stands right of the vertical ruler; across only while
    // something lies past the view's right edge.
    const int vw = GetVertRulerWidth();
    m_nScrollX = std::clamp<qint64>(m_nScrollX, -vw, std::max(-vw, canvas.width() - wv - vw));
    if (m_pDocument && m_pDocument->m_pHScrollBar)
        m_pDocument->m_pHScrollBar->setValue(int(m_nScrollX + vw));
    if (m_pDocument && m_pDocument->m_pVScrollBar)
        m_pDocument->m_pVScrollBar->setValue(int(m_nScrollY + GetHorzRulerHeight()));
    OnIdle();
}

void CDXDraTypesetArea::FollowRulers()
{
    // The switches are the process's: a ruler shown or hidden from another
    // view moves this one's page beside it when the view is shown again.
    const int vw = GetVertRulerWidth(), hh = GetHorzRulerHeight();
    if (vw == m_nLaidRulerWidth && hh == m_nLaidRulerHeight)
        return;
    m_nScrollX += m_nLaidRulerWidth - vw;
    m_nScrollY += m_nLaidRulerHeight - hh;
    // The page is sized to what the rulers leave of the view.
    CalcLayout();
    Repaint();
}

double CDXDraTypesetArea::CalcZoom(int mode)
{
    if (mode < 0)
        mode = m_byZoomMode;
    const double wv = ViewWidth() - GetVertRulerWidth();
    const double hv = ViewHeight() - GetHorzRulerHeight();
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const double dx = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
    auto fit = [](double avail, long pixels) { return pixels > 0 ? avail / double(pixels) : 1.0; };
    switch (mode) {
    case 4: return fit(wv, pixelsOf(m_nPageWidth, z, dx));
    case 5: return std::min(fit(wv, pixelsOf(m_nPageWidth, z, dx)), fit(hv, pixelsOf(m_nPageHeight, z, dx)));
    case 6: return fit(wv, pixelsOf(m_nPageWidth - m_nLeftMargin - m_nRightMargin, z, dx));
    default: return 1.0;
    }
}

void CDXDraTypesetArea::setVScrollValue(int value)
{
    qint64 y = value - GetHorzRulerHeight();
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const double dx = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
    const long p = pixelsOf(m_nPageHeight, z, dx);
    const long total = scrollCanvas(this, pixelsOf(m_nPageWidth, z, dx), m_nPageGap + GetPageCount() * (p + m_nPageGap)).height();
    if (total < ViewHeight() + y)
        y = total - ViewHeight();
    y = std::max<qint64>(y, -GetHorzRulerHeight());
    if (y == m_nScrollY)
        return;
    m_nScrollY = y;
    OnIdle();
    m_bRedraw = true;
    if (m_pDocument)
        m_pDocument->update();
}

void CDXDraTypesetArea::setHScrollValue(int value)
{
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const double dx = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
    const long pw = pixelsOf(m_nPageWidth, z, dx) + 2 * m_nPageLeftGap;
    const long limit = scrollCanvas(this, pw, 0).width() - (ViewWidth() - GetVertRulerWidth());
    // The page fits the width, right of the vertical ruler; the view goes
    // across only to reach objects that lie past it.
    const int vw = GetVertRulerWidth();
    const qint64 x = std::clamp<qint64>(value - vw, -vw, std::max<long>(-vw, limit - vw));
    if (x == m_nScrollX)
        return;
    m_nScrollX = x;
    OnIdle();
    m_bRedraw = true;
    if (m_pDocument)
        m_pDocument->update();
}

bool CDXDraTypesetArea::AdjustViewport()
{
    // Without a view there is no viewport to follow the caret: the origin
    // stays where the caller put it.
    CDXTypesetArea* area = m_pCurTypesetArea;
    CFontDescr* font = GetFontDescr(m_wCaretFontID);
    if (!m_pDocument || !area || !font) {
        OnIdle();
        return false;
    }
    const long f = long(std::trunc(qRound(GetFontPointSize(font) * 20) * m_dZoom * (m_nLogPixelsX > 0 ? m_nLogPixelsX : 72) / 1440.0));
    const qint64 packed = area->GetCharPoint(long(area->m_nCaretPos), nullptr, m_bCaretAtLineStart);
    QPoint c(int(qint32(quint32(quint64(packed) & 0xFFFFFFFFu))), int(qint32(quint32(quint64(packed) >> 32))));
    // The point's y is the line's, inside its area: a formula slot or a
    // text box stands where its area does, as the caret shows it.
    c.setY(int(c.y() + area->GetRect().top()));
    c.setX(std::min(c.x(), m_nPageWidth - m_nLeftMargin));
    const QPoint v = LogicCoordToDeviceCoord(c) - QPoint(int(m_nScrollX), int(m_nScrollY));
    const int vw = GetVertRulerWidth(), hh = GetHorzRulerHeight();
    int dx = v.x() < vw + 4 ? v.x() - 40 : 0;
    if (v.x() + 12 - dx > ViewWidth())
        dx = v.x() < vw + 4 ? v.x() - 4 - vw : v.x() + 12 - ViewWidth();
    int dy = v.y() < hh + 4 ? v.y() - 40 : 0;
    const long b = f + v.y() + 8;
    if (b - dy > ViewHeight())
        dy = v.y() < hh + 4 ? v.y() - 4 - hh : int(b - ViewHeight());
    if (dx == 0 && dy == 0) {
        OnIdle();
        return false;
    }
    m_nScrollY = std::max<qint64>(0, m_nScrollY + dy);
    // Back to the page's left edge, which stands right of the ruler.
    m_nScrollX = -vw;
    if (m_pDocument) {
        // The bars follow without scrolling a second time.
        for (QScrollBar* bar : {m_pDocument->m_pHScrollBar, m_pDocument->m_pVScrollBar}) {
            if (!bar)
                continue;
            const QSignalBlocker block(bar);
            bar->setValue(bar == m_pDocument->m_pHScrollBar ? 0 : int(m_nScrollY + hh));
        }
    }
    m_bRedraw = true;
    if (m_pDocument)
        m_pDocument->update();
    OnIdle();
    return true;
}

// --- idle refresh ----------------------------------------------------------------

void CDXDraTypesetArea::OnIdle()
{
    DraCaret* caret = GetCaret();
    if (caret)
        caret->hide();
    // Every edit ends here: one that changed the page (a symbol typed from a
    // palette, an object's dialog) shows without waiting for the next event.
    if (m_bRedraw && m_pDocument)
        m_pDocument->update();
    // The scroll range counts the pages: while lines below the view wait
    // to be placed it follows once they are.
    if (IsPlacePending())
        QueueLineSettle();
    else
        FollowCanvas();
    CDXTypesetArea* area = m_pCurTypesetArea;
    if (!area)
        return;
    if (area->m_nCaretPos >= area->GetTextLength())
        area->m_nCaretPos = area->GetTextLength() - 1;
    if (area->m_nCaretPos == -1)
        return;
    const long pos = long(area->m_nCaretPos);
    const qint64 packed = area->GetCharPoint(pos, nullptr, m_bCaretAtLineStart);
    m_ptCaret = QPoint(int(qint32(quint32(quint64(packed) & 0xFFFFFFFFu))), int(qint32(quint32(quint64(packed) >> 32))));
    long line = area->GetLineNo(unsigned(pos));
    if (line > 0 && pos == area->GetLineStart(line) && !m_bCaretAtLineStart)
        --line;
    m_ptCaret.setY(int(area->GetRect().top() + area->GetLineYPos(line) + area->GetLineAscent(line)));
    const QPoint v = LogicCoordToDeviceCoord(m_ptCaret) - QPoint(int(m_nScrollX), int(m_nScrollY));
    const bool show = !m_bLButtonDown && !m_pFocusDrawObject && !m_pInsertDrawObject && !m_pSelectTable
                      && m_nBlockStart < 0 && area->CanShowCaret() && v.x() >= GetVertRulerWidth();
    if (show && caret) {
        if (m_pCaretFontArea != area || m_nCaretFontPos != pos) {
            m_wCaretFontID = area->GetCaretFontDsr(int(pos));
            m_pCaretFontArea = area;
            m_nCaretFontPos = pos;
        }
        CFontDescr* font = GetFontDescr(m_wCaretFontID);
        const QFontMetricsF fm(font ? area->GetScreenFont(font) : QFont());
        const double points = font ? GetFontPointSize(font) : 12.0;
        const long f = long(std::trunc(std::trunc(points * 20) * m_dZoom * (m_nLogPixelsX > 0 ? m_nLogPixelsX : 72) / 1440.0));
        int h = int(std::trunc(fm.leading() + f));
        const int b = int(std::trunc(fm.descent() + v.y()));
        int t = b - h;
        const int hh = GetHorzRulerHeight();
        if (t < hh) {
            t = hh;
            h = b - t;
        }
        if (h <= 0 || b <= hh) {
            caret->setCaretHeight(h);
            caret->setPos(QPoint(v.x(), b));
            caret->setItalic(0);
        } else {
            m_nCaretPixelX = v.x() - GetVertRulerWidth();
            QPoint at(v.x(), t);
            int slant = 0;
            if (!(m_nSlidePage >= 0 && area == GetRootTextArea())) {
                QPoint centre;
                const unsigned short rotation = area->GetTypesetRotateInfo(centre);
                if (rotation != 0) {
                    const QPointF c = LogicCoordToDeviceCoord(centre) - QPoint(int(m_nScrollX), int(m_nScrollY));
                    const double a = rotation * M_PI / 18000.0;
                    const QPointF d = QPointF(at) - c;
                    at = (c + QPointF(d.x() * std::cos(a) + d.y() * std::sin(a), -d.x() * std::sin(a) + d.y() * std::cos(a))).toPoint();
                    slant = rotation / 100;
                }
            }
            caret->setCaretHeight(h);
            caret->setPos(at);
            caret->setItalic(slant);
            caret->show();
        }
    }
    CommonUpdate();
    DeriveBarUpdate();
    InitLinePropertyToolBar();
    MenuStateUpdate();
}

// --- table of contents ----------------------------------------------------------

void CDXDraTypesetArea::ShiftContentRange(int n, long pos)
{
    if (m_nContentStart < 0 || n == 0)
        return;
    // An insertion at or before the start moves the range; one inside it
    // grows it. A removal of [pos, pos + d) takes the removed characters out
    // of the range, so the range never covers body text afterwards.
    auto map = [n, pos](long x, bool isEnd) -> long {
        if (n > 0)
            return (x > pos || (!isEnd && x == pos)) ? x + n : x;
        const long d = -long(n);
        if (x <= pos)
            return x;
        return x <= pos + d ? pos : x - d;
    };
    const long start = map(m_nContentStart, false);
    const long end = map(m_nContentEnd, true);
    if (end <= start) {
        m_nContentStart = m_nContentEnd = -1;
        return;
    }
    m_nContentStart = qint32(start);
    m_nContentEnd = qint32(end);
}

bool CDXDraTypesetArea::IsInContentRange(long from, long to) const
{
    if (m_nContentStart < 0)
        return false;
    if (to <= from)
        return from >= m_nContentStart && from < m_nContentEnd;
    return from < m_nContentEnd && to > m_nContentStart;
}

// --- painting --------------------------------------------------------------------

void CDXDraTypesetArea::paintEvent(QPaintEvent*) { PaintView(false); }

void CDXSingleDocTypesetArea::paintEvent(QPaintEvent*) { PaintView(true); }

void CDXDraTypesetArea::PaintPageLayer(QPainter& painter, const QSize& size)
{
    const bool single = m_nPageGap == 0 && dynamic_cast<CDXSingleDocTypesetArea*>(this);
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const double dx = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
    const long p = pixelsOf(m_nPageHeight, z, dx);
    const long pw = pixelsOf(m_nPageWidth, z, dx);
    const long stride = std::max<long>(1, p + m_nPageGap);
    painter.save();
    painter.translate(-int(m_nScrollX), -int(m_nScrollY));
    const long first = long(m_nScrollY) / stride, last = long(m_nScrollY + size.height()) / stride;
    const long ml = pixelsOf(m_nLeftMargin, z, dx), mr = pixelsOf(m_nRightMargin, z, dx);
    const long mt = pixelsOf(m_nTopMargin, z, dx), mb = pixelsOf(m_nBottomMargin, z, dx);
    {
        const CDXDeviceClip frames(painter);
        for (long i = first; i <= last; ++i) {
            const int t = int(i * stride + m_nPageGap);
            // A slide shows the page alone, white on the black canvas.
            if (m_nSlidePage >= 0) {
                painter.fillRect(QRect(int(m_nPageLeftGap), t, int(pw), int(p)), Qt::white);
                continue;
            }
            if (!single) {
                painter.setPen(Qt::black);
                painter.setBrush(Qt::white);
                painter.drawRect(QRect(QPoint(m_nPageLeftGap - 1, t - 1), QPoint(int(m_nPageLeftGap + pw), int(t + p))));
            } else if (i != 0 || first > 0) {
                continue;
            }
            // Margin marks at the corners of the text area.
            painter.setPen(Qt::lightGray);
            const int xl = int(m_nPageLeftGap + ml), xr = int(m_nPageLeftGap + pw - mr);
            const int yt = int(t + mt), yb = int(t + p - mb);
            for (int y : {yt, yb}) {
                painter.drawLine(xl - int(std::min(ml, 24L)), y, xl, y);
                painter.drawLine(xr, y, xr + int(std::min(mr, 24L)), y);
            }
            for (int x : {xl, xr}) {
                painter.drawLine(x, yt - int(std::min(mt, 24L)), x, yt);
                painter.drawLine(x, yb, x, yb + int(std::min(mb, 24L)));
            }
        }
    }
    // Lines draw their glyphs at the zoomed size themselves; the fonts of
    // the table keep their sizes.
    if (CDXTypesetArea* text = GetRootTextArea())
        text->DrawNormal(painter, nullptr);
    painter.restore();
    DrawRuler(painter);
}

void DXPaintSlideCanvas(CDXDraTypesetArea* root)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(800, 600);
    if (root->m_pixmapSlide.size() != size)
        root->m_pixmapSlide = QPixmap(size);
    root->m_pixmapSlide.fill(Qt::black);
    QPainter painter(&root->m_pixmapSlide);
    // The current page alone: the show scrolls its top to the screen's.
    painter.setClipRect(QRect(int(root->m_nPageLeftGap), int(root->m_nSlidePage * root->MMToPixel(long(root->m_nPageHeight)) - root->m_nScrollY),
                              int(root->MMToPixel(long(root->m_nPageWidth))), int(root->MMToPixel(long(root->m_nPageHeight)))));
    // A slide is the page as it prints: the area draws that page alone, and
    // no edit mark (paragraph marks, empty slots, frame outlines) reaches it.
    const qint32 displayed = root->m_nDisplayPage;
    root->m_nDisplayPage = root->m_nSlidePage;
    root->PaintPageLayer(painter, size);
    root->m_nDisplayPage = displayed;
    root->m_bRedraw = false;
}

void CDXDraTypesetArea::PaintView(bool singleDocument)
{
    if (!m_pDocument)
        return;
    if (m_nSlidePage >= 0) {
        DXPaintSlideCanvas(this);
        QPainter(m_pDocument).drawPixmap(0, 0, m_pixmapSlide);
        return;
    }
    m_nDisplayPage = -1;
    const QSize size(std::max(1, ViewWidth()), std::max(1, ViewHeight()));
    if (m_bRedraw || m_imageBuffer.size() != size) {
        // The buffer is kept while the view keeps its size: a new one each
        // paint costs the system's fresh pages on every key.
        if (m_imageBuffer.size() != size || m_imageBuffer.format() != QImage::Format_ARGB32_Premultiplied)
            m_imageBuffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (m_imageBuffer.dotsPerMeterX() != kDotsPerMeter72 || m_imageBuffer.dotsPerMeterY() != kDotsPerMeter72) {
            m_imageBuffer.setDotsPerMeterX(kDotsPerMeter72);
            m_imageBuffer.setDotsPerMeterY(kDotsPerMeter72);
        }
        m_imageBuffer.fill(singleDocument ? Qt::white : Qt::darkGray);
        QPainter painter(&m_imageBuffer);
        if (singleDocument)
            painter.setRenderHint(QPainter::Antialiasing);
        // The logical resolution stays 72 whatever the device reports.
        PaintPageLayer(painter, size);
        m_bRedraw = false;
        m_bSimulationStepped = false;
    }
    QPainter painter(m_pDocument);
    painter.drawImage(0, 0, m_imageBuffer);
    painter.translate(-int(m_nScrollX), -int(m_nScrollY));
    auto* focus = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (m_nPaintMode == 1 && focus)
        focus->XorDragShape(painter);
    if (!singleDocument && m_bLButtonDown && CGeometryObject::m_nDragType < 0 && m_fDrawObjectSelectMode) {
        const QPoint a = CGeometryObject::m_ptDragOrg, b = CGeometryObject::m_ptDragCur;
        painter.setPen(QColor::fromRgba(m_colorDragShape));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    }
    DrawJoinPoint(painter);
    DrawTableExtra(painter);
}

void CDXDraTypesetArea::DrawJoinPoint(QPainter& painter)
{
    if (m_bLButtonDown)
        return;
    const QPoint hover = m_ptHover + QPoint(int(m_nScrollX), int(m_nScrollY));
    CGeometryObject* pending = m_pInsertDrawObject;
    if (pending && m_bHoverKnown && hover != CGeometryObject::m_ptDragCur && pending->GetPointCount() > 0)
        pending->DrawExtraInitHot(painter, hover, false);
    if (m_bHoverKnown)
        CGeometryObject::m_ptDragCur = hover;
}

void CDXDraTypesetArea::DrawRuler(QPainter& p)
{
    if (!m_bShowHorzRuler && !m_bShowVertRuler)
        return;
    const int vw = GetVertRulerWidth(), hh = GetHorzRulerHeight();
    const int Vw = ViewWidth(), Vh = ViewHeight();
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const double dx = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
    const int x0 = int(m_nPageLeftGap - m_nScrollX);
    const int pw = int(pixelsOf(m_nPageWidth, z, dx)), ph = int(pixelsOf(m_nPageHeight, z, dx));
    const QColor back(236, 233, 216);
    QFont font(QStringLiteral("Times"));
    font.setPixelSize(7);
    p.save();
    p.setFont(font);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    if (hh)
        p.drawRect(QRect(QPoint(0, 0), QPoint(Vw, hh)));
    if (vw)
        p.drawRect(QRect(QPoint(0, 0), QPoint(vw, Vh)));
    auto tick = [&](long k) { return int(std::trunc(dx * (k * 100 * z) / 2540.0 + 0.5)); };
    auto len = [](long k) { return k % 10 == 0 ? 12 : k % 5 == 0 ? 10 : 8; };
    if (hh) {
        const int xl = x0 + int(pixelsOf(m_nLeftMargin, z, dx)), xr = x0 + pw - int(pixelsOf(m_nRightMargin, z, dx));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRect(QPoint(xl + 1, hh - 23), QPoint(xr - 1, hh - 5)));
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(x0, hh - 24), QPoint(x0 + pw - 1, hh - 5)));
        p.drawLine(xl, hh - 23, xl, hh - 5);
        p.drawLine(xr, hh - 23, xr, hh - 5);
        auto draw = [&](long k) {
            const int x = xl + tick(k);
            p.drawLine(x, hh - 5, x, hh - len(std::labs(k)));
            if (k % 10 == 0)
                p.drawText(QPoint(x - 2, hh - 14), QString::number(k / 10));
        };
        for (long k = -1; xl + tick(k) > x0; --k)
            draw(k);
        for (long k = 1; xl + tick(k) < x0 + pw; ++k)
            draw(k);
    }
    if (vw) {
        const int stride = std::max(1, ph + m_nPageGap);
        const int first = int(m_nScrollY / stride), last = int((m_nScrollY + Vh) / stride);
        for (int i = first; i <= last; ++i) {
            const int y0 = int(m_nPageGap + i * stride - m_nScrollY);
            const int yt = y0 + int(pixelsOf(m_nTopMargin, z, dx)), yb = y0 + ph - int(pixelsOf(m_nBottomMargin, z, dx));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRect(QPoint(vw - 23, yt + 1), QPoint(vw - 5, yb - 1)));
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(vw - 24, y0), QPoint(vw - 5, y0 + ph - 1)));
            p.drawLine(vw - 23, yt, vw - 5, yt);
            p.drawLine(vw - 23, yb, vw - 5, yb);
            auto draw = [&](long k) {
                const int y = yt + tick(k);
                p.drawLine(vw - 5, y, vw - len(std::labs(k)), y);
                if (k % 10 == 0) {
                    const QString s = QString::number(k / 10);
                    p.drawText(QPoint(vw - 18 - (7 * s.size() - 7) / 2, y + 4), s);
                }
            };
            for (long k = -1; yt + tick(k) > y0; --k)
                draw(k);
            for (long k = 1; yt + tick(k) < y0 + ph; ++k)
                draw(k);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawRect(QRect(QPoint(1, 1), QPoint(vw, hh)));
    }
    p.setPen(Qt::black);
    p.drawLine(0, 0, Vw + 1, 0);
    p.drawLine(0, 0, 0, Vh + 1);
    if (hh)
        p.drawLine(vw ? vw + 1 : 0, hh, Vw + 1, hh);
    if (vw)
        p.drawLine(vw, hh, vw, Vh + 1);
    p.restore();
}
