/*
 * Builds, draws, joins and resizes two circuit symbols that are stored as nothing more than a
 * terminal, point 0, and a far end, point 1. Bars and arms are worked out from the length and
 * angle of that line at each paint, so turning or stretching it carries them along. The antenna
 * reuses the earth's joining, bounds and dragging and replaces the starting points, the drawing
 * and the width of the hit band.
 */
#include "physics/earthantenna.h"

#include "physics/physicssupport.h"

#include <QPainter>

#include <cmath>

// The base is built with width 0, so the width is set afterwards to make the box square, with the
// line down its middle: size 100 gives (50, 0) to (50, 100).
CDrawObject_Physics_Electrics_Earth::CDrawObject_Physics_Electrics_Earth(unsigned short n, long size)
    : CDrawObject_Basic_PureLine(n, 0, size)
{
    m_nWidth = int(size);
    if (m_nPointCount >= 2) {
        m_ptPoints[0] = QPoint(int(size / 2), 0);
        m_ptPoints[1] = QPoint(int(size / 2), int(size));
    }
}

// The earth's constructor has already placed the points; they are swapped here so the terminal is
// at the bottom and the mast rises from it.
CDrawObject_Physics_Electrics_Antenna::CDrawObject_Physics_Electrics_Antenna(unsigned short n, long size)
    : CDrawObject_Physics_Electrics_Earth(n, size)
{
    if (m_nPointCount >= 2) {
        m_ptPoints[0] = QPoint(int(size / 2), int(size));
        m_ptPoints[1] = QPoint(int(size / 2), 0);
    }
}

int CDrawObject_Physics_Electrics_Earth::GetJoinActor(QPoint* points, int, short* reverse, QPoint* source)
{
    if (m_nPointCount < 1)
        return 0;
    // The terminal, whatever index is asked, in either role.
    if (points)
        *points = (source ? source : m_ptPoints)[0];
    if (reverse)
        *reverse = 0;
    return 1;
}

// The qualified call bypasses virtual dispatch: a subclass that overrides GetJoinActor alone does
// not change this answer.
int CDrawObject_Physics_Electrics_Earth::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    return CDrawObject_Physics_Electrics_Earth::GetJoinActor(points, index, reverse, source);
}

void CDrawObject_Physics_Electrics_Earth::GetRgnExtra(int& along, int& across)
{
    CDrawObject_Basic_PureLine::GetRgnExtra(along, across);
    // The band follows the widest part of the symbol. The earth's first bar reaches half the
    // length to each side, the antenna's arms a quarter, hence divisors 2 and 4.
    if (m_nPointCount >= 2)
        across = int(ToPixel(DXTruncToInt(Distance(m_ptPoints[0], m_ptPoints[1]))) / BandDivisor());
}

QRect CDrawObject_Physics_Electrics_Earth::GetChangeRect()
{
    QRect r = CDrawObject_Basic_PureLine::GetChangeRect();
    if (m_nPointCount < 2)
        return r;
    const QPoint* w = m_ptWorkPoints;
    const QPoint m = DXMid(w[0], w[1]);
    for (const QPoint& c : {w[0], w[1]}) {
        // Quarter turns both ways reach half the length to each side, which the thin line's own
        // box lacks: (50, 0) to (50, 100) widens to at least x 0 to 100. QRect(p, p) is one pixel,
        // not empty, so united() counts it.
        for (double a : {DX_PI_2, -DX_PI_2}) {
            const QPoint p = RotatePoint(m, c, a);
            r = r.united(QRect(p, p));
        }
    }
    return r;
}

void CDrawObject_Physics_Electrics_Earth::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 2 || m_nDragType < 0)
        return;
    // Only the far end stretches the symbol; any other handle moves it whole, and a negative drag
    // type does nothing.
    if (m_nDragType == 1)
        DXMoveBy(m_ptWorkPoints[1], dx, dy);
    else
        MovingPos(dx, dy);
}

void CDrawObject_Physics_Electrics_Earth::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!SelectStrokePen(painter))
        return;
    const double l = Distance(p[0], p[1]);
    const double theta = GetAdjustAtanAngle(p[0], p[1]);
    const QPoint m2 = DXBlend(1, p[0], 2, p[1], 3);
    painter.drawLine(p[0], m2);
    // With y down the line's direction is (cos, -sin), so (sin, cos) is square to it. For (0, 0)
    // to (0, 90) the bars sit at y 60, 75 and 90 and reach 45, 22 and 11 to each side, the halves
    // cut to whole pixels.
    const QPoint g(DXTruncToInt(l / 2 * std::sin(theta)), DXTruncToInt(l / 2 * std::cos(theta)));
    const QPoint g2(g.x() / 2, g.y() / 2), g4(g.x() / 4, g.y() / 4);
    const QPoint m3 = DXMid(m2, p[1]);
    painter.drawLine(DXSubClamped(m2, g), DXAddClamped(m2, g));
    painter.drawLine(DXSubClamped(m3, g2), DXAddClamped(m3, g2));
    painter.drawLine(DXSubClamped(p[1], g4), DXAddClamped(p[1], g4));
}

void CDrawObject_Physics_Electrics_Antenna::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!SelectStrokePen(painter))
        return;
    painter.drawLine(p[0], p[1]);
    const double l = Distance(p[0], p[1]);
    const double theta = GetAdjustAtanAngle(p[0], p[1]);
    const QPoint m = DXMid(p[0], p[1]);
    // Arms of sqrt(89) / 20 of the mast at +-atan(5/8).
    const double a = l * 9.433981132056603 / 20;
    // Each arm goes 8/20 of the mast forward and 5/20 sideways from the middle: on a mast of 200
    // the tips are 180 from the terminal and 50 off the axis.
    for (double phi : {theta + 0.5585993153435624, theta - 0.5585993153435624})
        painter.drawLine(m, DXPolar(m, a, phi));
}
