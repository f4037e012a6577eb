#include "shapes/basicpolygon.h"

#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"

#include <QPainter>
#include <QVector>

#include <algorithm>

int DXCopyJoinPoints(CGeometryObject* object, QPoint* out, int index, QPoint* source, int n)
{
    const QPoint* from = source ? source : object->m_ptPoints;
    n = std::min(n, int(object->m_nPointCount));
    if (out && from) {
        if (index < 0)
            std::copy(from, from + n, out);
        else if (index < n)
            *out = from[index];
    }
    return n;
}

int DXCentreJoin(CGeometryObject* object, QPoint* out, int index, short* reverse, QPoint* source)
{
    if (object->m_nPointCount < 1)
        return 0;
    const QPoint* from = source ? source : object->m_ptPoints;
    if (out && index <= 0)
        *out = from[0];
    if (reverse)
        *reverse = index == 0 ? 0 : -1;
    return 1;
}

QPoint DXDevicePoint(CGeometryObject* object, int i)
{
    return object->ToDevice(DXAddClamped(object->GetRect().topLeft(), object->m_ptPoints[i]));
}

double DXDistanceToOutline(QPoint p, const QPoint* points, int n, bool closed)
{
    double best = DX_HIT_NONE;
    const int edges = closed ? n : n - 1;
    for (int i = 0; i < edges; ++i)
        best = std::min(best, CalculatePointToLineDistanceWithOutExtensionLine(p, points[i], points[(i + 1) % n]));
    return best;
}

int CDrawObject_Basic_Polygon_Base::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (reverse)
        *reverse = -1;
    return DXCopyJoinPoints(this, points, index, source, m_nPointCount);
}

bool CDrawObject_Basic_Polygon_Base::PtInRegion(QPoint devicePoint) { return PtInPloygon(devicePoint, 0); }

bool CDrawObject_Basic_Polygon_Base::PtInPloygon(CGeometryObject* object, QPoint devicePoint, int n)
{
    const int count = std::min(int(object->m_nPointCount), kMaxPoints);
    const int c = n > 0 && n < count ? n : count;
    if (c <= 0)
        return false;
    QVector<QPoint> device(c);
    for (int i = 0; i < c; ++i)
        device[i] = DXDevicePoint(object, i);
    return object->PtInPloygonExtra(devicePoint, device.data(), c);
}

void CDrawObject_Basic_Polygon_Base::DrawNormal(QPainter& painter, QPoint* points)
{
    const int count = std::min(GetPickPointCount(), int(m_nPointCount));
    if (count <= 0 || !points)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    painter.drawPolygon(points, count);
}

bool CDrawObject_Basic_Polygon_Base::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    return GetPloygonPickLine(point, first, second, GetPickPointCount());
}

bool CDrawObject_Basic_Polygon_Base::GetPloygonPickLine(QPoint* point, unsigned short* first,
                                                         unsigned short* second, int n)
{
    if (n == 0)
        return false;
    if (!point || !first || !second)
        return true;
    if (n < 0 || n > m_nPointCount)
        n = m_nPointCount;
    if (n <= 0)
        return false;
    const QPoint p = *point - GetRect().topLeft();
    int best = 0;
    double nearest = 0;
    for (int i = 0; i < n; ++i) {
        const double d = Distance(p, m_ptPoints[i], m_ptPoints[(i + 1) % n]);
        if (i == 0 || d < nearest) {
            nearest = d;
            best = i;
        }
        if (d == 0)
            break;
    }
    *first = static_cast<unsigned short>(best);
    *second = static_cast<unsigned short>((best + 1) % n);
    return true;
}
