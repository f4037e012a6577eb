/*
 * Creates, draws, hit-tests, stores and drags a small figure given by a centre (point 0) and a rim
 * point (point 1). The distance between them is the radius, and their direction is the way an
 * arrow head faces. Property values, hit tests and the drawn size come from m_ptPoints and the
 * box, while a drag changes m_ptWorkPoints. Code that needs the rim point first checks that two
 * points exist.
 */
#include "shapes/basicpoint.h"

#include "layout/documentroot.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basicpolygon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>

CDrawObject_Basic_PurePoint::CDrawObject_Basic_PurePoint(unsigned short n, long r)
    : CGeometryObject(n, r, 0)
{
    // Doubling in 64 bits lets a huge r clamp instead of overflowing. For r = 150 the box is 300
    // by 300, the centre (150,150) and the rim point (300,150), so a new point faces right, at
    // angle 0.
    m_nWidth = m_nHeight = DXClampToInt(2 * qint64(r));
    if (m_nPointCount >= 2) {
        m_ptPoints[0] = QPoint(int(r), int(r));
        m_ptPoints[1] = QPoint(DXClampToInt(2 * qint64(r)), int(r));
    }
    m_propFill.m_nKind = 1;
    m_propFill.m_nColor = 0xff000000;
    m_propFill.m_nBkColor = 0xff000000;
}

int CDrawObject_Basic_PurePoint::Radius()
{
    // Read from the stored points, so a drag in progress does not change it. An offset of
    // (100,100) gives 141.
    return m_nPointCount >= 2 ? DXTruncToInt(Distance(m_ptPoints[1], m_ptPoints[0])) : 0;
}

int CDrawObject_Basic_PurePoint::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    return DXCentreJoin(this, points, index, reverse, source);
}

int CDrawObject_Basic_PurePoint::GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source)
{
    return DXCentreJoin(this, points, index, reverse, source);
}

int CDrawObject_Basic_PurePoint::GetInitJoinActorID()
{
    // With null outputs the call writes nothing and just tells whether a centre exists.
    return GetJoinActor(nullptr, -1, nullptr, nullptr) >= 1 ? 0 : -1;
}

bool CDrawObject_Basic_PurePoint::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    const int r = Radius();
    const QPoint c = DXAddClamped(GetRect().topLeft(), m_ptPoints[0]);
    const QPoint tl = ToDevice(DXAddClamped(c, QPoint(-r, -r)));
    // The far corner is r - 1 because the box is inclusive, and the 5 added on that side against 4
    // on the other makes up for it. With device corners 10 and 29 and d = 1 the ellipse spans 5 to
    // 35: centre 20, half axis 15, which is the radius 10 plus pen 1 plus margin 4.
    const QPoint br = ToDevice(DXAddClamped(c, QPoint(r - 1, r - 1)));
    const int d = int(ToPixel(m_propLine.m_nWidth / 2));
    // The ellipse inscribed in the box grown by the half pen and a margin.
    const double left = double(tl.x()) - d - 4, right = double(br.x()) + d + 5;
    const double top = double(tl.y()) - d - 4, bottom = double(br.y()) + d + 5;
    const double a = (right - left) / 2, b = (bottom - top) / 2;
    if (a <= 0 || b <= 0)
        return false;
    // Dividing by the half axes turns the ellipse into a unit circle, hence the check for positive
    // axes before it.
    const double u = (devicePoint.x() - (left + a)) / a, v = (devicePoint.y() - (top + b)) / b;
    return u * u + v * v <= 1.0;
}

QRect CDrawObject_Basic_PurePoint::GetChangeRect()
{
    if (m_nPointCount < 2)
        return CGeometryObject::GetChangeRect();
    // A point out of sight stands at the far end of the int range.
    const int r = DXTruncToInt(Distance(m_ptWorkPoints[1], m_ptWorkPoints[0]));
    // Built from the working points so that the box follows a drag. QRect includes both corners,
    // so radius 150 about (150,150) covers 0 to 299, which is 300 units.
    return QRect(DXSubClamped(m_ptWorkPoints[0], QPoint(r, r)), DXAddClamped(m_ptWorkPoints[0], QPoint(r - 1, r - 1)));
}

void CDrawObject_Basic_PurePoint::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    if (!points || m_nPointCount < 2)
        return;
    // Through the painter layer, which keeps a huge disc a sound region.
    const qint64 a = DXTruncToInt(Distance(points[1], points[0]));
    // Held in 64 bits so that adding or taking the radius cannot overflow near the ends of the int
    // range.
    const qint64 x = points[0].x(), y = points[0].y();
    DxQtCorrect_CreateElliptiQRegion(region, x - a, y - a, x + a, y + a);
}

void CDrawObject_Basic_PurePoint::ChangingSize(int dx, int dy)
{
    // Both points take the same shift, so a drag moves the figure and leaves its radius alone.
    for (int i = 0; i < std::min(2, int(m_nPointCount)); ++i)
        m_ptWorkPoints[i] = DXAddClamped(m_ptWorkPoints[i], QPoint(dx, dy));
}

// --- point with display styles ------------------------------------------------------

CDrawObject_Basic_Point::CDrawObject_Basic_Point(unsigned short n, long r)
    : CDrawObject_Basic_PurePoint(n, r)
{
}

// The size is the box width, which is the diameter, not the distance of the points. An arrow width
// of 80 percent is given as 0.8.
void CDrawObject_Basic_Point::GetUserDefinePoint(quint8& style, double& size, double& width, double& direction)
{
    style = m_byStyle;
    size = DXRoundTenthMM(m_nWidth);
    width = m_byArrowWidth / 100.0;
    direction = m_nPointCount >= 2
                    ? std::round(GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[1]) * 180 / DX_PI * 100) / 100
                    : 0;
}

void CDrawObject_Basic_Point::SetUserDefinePoint(quint8 style, double size, double width, double direction)
{
    m_byStyle = style;
    // 0.8 is stored as 80. The clamp keeps the value from wrapping in its byte, so 2.55 is the
    // widest ratio that can be held.
    m_byArrowWidth = quint8(std::min(std::max(DXRoundToInt(100 * width), 0), 255));
    // Style and arrow width are already set here and stay set even when the size or direction is
    // refused.
    if (m_nPointCount < 2 || !std::isfinite(size) || !std::isfinite(direction))
        return;
    // One millimetre is 100 units. Size 3 with direction 90 gives m = 150, a box of 300, the
    // centre (150,150) and the rim point (150,0); the sine is subtracted because y grows
    // downwards.
    const double m = size * 100 / 2;
    const int r = DXTruncToInt(m);
    const double t = direction * DX_PI / 180;
    // Must be read before the box is overwritten, since the position is corrected by the
    // difference. Growing from 300 to 500 moves the corner by 150 - 250 = -100 on both axes.
    const int oldHalfWidth = m_nWidth / 2, oldHalfHeight = m_nHeight / 2;
    m_nWidth = m_nHeight = DXTruncToInt(2 * m);
    m_ptPoints[0] = QPoint(r, r);
    m_ptPoints[1] = m_ptPoints[0] + QPoint(DXTruncToInt(std::cos(t) * m), -DXTruncToInt(std::sin(t) * m));
    // The centre stays where it was.
    m_nX = DXClampToInt(qint64(m_nX) + oldHalfWidth - r);
    m_nY = DXClampToInt(qint64(m_nY) + oldHalfHeight - r);
}

void CDrawObject_Basic_Point::Assign(CDrawObject* source)
{
    CDrawObject_Basic_PurePoint::Assign(source);
    // A source of another class has no style to give, so this object then keeps its own.
    if (auto* point = dynamic_cast<CDrawObject_Basic_Point*>(source)) {
        m_byStyle = point->m_byStyle;
        m_byArrowWidth = point->m_byArrowWidth;
    }
}

bool CDrawObject_Basic_Point::Read(QIODevice* device)
{
    // A record without the style block holds a disc; so does one whose
    // class starts as an arrow head, or its changed style would be lost.
    m_byStyle = Disc;
    m_byArrowWidth = 100;
    return CDrawObject_Basic_PurePoint::Read(device);
}

bool CDrawObject_Basic_Point::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_POINT_STYLE)
        return false;
    quint8 style = Disc, width = 100;
    // Both bytes go through locals, so a read that fails halfway leaves the members as they were.
    // The tag counts as handled even then.
    if (length >= 2 && DxRead(device, style) && DxRead(device, width)) {
        m_byStyle = style;
        m_byArrowWidth = width;
    }
    return true;
}

void CDrawObject_Basic_Point::OnSaveDeriveProperty(QIODevice* device)
{
    // Read starts from Disc, so a disc needs no block. Other styles write two bytes, style first,
    // in the order the loader expects; the length given to Begin must match them.
    if (m_byStyle == Disc)
        return;
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_POINT_STYLE, 2);
    DxWrite<quint8>(device, m_byStyle);
    DxWrite<quint8>(device, m_byArrowWidth);
    block.End();
}

int CDrawObject_Basic_Point::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 2)
        return 0;
    if (!IsArrowHead()) {
        if (points)
            points[0] = m_ptPoints[0];
        return 1;
    }
    // A null array asks for the number of handles alone. An arrow head of radius 100 facing up
    // shows its handle 300 above the centre, while its rim point stays at 100.
    if (points) {
        // The direction handle never sits closer than 3 mm to the centre.
        const double r = std::max(Distance(m_ptPoints[1], m_ptPoints[0]), 300.0);
        const double a = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[1]);
        points[0] = m_ptPoints[0];
        points[1] = m_ptPoints[0] + QPoint(DXTruncToInt(r * std::cos(a)), -DXTruncToInt(r * std::sin(a)));
    }
    return 2;
}

void CDrawObject_Basic_Point::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 2)
        return;
    if (m_nDragType == 1 && IsArrowHead()) {
        // Turn about the centre; the radius stays.
        QPoint* w = m_ptWorkPoints;
        // The rim point follows the mouse, then is put back on the circle in its new direction.
        // With centre (150,150) and radius 150, a pull to (150,-150) ends at (150,0). The radius
        // comes from the stored points, so the truncation of successive moves does not add up and
        // shrink it.
        w[1] += QPoint(dx, dy);
        const double a = GetAdjustAtanAngle(w[0], w[1]);
        const double r = Distance(m_ptPoints[1], m_ptPoints[0]);
        w[1] = w[0] + QPoint(DXTruncToInt(r * std::cos(a)), -DXTruncToInt(r * std::sin(a)));
        return;
    }
    CDrawObject_Basic_PurePoint::ChangingSize(dx, dy);
}

// Relies on working point 0 already holding the moved centre. If that is (400,400) and the stored
// offset is (150,0), the rim point becomes (550,400).
void CDrawObject_Basic_Point::ChangingSizeWithCombo(QPoint, QPoint, double, double)
{
    // Scaling a group moves a point but never resizes it.
    if (m_nPointCount >= 2)
        m_ptWorkPoints[1] = m_ptWorkPoints[0] + (m_ptPoints[1] - m_ptPoints[0]);
}

void CDrawObject_Basic_Point::SelectSolidBrush(QPainter& painter, const tagDrawModes& modes)
{
    m_propFill.Select(painter, modes);
    // Has to follow Select, or the property's own brush would replace the highlight colour.
    if (m_bHighLight)
        painter.setBrush(QBrush(QColor::fromRgba(GetPenColor())));
}

void CDrawObject_Basic_Point::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    quint8 style = m_byStyle;
    // An invisible point shows up as a disc while its drag shape is drawn, so that it can be seen
    // moving.
    if (style == Invisible) {
        if (!m_bDrawDragShape)
            return;
        style = Disc;
    }
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    const QPoint p0 = points[0], p1 = points[1];
    // The radius, whichever way the point faces: an arrow head turned
    // upright and then shown as a disc keeps its size.
    const int o = int(ToPixel(Radius()));
    // The corners are inclusive: centre 100 with o = 10 gives 90 to 109, which is 20 pixels.
    const int left = p0.x() - o, top = p0.y() - o;
    const int right = left + 2 * o - 1, bottom = top + 2 * o - 1;
    switch (style) {
    case Square:
        SelectSolidBrush(painter, modes);
        painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
        break;
    case Diamond: {
        SelectSolidBrush(painter, modes);
        const int mx = (left + right) / 2, my = (top + bottom) / 2;
        QPainterPath path;
        path.moveTo(mx, top);
        path.lineTo(right, my);
        path.lineTo(mx, bottom);
        path.lineTo(left, my);
        path.closeSubpath();
        DXDrawShownPath(painter, path);
        break;
    }
    case CrossX:
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(left, top, right, bottom);
        painter.drawLine(left, bottom, right, top);
        break;
    case CrossPlus:
        painter.setBrush(Qt::NoBrush);
        painter.drawLine((left + right) / 2, top, (left + right) / 2, bottom);
        painter.drawLine(left, (top + bottom) / 2, right, (top + bottom) / 2);
        break;
    case 6:
    case 7:
    case 8: {
        painter.setBrush(Qt::NoBrush);
        const double a = GetAdjustAtanAngle(p0, p1);
        // During a drag the head itself is not drawn. A line of 50 pixels shows the direction, and
        // only while this object has the focus and its direction handle is held.
        if (m_bDrawDragShape) {
            CDXDocumentRoot* root = GetDocumentRoot();
            if (m_nDragType == 1 && root && root->m_pFocusDrawObject == this)
                painter.drawLine(p0, p0 + QPoint(DXTruncToInt(50 * std::cos(a)), -DXTruncToInt(50 * std::sin(a))));
            break;
        }
        tagPropertyArrow head;
        // Styles 6 to 8 become arrow kinds 1 to 3.
        head.m_nKind = quint8(style - 5);
        head.m_nLength = quint16(std::clamp(m_nWidth, 0, 0xffff));
        // A box of 300 at 80 percent gives a head 240 wide. The product is formed in 64 bits and
        // clamped to the 16-bit field.
        head.m_nWidth = quint16(std::clamp<qint64>(qint64(m_byArrowWidth) * m_nWidth / 100, 0, 0xffff));
        head.m_nColor = m_propLine.m_nColor;
        head.m_nStyle = quint32(m_propLine.m_nStyle);
        // The head is placed at the rim point, and adding half a turn makes the angle point from
        // there back to the centre.
        head.DrawArrow(painter, p1, a + DX_PI, m_propLine.m_nWidth, m_propLine.m_nColor, modes);
        break;
    }
    // Takes Disc and any style byte outside the enum.
    default:
        m_propFill.Select(painter, modes);
        painter.drawEllipse(QRect(QPoint(left, top), QPoint(right, bottom)));
        break;
    }
}
