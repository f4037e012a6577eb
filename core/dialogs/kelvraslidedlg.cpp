/*
 * Runs the show by steering the borrowed root instead of laying out pages itself. The root's
 * m_nSlidePage is the current position: the timer, the wheel and mouse presses change it and then
 * call changeArea, which clamps it, moves the scroll position and marks the canvas for redrawing.
 * paintEvent renders the canvas when needed and copies it to the window. OnInitDialog must set the
 * zoom before the first changeArea, because the scroll position depends on the scaled page height.
 */
#include "dialogs/kelvraslidedlg.h"

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "document/slidecanvas.h"
#include "foundation/hyperlink.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

constexpr int kMinLeftOffset = 10;

// The fallback keeps the size above zero without a screen; OnInitDialog divides by the width.
QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

// A page's pair: low byte the mode, high byte the seconds.
int modeOf(quint16 pair) { return pair & 0xFF; }
// The pair 0x0501 means mode 1 and 5 seconds. One byte limits a page to 255 seconds.
int secondsOf(quint16 pair) { return pair >> 8; }

} // namespace

CKelvraSlideDlg::CKelvraSlideDlg(CDXDraTypesetArea* area) : CDXDialog(nullptr), m_pArea(area)
{
    setObjectName(QStringLiteral("slideshow"));
    setStyleSheet(QStringLiteral("background-color: black;"));
    // The screen's size also where no window manager makes it full screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showFullScreen();
    OnInitDialog();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CKelvraSlideDlg::timerDone);
    // One tick a second, so m_nTicks can be compared directly with a page's seconds.
    m_pTimer->start(1000);
    changeArea();
}

CKelvraSlideDlg::~CKelvraSlideDlg()
{
    // The root leaves slide mode; its owner shows it again as a document.
    if (m_pArea)
        m_pArea->m_nSlidePage = -1;
}

// Centred, with at least 10 pixels on the left while the page leaves
// room for them; a page as wide as the screen or wider starts at 0.
int CKelvraSlideDlg::leftOffset(long pageWidth) const
{
    // On a screen 1920 wide, a page of 1000 starts at 460. A page of 1905 would centre at 8 and is
    // moved to 10; one of 1915 no longer leaves that room and starts at 3; one of 2000 starts at
    // 0.
    const long screen = screenSize().width();
    if (pageWidth + kMinLeftOffset <= screen)
        return int(std::max<long>((screen - pageWidth + 1) / 2, kMinLeftOffset));
    return int(std::max<long>((screen - pageWidth + 1) / 2, 0));
}

void CKelvraSlideDlg::OnInitDialog()
{
    if (!m_pArea)
        return;
    CDXDraTypesetArea& area = *m_pArea;
    // The root's own values are overwritten and no copy is kept, so code that needs them later
    // must save them before making the show. The two ruler switches are static and thus apply to
    // other roots too.
    area.m_nPageLeftGap = 0;
    area.m_nPageGap = 0;
    area.m_nScrollX = 0;
    area.m_nScrollY = 0;
    CDXDraTypesetArea::m_bShowHorzRuler = false;
    CDXDraTypesetArea::m_bShowVertRuler = false;
    const QSize screen = screenSize();
    const long ws = screen.width(), hs = screen.height();
    // The page in pixels at the zoom the root came with. Both sizes are at least 1 because the new
    // zoom is divided by them.
    const long wp = std::max(1L, area.MMToPixel(long(area.m_nPageWidth)));
    const long hp = std::max(1L, area.MMToPixel(long(area.m_nPageHeight)));
    area.m_nPageLeftGap = leftOffset(wp);
    const long pages = std::max(1L, area.GetPageCount());
    if (QScrollBar* v = area.m_pDocument ? area.m_pDocument->m_pVScrollBar : nullptr) {
        // The total is capped before it is narrowed to int, so a very long document cannot wrap to
        // a negative range.
        v->setRange(0, int(std::min<long>(area.m_nPageGap + (hp + area.m_nPageGap) * pages, INT_MAX)));
        v->setPageStep(int(hs));
        v->setValue(0);
    }
    if (QScrollBar* h = area.m_pDocument ? area.m_pDocument->m_pHScrollBar : nullptr) {
        h->setRange(0, int(wp + 2 * area.m_nPageLeftGap));
        h->setPageStep(int(ws));
        h->setValue(0);
    }
    // The page fills the screen's width or its height, whichever it meets
    // first.
    const double zoom = area.m_dZoom > 0 ? area.m_dZoom : 1.0;
    // On a 1920 by 1080 screen the ratio is 0.5625. A page with ratio 0.75 is fitted by height: if
    // it is 540 pixels high, the zoom doubles. One with ratio 0.5 is fitted by width. A page width
    // of zero skips the division and takes the height branch.
    if (area.m_nPageWidth > 0 && double(area.m_nPageHeight) / area.m_nPageWidth < double(hs) / ws)
        area.m_dZoom = zoom * double(ws) / wp;
    else
        area.m_dZoom = zoom * double(hs) / hp;
    // Zero or more means slide mode at that page; the destructor's -1 ends it.
    area.m_nSlidePage = 0;
    if (CDXTypesetArea* text = area.GetRootTextArea())
        text->ReInit();
    area.m_bRedraw = true;
    if (area.m_pDocument)
        area.m_pDocument->update();
}

void CKelvraSlideDlg::changeArea()
{
    if (!m_pArea)
        return;
    CDXDraTypesetArea& area = *m_pArea;
    const long pages = std::max(1L, area.GetPageCount());
    // Callers step without checking the ends: with 5 pages, -1 becomes 0 and 5 becomes 4, so the
    // show stops at either end instead of wrapping.
    area.m_nSlidePage = int(std::clamp<long>(area.m_nSlidePage, 0, pages - 1));
    // Pages follow each other without a gap, as OnInitDialog set it to zero: page 2 at a height of
    // 1080 scrolls to 2160.
    area.m_nScrollY = qint64(area.MMToPixel(long(area.m_nPageHeight))) * area.m_nSlidePage;
    // Computed again because OnInitDialog took the offset from the page width before it changed
    // the zoom.
    area.m_nPageLeftGap = leftOffset(area.MMToPixel(long(area.m_nPageWidth)));
    if (CDXTypesetArea* text = area.GetRootTextArea())
        text->ReInit();
    area.m_bRedraw = true;
    if (area.m_pDocument)
        area.m_pDocument->update();
    update();
}

// Mode 1 lets a click advance, mode 0 follows the root's default, and another mode ignores clicks.
// A page without an entry counts as mode 0. The caller must have checked m_pArea.
bool CKelvraSlideDlg::clickAdvances() const
{
    const QVector<quint16>& pages = m_pArea->m_arrwPageSlide;
    const int page = m_pArea->m_nSlidePage;
    const int mode = page >= 0 && page < pages.size() ? modeOf(pages[page]) : 0;
    return mode == 1 || (mode == 0 && m_pArea->m_bySlideSwitchMode == 1);
}

int CKelvraSlideDlg::secondsOfPage() const
{
    const QVector<quint16>& pages = m_pArea->m_arrwPageSlide;
    const int page = m_pArea->m_nSlidePage;
    // A page with its own mode uses its own seconds even when they are 0, which switches its timed
    // advance off. Mode 1 does not stop the timer: such a page with 10 seconds advances by click
    // or after 10 ticks.
    if (page >= 0 && page < pages.size() && modeOf(pages[page]) != 0)
        return secondsOf(pages[page]);
    return m_pArea->m_bySlideSwitchSeconds;
}

void CKelvraSlideDlg::timerDone()
{
    if (!m_pArea)
        return;
    const int seconds = secondsOfPage();
    if (seconds == 0)
        return;
    // The tick that completes the page's seconds advances.
    if (++m_nTicks >= seconds) {
        m_nTicks = 0;
        ++m_pArea->m_nSlidePage;
        changeArea();
    }
}

void CKelvraSlideDlg::paintEvent(QPaintEvent*)
{
    if (!m_pArea)
        return;
    if (m_pArea->m_bRedraw || m_pArea->m_pixmapSlide.isNull())
        DXPaintSlideCanvas(m_pArea);
    QPainter(this).drawPixmap(0, 0, m_pArea->m_pixmapSlide);
}

void CKelvraSlideDlg::wheelEvent(QWheelEvent* event)
{
    if (!m_pArea)
        return;
    // A wheel notch is usually 120 units, and turning up goes back. -240 moves two pages forward,
    // while 60 divides to 0 and keeps the page.
    m_pArea->m_nSlidePage -= event->angleDelta().y() / 120;
    changeArea();
}

void CKelvraSlideDlg::mousePressEvent(QMouseEvent* event)
{
    if (!m_pArea)
        return;
    // buttons() holds all buttons now down, so this matches the right button only when it is
    // pressed alone.
    if (event->buttons() == Qt::RightButton) {
        update();
        return;
    }
    // The document handles the press first, because the focus object and caret tested below must
    // reflect this click. A focused object or a link then uses up the press and the page stays.
    m_pArea->OnLButtonDown(event->pos());
    // Set before the early returns, so the release reaches the document after those presses too.
    m_bPressed = true;
    if (m_pArea->m_pFocusDrawObject)
        return;
    if (auto* text = dynamic_cast<CDXParaTypesetArea*>(m_pArea->GetRootTextArea())) {
        const qint64 caret = text->m_nCaretPos;
        for (tagHyperLink* link : qAsConst(text->m_listHyperLink)) {
            // The end is exclusive: a link from 5 to 8 is hit at 5, 6 and 7. The first match wins.
            if (link && link->m_nStart <= caret && caret < link->m_nEnd) {
                m_pArea->ShellLink(link);
                return;
            }
        }
    }
    if (m_pArea->m_nSlidePage < m_pArea->GetPageCount() - 1 && clickAdvances()) {
        // The new page gets its full seconds, whatever had already passed on the old one.
        m_nTicks = 0;
        ++m_pArea->m_nSlidePage;
        changeArea();
    }
    update();
}

// The press ends as a click in the document, so it starts no drag.
void CKelvraSlideDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pArea && m_bPressed)
        m_pArea->OnLButtonUp(event->pos());
    m_bPressed = false;
}
