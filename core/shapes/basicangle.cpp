/*
 * Models an angle figure that is drawn, picked and measured from the same three points, each arm
 * being a segment that starts at point 0. Reading the angle uses the stored points, while setting
 * it rotates arm 2 among the work points and then calls AfterUserDefineSize.
 */
#include "shapes/basicangle.h"

#include "foundation/geometryhelpers.h"

#include <QPainter>

#include <cmath>

CDrawObject_Basic_Angle::CDrawObject_Basic_Angle(unsigned short n, long width, long height)
    : CDrawObject_Basic_Polygon_Base(n, width, height)
{
    // In a 100 x 100 frame arm 1 runs along the bottom edge and arm 2 up the diagonal, an opening
    // of 45 degrees.
    if (m_nPointCount >= 3) {
        m_ptPoints[0] = QPoint(0, int(height));
        m_ptPoints[1] = QPoint(int(width), int(height));
        m_ptPoints[2] = QPoint(int(width), 0);
    }
}

int CDrawObject_Basic_Angle::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 1)
        return 0;
    if (points && index <= 0)
        *points = (source ? source : m_ptPoints)[0];
    if (reverse)
        *reverse = -1;
    return 1;
}

void CDrawObject_Basic_Angle::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(points[0], points[1]);
    painter.drawLine(points[0], points[2]);
}

bool CDrawObject_Basic_Angle::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    if (m_nPointCount < 3)
        return false;
    // Segment i runs from starts[i] to ends[i]; 1 to 2 is left out because it is not drawn.
    int starts[2] = {0, 0};
    int ends[2] = {1, 2};
    return GetPickLine(*point, *first, *second, starts, ends, 2);
}

double CDrawObject_Basic_Angle::GetUserDefineAngle()
{
    if (m_nPointCount < 3)
        return 0;
    return std::floor(GetAngle(m_ptPoints[0], m_ptPoints[1], m_ptPoints[2]) * 100 + 0.5) / 100;
}

void CDrawObject_Basic_Angle::SetUserDefineAngle(double degrees)
{
    if (m_nPointCount < 3 || !std::isfinite(degrees))
        return;
    const double x = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[1]) * 180 / DX_PI;
    const double b = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[2]) * 180 / DX_PI;
    // Arm 2 stays on its side of arm 1: counter-clockwise from it when it
    // lay so, else clockwise.
    const double side = std::fmod(b - x + 720, 360);
    // With x = 10 and b = 350, side is 340, so 90 degrees gives target -80 and a turn of -430, the
    // same as -70.
    const double target = side <= 180 ? x + degrees : x - degrees;
    InitPt1();
    m_ptWorkPoints[2] = RotatePoint(m_ptWorkPoints[2], m_ptWorkPoints[0], (target - b) * DX_PI / 180);
    AfterUserDefineSize();
}
