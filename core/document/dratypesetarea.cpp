#include "document/dratypesetarea.h"

#include "layout/fontmetricscache.h"
#include "layout/typesetarea.h"

#include <algorithm>
#include <cmath>

bool CDXDraTypesetArea::m_bShowParaMark = true;
bool CDXDraTypesetArea::m_bShowHorzRuler = false;
bool CDXDraTypesetArea::m_bShowVertRuler = false;
bool CDXDraTypesetArea::m_bMathMode = false;
bool CDXDraTypesetArea::m_bDrawObjectKeyPointMode = true;
bool CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true;
quint8 CDXDraTypesetArea::m_byLineShiftStepAngle = 15;
bool CDXDraTypesetArea::m_bInsertObjectContinue = false;
bool CDXDraTypesetArea::m_bDrawObjectSelectMode = false;
quint8 CDXDraTypesetArea::m_fDrawObjectSelectMode = 0;
qint16 CDXDraTypesetArea::m_fObjectMouseSelectMode = 0;
qint16 CDXDraTypesetArea::m_fMouseLButtonMode = 0;
CDrawObject* CDXDraTypesetArea::m_pLastComboMinusObj = nullptr;
quint8 CDXDraTypesetArea::m_fFindDirection = 0;
quint8 CDXDraTypesetArea::m_fContinueFindOrReplace = 0;
bool CDXDraTypesetArea::m_bDispInfoWhenChangingSize = false;
bool CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject = false;
bool CDXDraTypesetArea::m_bShowAllHeaderFooterObject = false;
QRect* CDXDraTypesetArea::m_prcMeta = nullptr;
quint32 CDXDraTypesetArea::m_colorDragTag = 0xff5454cc;
quint32 CDXDraTypesetArea::m_colorFrameTag = 0xff5454cc;
quint32 CDXDraTypesetArea::m_colorMoveTag = 0xff5454cc;
quint32 CDXDraTypesetArea::m_colorRotateTag = 0xff5454cc;
quint32 CDXDraTypesetArea::m_colorComboFrame = 0xffccccff;
quint32 CDXDraTypesetArea::m_colorTempComboFrame = 0xff6666cc;
quint32 CDXDraTypesetArea::m_colorHotJoin = 0xffc00000;
quint32 CDXDraTypesetArea::m_colorHighLight = 0xffff0000;
quint32 CDXDraTypesetArea::m_colorHighLight1 = 0xff0000ff;
quint32 CDXDraTypesetArea::m_colorTextHyperLinkBack = 0xffc0c0c0;
quint32 CDXDraTypesetArea::m_colorDragShape = 0xff6666cc;
quint32 CDXDraTypesetArea::m_colorPreHotJoinXor = 0xffff0000;

CDXDraTypesetArea::CDXDraTypesetArea(CDXDocument* document)
    : CDXColumnTypesetArea(nullptr), m_pDocument(document)
{
    m_nScrollY = -GetHorzRulerHeight();
    InitLevelSlots();
    // The body starts as one empty paragraph on one page; NewFile lays it
    // out once the document has its fonts.
    CDXColumnTypesetArea::Init(0);
    if (document)
        InitView();
}

// The descriptor tables are released in dratypesetareatables.cpp, next to
// the code that knows the descriptors.

QRect CDXDraTypesetArea::GetRect()
{
    const long nWidth = std::max<long>(1, long(m_nPageWidth) - m_nLeftMargin - m_nRightMargin);
    return QRect(0, 0, int(std::min<long>(nWidth, 1L << 30)), std::max<int>(1, m_nHeight));
}

QRect CDXDraTypesetArea::GetViewRect() const
{
    return QRect(0, 0, m_nViewWidth, m_nViewHeight);
}

void CDXDraTypesetArea::ChangeBehindCaretLine(int n, int nPos)
{
    CDXColumnTypesetArea::ChangeBehindCaretLine(n, nPos);
    if (!m_bReadingBody)
        ShiftContentRange(n, nPos < 0 ? long(m_nCaretPos) : long(nPos));
}

bool CDXDraTypesetArea::Read(QIODevice* device)
{
    ClearForRead();
    m_bReadingBody = true;
    const bool bOk = CDXColumnTypesetArea::Read(device);
    m_bReadingBody = false;
    return bOk;
}

// Documents saved while the root did not hold text yet have a body of
// the drawing-object part alone; they open as a new document does, with
// one empty paragraph, before the layers fill in their own tables from it.
void CDXDraTypesetArea::OnAfterLoadDeriveProperty()
{
    if (m_bReadingBody && m_strText.isEmpty() && m_arrwFontDsr.isEmpty()) {
        m_strText = QString(QChar(13));
        m_arrwFontDsr = {0};
    }
    CDXColumnTypesetArea::OnAfterLoadDeriveProperty();
}

bool CDXDraTypesetArea::Init(int nSize)
{
    CDXColumnTypesetArea::Init(nSize);
    SetLineYPos(0, m_nTopMargin + 150);
    Typeset(0, -1);
    return true;
}

double CDXDraTypesetArea::zoom() const
{
    // The zoom commands never store less than 0.1; a zero factor would
    // divide by zero in every inverse mapping.
    return m_dZoom > 0.0 ? m_dZoom : 1.0;
}

double CDXDraTypesetArea::dpiX() const { return m_nLogPixelsX > 0 ? m_nLogPixelsX : 72; }
double CDXDraTypesetArea::dpiY() const { return m_nLogPixelsY > 0 ? m_nLogPixelsY : 72; }

long CDXDraTypesetArea::MMToPixel(long v) const
{
    return long(std::trunc(dpiX() * (double(v) * zoom()) / 2540.0 + 0.5));
}

long CDXDraTypesetArea::PixelToMM(long p) const
{
    return long(std::trunc(double(p) * 2540.0 / dpiX() / zoom()));
}

long CDXDraTypesetArea::TwipsToPixel(long t) const
{
    return long(std::trunc(dpiX() * (double(t) * zoom()) / 1440.0));
}

long CDXDraTypesetArea::PixelToTwips(long p) const
{
    return long(std::trunc(double(p) * 1440.0 / dpiX() / zoom()));
}

double CDXDraTypesetArea::DblMMToPixel(double v) const { return v * zoom() * dpiX() / 2540.0; }
double CDXDraTypesetArea::DblTwipsToPixel(double t) const { return t * zoom() * dpiX() / 1440.0; }
long CDXDraTypesetArea::MMToTwips(long v) { return long(std::trunc(double(v) * 1440.0 / 2540.0)); }
long CDXDraTypesetArea::TwipsToMM(long t) { return long(std::trunc(double(t) * 2540.0 / 1440.0)); }
double CDXDraTypesetArea::DblTwipsToMM(double t) { return t * 2540.0 / 1440.0; }

QPoint CDXDraTypesetArea::MMToPixel(QPoint p) const
{
    auto conv = [this](int c) { return int(std::trunc(double(c) * zoom() * dpiX() / 2540.0 + 0.5)); };
    return QPoint(conv(p.x()), conv(p.y()));
}

QPoint CDXDraTypesetArea::PixelToMM(QPoint p) const
{
    return QPoint(int(PixelToMM(long(p.x()))), int(PixelToMM(long(p.y()))));
}

QSize CDXDraTypesetArea::PixelToMM(QSize s) const
{
    return QSize(int(PixelToMM(long(s.width()))), int(PixelToMM(long(s.height()))));
}

long CDXDraTypesetArea::pagePixelHeight() const
{
    return long(std::trunc(zoom() * double(m_nPageHeight) * dpiX() / 2540.0 + 0.5));
}

long CDXDraTypesetArea::LogicXCoordToDeviceCoord(long x) const
{
    const double f = zoom() * dpiX() / 2540.0;
    return long(std::trunc(double(x) * f + 0.5)) + m_nPageLeftGap
           + long(std::trunc(double(m_nLeftMargin) * f + 0.5));
}

long CDXDraTypesetArea::DeviceXCoordToLogicCoord(long px) const
{
    const double f = zoom() * dpiX() / 2540.0;
    const long margin = long(std::trunc(double(m_nLeftMargin) * f + 0.5));
    return long(std::trunc(double(px - m_nPageLeftGap - margin) * 2540.0 / dpiX() / zoom()));
}

long CDXDraTypesetArea::LogicYCoordToDeviceCoord(long y) const
{
    // A page of no height (a view too small to hold one) stacks nothing.
    long page = 0;
    long rest = y;
    if (m_nPageHeight > 0) {
        page = y / m_nPageHeight;
        rest = y % m_nPageHeight;
    }
    const long pixelsOfPage = pagePixelHeight();
    return long(qRound64(dpiY() * (double(rest) * zoom()) / 2540.0)) + m_nPageGap
           + page * (pixelsOfPage + m_nPageGap);
}

long CDXDraTypesetArea::DeviceYCoordToLogicCoord(long py) const
{
    const long stride = pagePixelHeight() + m_nPageGap;
    long page = 0;
    long rest = py;
    if (stride > 0) {
        page = py / stride;
        rest = py % stride;
    }
    return page * m_nPageHeight + long(std::trunc(double(rest - m_nPageGap) * 2540.0 / dpiX() / zoom()));
}

QPoint CDXDraTypesetArea::LogicCoordToDeviceCoord(QPoint p) const
{
    return QPoint(int(LogicXCoordToDeviceCoord(p.x())), int(LogicYCoordToDeviceCoord(p.y())));
}

QRect CDXDraTypesetArea::LogicCoordToDeviceCoord(QRect r) const
{
    return QRect(LogicCoordToDeviceCoord(r.topLeft()), LogicCoordToDeviceCoord(r.bottomRight()));
}

QPoint CDXDraTypesetArea::DeviceCoordToLogicCoord(QPoint p) const
{
    return QPoint(int(DeviceXCoordToLogicCoord(p.x())), int(DeviceYCoordToLogicCoord(p.y())));
}

QRect CDXDraTypesetArea::DeviceCoordToLogicCoord(QRect r) const
{
    return QRect(DeviceCoordToLogicCoord(r.topLeft()), DeviceCoordToLogicCoord(r.bottomRight()));
}

long CDXDraTypesetArea::GetPageNoByMM(long y)
{
    if (m_nPageHeight <= 0)
        return 0;
    long page = y / m_nPageHeight;
    const long count = GetPageCount();
    if (page > count - 1)
        page = count - 1;
    return page < 0 ? 0 : page;
}

bool CDXDraTypesetArea::IsPointInPage(QPoint p, long page) const
{
    const long top = page * long(m_nPageHeight);
    return -m_nLeftMargin < p.x() && p.x() < m_nPageWidth - m_nLeftMargin && top < p.y()
           && p.y() < top + m_nPageHeight;
}

bool CDXDraTypesetArea::IsPointInPage(QPoint p, QPoint ref) const
{
    return IsPointInPage(p, m_nPageHeight > 0 ? long(ref.y() / m_nPageHeight) : 0L);
}

void CDXDraTypesetArea::GetDisplayPageRange(int& first, int& last) const
{
    if (m_nDisplayPage >= 0) {
        first = last = m_nDisplayPage;
        return;
    }
    const long top = DeviceYCoordToLogicCoord(long(m_nScrollY));
    const long bottom = DeviceYCoordToLogicCoord(long(m_nScrollY + m_nViewHeight - 1));
    const long h = m_nPageHeight > 0 ? m_nPageHeight : 1;
    first = int(top / h);
    last = int(bottom / h);
}

long CDXDraTypesetArea::GetPageCount()
{
    return std::max<long>(1, CDXColumnTypesetArea::GetPageCount());
}
int CDXDraTypesetArea::GetVertRulerWidth() { return m_bShowVertRuler ? 28 : 0; }
int CDXDraTypesetArea::GetHorzRulerHeight() { return m_bShowHorzRuler ? 28 : 0; }

void CDXDraTypesetArea::InsertEmbedObject(CDrawObject* object)
{
    // Without a current area the caret stands in the body text, as for typing.
    CDXTypesetArea* area = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    if (object && area)
        area->InsertEmbedObjectAtCaret(object);
}
void CDXDraTypesetArea::SetModifiedFlag(bool modified) { m_bModified = modified; }
bool CDXDraTypesetArea::IsModified() { return m_bModified; }
void CDXDraTypesetArea::SetStatusText() {}
