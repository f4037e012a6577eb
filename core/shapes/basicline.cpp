/*
 * Keeps a line as two points relative to its frame, offers them as joints, draws and hit-tests the
 * segment, and splits a rectangle into the two sides used for flood fills. A drag edits the work
 * points rather than the stored ones: the moved end is shifted first and then, with Shift held,
 * turned to an angle step. Hit tests use device coordinates, while the typed size and the fill
 * side are worked out in document units. The toolbox line builds on this with arrow heads, a
 * midpoint joint and its own saved block.
 */
#include "shapes/basicline.h"

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basicpolygon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cmath>

// The ends are written only when the base holds at least two points; with fewer, the other methods
// return early or report no joints.
CDrawObject_Basic_PureLine::CDrawObject_Basic_PureLine(unsigned short n, long width, long height)
    : CGeometryObject(n, width, height)
{
    if (m_nPointCount >= 2) {
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(int(width), int(height));
    }
}

// A negative index copies both ends, so points must then have room for two; 0 or 1 copies that one
// end. An index of 2 or more leaves points untouched and sets reverse to -1. The return value is
// the joint count, so a call with null pointers just counts.
int CDrawObject_Basic_PureLine::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 2)
        return 0;
    const QPoint* from = source ? source : m_ptPoints;
    if (points) {
        if (index < 0)
            std::copy(from, from + 2, points);
        else if (index < 2)
            *points = from[index];
    }
    if (reverse)
        *reverse = index >= 0 && index < 2 ? short(index) : short(-1);
    return 2;
}

// The qualified call bypasses overrides of GetJoinContain. A toolbox line therefore offers its
// midpoint for others to join, but only its two ends act as joints of its own.
int CDrawObject_Basic_PureLine::GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source)
{
    return CDrawObject_Basic_PureLine::GetJoinContain(points, index, reverse, source);
}

// Asks the virtual GetJoinActor for the count, so a class that returns 0 there gets -1, no joint,
// without overriding this method.
int CDrawObject_Basic_PureLine::GetInitJoinActorID()
{
    return GetJoinActor(nullptr, -1, nullptr, nullptr) >= 1 ? 0 : -1;
}

int CDrawObject_Basic_PureLine::GetEndJoinActorID()
{
    return GetJoinActor(nullptr, -1, nullptr, nullptr) >= 2 ? 1 : -1;
}

QRect CDrawObject_Basic_PureLine::GetRegionRect()
{
    int tolX = 0, tolY = 0;
    // Derived curves widen the rectangle through GetRgnExtra, as the sine does with its amplitude.
    GetRgnExtra(tolX, tolY);
    // The extras are pixels; the rectangle is in document units.
    const int ex = int(ToMM(tolX)), ey = int(ToMM(tolY));
    const QRect r = CGeometryObject::GetRegionRect();
    // The sums are made in 64 bits and clamped, so a frame near the limits of int cannot wrap
    // round.
    return QRect(QPoint(DXClampToInt(qint64(r.left()) - ex), DXClampToInt(qint64(r.top()) - ey)),
                 QPoint(DXClampToInt(qint64(r.right()) + ex), DXClampToInt(qint64(r.bottom()) + ey)));
}

bool CDrawObject_Basic_PureLine::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    return PtInLineExtra(devicePoint, DXDevicePoint(this, 0), DXDevicePoint(this, 1));
}

void CDrawObject_Basic_PureLine::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2)
        return;
    m_propLine.Select(painter, GetDrawModes());
    painter.drawLine(points[0], points[1]);
}

// The pen stays selected on the painter afterwards, so callers can stroke at once or read its
// width for their margins.
bool CDrawObject_Basic_PureLine::SelectStrokePen(QPainter& painter)
{
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    return painter.pen().style() != Qt::NoPen;
}

void CDrawObject_Basic_PureLine::ChangingSize(int dx, int dy)
{
    // Drag types 0 and 1 are the indexes of the ends. The end is moved before the snap, which
    // takes its direction from the moved position.
    if ((m_nDragType == 0 || m_nDragType == 1) && m_nPointCount >= 2) {
        m_ptWorkPoints[m_nDragType] += QPoint(dx, dy);
        ChangingSize_ShiftAdjust();
        return;
    }
    CGeometryObject::ChangingSize(dx, dy);
}

void CDrawObject_Basic_PureLine::ChangingSize_ShiftAdjust()
{
    CDXDraTypesetArea* root = GetDraTypesetArea();
    if (!root || m_nPointCount < 2 || (m_nDragType != 0 && m_nDragType != 1))
        return;
    // An object being inserted takes precedence over the focused one. The Shift state is global,
    // so without this test a line resized along with another object would snap too.
    CDrawObject* dragged = root->m_pInsertDrawObject ? static_cast<CDrawObject*>(root->m_pInsertDrawObject)
                                                     : root->m_pFocusDrawObject;
    if (dragged != this || !(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier))
        return;
    QPoint& d = m_ptWorkPoints[m_nDragType];
    d = SnapDirection(m_ptWorkPoints[m_nDragType == 1 ? 0 : 1], d, CDXDraTypesetArea::m_byLineShiftStepAngle);
    // The drag position is set to the snapped end, not left where the mouse was.
    m_ptDragCur = root->LogicCoordToDeviceCoord(d);
}

QPoint CDrawObject_Basic_PureLine::SnapDirection(QPoint o, QPoint d, int stepDegrees)
{
    const double a = GetAdjustAtanAngle(o, d);
    const double r = Distance(o, d);
    // A step below 1 counts as 1, which keeps the division below from dividing by zero.
    const int step = std::max(1, stepDegrees);
    // Adding a half before cutting rounds to the nearest step: 50 degrees with a step of 15 gives
    // 3.83, cut to 3, so 45 degrees. At a distance of 1000 the end then lies 707 right of and 707
    // above the fixed one; y is subtracted because it grows down the page.
    const double n = std::trunc(a * 180.0 / DX_PI / step + 0.5);
    const double beta = n * step * DX_PI / 180.0;
    return QPoint(DXClampToInt(qint64(o.x()) + DXTruncToInt(std::cos(beta) * r)),
                  DXClampToInt(qint64(o.y()) - DXTruncToInt(std::sin(beta) * r)));
}

// Part 1 is below the line, or right of a vertical one; a point exactly on it belongs to part 0.
// For a line from (0,0) to (100,50), x = 40 gives y = 20, so (40,21) is in part 1 and (40,20) in
// part 0.
int CDrawObject_Basic_PureLine::GetFloodFillPart(QPoint point)
{
    if (m_nPointCount < 2)
        return 1;
    const QPoint origin = GetRect().topLeft();
    const QPoint a = DXAddClamped(origin, m_ptPoints[0]), b = DXAddClamped(origin, m_ptPoints[1]);
    if (a.x() == b.x())
        return point.x() > a.x() ? 1 : 0;
    if (a.y() == b.y())
        return point.y() > a.y() ? 1 : 0;
    const double y = a.y() + (double(point.x()) - a.x()) * (double(b.y()) - a.y()) / (double(b.x()) - a.x());
    return point.y() > y ? 1 : 0;
}

// The result is the region; the return value is false on every path. The numbering of the parts
// must agree with GetFloodFillPart.
bool CDrawObject_Basic_PureLine::GetFillPartRgn(QRegion& region, QPoint* points, QRect rect, unsigned char part)
{
    region = QRegion();
    if (!points)
        return false;
    const QPoint a = points[0], b = points[1];
    // Part 1 starts one column past the line, leaving the line's own column to part 0, just as
    // GetFloodFillPart decides. The vertical case must also be handled first because yAt divides
    // by the difference in x.
    if (a.x() == b.x()) {
        region = part == 1 ? QRegion(QRect(QPoint(a.x() + 1, rect.top()), rect.bottomRight()).intersected(rect))
                           : QRegion(QRect(rect.topLeft(), QPoint(a.x(), rect.bottom())).intersected(rect));
        return false;
    }
    if (a.y() == b.y()) {
        region = part == 1 ? QRegion(QRect(QPoint(rect.left(), a.y() + 1), rect.bottomRight()).intersected(rect))
                           : QRegion(QRect(rect.topLeft(), QPoint(rect.right(), a.y())).intersected(rect));
        return false;
    }
    // The half of the rectangle on the requested side of the infinite line.
    auto yAt = [&](double x) { return a.y() + (x - a.x()) * (double(b.y()) - a.y()) / (double(b.x()) - a.x()); };
    // QRect's right and bottom are the last pixels inside, so the polygon's edges go one further.
    // With a rectangle of 0 to 99 both ways and a line from (0,0) to (100,50), part 1 is (0,0),
    // (100,50), (100,100), (0,100).
    const double left = rect.left(), right = rect.right() + 1;
    const double far = part == 1 ? rect.bottom() + 1 : rect.top();
    QPolygon half;
    half << QPoint(int(left), DXTruncToInt(yAt(left))) << QPoint(int(right), DXTruncToInt(yAt(right)))
         << QPoint(int(right), int(far)) << QPoint(int(left), int(far));
    // Through the painter layer: a steep line's half reaches far beyond the
    // rectangle, and Qt scans such a polygon line by line.
    region = DxQtCorrect_CreatePolygonRgn(half.constData(), half.size()).intersected(QRegion(rect));
    return false;
}

// --- toolbox line -------------------------------------------------------------------------

void CDrawObject_Basic_Line::Assign(CDrawObject* source)
{
    CDrawObject_Basic_PureLine::Assign(source);
    // A source of another kind leaves the arrows as they are.
    if (auto* line = dynamic_cast<CDrawObject_Basic_Line*>(source))
        m_propArrow = line->m_propArrow;
}

// Adds the midpoint as a third joint, so a negative index needs room for three points. The halves
// are cut to whole units: ends (0,0) and (5,3) give (2,1).
int CDrawObject_Basic_Line::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 2)
        return 0;
    const QPoint* from = source ? source : m_ptPoints;
    const QPoint mid((from[0].x() + from[1].x()) / 2, (from[0].y() + from[1].y()) / 2);
    if (points) {
        if (index < 0) {
            points[0] = from[0];
            points[1] = from[1];
            points[2] = mid;
        } else {
            *points = index < 2 ? from[index] : mid;
        }
    }
    // The midpoint is no point of the line.
    if (reverse)
        *reverse = index >= 0 && index < 2 ? short(index) : short(-1);
    return 3;
}

bool CDrawObject_Basic_Line::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_LINE_ARROW)
        return false;
    // The record gets the position where its block ends, taken before anything is read.
    m_propArrow.Read(device, device->pos() + length);
    return true;
}

void CDrawObject_Basic_Line::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_LINE_ARROW, 0);
    m_propArrow.Write(device);
    block.End();
}

void CDrawObject_Basic_Line::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    if (painter.pen().style() == Qt::NoPen)
        return;
    // While a drag shape is drawn the arrow heads are left out, and the plain segment stands for
    // the line.
    if (!m_bDrawDragShape && (m_propArrow.m_nStartKind != 0 || m_propArrow.m_nEndKind != 0))
        m_propArrow.DrawArrowLine(painter, points[0], points[1], modes);
    else
        painter.drawLine(points[0], points[1]);
}

// The tolerance argument is ignored; the reach is 5 device pixels at whatever zoom.
bool CDrawObject_Basic_Line::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 2)
        return false;
    return CalculatePointToLineDistanceWithOutExtensionLine(point, DXDevicePoint(this, 0), DXDevicePoint(this, 1)) <= 5.0;
}

bool CDrawObject_Basic_Line::IsUserDefineSizeOffered()
{
    return !IsDeriveChild() && !IsJoinActorLocked(0) && !IsJoinActorLocked(1);
}

void CDrawObject_Basic_Line::GetUserDefineLine(double& length, double& direction)
{
    length = direction = 0;
    if (m_nPointCount < 2)
        return;
    // Points are in 0.01 mm: a distance of 1234 becomes 123.4, rounds to 123 and yields 12.3 mm.
    // The direction is rounded the same way, 30.06 degrees to 30.1.
    length = std::floor(Distance(m_ptPoints[0], m_ptPoints[1]) / 10 + 0.5) / 10;
    direction = std::floor(GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[1]) * 18000 / DX_PI / 10 + 0.5) / 10;
}

void CDrawObject_Basic_Line::SetUserDefineLine(double length, double direction)
{
    // A length that cuts to zero or less changes nothing, nor does a direction that is not finite.
    const double l = std::trunc(DXFigureLength(length));
    if (m_nPointCount < 2 || l <= 0 || !std::isfinite(direction))
        return;
    // Must come before work point 0 is read as the fixed end. A direction of 90 with a length of
    // 1000 units puts the other end 1000 straight above it.
    InitPt1();
    const double t = direction * DX_PI / 180;
    const QPoint o = m_ptWorkPoints[0];
    m_ptWorkPoints[1] = QPoint(DXClampToInt(qint64(o.x()) + DXTruncToInt(std::cos(t) * l)),
                               DXClampToInt(qint64(o.y()) - DXTruncToInt(std::sin(t) * l)));
    AfterUserDefineSize();
}

// --- point list ---------------------------------------------------------------------------

CDrawObject_Basic_Lines::CDrawObject_Basic_Lines(unsigned short n, long width, long height)
    : CGeometryObject(n, width, height)
{
    // Starts with one point at most, whatever n asks for: 5 becomes 1, and 0 stays 0.
    SetPointCount(std::min<int>(n, 1));
    m_nConstructPointCount = m_nPointCount;
}
