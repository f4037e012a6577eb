/*
 * Draws, hit-tests and reshapes circuit wires, working out corners, arcs, T stems and U bases from
 * a few control points each time they are needed. Drawing uses the points passed in, and hit tests
 * rebuild the same control points in device coordinates. A drag edits m_ptWorkPoints in place by
 * the step dx, dy, with m_nDragType as the index of the dragged point. The reshaping code here
 * leaves m_ptPoints alone, so the U wire can still measure its shape from before the drag. The
 * right-angled wires share one drawing and hit-testing path and differ in a virtual corner
 * function.
 */
#include "physics/linklines.h"

#include "document/commanddialogs.h"
#include "foundation/dxpainter.h"
#include "physics/physicssupport.h"
#include "shapes/basicpolygon.h"
#include "shapes/pathrect.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// --- straight wire ----------------------------------------------------------------

bool CDrawObject_Physics_LinkLine_Line::BeginStroke(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    return SelectStrokePen(painter);
}

// Tests the n - 1 segments in turn and stops at the first hit. With n of 0 or 1 there is no
// segment and the answer is false.
bool CDrawObject_Physics_LinkLine_Line::PtInPolyline(QPoint devicePoint, const QPoint* polyline, int n)
{
    for (int i = 0; i + 1 < n; ++i) {
        if (PtInLineExtra(devicePoint, polyline[i], polyline[i + 1]))
            return true;
    }
    return false;
}

void CDrawObject_Physics_LinkLine_Line::DrawNormal(QPainter& painter, QPoint* points)
{
    // BeginStroke stands last in the condition, here and in the other DrawNormal methods, so the
    // painter's state is not touched when the points cannot be drawn.
    if (!points || m_nPointCount < 2 || !BeginStroke(painter))
        return;
    painter.drawLine(points[0], points[1]);
}

// --- horizontal-vertical-horizontal ------------------------------------------------

CDrawObject_Physics_LinkLine_HVH::CDrawObject_Physics_LinkLine_HVH(unsigned short n, long width, long height)
    : CDrawObject_Physics_LinkLine_Line(n, width, height)
{
    // A wire made with fewer than three points has no slot for the column. The other methods of
    // this class check the count again for the same reason.
    if (m_nPointCount >= 3)
        m_ptPoints[2] = QPoint(int(width / 2), int(height / 2));
}

// Point 2 gives only its x; its y has no effect on the line. Ends (0,0) and (100,60) with point 2
// at (25,30) give (0,0), (25,0), (25,60), (100,60). Drawing and hit testing both call this virtual
// method, so an override changes the two together.
void CDrawObject_Physics_LinkLine_HVH::Corners(const QPoint* p, QPoint* out)
{
    out[0] = p[0];
    out[1] = QPoint(p[2].x(), p[0].y());
    out[2] = QPoint(p[2].x(), p[1].y());
    out[3] = p[1];
}

bool CDrawObject_Physics_LinkLine_HVH::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    // The control points are mapped to device coordinates first and the corners built from the
    // results, because PtInPolyline compares device points.
    const QPoint device[3] = {DXDevicePoint(this, 0), DXDevicePoint(this, 1), DXDevicePoint(this, 2)};
    QPoint corners[4];
    Corners(device, corners);
    return PtInPolyline(devicePoint, corners, 4);
}

void CDrawObject_Physics_LinkLine_HVH::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3 || !BeginStroke(painter))
        return;
    QPoint corners[4];
    Corners(points, corners);
    DxQtCorrect_Painter_drawLines(painter, corners, 4);
}

void CDrawObject_Physics_LinkLine_HVH::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0) {
        CDrawObject_Physics_LinkLine_Line::ChangingSize(dx, dy);
        return;
    }
    QPoint* w = m_ptWorkPoints;
    // Copies from before the move: the fraction below needs the old ends and the old column after
    // w has been changed.
    const QPoint d0 = w[0], d1 = w[1], d2 = w[2];
    // The column itself moves sideways only, so dy is ignored. The sum is made in 64 bits and
    // clamped, so it cannot overflow an int.
    if (k == 2) {
        w[2].rx() = DXClampToInt(qint64(w[2].x()) + dx);
        return;
    }
    if (k > 2) {
        CGeometryObject::ChangingSize(dx, dy);
        return;
    }
    // With ends at x 0 and 100 and the column at 25, dragging the second end to 200 puts the
    // column at 0 + 200 * 25 / 100 = 50.
    DXMoveBy(w[k], dx, dy);
    // The column keeps its fraction of the way between the ends; ends of
    // one x give no fraction, and the column stays where it was.
    if (d0.x() != d1.x())
        w[2].rx() = DXClampToInt(qint64(w[0].x())
                                 + DXMulDiv(qint64(w[1].x()) - w[0].x(), qint64(d2.x()) - d0.x(), qint64(d1.x()) - d0.x()));
    // The y is not used by Corners; setting it half-way keeps point 2 on the drawn column.
    w[2].ry() = DXMid(w[0], w[1]).y();
}

// --- vertical-horizontal-vertical ----------------------------------------------

void CDrawObject_Physics_LinkLine_VHV::Corners(const QPoint* p, QPoint* out)
{
    out[0] = p[0];
    out[1] = QPoint(p[0].x(), p[2].y());
    out[2] = QPoint(p[1].x(), p[2].y());
    out[3] = p[1];
}

// The HVH rule with x and y exchanged: the crossbar moves up and down only and keeps its fraction
// of the height between the ends. Indexes outside 0 to 2 go to the HVH method, which passes them
// on to its own bases.
void CDrawObject_Physics_LinkLine_VHV::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0 || k > 2) {
        CDrawObject_Physics_LinkLine_HVH::ChangingSize(dx, dy);
        return;
    }
    QPoint* w = m_ptWorkPoints;
    const QPoint d0 = w[0], d1 = w[1], d2 = w[2];
    if (k == 2) {
        w[2].ry() = DXClampToInt(qint64(w[2].y()) + dy);
        return;
    }
    DXMoveBy(w[k], dx, dy);
    if (d0.y() != d1.y())
        w[2].ry() = DXClampToInt(qint64(w[0].y())
                                 + DXMulDiv(qint64(w[1].y()) - w[0].y(), qint64(d2.y()) - d0.y(), qint64(d1.y()) - d0.y()));
    w[2].rx() = DXMid(w[0], w[1]).x();
}

// --- horizontal-vertical and vertical-horizontal ----------------------------------

bool CDrawObject_Physics_LinkLine_HV::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint device[2] = {DXDevicePoint(this, 0), DXDevicePoint(this, 1)};
    const QPoint polyline[3] = {device[0], Corner(device), device[1]};
    return PtInPolyline(devicePoint, polyline, 3);
}

void CDrawObject_Physics_LinkLine_HV::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2 || !BeginStroke(painter))
        return;
    const QPoint polyline[3] = {points[0], Corner(points), points[1]};
    DxQtCorrect_Painter_drawLines(painter, polyline, 3);
}

// --- curved wire -------------------------------------------------------------------

namespace {

// The quarter of the ellipse about centre with semi-axes a and b from one
// axis end to the next; a flat ellipse is the segment between them.
void drawQuarter(QPainter& painter, QPoint centre, int a, int b, QPoint from, QPoint to)
{
    // A zero semi-axis leaves no ellipse to measure angles on, so this case must come before the
    // arc.
    if (a == 0 || b == 0) {
        painter.drawLine(from, to);
        return;
    }
    // Screen angles (clockwise, y down) of the two axis ends.
    auto angle = [&](QPoint p) {
        return std::atan2(double(p.y()) - centre.y(), double(p.x()) - centre.x()) * 180.0 / DX_PI;
    };
    // Both points must be axis ends of the ellipse, where the plain atan2 angle is also the
    // ellipse's own angle. The loops bring the difference into (-180, 180], so the short way round
    // is drawn. From (-10,0) to (0,-5) about (0,0) the angles are 180 and -90; the difference of
    // -270 becomes 90.
    double sweep = angle(to) - angle(from);
    while (sweep > 180)
        sweep -= 360;
    while (sweep <= -180)
        sweep += 360;
    DxQtCorrect_Painter_drawArc(painter, QRectF(double(centre.x()) - a, double(centre.y()) - b, 2.0 * a, 2.0 * b),
                                angle(from), sweep);
}

// Widened before subtracting, since the difference of two ints may not fit in an int.
int absDiff(int a, int b) { return DXClampToInt(std::abs(qint64(a) - b)); }

} // namespace

void CDrawObject_Physics_LinkLine_Curve::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3 || !BeginStroke(painter))
        return;
    const QPoint p0 = points[0], p1 = points[1], p2 = points[2];
    // The longer extent between the ends decides which way the curve leaves them; equal extents
    // count as not steep. ChangingSize uses the same test, and the two must agree or point 2 would
    // be placed for the other form.
    const bool steep = std::abs(qint64(p0.x()) - p1.x()) < std::abs(qint64(p0.y()) - p1.y());
    if (steep) {
        // Ends in one column are joined straight and point 2 is not consulted. Otherwise, for P0
        // (0,0), P2 (20,50) and P1 (40,100), the quarters have centres (20,0) and (20,100) and
        // semi-axes 20 and 50, and they meet at P2 with a common horizontal tangent.
        if (p0.x() == p1.x()) {
            painter.drawLine(p0, p1);
            return;
        }
        // Leaves P0 and reaches P1 vertically, crosses P2 horizontally.
        if (p0.y() == p2.y())
            painter.drawLine(p0, p2);
        else
            drawQuarter(painter, QPoint(p2.x(), p0.y()), absDiff(p2.x(), p0.x()), absDiff(p2.y(), p0.y()), p0, p2);
        if (p1.y() == p2.y())
            painter.drawLine(p2, p1);
        else
            drawQuarter(painter, QPoint(p2.x(), p1.y()), absDiff(p1.x(), p2.x()), absDiff(p2.y(), p1.y()), p2, p1);
        return;
    }
    if (p0.y() == p1.y()) {
        painter.drawLine(p0, p1);
        return;
    }
    // The flat form leaves P0 and reaches P1 horizontally and crosses P2 vertically, so the
    // centres take x from the ends and y from P2.
    if (p0.x() == p2.x())
        painter.drawLine(p0, p2);
    else
        drawQuarter(painter, QPoint(p0.x(), p2.y()), absDiff(p2.x(), p0.x()), absDiff(p2.y(), p0.y()), p0, p2);
    if (p1.x() == p2.x())
        painter.drawLine(p2, p1);
    else
        drawQuarter(painter, QPoint(p1.x(), p2.y()), absDiff(p1.x(), p2.x()), absDiff(p1.y(), p2.y()), p2, p1);
}

void CDrawObject_Physics_LinkLine_Curve::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0 || k > 2) {
        CDrawObject_Physics_LinkLine_HVH::ChangingSize(dx, dy);
        return;
    }
    QPoint* w = m_ptWorkPoints;
    // Reads the working points at the moment of the call, so after an end has moved it reports the
    // new direction.
    auto steep = [&] { return std::abs(qint64(w[1].x()) - w[0].x()) < std::abs(qint64(w[1].y()) - w[0].y()); };
    if (k == 2) {
        if (steep()) {
            w[2].rx() = DXMid(w[0], w[1]).x();
            w[2].ry() = DXClampToInt(qint64(w[2].y()) + dy);
        } else {
            w[2].rx() = DXClampToInt(qint64(w[2].x()) + dx);
            w[2].ry() = DXMid(w[0], w[1]).y();
        }
        return;
    }
    // The ends are saved before the move, while point 2 is still unmoved when its fraction is read
    // below. On the steep side, ends at y 0 and 100 with point 2 at 30 become 0 and 200 with point
    // 2 at 60. Ends that were level in that direction give no fraction, and the coordinate stays.
    const QPoint a0 = w[0], a1 = w[1];
    DXMoveBy(w[k], dx, dy);
    if (steep()) {
        w[2].rx() = DXMid(w[0], w[1]).x();
        if (a0.y() != a1.y())
            w[2].ry() = DXClampToInt(qint64(w[0].y())
                                     + DXMulDiv(qint64(w[1].y()) - w[0].y(), qint64(w[2].y()) - a0.y(), qint64(a1.y()) - a0.y()));
    } else {
        if (a0.x() != a1.x())
            w[2].rx() = DXClampToInt(qint64(w[0].x())
                                     + DXMulDiv(qint64(w[1].x()) - w[0].x(), qint64(w[2].x()) - a0.x(), qint64(a1.x()) - a0.x()));
        w[2].ry() = DXMid(w[0], w[1]).y();
    }
}

// --- T wire --------------------------------------------------------------------------

CDrawObject_Physics_LinkLine_T::CDrawObject_Physics_LinkLine_T(unsigned short n, long width, long height)
    : CDrawObject_Physics_LinkLine_Line(n, width, height)
{
    // Point 0 is left as the base constructor made it; the stem's end goes below the middle of the
    // bar.
    if (m_nPointCount >= 3) {
        m_ptPoints[1] = QPoint(int(width), 0);
        m_ptPoints[2] = QPoint(int(width / 2), int(height));
    }
}

int CDrawObject_Physics_LinkLine_T::GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 3)
        return 0;
    DXCopyJoinPoints(this, points, index, source, 3);
    // All three points may act, so a valid index is returned as its own reverse, and any other
    // gives -1. With fewer than three points the method returns 0 before writing to reverse.
    if (reverse)
        *reverse = index >= 0 && index < 3 ? short(index) : short(-1);
    return 3;
}

int CDrawObject_Physics_LinkLine_T::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    // The qualified call gives the same answer as this class's GetJoinActor even if a subclass
    // overrides that method.
    return CDrawObject_Physics_LinkLine_T::GetJoinActor(points, index, reverse, source);
}

bool CDrawObject_Physics_LinkLine_T::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1), p2 = DXDevicePoint(this, 2);
    // The stem's foot on the bar is not stored. It is found again from the three points, here in
    // device coordinates and in DrawNormal from the points given.
    return PtInLineExtra(devicePoint, p0, p1) || PtInLineExtra(devicePoint, p2, GetUprightPoint(p2, p0, p1));
}

void CDrawObject_Physics_LinkLine_T::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3 || !BeginStroke(painter))
        return;
    painter.drawLine(points[0], points[1]);
    painter.drawLine(points[2], GetUprightPoint(points[2], points[0], points[1]));
}

// --- U wires --------------------------------------------------------------------------

namespace {

// The base's offset t from the ends' midpoint to point 2.
QPoint baseOffset(const QPoint* p) { return DXSubClamped(p[2], DXMid(p[0], p[1])); }

} // namespace

CDrawObject_Physics_LinkLine_U::CDrawObject_Physics_LinkLine_U(unsigned short n, long width, long height)
    : CDrawObject_Physics_LinkLine_Line(n, width, height)
{
    if (m_nPointCount >= 3) {
        m_ptPoints[0] = QPoint(int(width), 0);
        m_ptPoints[1] = QPoint(int(width), int(height));
        m_ptPoints[2] = QPoint(0, int(height / 2));
    }
}

CDrawObject_Physics_LinkLine_U2::CDrawObject_Physics_LinkLine_U2(unsigned short n, long width, long height)
    : CDrawObject_Physics_LinkLine_U(n, width, height)
{
    // Runs after the U constructor and overwrites its three points with the mirrored shape.
    if (m_nPointCount >= 3) {
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(0, int(height));
        m_ptPoints[2] = QPoint(int(width), int(height / 2));
    }
}

int DXAskLeadOutPoints()
{
    tagCircuitLinkUMCountDialogData data;
    if (!CDXCommandDialogs::Instance()->RunCircuitLinkUMCount(data))
        return -1;
    // An answer of 5 makes 6 points: two ends, the base point and three lead-outs. An answer of 2
    // makes a plain U, and a smaller one, like the -1 of a cancel, makes Init fail.
    return data.nLineCount + 1;
}

int CDrawObject_Physics_LinkLine_U::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    const int n = m_nPointCount;
    DXCopyJoinPoints(this, points, index, source, n);
    // Only the legs' ends may also act.
    if (reverse)
        *reverse = index == 0 || index == 1 ? short(index) : short(-1);
    return n;
}

bool CDrawObject_Physics_LinkLine_U::Init(int)
{
    // Asked once and kept, since an override may open a dialog on each call.
    const int n = GetInitPointCount();
    if (n < 3 || m_nPointCount < 3)
        return false;
    if (n == 3)
        return true;
    const int count = std::min(n, kMaxPoints);
    // The three defining points are saved and written back, so the result does not depend on what
    // SetPointCount does with the old ones. The blend weights below add up to count - 2: with 6
    // points the lead-outs lie at 1/4, 1/2 and 3/4 of the way.
    const QPoint p0 = m_ptPoints[0], p1 = m_ptPoints[1], p2 = m_ptPoints[2];
    SetPointCount(count);
    m_ptPoints[0] = p0;
    m_ptPoints[1] = p1;
    m_ptPoints[2] = p2;
    // The lead-outs evenly on the segment between the ends, the first
    // nearest the first end.
    for (int k = 3; k < count; ++k)
        m_ptPoints[k] = DXBlend(count - k, p0, k - 2, p1, count - 2);
    return true;
}

bool CDrawObject_Physics_LinkLine_U::Read(QIODevice* device)
{
    // Must be made before the base reads, as the points to fall back on are those held now. A
    // record of 33 points is accepted; with 34 they are restored and the read fails.
    DXPointKeeper keep(this);
    const bool whole = CDrawObject_Physics_LinkLine_Line::Read(device);
    if (m_nPointCount <= kMaxPoints)
        return whole;
    keep.Restore();
    return false;
}

bool CDrawObject_Physics_LinkLine_U::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint t = baseOffset(m_ptPoints);
    const QPoint origin = GetRect().topLeft();
    // The corners go round the outline in order, as a polygon needs, and are mapped to device only
    // after the offset is added. Lead-outs have no test of their own.
    const QPoint corners[4] = {m_ptPoints[0], m_ptPoints[1], DXAddClamped(m_ptPoints[1], t),
                               DXAddClamped(m_ptPoints[0], t)};
    QPoint device[4];
    for (int i = 0; i < 4; ++i)
        device[i] = ToDevice(DXAddClamped(origin, corners[i]));
    return PtInPloygonExtra(devicePoint, device, 4);
}

void CDrawObject_Physics_LinkLine_U::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3 || !BeginStroke(painter))
        return;
    const QPoint t = baseOffset(points);
    const QPoint b0 = DXAddClamped(points[0], t), b1 = DXAddClamped(points[1], t);
    // Starts and finishes at the ends, so the side between them stays open.
    const QPoint outline[4] = {points[0], b0, b1, points[1]};
    DxQtCorrect_Painter_drawLines(painter, outline, 4);
    for (int i = 3; i < m_nPointCount; ++i)
        painter.drawLine(points[i], GetUprightPoint(points[i], b0, b1));
}

void CDrawObject_Physics_LinkLine_U::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    const int n = m_nPointCount;
    if (n < 3 || k < 0 || k >= n)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint origin = GetRect().topLeft();
    auto defining = [&](int i) { return DXAddClamped(origin, m_ptPoints[i]); };
    if (k == 2) {
        // On the perpendicular bisector of the ends, at the pointer's
        // distance from their line.
        const QPoint m = DXMid(w[0], w[1]);
        // Turning by -theta about the midpoint lays the ends' line along x. Setting x to the
        // midpoint's then drops the pointer's movement along the line, and turning back restores
        // the slope. For ends (0,0) and (100,0), a pointer at (70,40) gives (50,40).
        const double theta = GetAdjustAtanAngle(m, w[1]);
        QPoint q = RotatePoint(DXAddClamped(w[2], QPoint(dx, dy)), m, -theta);
        q.rx() = m.x();
        w[2] = RotatePoint(q, m, theta);
        return;
    }
    if (k >= 3) {
        // A lead-out slides along the ends' line, kLeadOutGap from its
        // neighbours; the far neighbour wins when both are too near.
        const double phi = GetAdjustAtanAngle(defining(0), defining(1));
        double d = Distance(w[0], DXAddClamped(w[k], QPoint(dx, dy)));
        const double prev = k == 3 ? 0 : Distance(w[0], w[k - 1]);
        const double next = k == n - 1 ? Distance(w[0], w[1]) : Distance(w[0], w[k + 1]);
        // With neighbours at 1000 and 2000, a pointer at 1100 is held at 1150 and one at 1900 at
        // 1850. With the next neighbour at 1200 instead, 1100 first becomes 1150 and then 1050, so
        // the order of the two tests decides the result.
        if (d - prev < kLeadOutGap)
            d = prev + kLeadOutGap;
        if (next - d < kLeadOutGap)
            d = next - kLeadOutGap;
        w[k] = DXPolar(w[0], d, phi);
        return;
    }
    // An end: the base keeps its depth and its angle to the ends' line.
    const QPoint m = DXMid(w[0], w[1]);
    // Both angles and the depth r are measured before the end moves; afterwards the old shape can
    // no longer be read from w.
    const double a1 = GetAdjustAtanAngle(m, w[2]), a2 = GetAdjustAtanAngle(m, w[1]);
    const double r = Distance(m, w[2]);
    DXMoveBy(w[k], dx, dy);
    // Called before the new midpoint is taken, so that the base follows the ends as this call
    // leaves them.
    ChangingSize_ShiftAdjust();
    const QPoint m2 = DXMid(w[0], w[1]);
    w[2] = DXPolar(m2, r, GetAdjustAtanAngle(m2, w[1]) + (a1 - a2));
    if (n <= 3)
        return;
    const QPoint d0 = defining(0), d1 = defining(1);
    // Stored ends that coincide have no length to scale by, and the division below would be by
    // zero.
    if (d0 == d1) {
        for (int j = 3; j < n; ++j)
            w[j] = w[0];
        return;
    }
    // The lead-outs keep their places along the ends' line, kLeadOutGap
    // apart, and the second end follows them when they are crowded.
    const double scale = Distance(w[0], w[1]) / Distance(d0, d1);
    // Coinciding working ends have no direction, so a fixed one is used to spread the points.
    const double phi = w[0] == w[1] ? DX_3PI_2 : GetAdjustAtanAngle(w[0], w[1]);
    double prev = 0, shift = 0;
    for (int step = 3; step <= n; ++step) {
        // The last step handles point 1, the second end, so it is kept clear of the last lead-out
        // by the same rule.
        const int j = step < n ? step : 1;
        const double d = Distance(d0, defining(j)) * scale;
        if (d - prev < kLeadOutGap)
            shift = prev + kLeadOutGap - d;
        // The shift carries on to later points and is never negative, so the gap holds along the
        // whole row. Lead-outs at 250, 500 and 750 of 1000, squeezed to a length of 400, scale to
        // 100, 200 and 300; they are placed at 150, 300 and 450, and the second end at 600.
        const double pos = d + shift;
        w[j] = DXPolar(w[0], pos, phi);
        prev = pos;
    }
}
