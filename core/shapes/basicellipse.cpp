/*
 * Draws, hit-tests and reshapes an ellipse held as four extreme points and a centre, with two more
 * points for the ends of its arc form. Drawing and line hits reduce the extreme points to an
 * upright box, while the area hit test first turns the figure and the mouse back by the rotation
 * angle. For an arc, the end points give two sets of angles: those seen from the centre serve the
 * outline and the line hit test, and the painter's stretched ones serve the pies. Dragging changes
 * the work points and then puts both arc ends back on the curve.
 */
#include "shapes/basicellipse.h"

#include "layout/documentroot.h"
#include "foundation/dxpainter.h"
#include "foundation/ellipticarc.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basiccircle.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

// QRect counts its right and bottom pixels as inside, hence the - 1: a left of 10 and a right of
// 110 give a width of exactly 100.
QRect boxOf(const QPoint* p) { return QRect(QPoint(p[3].x(), p[0].y()), QPoint(p[1].x() - 1, p[2].y() - 1)); }

double degrees(QPoint from, QPoint to) { return GetAdjustAtanAngle(from, to) * 180.0 / DX_PI; }

// The painter's angle (clockwise on the page, as the pies take it) of the
// point of box's ellipse that lies from the centre toward p. The painter
// measures an ellipse's angles on the circle it is stretched from, so
// that its pies and arcs end at the arc's ends only when given these.
double painterDegrees(const QRect& box, QPointF centre, QPoint p)
{
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    if (!(a > 0) || !(b > 0))
        return 360.0 - GetAdjustAtanAngle(centre, QPointF(p)) * 180.0 / DX_PI;
    // Dividing by the half axes undoes the stretch. With a = 100, b = 50 and p 50 right of and 50
    // above the centre, this is atan2(1, 0.5), about 63.4 degrees, so the result is 296.6 where
    // the plain angle would give 315.
    const double t = std::atan2((centre.y() - p.y()) / b, (p.x() - centre.x()) / a) * 180.0 / DX_PI;
    return t > 0 ? 360.0 - t : -t;
}

} // namespace

// --- ellipse base ---------------------------------------------------------------------

int CDrawObject_Basic_PureEllipse::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    // Names the polygon base directly, so whatever the rhombus does for joins is passed over.
    return CDrawObject_Basic_Polygon_Base::GetJoinContain(points, index, reverse, source);
}

// Reads points 0 to 3 unchecked; the caller must have made sure that there are four.
QRect CDrawObject_Basic_PureEllipse::DeviceBox()
{
    QPoint device[4];
    for (int i = 0; i < 4; ++i)
        device[i] = DXDevicePoint(this, i);
    return boxOf(device);
}

bool CDrawObject_Basic_PureEllipse::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    QPoint m;
    const double a = GetRotateInfo(m);
    // Test in the frame where the axes are horizontal and vertical.
    const QPoint origin = GetRect().topLeft();
    QPoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = RotatePoint(DXAddClamped(origin, m_ptPoints[i]), m, -a);
    const QPoint tl = ToDevice(QPoint(p[3].x(), p[0].y()));
    const QPoint br = ToDevice(QPoint(p[1].x(), p[2].y()));
    // Half the pen width plus 4 pixels of reach: a 3 pixel line gives 3 / 2 + 4 = 5.
    const int d = int(ToPixel(m_propLine.m_nWidth)) / 2 + 4;
    const double left = double(tl.x()) - d, right = double(br.x()) + d;
    const double top = double(tl.y()) - d, bottom = double(br.y()) + d;
    const double ax = (right - left) / 2, by = (bottom - top) / 2;
    // Keeps the divisions below from meeting a zero or negative half axis.
    if (ax <= 0 || by <= 0)
        return false;
    const QPoint q = RotatePoint(devicePoint, ToDevice(m), -a);
    const double u = (q.x() - (left + ax)) / ax, v = (q.y() - (top + by)) / by;
    // The interior hits whether or not it is filled. With half axes 100 and 50, a point 60 right
    // and 30 down gives 0.36 + 0.36 = 0.72, a hit.
    return u * u + v * v <= 1.0;
}

void CDrawObject_Basic_PureEllipse::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    painter.drawEllipse(boxOf(points));
}

void CDrawObject_Basic_PureEllipse::GetFillRgn(QRegion& region, QPoint* points)
{
    // Cleared before the checks, so a caller without usable points gets an empty region and not
    // its old one.
    region = QRegion();
    if (!points || m_nPointCount < 4)
        return;
    // Through the painter layer, which keeps a huge ellipse a sound region.
    DxQtCorrect_CreateElliptiQRegion(region, points[3].x(), points[0].y(), qint64(points[1].x()) + 1,
                                     qint64(points[2].y()) + 1);
}

// --- ellipse with arc form ---------------------------------------------------------------

CDrawObject_Basic_Ellipse::CDrawObject_Basic_Ellipse(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureEllipse(n, width, height)
{
    // Places the ends opposite each other at half the half-width and 0.866 of the half-height,
    // which lies on the curve since 0.25 + 0.75 = 1. Half axes of 1000 and 500 put them at (500,
    // 433) and (-500, -433) from the centre.
    if (m_nPointCount >= 7) {
        const QPoint* p = m_ptPoints;
        const int ox = (p[1].x() - p[0].x()) / 2;
        const int oy = DXTruncToInt((double(p[1].y()) - p[0].y()) * 0.8660254037844386);
        m_ptPoints[5] = p[4] + QPoint(ox, oy);
        m_ptPoints[6] = p[4] - QPoint(ox, oy);
    }
    m_propRadiusLine = m_propLine;
    m_propRadiusLine.m_nStyle = 0;
    m_propArcLine.m_nStyle = 0;
}

CDrawObject_Basic_Ellipse_Arc::CDrawObject_Basic_Ellipse_Arc(unsigned short n, long width, long height)
    : CDrawObject_Basic_Ellipse(n, width, height)
{
    m_byMode = 1;
    m_bStartsAsArc = true;
}

void CDrawObject_Basic_Ellipse::Assign(CDrawObject* source)
{
    CDrawObject_Basic_PureEllipse::Assign(source);
    // Another kind of shape leaves the arc settings as they are. m_bStartsAsArc is not copied, and
    // the kept path needs no copy because DrawNormal checks it against its box and angles.
    if (auto* ellipse = dynamic_cast<CDrawObject_Basic_Ellipse*>(source)) {
        m_byMode = ellipse->m_byMode;
        m_propRadiusLine = ellipse->m_propRadiusLine;
        m_propArcLine = ellipse->m_propArcLine;
        m_propFill2 = ellipse->m_propFill2;
    }
}

QByteArray CDrawObject_Basic_Ellipse::UnkeptPageState() { return DXArcPageState(m_propArcLine, m_propFill2); }

int CDrawObject_Basic_Ellipse::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (reverse)
        *reverse = -1;
    return DXCopyJoinPoints(this, points, index, source, 5);
}

bool CDrawObject_Basic_Ellipse::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    // The same blocks as the circle's, never with a radius.
    return DXReadArcBlock(device, tag, length, m_byMode, nullptr, m_propRadiusLine, m_propArcLine);
}

void CDrawObject_Basic_Ellipse::OnSaveDeriveProperty(QIODevice* device)
{
    DXWriteArcBlocks(device, m_byMode, nullptr, m_propRadiusLine, m_propArcLine, m_bStartsAsArc);
}

int CDrawObject_Basic_Ellipse::GetDragTagPoint(QPoint* points)
{
    // Points 5 and 6 are offered only in arc form. A null array just asks for the count.
    const int count = std::min(IsArc() ? 7 : 5, int(m_nPointCount));
    if (points)
        std::copy(m_ptPoints, m_ptPoints + count, points);
    return count;
}

bool CDrawObject_Basic_Ellipse::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    return CalculatePointToEllipse(point, DeviceBox()) < 5;
}

bool CDrawObject_Basic_Ellipse::ArcAngles(const QPoint* points, double& start, double& sweep)
{
    // Ends that coincide give no direction to sweep; callers then fall back to the whole ellipse,
    // and start and sweep stay unset.
    if (m_nPointCount < 7 || points[5] == points[6])
        return false;
    start = 360.0 - degrees(points[4], points[5]);
    const double t = 360.0 - degrees(points[4], points[6]);
    sweep = GetDegreeSweep(start, t, -1);
    return true;
}

bool CDrawObject_Basic_Ellipse_Arc::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 7)
        return false;
    QPoint device[7];
    for (int i = 0; i < 7; ++i)
        device[i] = DXDevicePoint(this, i);
    double s = 0, sweep = 0;
    if (!ArcAngles(device, s, sweep))
        return CalculatePointToEllipse(point, boxOf(device)) < 5;
    return CalculatePointToArc(point, boxOf(device), s, sweep) <= 5;
}

void CDrawObject_Basic_Ellipse::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 7)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    const QRect box = boxOf(points);
    double s = 0, sweep = 0;
    if (!IsArc() || !ArcAngles(points, s, sweep)) {
        DXDrawShownEllipse(painter, box);
        return;
    }
    // The pies and the complementary arc in the painter's angles; the arc
    // path takes the angles seen from the centre.
    const QPointF centre = QRectF(box).center();
    const double ps = painterDegrees(box, centre, points[5]), pt = painterDegrees(box, centre, points[6]);
    // Saved because the pie is filled without an outline and the arc after it needs the line's pen
    // again.
    const QPen pen = painter.pen();
    painter.setPen(Qt::NoPen);
    DxQtCorrect_Painter_drawPie(painter, QRectF(box), ps, GetDegreeSweep(ps, pt, -1));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double arcStart = -(s + 0.5), arcSweep = -(sweep + 0.5);
    // Exact comparison of doubles works here, since an unchanged figure yields the same values
    // again. The empty path covers the first draw.
    if (m_keptArc.path.isEmpty() || m_keptArc.box != box || m_keptArc.start != arcStart || m_keptArc.sweep != arcSweep)
        m_keptArc = {box, arcStart, arcSweep, ArctoPolygon(box, arcStart, arcSweep)};
    DXDrawShownPath(painter, m_keptArc.path);
    m_propRadiusLine.Select(painter, modes);
    painter.drawLine(points[4], points[5]);
    painter.drawLine(points[4], points[6]);
    m_propFill2.Select(painter, modes);
    painter.setPen(Qt::NoPen);
    // The opposite direction, 1 instead of -1, selects the rest of the ellipse. It is painted
    // after the radius lines and so lies over them where they meet.
    DxQtCorrect_Painter_drawPie(painter, QRectF(box), ps, GetDegreeSweep(ps, pt, 1));
    // With style 0 the complementary arc is left out while the shape is dragged or highlighted.
    if ((!m_bDrawDragShape && !m_bHighLight) || m_propArcLine.m_nStyle != 0) {
        m_propArcLine.Select(painter, modes);
        painter.setBrush(Qt::NoBrush);
        DxQtCorrect_Painter_drawArc(painter, QRectF(box), ps, GetDegreeSweep(ps, pt, 1));
    }
}

void CDrawObject_Basic_Ellipse::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 7 || k < 0 || k > 6)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4) {
        MovingPos(dx, dy);
        return;
    }
    // Both angles are taken before anything moves, so stretching the ellipse keeps the direction
    // of its arc ends.
    double c = GetAdjustAtanAngle(w[4], w[5]);
    double e = GetAdjustAtanAngle(w[4], w[6]);
    if (k == 5 || k == 6) {
        // The dragged end may leave the curve here; only its new direction counts, and the loop
        // below sets its distance.
        w[k] += QPoint(dx, dy);
        (k == 5 ? c : e) = GetAdjustAtanAngle(w[4], w[k]);
    } else {
        StretchExtremePoints(dx, dy);
    }
    // The arc ends stay on the curve at their polar angles.
    const double a = Distance(w[1], w[3]) / 2, b = Distance(w[0], w[2]) / 2;
    // A flat ellipse has no curve to return to, so the ends stay where they are.
    if (a <= 0 || b <= 0)
        return;
    for (int i : {5, 6}) {
        const double f = i == 5 ? c : e;
        const double cf = std::cos(f) / a, sf = std::sin(f) / b;
        // The ellipse's radius in direction f. For a = 200, b = 100 and 45 degrees, r is about
        // 126.5, and the end lands 89 right of and 89 above the centre. The minus below is needed
        // because y grows downward.
        const double r = 1.0 / std::sqrt(cf * cf + sf * sf);
        w[i] = w[4] + QPoint(DXTruncToInt(r * std::cos(f)), -DXTruncToInt(r * std::sin(f)));
    }
}
