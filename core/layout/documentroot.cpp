#include "layout/documentroot.h"

#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "layout/fontmetricscache.h"

#include <cmath>

bool CDXDocumentRoot::m_bShowParaMark = true;
bool CDXDocumentRoot::m_bMathMode = false;
bool CDXDocumentRoot::m_bDrawObjectKeyPointMode = true;
bool CDXDocumentRoot::m_bDrawObjectHotJoinMode = true;
quint8 CDXDocumentRoot::m_byLineShiftStepAngle = 15;
bool CDXDocumentRoot::m_bDrawObjectSelectMode = false;
qint16 CDXDocumentRoot::m_fObjectMouseSelectMode = 0;
qint16 CDXDocumentRoot::m_fMouseLButtonMode = 0;
CDrawObject* CDXDocumentRoot::m_pLastComboMinusObj = nullptr;
quint8 CDXDocumentRoot::m_fFindDirection = 0;
bool CDXDocumentRoot::m_bDispInfoWhenChangingSize = false;
bool CDXDocumentRoot::m_bDispInfoWhenFocusDrawObject = false;
bool CDXDocumentRoot::m_bShowAllHeaderFooterObject = false;
QRect* CDXDocumentRoot::m_prcMeta = nullptr;
quint32 CDXDocumentRoot::m_colorDragTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorFrameTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorMoveTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorRotateTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorComboFrame = 0xffccccff;
quint32 CDXDocumentRoot::m_colorTempComboFrame = 0xff6666cc;
quint32 CDXDocumentRoot::m_colorHotJoin = 0xffc00000;
quint32 CDXDocumentRoot::m_colorHighLight = 0xffff0000;
quint32 CDXDocumentRoot::m_colorHighLight1 = 0xff0000ff;
quint32 CDXDocumentRoot::m_colorTextHyperLinkBack = 0xffc0c0c0;
quint32 CDXDocumentRoot::m_colorDragShape = 0xff6666cc;
quint32 CDXDocumentRoot::m_colorPreHotJoinXor = 0xffff0000;

CDXDocumentRoot::CDXDocumentRoot(CDXDocument* document) : m_pDocument(document) {}

CDXDocumentRoot::~CDXDocumentRoot()
{
    qDeleteAll(m_arrFontDescr);
    qDeleteAll(m_arrParaDescr);
    qDeleteAll(m_arrItemDescr);
}

double CDXDocumentRoot::zoom() const
{
    // The zoom commands never store less than 0.1; a zero factor would
    // divide by zero in every inverse mapping.
    return m_dZoom > 0.0 ? m_dZoom : 1.0;
}

double CDXDocumentRoot::dpiX() const { return m_nLogPixelsX > 0 ? m_nLogPixelsX : 72; }
double CDXDocumentRoot::dpiY() const { return m_nLogPixelsY > 0 ? m_nLogPixelsY : 72; }

long CDXDocumentRoot::MMToPixel(long v) const
{
    return long(std::trunc(dpiX() * (double(v) * zoom()) / 2540.0 + 0.5));
}

long CDXDocumentRoot::PixelToMM(long p) const
{
    return long(std::trunc(double(p) * 2540.0 / dpiX() / zoom()));
}

long CDXDocumentRoot::TwipsToPixel(long t) const
{
    return long(std::trunc(dpiX() * (double(t) * zoom()) / 1440.0));
}

long CDXDocumentRoot::PixelToTwips(long p) const
{
    return long(std::trunc(double(p) * 1440.0 / dpiX() / zoom()));
}

double CDXDocumentRoot::DblMMToPixel(double v) const { return v * zoom() * dpiX() / 2540.0; }
double CDXDocumentRoot::DblTwipsToPixel(double t) const { return t * zoom() * dpiX() / 1440.0; }
long CDXDocumentRoot::MMToTwips(long v) { return long(std::trunc(double(v) * 1440.0 / 2540.0)); }
long CDXDocumentRoot::TwipsToMM(long t) { return long(std::trunc(double(t) * 2540.0 / 1440.0)); }
double CDXDocumentRoot::DblTwipsToMM(double t) { return t * 2540.0 / 1440.0; }

QPoint CDXDocumentRoot::MMToPixel(QPoint p) const
{
    auto conv = [this](int c) { return int(std::trunc(double(c) * zoom() * dpiX() / 2540.0 + 0.5)); };
    return QPoint(conv(p.x()), conv(p.y()));
}

QPoint CDXDocumentRoot::PixelToMM(QPoint p) const
{
    return QPoint(int(PixelToMM(long(p.x()))), int(PixelToMM(long(p.y()))));
}

QSize CDXDocumentRoot::PixelToMM(QSize s) const
{
    return QSize(int(PixelToMM(long(s.width()))), int(PixelToMM(long(s.height()))));
}

long CDXDocumentRoot::pagePixelHeight() const
{
    return long(std::trunc(zoom() * double(m_nPageHeight) * dpiX() / 2540.0 + 0.5));
}

long CDXDocumentRoot::LogicXCoordToDeviceCoord(long x) const
{
    const double f = zoom() * dpiX() / 2540.0;
    return long(std::trunc(double(x) * f + 0.5)) + m_nPageLeftGap
           + long(std::trunc(double(m_nLeftMargin) * f + 0.5));
}

long CDXDocumentRoot::DeviceXCoordToLogicCoord(long px) const
{
    const double f = zoom() * dpiX() / 2540.0;
    const long margin = long(std::trunc(double(m_nLeftMargin) * f + 0.5));
    return long(std::trunc(double(px - m_nPageLeftGap - margin) * 2540.0 / dpiX() / zoom()));
}

long CDXDocumentRoot::LogicYCoordToDeviceCoord(long y) const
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

long CDXDocumentRoot::DeviceYCoordToLogicCoord(long py) const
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

QPoint CDXDocumentRoot::LogicCoordToDeviceCoord(QPoint p) const
{
    return QPoint(int(LogicXCoordToDeviceCoord(p.x())), int(LogicYCoordToDeviceCoord(p.y())));
}

QRect CDXDocumentRoot::LogicCoordToDeviceCoord(QRect r) const
{
    return QRect(LogicCoordToDeviceCoord(r.topLeft()), LogicCoordToDeviceCoord(r.bottomRight()));
}

QPoint CDXDocumentRoot::DeviceCoordToLogicCoord(QPoint p) const
{
    return QPoint(int(DeviceXCoordToLogicCoord(p.x())), int(DeviceYCoordToLogicCoord(p.y())));
}

QRect CDXDocumentRoot::DeviceCoordToLogicCoord(QRect r) const
{
    return QRect(DeviceCoordToLogicCoord(r.topLeft()), DeviceCoordToLogicCoord(r.bottomRight()));
}

long CDXDocumentRoot::GetPageNoByMM(long y)
{
    if (m_nPageHeight <= 0)
        return 0;
    long page = y / m_nPageHeight;
    const long count = GetPageCount();
    if (page > count - 1)
        page = count - 1;
    return page < 0 ? 0 : page;
}

bool CDXDocumentRoot::IsPointInPage(QPoint p, long page) const
{
    const long top = page * long(m_nPageHeight);
    return -m_nLeftMargin < p.x() && p.x() < m_nPageWidth - m_nLeftMargin && top < p.y()
           && p.y() < top + m_nPageHeight;
}

bool CDXDocumentRoot::IsPointInPage(QPoint p, QPoint ref) const
{
    return IsPointInPage(p, m_nPageHeight > 0 ? long(ref.y() / m_nPageHeight) : 0L);
}

void CDXDocumentRoot::GetDisplayPageRange(int& first, int& last) const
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

QRect CDXDocumentRoot::GetViewRect() const
{
    return QRect(0, 0, m_nViewWidth, m_nViewHeight);
}

CParaDescr* CDXDocumentRoot::GetParaDescr(int id)
{
    if (id < 0)
        return nullptr;
    int format = id;
    if (id >= 61000)
        format = m_arrContentLevel[(id % 100) % kLevelCount].m_nParaFormat;
    else if (id >= 60000)
        format = m_arrListLevel[(id % 100) % kLevelCount].m_nParaFormat;
    else if (id >= 30000) {
        const int item = id - 30000;
        if (item >= m_arrItemDescr.size() || !m_arrItemDescr[item])
            return nullptr;
        format = m_arrItemDescr[item]->m_nParaFormat;
    }
    return format < m_arrParaDescr.size() ? m_arrParaDescr[format] : nullptr;
}

CFontDescr* CDXDocumentRoot::GetFontDescr(int id)
{
    return id >= 0 && id < m_arrFontDescr.size() ? m_arrFontDescr[id] : nullptr;
}

CDXFontMetricsCache& CDXDocumentRoot::FontMetrics()
{
    if (!m_pFontMetrics)
        m_pFontMetrics = std::make_unique<CDXFontMetricsCache>();
    return *m_pFontMetrics;
}

long CDXDocumentRoot::GetFontMM(CFontDescr* descr)
{
    return descr ? long(std::trunc(descr->m_Font.pointSizeF() * 20.0 * 2540.0 / 1440.0)) : 0;
}

double CDXDocumentRoot::GetFontPointSize(CFontDescr* descr)
{
    return descr ? descr->m_Font.pointSizeF() : 0.0;
}
