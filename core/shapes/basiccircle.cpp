/*
 * Implements a circle kept as a centre and a rim point, plus a sector form with two more rim
 * points. Stored points are relative to the object's frame: hit tests convert them to device
 * pixels, while the drawing and region methods work on the points they are handed. Resizing edits
 * the work points but measures the sector angles from the stored points, then puts the sector ends
 * back on the rim. The free functions write and read the sector's blocks, and both sides must
 * agree on the same optional fields.
 */
#include "shapes/basiccircle.h"

#include "layout/documentroot.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basicpolygon.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>

// The frame is a square of the diameter. Halving is integer division, so a diameter of 101 puts
// the centre at 50 and the rim point at 101, giving a radius of 51. The points are set only if the
// object was created with room for them.
CDrawObject_Basic_PureCircle::CDrawObject_Basic_PureCircle(unsigned short n, long diameter)
    : CGeometryObject(n, diameter, diameter)
{
    const int d = int(diameter);
    if (m_nPointCount >= 2) {
        m_ptPoints[0] = QPoint(d / 2, d / 2);
        m_ptPoints[1] = QPoint(d, d / 2);
    }
}

double CDrawObject_Basic_PureCircle::DblToPixel(double v)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    // Without a document root there is no scale, and the value comes back unconverted.
    return root ? root->DblMMToPixel(v) : v;
}

int CDrawObject_Basic_PureCircle::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    return DXCentreJoin(this, points, index, reverse, source);
}

int CDrawObject_Basic_PureCircle::GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source)
{
    // A derived child offers no join point as the moving partner, though GetJoinContain still lets
    // others join to it.
    if (IsDeriveChild())
        return 0;
    return DXCentreJoin(this, points, index, reverse, source);
}

bool CDrawObject_Basic_PureCircle::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint c = DXDevicePoint(this, 0);
    const double radius = Distance(m_ptPoints[1], m_ptPoints[0]);
    // Half the line width is added before the conversion to pixels, so the outer half of a thick
    // outline counts as inside. The extra 4 below is in pixels and so does not depend on the zoom.
    const double x = DblToPixel(radius + m_propLine.m_nWidth / 2.0);
    return Distance(QPointF(devicePoint), QPointF(c)) <= x + 4;
}

void CDrawObject_Basic_PureCircle::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2)
        return;
    const double r = Distance(QPointF(points[1]), QPointF(points[0]));
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    painter.drawEllipse(QRect(DXTruncToInt(points[0].x() - r), DXTruncToInt(points[0].y() - r), DXTruncToInt(2 * r),
                              DXTruncToInt(2 * r)));
}

QRect CDrawObject_Basic_PureCircle::GetChangeRect()
{
    if (m_nPointCount < 2)
        return CGeometryObject::GetChangeRect();
    const int r = DXTruncToInt(Distance(m_ptWorkPoints[1], m_ptWorkPoints[0]));
    // The work points make the rectangle follow a resize in progress. QRect includes its bottom
    // right corner, hence r - 1: centre 50 and radius 50 give 0 to 99, a width of 100.
    return QRect(DXSubClamped(m_ptWorkPoints[0], QPoint(r, r)), DXAddClamped(m_ptWorkPoints[0], QPoint(r - 1, r - 1)));
}

bool CDrawObject_Basic_PureCircle::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint c = DXDevicePoint(this, 0);
    // The radius is the horizontal difference alone, which relies on point 1 lying level with the
    // centre. The subtraction is done in 64 bits so that far apart coordinates cannot overflow
    // before the clamp.
    const int r = DXClampToInt(qint64(DXDevicePoint(this, 1).x()) - c.x());
    return CalculatePointToEllipse(point, QRect(DXAddClamped(c, QPoint(-r, -r)), DXAddClamped(c, QPoint(r - 1, r - 1)))) < 6;
}

void CDrawObject_Basic_PureCircle::GetFillRgn(QRegion& region, QPoint* points)
{
    // Cleared first, so the caller gets an empty region when there is nothing to fill; whatever it
    // held before is lost.
    region = QRegion();
    if (!points || m_nPointCount < 2)
        return;
    // Through the painter layer: Qt's ellipse region of a circle wider than
    // 2^16 pixels is a broken region (and leaks).
    const qint64 a = DXTruncToInt(Distance(points[1], points[0]));
    // Held in 64 bits so that adding or subtracting the radius cannot overflow near the int
    // limits.
    const qint64 x = points[0].x(), y = points[0].y();
    DxQtCorrect_CreateElliptiQRegion(region, x - a, y - a, x + a + 1, y + a + 1);
}

void CDrawObject_Basic_PureCircle::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 2 || m_nDragType < 0)
        return;
    if (m_nDragType == 0) {
        MovingPos(dx, dy);
        return;
    }
    const int e = m_nWidth / 2;
    // h is the distance from the centre to the dragged handle, which started e to the right of it.
    // With a width of 100, a drag of (30, 60) gives sqrt(80² + 60²) = 100, so the rim point moves
    // out by 50. Being a distance, h stays positive when the handle is pulled past the centre.
    const double h = std::sqrt(double(dy) * dy + (double(dx) + e) * (double(dx) + e));
    m_ptWorkPoints[1].rx() += DXTruncToInt(h) - e;
}

// --- circle with sector form -----------------------------------------------------------

CDrawObject_Basic_Circle::CDrawObject_Basic_Circle(unsigned short n, long diameter)
    : CDrawObject_Basic_PureCircle(n, diameter)
{
    const int d = int(diameter);
    // The sector ends start at 45 degrees below and above the horizontal. For a diameter of 100, q
    // is 35 and the points are (85, 85) and (85, 15).
    const int q = DXTruncToInt(0.7071067811865476 * d / 2);
    if (m_nPointCount >= 4) {
        m_ptPoints[2] = QPoint(d / 2 + q, d / 2 + q);
        m_ptPoints[3] = QPoint(d / 2 + q, d / 2 - q);
    }
    // The radius line takes the outline's other properties but style 0. Together with mode 0 that
    // is the state for which DXWriteArcBlocks writes nothing, so a plain circle adds no arc block
    // to its record.
    m_propRadiusLine = m_propLine;
    m_propRadiusLine.m_nStyle = 0;
    m_propArcLine.m_nStyle = 0;
    m_dblRadius = double(diameter);
}

CDrawObject_Basic_Sector::CDrawObject_Basic_Sector(unsigned short n, long diameter)
    : CDrawObject_Basic_Circle(n, diameter)
{
    // Runs after the base constructor, which has set the radius line to style 0.
    m_byMode = 1;
    m_propRadiusLine.m_nStyle = 1;
    m_bStartsAsSector = true;
}

void CDrawObject_Basic_Circle::Assign(CDrawObject* source)
{
    CDrawObject_Basic_PureCircle::Assign(source);
    // A source that is not a circle of this family hands over the base state alone.
    // m_bStartsAsSector is left out on purpose of the copy: it describes the class of the object,
    // not its current form.
    if (auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(source)) {
        m_byMode = circle->m_byMode;
        m_propRadiusLine = circle->m_propRadiusLine;
        m_propArcLine = circle->m_propArcLine;
        m_propFill2 = circle->m_propFill2;
        m_dblRadius = circle->m_dblRadius;
    }
}

QByteArray DXArcPageState(const tagPropertyLine& arcLine, const tagPropertyFill& fill2)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    arcLine.Write(&buffer);
    fill2.Write(&buffer);
    return buffer.data();
}

void DXWriteArcBlocks(QIODevice* device, quint8 mode, const double* radius, const tagPropertyLine& radiusLine,
                      const tagPropertyLine& arcLine, bool startsAsArc)
{
    // This return also skips the arc line: a set arc line does not by itself cause a block to be
    // written.
    if (mode == 0 && radiusLine.m_nStyle == 0 && !startsAsArc)
        return;
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_ARC_MODE, 0);
    DxWrite<quint8>(device, mode);
    // Nothing in the block marks whether the radius is present. The reader must make the same
    // choice from the same flag and a non-null pointer, or it would take the bytes of the radius
    // for the start of the line.
    if (radius && !g_bNlfFileFlag)
        DxWrite<double>(device, *radius);
    radiusLine.Write(device);
    block.End();
    if (arcLine.m_nStyle != 0) {
        CSaveFileBlockTag arc;
        arc.Begin(device, DX_TAG_ARC_LINE, 0);
        arcLine.Write(device);
        arc.End();
    }
}

bool DXReadArcBlock(QIODevice* device, quint16 tag, quint32 length, quint8& mode, double* radius,
                    tagPropertyLine& radiusLine, tagPropertyLine& arcLine)
{
    // Taken before anything is read, since the position moves with each read; it is the end handed
    // to the line's Read.
    const qint64 end = device->pos() + length;
    if (tag == DX_TAG_ARC_LINE) {
        arcLine.Read(device, end);
        return true;
    }
    if (tag != DX_TAG_ARC_MODE)
        return false;
    quint8 value = 0;
    // The tag was recognised, so the answer is true even when the mode cannot be read. Reading
    // into a local leaves the caller's mode as it was.
    if (!DxRead(device, value))
        return true;
    mode = value;
    double kept = 0;
    // DxRead runs only when a radius is expected. A NaN or infinite value is still consumed, which
    // keeps the line that follows aligned, but the old radius stays.
    if (radius && !g_bNlfFileFlag && DxRead(device, kept) && std::isfinite(kept))
        *radius = kept;
    radiusLine.Read(device, end);
    return true;
}

bool CDrawObject_Basic_Circle::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    return DXReadArcBlock(device, tag, length, m_byMode, &m_dblRadius, m_propRadiusLine, m_propArcLine);
}

void CDrawObject_Basic_Circle::OnSaveDeriveProperty(QIODevice* device)
{
    DXWriteArcBlocks(device, m_byMode, &m_dblRadius, m_propRadiusLine, m_propArcLine, m_bStartsAsSector);
}

int CDrawObject_Basic_Circle::GetDragTagPoint(QPoint* points)
{
    // The sector ends can be dragged only in sector form. With a null array the method just
    // reports the count, so a caller's array needs room for up to 4 points.
    const int count = std::min(IsSector() ? 4 : 2, int(m_nPointCount));
    if (points)
        std::copy(m_ptPoints, m_ptPoints + count, points);
    return count;
}

bool CDrawObject_Basic_Circle::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint c = DXDevicePoint(this, 0);
    const QPoint rim = DXDevicePoint(this, 1);
    const double r = Distance(QPointF(rim), QPointF(c));
    return std::abs(Distance(QPointF(point), QPointF(c)) - r) <= 5.0;
}

void CDrawObject_Basic_Circle::GetUserDefineRadius(double& radius, bool& editable)
{
    // Points are in hundredths of a millimetre: a horizontal distance of 5000 is shown as 50.
    radius = (double(m_ptPoints[1].x()) - m_ptPoints[0].x()) / 100;
    editable = !IsRadiusLocked();
}

void CDrawObject_Basic_Circle::SetUserDefineRadius(double radius)
{
    // A radius of 0 would lose the directions of the sector's ends.
    const int r = DXRoundToInt(DXFigureLength(radius));
    if (m_nPointCount < 4 || IsRadiusLocked() || r <= 0)
        return;
    // The ends have no angle fields of their own, so their directions are measured from the stored
    // points before the new radius is applied.
    const double b = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[2]);
    const double c = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[3]);
    InitPt1();
    m_ptWorkPoints[1].rx() = DXClampToInt(qint64(m_ptWorkPoints[0].x()) + r);
    PlaceSectorEnds(b, c, r);
    AfterUserDefineSize();
}

void CDrawObject_Basic_Circle::PlaceSectorEnds(double b, double c, double r)
{
    if (m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    // The sine is negated because y grows downwards. Offsets are cut to whole units: radius 100 at
    // 45 degrees gives (70, -70). w[0] must already hold the final centre.
    w[2] = w[0] + QPoint(DXTruncToInt(std::cos(b) * r), -DXTruncToInt(std::sin(b) * r));
    w[3] = w[0] + QPoint(DXTruncToInt(std::cos(c) * r), -DXTruncToInt(std::sin(c) * r));
}

void CDrawObject_Basic_Circle::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 2 || k < 0)
        return;
    if (k == 0) {
        MovingPos(dx, dy);
        return;
    }
    // A circle of two points (the cannon's ball) has its centre and its
    // radius point only: the radius handle still sizes it.
    const bool sector = m_nPointCount >= 4;
    QPoint* w = m_ptWorkPoints;
    double b = sector ? GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[2]) : 0.0;
    double c = sector ? GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[3]) : 0.0;
    // Half the width is the current radius, and it stays in force when a sector end is dragged.
    double h = double(m_nWidth / 2);
    if (k == 1) {
        h = std::sqrt(double(dy) * dy + (double(dx) + h) * (double(dx) + h));
        w[1].rx() += DXTruncToInt(h) - m_nWidth / 2;
    } else if (sector && (k == 2 || k == 3)) {
        // Only the direction of the dragged end counts. With a radius of 100, an end pulled to
        // (200, -200) from the centre is put back at (70, -70) by PlaceSectorEnds.
        w[k] += QPoint(dx, dy);
        (k == 2 ? b : c) = GetAdjustAtanAngle(w[0], w[k]);
    }
    // The sector ends stay on the rim at their angles.
    PlaceSectorEnds(b, c, h);
}

void CDrawObject_Basic_Circle::ChangingSizeWithCombo(QPoint, QPoint, double, double)
{
    if (m_nPointCount < 4)
        return;
    const double b = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[2]);
    const double c = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[3]);
    // Work points 0 and 1 must already be scaled, since the new radius is read from them; the
    // angles still come from the stored points.
    PlaceSectorEnds(b, c, double(m_ptWorkPoints[1].x()) - m_ptWorkPoints[0].x());
}

QRect CDrawObject_Basic_Circle::GetViewValidRect()
{
    const QRect base = CDrawObject_Basic_PureCircle::GetViewValidRect();
    if (m_nPointCount < 4)
        return base;
    const QPoint origin = GetRect().topLeft();
    const QPoint m = DXAddClamped(origin, m_ptPoints[0]);
    const double u = Distance(QPointF(DXAddClamped(origin, m_ptPoints[1])), QPointF(m));
    const QRectF box(DXTruncToInt(m.x() - u), DXTruncToInt(m.y() - u), DXTruncToInt(2 * u), DXTruncToInt(2 * u));
    // Up to this limit 2 * u still fits an int. A larger or non-finite radius falls back to the
    // base rectangle.
    if (!std::isfinite(u) || u > 1e9)
        return base;
    QPainterPath outline;
    if (IsSector() && m_ptPoints[2] != m_ptPoints[3]) {
        // Turns a counterclockwise angle into a clockwise one: an end straight above the centre is
        // at 90 and gives 270. QPainterPath counts counterclockwise, hence the minus signs below.
        const double s = 360.0 - GetAdjustAtanAngle(m, DXAddClamped(origin, m_ptPoints[2])) * 180.0 / DX_PI;
        const double t = 360.0 - GetAdjustAtanAngle(m, DXAddClamped(origin, m_ptPoints[3])) * 180.0 / DX_PI;
        // Without this move, arcTo would draw a line from the path's origin to the arc and stretch
        // the bounding box.
        outline.arcMoveTo(box, -s);
        outline.arcTo(box, -s, -GetDegreeSweep(s, t, -1));
    } else {
        outline.addEllipse(box);
    }
    return base.united(outline.boundingRect().toAlignedRect());
}

void CDrawObject_Basic_Circle::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF p0(points[0]);
    double r = Distance(QPointF(points[1]), p0);
    // May replace the radius, so it comes before r is stored and before the box is built from it.
    DxQtCorrect_DrawObject_ChangeRadius(this, r);
    // The radius of this drawing; a simulation world that is reset draws
    // with the radius it saved.
    m_dblRadius = r;
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    const QRectF box(p0.x() - r, p0.y() - r, 2 * r, 2 * r);
    // Ends that coincide leave no sweep to tell the sector from its complement, so the whole
    // circle is drawn.
    if (!IsSector() || points[2] == points[3]) {
        painter.drawEllipse(box);
        return;
    }
    const double s = 360.0 - GetAdjustAtanAngle(points[0], points[2]) * 180.0 / DX_PI;
    const double t = 360.0 - GetAdjustAtanAngle(points[0], points[3]) * 180.0 / DX_PI;
    DxQtCorrect_Painter_drawPie(painter, box, s, GetDegreeSweep(s, t, -1));
    // Drawn after the pie so that its fill does not cover the radii.
    m_propRadiusLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(points[0], points[2]);
    painter.drawLine(points[0], points[3]);
    m_propFill2.Select(painter, modes);
    // The complementary area gets a fill but no outline; its arc is stroked separately below.
    painter.setPen(Qt::NoPen);
    DxQtCorrect_Painter_drawPie(painter, box, s, GetDegreeSweep(s, t, 1));
    // A highlighted object that shows its drag shape gets the complementary arc even when that
    // line's style is 0.
    if ((m_bHighLight && m_bDrawDragShape) || m_propArcLine.m_nStyle != 0) {
        m_propArcLine.Select(painter, modes);
        painter.setBrush(Qt::NoBrush);
        DxQtCorrect_Painter_drawArc(painter, box, s, GetDegreeSweep(s, t, 1));
    }
}
