/*
 * Lays out the unrolled side surface of a solid as a flat figure and keeps it in step with that
 * solid. At creation Init2 has Layout write absolute page coordinates into the working points, and
 * TakeFrame then turns them into a position, a size and points relative to the box. When the solid
 * changes, ChangingSize calls Follow, which rebuilds the working points from the solid's and keeps
 * the distance the net was dragged away. Drawing and hit testing use the few stored points alone;
 * the fans expand them into one path per face in Faces, which works in page and device units
 * alike.
 */
#include "solids/nets.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "solids/regularpyramid.h"
#include "solids/solidobject.h"
#include "solids/solidprojection.h"
#include "shapes/basicpolygon.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Degrees of a direction, clockwise on screen, as the arc helpers take them.
double screenDegrees(QPoint from, QPoint to) { return 360.0 - GetAdjustAtanAngle(from, to) * 180.0 / DX_PI; }

// Sums are clamped, so a very large net stops at the integer limits instead of wrapping round.
QPoint plus(QPoint a, QPoint b) { return DXAddClamped(a, b); }

QPainterPath polygonPath(std::initializer_list<QPoint> points)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    bool first = true;
    // The first point needs moveTo, since a new QPainterPath starts at (0, 0) and a lineTo would
    // draw an edge from there.
    for (const QPoint& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The box of points, at least one.
QRect boxOf(const QVector<QPoint>& points)
{
    // Starting from the first point keeps the origin out of the box. QRect corners are inclusive:
    // points at x 10 and 50 give a width of 41.
    QRect box(points.first(), points.first());
    for (const QPoint& p : points)
        box = QRect(QPoint(std::min(box.left(), p.x()), std::min(box.top(), p.y())),
                    QPoint(std::max(box.right(), p.x()), std::max(box.bottom(), p.y())));
    return box;
}

QRect boundsOf(const QVector<QPainterPath>& paths)
{
    QRectF r;
    for (const QPainterPath& p : paths)
        r |= p.boundingRect();
    // Rounds outwards so that no part of a curve is cut off: 10.2 to 19.5 becomes 10 to 20.
    // Without paths the result is the one-unit box at the origin.
    return QRect(QPoint(DXTruncToInt(std::floor(r.left())), DXTruncToInt(std::floor(r.top()))),
                 QPoint(DXTruncToInt(std::ceil(r.right())), DXTruncToInt(std::ceil(r.bottom()))));
}

} // namespace

// --- the base ----------------------------------------------------------------------

CDrawObject_Geometry_Solid_Spread::CDrawObject_Geometry_Solid_Spread(unsigned short nPoints)
    : CGeometryObject(nPoints, 0, 0)
{
    m_nExactPointCount = nPoints;
}

void CDrawObject_Geometry_Solid_Spread::Assign(CDrawObject* pSource)
{
    CGeometryObject::Assign(pSource);
    if (auto* other = dynamic_cast<CDrawObject_Geometry_Solid_Spread*>(pSource))
        m_byScale = other->m_byScale;
}

// The record is a tag, the length of what follows (1) and the scale byte. The length has to change
// with the payload, because the loader checks it.
void CDrawObject_Geometry_Solid_Spread::OnSaveDeriveProperty(QIODevice* pDevice)
{
    CGeometryObject::OnSaveDeriveProperty(pDevice);
    DxWrite<quint16>(pDevice, DX_TAG_SPREAD);
    DxWrite<quint32>(pDevice, 1);
    DxWrite<quint8>(pDevice, m_byScale);
}

bool CDrawObject_Geometry_Solid_Spread::OnLoadDeriveProperty(QIODevice* pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_SPREAD)
        return CGeometryObject::OnLoadDeriveProperty(pDevice, nTag, nLength);
    // The value passes through a local, so an empty record or a failed read leaves m_byScale as it
    // was.
    quint8 scale = 0;
    if (nLength < 1 || !DxRead(pDevice, scale))
        return false;
    m_byScale = scale;
    return true;
}

// The order here is the page index that the dialog methods receive. The entries point at this
// net's own line and fill, so the list must not outlive the net.
QVector<DXSolidPage> CDrawObject_Geometry_Solid_Spread::Pages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_TITLE_FILL", &m_propFill}};
}

void CDrawObject_Geometry_Solid_Spread::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                  QStringList& titles)
{
    DXCreateSolidPages(Pages(), pages, titles);
}

void CDrawObject_Geometry_Solid_Spread::OnInitPropertyDialogData(int index, CObjectPropertySheet* sheet)
{
    DXInitSolidPage(this, Pages(), index, sheet);
}

bool CDrawObject_Geometry_Solid_Spread::OnSavePropertyDialogData(int index, CObjectPropertySheet* sheet)
{
    return DXSaveSolidPage(this, Pages(), index, sheet);
}

// Only the first derive parent counts, and its class number has to match exactly. Callers must
// expect null, for instance when the net has no parent.
CGeometryObject* CDrawObject_Geometry_Solid_Spread::GetSolid()
{
    CGeometryObject* parent = m_arrDeriveParent.isEmpty() ? nullptr : m_arrDeriveParent.first();
    return parent && parent->GetClass() == ParentClass() ? parent : nullptr;
}

// The fallback 1 keeps the callers' arithmetic valid: divisions by the count work, and loops that
// start at face 1 do not run.
int CDrawObject_Geometry_Solid_Spread::SideCount()
{
    auto* regular = dynamic_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(GetSolid());
    return regular && regular->HasPolygon() ? regular->m_nSideCount : 1;
}

// Turning by the negative angle about the solid's own centre undoes its rotation, so the net is
// laid out as if the solid stood upright.
QPoint CDrawObject_Geometry_Solid_Spread::Unrot(CGeometryObject* solid, QPoint absolute)
{
    QPoint centre;
    const double angle = solid->GetRotateInfo(centre);
    return RotatePoint(absolute, centre, -angle);
}

// The stored points are relative to the rectangle's corner, so the corner is added. The rotation
// is not taken off here; that is the step of Unrot.
QPoint CDrawObject_Geometry_Solid_Spread::ParentPoint(CGeometryObject* solid, int i)
{
    return plus(solid->GetRect().topLeft(), solid->m_ptPoints[i]);
}

// Position and rectangle differ by the same amount for net and solid, as both share the anchor
// line. With the solid at m_nX 100, its rectangle at 400 and the box at 460, the net gets m_nX
// 160. The working points must be final by now, since the relative points are taken from them; a
// point outside the box, such as a completed cone's apex, gets an offset beyond its edges.
void CDrawObject_Geometry_Solid_Spread::TakeFrame(CGeometryObject* solid, const QRect& box)
{
    const QRect parent = solid->GetRect();
    m_nAnchorLine = solid->m_nAnchorLine;
    m_nX = DXClampToInt(qint64(solid->m_nX) + box.left() - parent.left());
    m_nY = DXClampToInt(qint64(solid->m_nY) + box.top() - parent.top());
    m_nWidth = box.width();
    m_nHeight = box.height();
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptPoints[i] = m_ptWorkPoints[i] - box.topLeft();
}

void CDrawObject_Geometry_Solid_Spread::Init2()
{
    CGeometryObject* solid = GetSolid();
    if (!solid || m_nPointCount == 0)
        return;
    InitPt1();
    // Without a layout the frame stays as it was. GetChangeRect comes after this, because the fans
    // measure the working points that Layout fills.
    if (!Layout(solid))
        return;
    TakeFrame(solid, GetChangeRect());
}

void CDrawObject_Geometry_Solid_Spread::ChangingSize(int, int)
{
    // The parent turned by its handle: the net waits for the turn to end.
    if (m_nDragType == -3)
        return;
    // The size deltas are not used: the net is rebuilt from the solid's working points. A net
    // without its solid stays where it is.
    if (CGeometryObject* solid = GetSolid())
        Follow(solid);
}

// --- rectangles (860, 863) -------------------------------------------------------------

double CDrawObject_Geometry_Solid_Spread_Cylinder::Length(const QPoint* p) { return DX_PI * Distance(p[1], p[0]); }
// Rotation does not alter distances, so the lengths and heights here can be taken from the solid's
// points without Unrot.
double CDrawObject_Geometry_Solid_Spread_Cylinder::Height(const QPoint* p) { return Distance(p[1], p[2]); }
// One strip for each side: six sides of 40 give 240, where the cylinder takes pi times its
// diameter.
double CDrawObject_Geometry_Solid_Spread_Regular_Prism::Length(const QPoint* p) { return SideCount() * Distance(p[1], p[0]); }
double CDrawObject_Geometry_Solid_Spread_Regular_Prism::Height(const QPoint* p) { return Distance(p[1], p[3]); }

bool CDrawObject_Geometry_Solid_Spread_Cylinder::Layout(CGeometryObject* solid)
{
    if (solid->m_nPointCount < 4 || m_nPointCount < 4)
        return false;
    const QPoint* pp = solid->m_ptPoints;
    const QPoint q = Unrot(solid, ParentPoint(solid, AnchorIndex()));
    // A diameter of 100 gives a width of 314. The full length is taken here; m_byScale comes in
    // with Follow, which agrees with this at the default of 100.
    const int w = DXTruncToInt(Length(pp)), h = DXTruncToInt(Height(pp));
    QPoint* o = m_ptWorkPoints;
    o[0] = q;
    o[1] = plus(q, QPoint(w, 0));
    o[2] = plus(o[1], QPoint(0, h));
    o[3] = plus(q, QPoint(0, h));
    return true;
}

void CDrawObject_Geometry_Solid_Spread_Cylinder::Follow(CGeometryObject* solid)
{
    if (solid->m_nPointCount < 4 || m_nPointCount < 4)
        return;
    const QPoint* ww = solid->m_ptWorkPoints;
    const int k = AnchorIndex();
    QPoint* o = m_ptWorkPoints;
    // The shift is the whole way from the solid's stored anchor point to its working one, not a
    // step since the last call. So o[0] has to hold the place from before the change on entry.
    o[0] = plus(o[0], Unrot(solid, ww[k]) - Unrot(solid, ParentPoint(solid, k)));
    // The scale shortens the width only: at 50 percent a length of 314.16 gives 157, with the
    // height unchanged.
    const int w = DXTruncToInt(m_byScale * Length(ww) / 100), h = DXTruncToInt(Height(ww));
    o[1] = plus(o[0], QPoint(w, 0));
    o[3] = plus(o[0], QPoint(0, h));
    o[2] = plus(o[3], QPoint(w, 0));
}

void CDrawObject_Geometry_Solid_Spread_Cylinder::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    painter.drawPolygon(points, 4, Qt::OddEvenFill);
}

void CDrawObject_Geometry_Solid_Spread_Regular_Prism::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    // Also selects the line property on the painter, which the fold lines below then use.
    CDrawObject_Geometry_Solid_Spread_Cylinder::DrawNormal(painter, points);
    const int n = SideCount();
    // Measured on the points to be drawn, so zoom and scale are already in it. Each fold is cut
    // from k * step rather than summed, which keeps the rounding error under one unit: a width of
    // 100 with three sides folds at 33 and 66. Only x is moved, so the top edge has to be level.
    const double step = (double(points[1].x()) - points[0].x()) / n;
    for (int k = 1; k < n; ++k) {
        const int dx = DXTruncToInt(k * step);
        painter.drawLine(points[0] + QPoint(dx, 0), points[3] + QPoint(dx, 0));
    }
}

// --- the cone's sector (861) ------------------------------------------------------------

void CDrawObject_Geometry_Solid_Spread_Cone::Sector(const QPoint* apex, const QPoint* left, const QPoint* right,
                                                     double alpha, QPoint* out)
{
    out[0] = *apex;
    // Page y grows downwards, so this is a cone whose base lies above its apex. Both branches
    // start from the solid's right edge and leave out[2] as out[1] turned by alpha; SectorPath
    // needs that order because it sweeps from 1 to 2 in one fixed direction.
    if (left->y() < apex->y()) {
        out[2] = *right;
        out[1] = RotatePoint(*right, *apex, -alpha);
    } else {
        out[1] = *right;
        out[2] = RotatePoint(*right, *apex, alpha);
    }
}

bool CDrawObject_Geometry_Solid_Spread_Cone::Layout(CGeometryObject* solid)
{
    if (solid->m_nPointCount < 3 || m_nPointCount < 3)
        return false;
    const QPoint* pp = solid->m_ptPoints;
    const double slant = Distance(pp[1], pp[0]);
    // The arc is as long as the base circle, so the angle is pi * diameter / slant. A diameter of
    // 60 and a height of 40 give a slant of 50 and 1.2 pi, or 216 degrees. A slant of zero gives
    // no angle instead of a division by zero.
    const double alpha = slant != 0 ? DX_PI * std::abs(double(pp[2].x()) - pp[1].x()) / slant : 0.0;
    const QPoint a = Unrot(solid, ParentPoint(solid, 0));
    const QPoint l = Unrot(solid, ParentPoint(solid, 1));
    const QPoint r = Unrot(solid, ParentPoint(solid, 2));
    Sector(&a, &l, &r, alpha, m_ptWorkPoints);
    return true;
}

void CDrawObject_Geometry_Solid_Spread_Cone::Follow(CGeometryObject* solid)
{
    if (solid->m_nPointCount < 3 || m_nPointCount < 3)
        return;
    // How far the net was dragged from where Layout put it, which is zero until it is moved. It
    // must be taken before Sector overwrites the working points, and is added to all three points
    // below so that the sector keeps its shape.
    const QPoint offset = m_ptWorkPoints[0] - Unrot(solid, ParentPoint(solid, 0));
    const QPoint a = Unrot(solid, solid->m_ptWorkPoints[0]);
    const QPoint l = Unrot(solid, solid->m_ptWorkPoints[1]);
    const QPoint r = Unrot(solid, solid->m_ptWorkPoints[2]);
    const double slant = Distance(l, a);
    const double alpha = slant != 0 ? m_byScale / 100.0 * DX_PI * std::abs(double(r.x()) - l.x()) / slant : 0.0;
    Sector(&a, &l, &r, alpha, m_ptWorkPoints);
    for (int i = 0; i < 3; ++i)
        m_ptWorkPoints[i] = plus(m_ptWorkPoints[i], offset);
}

// Drawing and hit testing share this path, so the area that reacts to a click is the area drawn.
// The arc continues from p[1] without a new subpath; a moveTo there would split the outline.
QPainterPath CDrawObject_Geometry_Solid_Spread_Cone::SectorPath(const QPoint* p)
{
    const int r = DXTruncToInt(Distance(p[0], p[1]));
    const double start = screenDegrees(p[0], p[1]);
    const double sweep = GetDegreeSweep(start, screenDegrees(p[0], p[2]), -1);
    QPainterPath path;
    path.moveTo(p[0]);
    path.lineTo(p[1]);
    DxQtCorrect_Path_arcToNoMoveTo(path, double(p[0].x()) - r, double(p[0].y()) - r, 2.0 * r, 2.0 * r, start, sweep);
    path.closeSubpath();
    return path;
}

bool CDrawObject_Geometry_Solid_Spread_Cone::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint p[3] = {DXDevicePoint(this, 0), DXDevicePoint(this, 1), DXDevicePoint(this, 2)};
    return SectorPath(p).contains(devicePoint);
}

void CDrawObject_Geometry_Solid_Spread_Cone::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPainterPath path = SectorPath(points);
    // The fill goes first so that it does not cover the inner half of the outline.
    DXFillPath(painter, m_propFill, path, modes);
    QPen pen;
    m_propLine.GetPen(pen, modes);
    painter.strokePath(path, pen);
}

// --- the fans (862, 864, 865) -------------------------------------------------------------

bool CDrawObject_Geometry_Solid_Spread_Fan::Layout(CGeometryObject* solid)
{
    if (solid->m_nPointCount < 4 || m_nPointCount < 3)
        return false;
    // A regular solid without a polygon has no faces to unroll. The frustum of a cone is not of
    // this class and passes on.
    if (dynamic_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(solid)
        && !static_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(solid)->HasPolygon())
        return false;
    QPoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = ParentPoint(solid, i);
    CalcPt(p, m_ptWorkPoints);
    return true;
}

void CDrawObject_Geometry_Solid_Spread_Fan::Follow(CGeometryObject* solid)
{
    if (solid->m_nPointCount < 4 || m_nPointCount < 3)
        return;
    if (dynamic_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(solid)
        && !static_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(solid)->HasPolygon())
        return;
    // AnchorIndex names the solid's point on which CalcPt puts point 0, such as 3 for the pyramid
    // and 1 for the frustum of a cone; the difference is therefore the user's drag alone. It has
    // to be read before CalcPt replaces the points.
    const QPoint offset = m_ptWorkPoints[0] - Unrot(solid, ParentPoint(solid, AnchorIndex()));
    QPoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = Unrot(solid, solid->m_ptWorkPoints[i]);
    CalcPt(p, m_ptWorkPoints);
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = plus(m_ptWorkPoints[i], offset);
}

QRect CDrawObject_Geometry_Solid_Spread_Fan::GetChangeRect()
{
    if (m_nPointCount < 3)
        return CGeometryObject::GetChangeRect();
    QVector<QPainterPath> faces;
    // The faces are measured, not the stored points: a pyramid's net keeps three points however
    // many triangles it shows.
    Faces(m_ptWorkPoints, faces);
    return boundsOf(faces);
}

bool CDrawObject_Geometry_Solid_Spread_Fan::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    QVector<QPoint> device(m_nPointCount);
    // Faces keeps the units of its input, so device points give paths that can be compared with
    // the device position directly.
    for (int i = 0; i < m_nPointCount; ++i)
        device[i] = DXDevicePoint(this, i);
    QVector<QPainterPath> faces;
    Faces(device.data(), faces);
    return std::any_of(faces.cbegin(), faces.cend(), [devicePoint](const QPainterPath& f) { return f.contains(devicePoint); });
}

void CDrawObject_Geometry_Solid_Spread_Fan::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    QVector<QPainterPath> faces;
    Faces(points, faces);
    // Faces are drawn one by one, so the edges between neighbours are stroked and appear as fold
    // lines.
    for (const QPainterPath& face : faces)
        painter.drawPath(face);
}

// The annular sector: 0 and 1 on the top rim's arc, 2 and 3 on the
// bottom's, about the completed cone's apex 4.
void CDrawObject_Geometry_Solid_Spread_Frustum_Cone::CalcPt(const QPoint* p, QPoint* o)
{
    const double beta = GetAdjustAtanAngle(p[0], p[1]);
    const QPoint c = p[0];
    // Turning about p[0] by the negative tilt makes the edge from p[0] to p[1] level, so the two
    // diameters below can be read as plain x differences.
    const QPoint d = RotatePoint(p[1], c, -beta), e = RotatePoint(p[2], c, -beta), h = RotatePoint(p[3], c, -beta);
    const qint64 g = std::abs(qint64(d.x()) - c.x()), l = std::abs(qint64(e.x()) - h.x());
    // This case also keeps l - g from being zero in the apex formula. Points 2 and 3 are the lower
    // left and lower right corners here, the order that IsFlat and Faces test and draw.
    if (g == l) {
        // Equal ends: the cylinder's rectangle, from the top's right end.
        const int w = DXTruncToInt(m_byScale * double(g) * DX_PI / 100), t = std::abs(e.y() - d.y());
        o[0] = d;
        o[1] = plus(d, QPoint(w, 0));
        o[2] = plus(d, QPoint(0, t));
        o[3] = plus(d, QPoint(w, t));
        return;
    }
    // Similar triangles: the width grows evenly from the apex. With g 40, l 80, the top at y 100
    // and the bottom at 180, the apex is at 100 + 40 * (-80) / 40 = 20. The product is formed in
    // 64 bits.
    const QPoint apex(DXClampToInt((qint64(c.x()) + d.x()) / 2), DXClampToInt(c.y() + g * (qint64(c.y()) - h.y()) / (l - g)));
    const double radius = Distance(d, apex);
    // The top's circumference over its radius about the apex: a g of 40 and a radius of 82.5 give
    // about 87 degrees at full scale.
    double phi = radius != 0 ? m_byScale / 100.0 * DX_PI * double(g) / radius : 0.0;
    // With the smaller end at the bottom the apex lies below, and the opposite turn makes the net
    // open to the same side.
    if (l < g)
        phi = -phi;
    o[0] = d;
    o[2] = e;
    o[1] = RotatePoint(o[0], apex, phi);
    o[3] = RotatePoint(o[2], apex, phi);
    o[4] = apex;
}

QRect CDrawObject_Geometry_Solid_Spread_Frustum_Cone::GetChangeRect()
{
    if (m_nPointCount < 5)
        return CGeometryObject::GetChangeRect();
    const QPoint* p = m_ptWorkPoints;
    return boxOf({p[0], p[1], p[2], p[3]});
}

// The rectangle is recognised from the points alone, without a stored flag, so the test also works
// on device points. A rectangle of zero width does not count as flat.
bool CDrawObject_Geometry_Solid_Spread_Frustum_Cone::IsFlat(const QPoint* p) const
{
    return p[0].y() == p[1].y() && p[2].y() == p[3].y() && p[0].x() == p[2].x() && p[1].x() == p[3].x()
           && p[0].x() != p[1].x();
}

void CDrawObject_Geometry_Solid_Spread_Frustum_Cone::Faces(const QPoint* p, QVector<QPainterPath>& faces)
{
    if (m_nPointCount < 5)
        return;
    if (IsFlat(p)) {
        faces.append(polygonPath({p[0], p[1], p[3], p[2]}));
        return;
    }
    const int r1 = DXTruncToInt(Distance(p[4], p[0])), r2 = DXTruncToInt(Distance(p[4], p[2]));
    const double start = screenDegrees(p[4], p[0]);
    // For a symmetric solid this comparison tells whether the second end is the smaller, the case
    // in which CalcPt turned the other way, so the sweep follows the points.
    const double sweep = GetDegreeSweep(start, screenDegrees(p[4], p[1]), p[2].x() < p[0].x() ? 1 : -1);
    QPainterPath path;
    DxQtCorrect_Path_arcTo(path, double(p[4].x()) - r1, double(p[4].y()) - r1, 2.0 * r1, 2.0 * r1, start, sweep);
    path.lineTo(p[3]);
    // Runs back along the second arc with the opposite sweep, from the end angle to the start, so
    // that the outline closes as a band.
    DxQtCorrect_Path_arcToNoMoveTo(path, double(p[4].x()) - r2, double(p[4].y()) - r2, 2.0 * r2, 2.0 * r2, start + sweep, -sweep);
    path.closeSubpath();
    faces.append(path);
}

// The fan of triangles about the apex (point 0), first face 0, 1, 2.
void CDrawObject_Geometry_Solid_Spread_Regular_Pyramid::CalcPt(const QPoint* p, QPoint* o)
{
    // An invalid side count leaves the points untouched, as the tangents below need a real
    // polygon.
    const int n = SideCount();
    if (!DXIsValidSideCount(n))
        return;
    const double beta = GetAdjustAtanAngle(p[0], p[1]);
    const QPoint q0 = p[0];
    const QPoint q1 = RotatePoint(p[1], q0, -beta), q2 = RotatePoint(p[2], q0, -beta), a = RotatePoint(p[3], q0, -beta);
    const double s = Distance(q0, q1);
    // The distance from the base's centre to an edge: six sides of 100 give 86. The next line
    // projects it to find the drawn height of the centre.
    const int ap = DXTruncToInt(std::tan(DX_PI_2 - DX_PI / n) * s / 2);
    const int yc = q0.y() + DXTruncToInt(std::cos(kDXSolidMapAngle) * -ap * kDXSolidMapScale);
    o[0] = a;
    o[1] = n > 3 ? q2 : q1;
    // A face's apex angle from half its base and its height (the apothem
    // and the solid's height), as the frustum's net takes it.
    const double across = s / (2 * std::tan(DX_PI / n));
    // With four sides of 60 and a height of 40, across is 30 and the face is 50 high, so its apex
    // angle is 2 * atan(30 / 50), about 62 degrees. The scale narrows each face and leaves their
    // number alone.
    double phi = 2 * std::atan2(s / 2, std::sqrt(double(yc - a.y()) * (yc - a.y()) + across * across)) * m_byScale / 100;
    if (yc < a.y())
        phi = -phi;
    o[2] = RotatePoint(o[1], o[0], phi);
}

void CDrawObject_Geometry_Solid_Spread_Regular_Pyramid::Faces(const QPoint* p, QVector<QPainterPath>& faces)
{
    const double side = Distance(p[0], p[1]);
    const double chord = Distance(p[1], p[2]) / 2;
    // The angle is recovered from the stored triangle, so it fits whatever units p has: a side and
    // a base of 100 each give 60 degrees. Rounded points can push the ratio past 1, where asin has
    // no value, hence the min.
    double psi = side != 0 ? 2 * std::asin(std::min(1.0, chord / side)) : 0.0;
    // asin yields no direction; the heights of the first base's ends tell which way the fan opens.
    if (p[1].y() < p[2].y())
        psi = -psi;
    faces.append(polygonPath({p[0], p[1], p[2]}));
    // The last corner is carried over, so neighbouring triangles share exactly the same point and
    // leave no gap.
    QPoint q = p[2];
    const int n = SideCount();
    for (int k = 1; k < n; ++k) {
        const QPoint r = RotatePoint(q, p[0], psi);
        faces.append(polygonPath({p[0], q, r}));
        q = r;
    }
}

// The fan of trapezoids about the completed pyramid's apex (point 4),
// first face 0, 1, 2, 3 (0 and 1 on the first base).
void CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid::CalcPt(const QPoint* p, QPoint* o)
{
    auto* frustum = dynamic_cast<CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid*>(GetSolid());
    if (!frustum || !frustum->HasPolygon())
        return;
    const int n = frustum->m_nSideCount;
    const double beta = GetAdjustAtanAngle(p[0], p[1]);
    const QPoint q0 = p[0];
    const QPoint q1 = RotatePoint(p[1], q0, -beta), q2 = RotatePoint(p[2], q0, -beta), q3 = RotatePoint(p[3], q0, -beta);
    DXVertexArray b1, b2;
    frustum->GetVertex(q0, q1, q2, b1.data());
    frustum->GetVertex2(q0, q1, q2, q3, b2.data());
    // The bases were levelled above, so the x difference of the first two vertices is the length
    // of a side.
    const int u1 = std::abs(b1[1].x() - b1[0].x()), u2 = std::abs(b2[1].x() - b2[0].x());
    // Equal sides would make u2 - u1 zero in the apex formula. The corners run round the rectangle
    // here, with 2 below 1, unlike those of the cone's frustum.
    if (u1 == u2) {
        // Equal bases: the prism's rectangle, from the first base's vertex 2.
        const int t = std::abs(q3.y() - q1.y());
        o[0] = b1[2];
        o[1] = plus(b1[2], QPoint(DXClampToInt(qint64(n) * u1), 0));
        o[2] = plus(o[1], QPoint(0, t));
        o[3] = plus(b1[2], QPoint(0, t));
        return;
    }
    const double s = Distance(q0, q1);
    const int ap = DXTruncToInt(std::tan(DX_PI_2 - DX_PI / n) * s / 2);
    const int cx = q0.x() + DXTruncToInt(s / 2) - DXTruncToInt(std::sin(kDXSolidMapAngle) * -ap * kDXSolidMapScale);
    const int cy = q0.y() + DXTruncToInt(std::cos(kDXSolidMapAngle) * -ap * kDXSolidMapScale);
    // How far q3 lies below the centre of its own base, from the line between the first base's
    // centre and q1. Taking it off leaves hb as the signed distance between the two centres. When
    // q1 is straight above or below the centre, the value is 0 to avoid dividing by zero.
    const int slope = q1.x() != cx ? DXTruncToInt((double(cx) - q3.x()) * (double(q1.y()) - cy) / (double(q1.x()) - cx)) : 0;
    const qint64 hb = (qint64(cy) - q3.y()) - slope;
    // Sides of 100 and 60 with hb 80 give 80 * 100 / (-40) = -200: the completed pyramid's apex is
    // 200 above the first base's centre.
    const QPoint apex(cx, DXClampToInt(cy + hb * u1 / (u2 - u1)));
    o[0] = n > 3 ? b1[2] : b1[1];
    o[3] = n > 3 ? b2[2] : b2[1];
    const double across = u1 / (2 * std::tan(DX_PI / n));
    double phi = 2 * std::atan2(u1 / 2, std::sqrt(double(cy - apex.y()) * (cy - apex.y()) + across * across)) * m_byScale / 100;
    if (o[0].y() < apex.y())
        phi = -phi;
    // Both corners turn by the same angle about the same apex, so the two slanted edges of the
    // trapezoid stay equally long.
    o[1] = RotatePoint(o[0], apex, phi);
    o[2] = RotatePoint(o[3], apex, phi);
    o[4] = apex;
}

// Works the face's angle out from the points again, as chord and radius, so that the box and the
// faces agree in any units. The sign follows the same test on point 0 and the apex as in CalcPt.
double CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid::FaceAngle(const QPoint* p)
{
    const double radius = Distance(p[1], p[4]);
    const double psi = radius != 0 ? 2 * std::asin(std::min(1.0, Distance(p[0], p[1]) / 2 / radius)) : 0.0;
    return p[0].y() < p[4].y() ? -psi : psi;
}

QRect CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid::GetChangeRect()
{
    if (m_nPointCount < 5)
        return CGeometryObject::GetChangeRect();
    const QPoint* p = m_ptWorkPoints;
    QVector<QPoint> corners{p[0], p[1], p[2], p[3]};
    // A rectangle is covered by its four corners. A fan adds two for each further face: six sides
    // give 4 + 2 * 5 = 14.
    if (!IsFlat(p)) {
        const double psi = FaceAngle(p);
        for (int k = 1; k < SideCount(); ++k)
            corners << RotatePoint(p[1], p[4], k * psi) << RotatePoint(p[2], p[4], k * psi);
    }
    return boxOf(corners);
}

bool CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid::IsFlat(const QPoint* p) const
{
    return p[0].y() == p[1].y() && p[2].y() == p[3].y() && p[0].x() == p[3].x() && p[1].x() == p[2].x()
           && p[0].x() != p[1].x();
}

void CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid::Faces(const QPoint* p, QVector<QPainterPath>& faces)
{
    if (m_nPointCount < 5)
        return;
    const int n = SideCount();
    if (IsFlat(p)) {
        const double step = (double(p[1].x()) - p[0].x()) / n;
        for (int k = 0; k < n; ++k) {
            // Both edges are reckoned from p[0], so the right edge of one face is the left edge of
            // the next, without gap or overlap.
            const int x0 = p[0].x() + DXTruncToInt(k * step), x1 = p[0].x() + DXTruncToInt((k + 1) * step);
            faces.append(polygonPath({QPoint(x0, p[0].y()), QPoint(x1, p[0].y()), QPoint(x1, p[3].y()), QPoint(x0, p[3].y())}));
        }
        return;
    }
    const double psi = FaceAngle(p);
    faces.append(polygonPath({p[0], p[1], p[2], p[3]}));
    // The edge shared with the next face is passed on as computed, so both trapezoids use
    // identical corners.
    QPoint q1 = p[1], q2 = p[2];
    for (int k = 1; k < n; ++k) {
        const QPoint r1 = RotatePoint(q1, p[4], psi), r2 = RotatePoint(q2, p[4], psi);
        faces.append(polygonPath({q1, r1, r2, q2}));
        q1 = r1;
        q2 = r2;
    }
}
