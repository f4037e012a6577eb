/*
 * Draws and edits optics diagrams: a plane mirror, a glass block, a prism and two lenses. A figure
 * is a handful of numbered points, the first of them its body and the later ones the light's
 * source and entry point, or a lens's centre, focus and object. DrawNormal works the rays out from
 * the device points it is given, and ChangingSize moves one dragged point and brings the dependent
 * ones back in line. When a light item is bound to a mirror, block or prism, dots run along its
 * rays: the adjust hook advances an index, and drawing shows the dot at it. A light front once
 * built is kept until Reset, so changed geometry must be followed by one.
 */
#include "simulation/raydiagrams.h"

#include "foundation/geometryhelpers.h"
#include "layout/fontmetricscache.h"
#include "physics/physicssupport.h"
#include "shapes/shapepages.h"
#include "shapes/shapesupport.h"
#include "simulation/opticsframe.h"
#include "subjectpages/physicsvaluepages.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegree = DX_PI / 180.0;

// Angles are in radians and grow counter-clockwise as seen on the screen; since y runs down, a
// direction a turns back into an offset as (cos a, -sin a).
double Direction(QPoint from, QPoint to) { return GetAdjustAtanAngle(from, to); }

QPen BlackPen(Qt::PenStyle style = Qt::SolidLine) { return QPen(QBrush(Qt::black), 1, style); }

// The dot of a light front: a small disc, (x - 3, y - 3) to (x + 2, y + 2).
void DrawDot(QPainter &painter, QPoint k, int before = 3, int after = 2)
{
    painter.drawEllipse(QRect(DXSubClamped(k, QPoint(before, before)), DXAddClamped(k, QPoint(after, after))));
}

// The dots k = 1 to n at x0 + dir * k * step on the axis at y that can
// show: those the painter's device shows, at most one per device pixel (a
// damaged diagram may ask for billions).
void DrawAxisDots(QPainter &painter, double x0, int dir, double step, qint64 n, int y, int before, int after)
{
    const QRectF visible = DXVisibleRect(painter);
    const double reach = std::max(before, after) + 1.0;
    // Written as !(step > 0) so that a NaN step is turned away too, which step <= 0 would let
    // through.
    if (visible.isEmpty() || !(step > 0) || n < 1 || y < visible.top() - reach || y > visible.bottom() + reach)
        return;
    // Positions counted in the dots' direction.
    const double low = dir > 0 ? visible.left() - reach : -(visible.right() + reach);
    // For dir -1 the axis is mirrored so that one search serves both directions: a view from 0 to
    // 200 with a reach of 4 becomes -204 to 4, and dots starting from x0 = 150 count up from -150.
    const double high = dir > 0 ? visible.right() + reach : -(visible.left() - reach);
    qint64 first = 0, last = -1;
    if (!DXIndexRange(dir * x0 + step, step, n, low, high, first, last))
        return;
    // Steps below one pixel are thinned: a step of 0.25 gives a stride of 4, so the dots drawn lie
    // about a pixel apart.
    const qint64 stride = step >= 1 ? 1 : qint64(std::ceil(1 / step));
    // Index i stands for dot k = i + 1: with x0 100, dir -1 and step 50, index 0 lands at x 50.
    for (qint64 i = first; i <= last; i += stride)
        DrawDot(painter, QPoint(DXTruncToInt(x0 + dir * double(i + 1) * step), y), before, after);
}

// The rotation page, when the diagram can turn (or always).
DXShapePages RotationPages(CGeometryObject *object, bool always)
{
    // The list is built anew to create, show and save the pages, so a diagram has to pass the same
    // value of always each time or its pages would no longer match.
    DXShapePages list;
    if (always || object->IsCanBeRotated())
        list << DXRotatePage();
    return list;
}

// The angle of incidence at O (point 5) of the light from S (point 4),
// from the normal, in degrees, measured on the diagram's own points in
// 0.01 mm. The device points are rounded to whole pixels, and at a small
// scale (the preview handed back with the document) that turns the angle by
// up to a degree, so the page and the preview would label one mirror with
// two values.
double ModelIncidence(const CGeometryObject *g)
{
    // While a shape is dragged, the working points hold the figure in progress and m_ptPoints
    // still the one before it.
    const QPoint *p = CGeometryObject::m_bDrawDragShape ? g->m_ptWorkPoints : g->m_ptPoints;
    // DrawArcNum takes a negative value as a request to measure the angle itself.
    if (!p || g->m_nPointCount < 6)
        return -1;
    const QPoint S = p[4], O = p[5];
    // The normal is the vertical through O, aimed 5 past the height of S so that it still has a
    // length when S is level with O. S 300 to the left and 400 above gives about 36.87 degrees.
    return std::fabs(Direction(O, S) - Direction(O, QPoint(O.x(), S.y() - 5))) * 180 / DX_PI;
}

// A point moved by whole units, saturating.
QPoint Moved(QPoint p, qint64 dx, qint64 dy) { return QPoint(DXClampToInt(p.x() + dx), DXClampToInt(p.y() + dy)); }

} // namespace

// --- the angle mark ---------------------------------------------------------------------

void DrawArcNum(QPoint V, QPoint A, QPoint B, QPainter &painter, int side, double shown)
{
    // The span is signed, positive when B lies counter-clockwise of A; the arc, the bisector and
    // the label's side all follow that sign.
    const double a1 = Direction(V, A), a2 = Direction(V, B);
    const double span = a2 - a1;
    // A given value changes the label alone; the arc is still drawn at the angle between the
    // device points.
    const double value = shown >= 0 ? shown : std::fabs(span) * 180 / DX_PI;
    const double R = Distance(V, A) / 3;
    const QRect square(DXTruncToInt(V.x() - R), DXTruncToInt(V.y() - R), DXTruncToInt(2 * R), DXTruncToInt(2 * R));
    painter.save();
    painter.setPen(BlackPen());
    painter.setBrush(Qt::NoBrush);
    const double a1Degrees = a1 * 180 / DX_PI, spanDegrees = span * 180 / DX_PI;
    // Qt counts arc angles in sixteenths of a degree, so 30 degrees is 480.
    painter.drawArc(square, DXTruncToInt(a1Degrees * 16), DXTruncToInt(spanDegrees * 16));
    // The value and its degree sign, 10 to the right of the value's start
    // (or after a value wider than that) and 3 higher.
    const QString text = QString::number(value, 'g', 6);
    const QFontMetricsF metrics(painter.font(), painter.device());
    QFont symbol = painter.font();
    DXSetFontFamily(symbol, QStringLiteral("HvoSymbol"));
    const QFontMetricsF symbolMetrics(symbol, painter.device());
    const double advance = std::max(10.0, metrics.horizontalAdvance(text));
    const QString degree(QChar(0x00B0));
    const QSizeF box(advance + symbolMetrics.horizontalAdvance(degree), metrics.height() + 3);
    // The label stands beyond the arc on its bisector, wholly on B's side of
    // the line through V and A and wholly ahead of V along A: two angles on
    // either side of one normal, or on its two ends, never share a quadrant,
    // so their labels never overlap. An angle of no width takes the side
    // asked for.
    const double at = a1 + span / 2;
    const QPointF u(std::cos(a1), -std::sin(a1)); // along V->A on the screen
    // n is u turned a quarter towards B. With A straight above V, u is (0, -1), and a turn of 1
    // makes n (-1, 0), to the left.
    const double turn = span != 0 ? (span > 0 ? 1 : -1) : (side != 0 ? side : 1);
    const QPointF n(u.y() * turn, -u.x() * turn); // towards B's side
    const QPointF d(std::cos(at), -std::sin(at));
    const double gap = 2;
    // Half the box's extent along the bisector is added so that its near side clears the arc: with
    // R 40, a box 15 high and a bisector straight up, the box's centre stands 40 + 2 + 7.5 = 49.5
    // from V.
    const double reach = R + gap + (box.width() * std::fabs(d.x()) + box.height() * std::fabs(d.y())) / 2;
    QRectF label(QPointF(V) + reach * d - QPointF(box.width() / 2, box.height() / 2), box);
    // Gives how far ahead of V the rearmost corner of the label lies along an axis of unit length.
    // The label stands clear on that side when this is gap or more.
    auto least = [&label, V](QPointF axis) {
        double m = 1e300;
        for (const QPointF &c : {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()})
            m = std::min(m, (c.x() - V.x()) * axis.x() + (c.y() - V.y()) * axis.y());
        return m;
    };
    // The two axes are perpendicular, so the move along the second does not undo the first.
    for (const QPointF &axis : {n, u}) {
        const double short_ = gap - least(axis);
        if (short_ > 0)
            label.translate(short_ * axis);
    }
    // Inside the angle it stays clear of the ray V->B too, moved out along
    // the bisector (which keeps it on B's side of V->A and ahead of V) until
    // it fits between the two rays.
    if (std::fabs(span) > kDegree && std::fabs(span) < DX_PI - kDegree) {
        // Spans within a degree of 0 or of a half turn do not get here. In a very narrow angle the
        // label would have to move far out to fit: half a degree between bisector and ray leaves
        // an along of only about 0.0087.
        const QPointF v(std::cos(a2), -std::sin(a2));
        const QPointF m(-v.y() * turn, v.x() * turn); // towards A's side of V->B
        double out = 0;
        for (const QPointF &axis : {n, m}) {
            const double along = d.x() * axis.x() + d.y() * axis.y();
            // Moving out by t gains t * along of distance from the ray, so a label 3 short at an
            // along of 0.5 has to move 6. A bisector that gains nothing is skipped, which also
            // avoids dividing by zero.
            if (along > 1e-9)
                out = std::max(out, (gap - least(axis)) / along);
        }
        if (out > 0)
            label.translate(out * d);
    }
    const double baseline = label.top() + 3 + metrics.ascent();
    painter.drawText(QPointF(label.left(), baseline), text);
    painter.setFont(symbol);
    painter.drawText(QPointF(label.left() + advance, baseline - 3), degree);
    painter.restore();
}

// --- light fronts of the diagrams ---------------------------------------------------------

void DXDiagramDot::Draw(QPainter &painter, const QVector<QPoint> &points)
{
    // The points matter just for the first draw after a Reset. A front that is ready ignores them,
    // which is why callers that built it themselves pass an empty list.
    if (!front.m_byReady)
        front.Build(points, 8.0);
    // Index 0 is not drawn, so after a Reset the dot first shows when the index has moved on.
    if (index > 0 && index < front.m_nGenerated)
        DrawDot(painter, front.m_listKeyPoint[index]);
}

void DXDiagramDot::Advance()
{
    // With 5 generated points the index runs 1, 2, 3, 4, 0 and round again; a front without points
    // holds it at 0.
    if (++index >= front.m_nGenerated)
        index = 0;
}

void DXDiagramDot::Reset()
{
    front.Reset();
    index = 0;
}

// --- the plane mirror -----------------------------------------------------------------------

CDrawObject_Photology_Physics_Refraction_Surface_thus::CDrawObject_Photology_Physics_Refraction_Surface_thus(
    unsigned short n, long width, long height)
    : CDrawObject_Basic_Rect(n, width, height)
{
    const int w = int(width), h = int(height);
    // Points 2 and 3 make the mirror a slab an eighth of the height thick, 4 is the light's source
    // and 5 the point of incidence. A size of 4000 by 2000 puts the slab's lower edge at y 250,
    // the source at (1000, -1000) and the incidence at (2000, 0).
    if (m_nPointCount >= 6) {
        m_ptPoints[2] = QPoint(w, h / 8);
        m_ptPoints[3] = QPoint(0, h / 8);
        m_ptPoints[4] = QPoint(w / 4, -h / 2);
        m_ptPoints[5] = QPoint(w / 2, 0);
    }
    m_propLine.m_nStyle = 2;
    m_propArrow.m_nEndKind = DX_ARROW_TRIANGLE;
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_Rect::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Photology_Physics_Refraction_Surface_thus *>(pSrc))
        m_propArrow = p->m_propArrow;
    // The front is not copied but dropped, so the copy builds one from its own points when it is
    // next drawn.
    m_dot.Reset();
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::CreatePropertyChildDialog(
    QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXCreateShapePages(RotationPages(this, HasRefractionPage()), pages, titles);
    if (HasRefractionPage())
        DXAddRefractionPage(pages, titles);
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    if (CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet)) {
        p->m_dIncidentAngle = PageAngle();
        p->m_dRefractiveIndex = PageIndex();
    } else {
        DXShowShapePage(this, RotationPages(this, HasRefractionPage()), page, sheet);
    }
}

bool CDrawObject_Photology_Physics_Refraction_Surface_thus::OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet);
    if (!p)
        return DXTakeShapePage(this, RotationPages(this, HasRefractionPage()), page, sheet);
    // Values left as shown are not written back: the angle is measured on points of whole units,
    // and PlaceSource would shift the source and set its distance anew.
    if (DXPageValuesAsShown({PageAngle(), PageIndex()}, {p->m_dIncidentAngle, p->m_dRefractiveIndex}))
        return true;
    // NaN or infinite input changes nothing, yet the page still counts as handled. Otherwise the
    // source is placed first and the light front reset after it, so that the next front follows
    // the new geometry.
    if (std::isfinite(p->m_dIncidentAngle) && std::isfinite(p->m_dRefractiveIndex)) {
        PageIndex() = p->m_dRefractiveIndex;
        PlaceSource(p->m_dIncidentAngle);
        ActiveAdjustCDrawObject();
    }
    return true;
}

// Gives point i in document coordinates as it would lie without the object's rotation, so angles
// can be measured against an upright normal. SetTurned goes the other way.
QPoint CDrawObject_Photology_Physics_Refraction_Surface_thus::Unturned(int i)
{
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    return RotatePoint(DXAddClamped(GetRect().topLeft(), m_ptPoints[i]), centre, -angle);
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::SetTurned(int i, QPoint unturned)
{
    QPoint centre;
    // Centre and angle are read before the working points are touched, so the point is turned
    // about the same centre Unturned used.
    const double angle = GetRotateInfo(centre);
    InitPt1();
    m_ptWorkPoints[i] = RotatePoint(unturned, centre, angle);
    AfterUserDefineSize();
}

double CDrawObject_Photology_Physics_Refraction_Surface_thus::PageAngle() { return 0.0; }
double &CDrawObject_Photology_Physics_Refraction_Surface_thus::PageIndex()
{
    // The reference needs something to refer to. This one value is shared by the diagrams without
    // an index of their own, so it cannot hold anything for a particular object.
    static double none = 1.0;
    return none;
}
void CDrawObject_Photology_Physics_Refraction_Surface_thus::PlaceSource(double) {}

// A light item is tried first and the base class binds its own kind when there is none. The two
// hooks below split the same way: with a light item they drive the dot, without one the base class
// takes over.
void CDrawObject_Photology_Physics_Refraction_Surface_thus::CreatePhysicsWorldItem()
{
    if (!DXBindLightItem(this, DX_LIGHT_DIAGRAM))
        CDrawObject_Basic_Rect::CreatePhysicsWorldItem();
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::CDrawObjectAdjustActive()
{
    if (DXLightItem(this))
        m_dot.Advance();
    else
        CDrawObject_Basic_Rect::CDrawObjectAdjustActive();
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::ActiveAdjustCDrawObject()
{
    if (DXLightItem(this))
        m_dot.Reset();
    else
        CDrawObject_Basic_Rect::ActiveAdjustCDrawObject();
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::initAlivePoint(QPoint *p)
{
    // S2 is S mirrored in the upright normal through O, which makes both angles equal: S at x 1000
    // and O at 2000 give 3000.
    const QPoint S = p[4], O = p[5], S2(2 * O.x() - S.x(), S.y());
    m_dot.front.Build({S, O, S2}, 8.0);
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 6)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPoint S = p[4], O = p[5], S2(2 * O.x() - S.x(), S.y());
    painter.setPen(BlackPen());
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i)
        painter.drawLine(p[i], p[(i + 1) % 4]);
    const tagPropertyLineArrow arrow = DXEndArrow(m_propArrow);
    arrow.DrawArrowLine(painter, S, O, modes);
    arrow.DrawArrowLine(painter, O, S2, modes);
    // The normal, in the object's (dashed) line, and the two equal angles.
    m_propLine.Select(painter, modes);
    painter.drawLine(O, QPoint(O.x(), S.y()));
    const QPoint N(O.x(), S.y() - 5);
    const double incidence = ModelIncidence(this);
    // The rays lie on opposite sides of N, so their spans differ in sign and the labels part. The
    // side argument decides only when the light comes in along the normal and the span is 0.
    DrawArcNum(O, N, S, painter, 1, incidence);
    DrawArcNum(O, N, S2, painter, -1, incidence);
    if (!DXLightItem(this))
        return;
    painter.setBrush(QBrush(Qt::green));
    // The front is in device coordinates and so can only be built from the points of a drawing; it
    // then stays as built until Reset.
    if (!m_dot.front.m_byReady)
        initAlivePoint(p);
    m_dot.Draw(painter, {});
}

void CDrawObject_Photology_Physics_Refraction_Surface_thus::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 6 || k < 0 || k > 5)
        return;
    QPoint *w = m_ptWorkPoints;
    if (k == 4) {
        // The light's start stays above the reflecting face.
        const QPoint s = Moved(w[4], dx, dy);
        // Since y runs down, the smaller value is the higher place: with the face at 500, a drag
        // to 620 ends at 500.
        w[4] = QPoint(s.x(), std::min(s.y(), w[0].y()));
        return;
    }
    if (k == 5) {
        // The point of incidence slides along the face, the start with it.
        const qint64 lo = qint64(w[0].x()) + 100, hi = qint64(w[1].x()) - 100;
        // O stays 100 or more from both ends of the face. A face shorter than 200 has no such
        // place and O goes to its middle: from 0 to 150, lo is 100, hi is 50 and x becomes 75.
        const qint64 x = lo <= hi ? std::clamp<qint64>(qint64(w[5].x()) + dx, lo, hi) : (lo + hi) / 2;
        // S follows by the distance O really goes after the clamp, which keeps the angle. This has
        // to come before w[5] changes, as it needs O's old place.
        w[4] = Moved(w[4], x - w[5].x(), 0);
        w[5].setX(DXClampToInt(x));
        return;
    }
    // A corner: an upright rectangle of the least size or more; O keeps
    // its place along the top face, S its offset from O.
    const double width = std::max(1.0, double(w[1].x()) - w[0].x());
    // The share is taken before the corner moves: O at 1000 on a face of 4000 gives 0.25 and lands
    // at 1500 when the face grows to 6000. The least width of 1 avoids a division by zero.
    const double along = (double(w[5].x()) - w[0].x()) / width;
    const QPoint offset = DXSubClamped(w[4], w[5]);
    DXDragUprightCorner(w, k, dx, dy, MinSize(), MaxHeight());
    w[5] = QPoint(DXTruncToInt(w[0].x() + along * (double(w[1].x()) - w[0].x())), w[0].y());
    w[4] = DXAddClamped(w[5], offset);
}

// --- the glass block ------------------------------------------------------------------------

CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus::
    CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus(unsigned short n, long width, long height)
    : CDrawObject_Photology_Physics_Refraction_Surface_thus(n, width, height)
{
    const int w = int(width), h = int(height);
    // The block is twice the given width and one and a half times the height, so the points the
    // mirror set are placed anew. A size of 2000 by 2000 reaches to (4000, 3000), with the source
    // at (1000, -1000) and the entry at (2000, 0).
    if (m_nPointCount >= 6) {
        m_ptPoints[1] = QPoint(2 * w, 0);
        m_ptPoints[2] = QPoint(2 * w, 3 * h / 2);
        m_ptPoints[3] = QPoint(0, 3 * h / 2);
        m_ptPoints[4] = QPoint(w / 2, -h / 2);
        m_ptPoints[5] = QPoint(w, 0);
    }
    m_propArrow2.m_nEndKind = DX_ARROW_TRIANGLE;
    // Just a starting value; DrawNormal sets the entry angle from S and O before each trace.
    m_refraction.m_dEntryAngle = DX_PI / 6;
    m_refraction.m_nVertexCount = 4;
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus::Assign(CDrawObject *pSrc)
{
    CDrawObject_Photology_Physics_Refraction_Surface_thus::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus *>(pSrc)) {
        m_propArrow2 = p->m_propArrow2;
        // The index is the one setting copied from the refraction; entry point, angle and traced
        // points are worked out again in drawing.
        m_refraction.m_dInsideIndex = p->m_refraction.m_dInsideIndex;
    }
    m_refracted.Reset();
    m_reflected.Reset();
}

double CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus::PageAngle()
{
    // Signed, with 0 for light along the normal and positive values for a source on the right: a
    // source up and to the left, at 135 degrees, gives 90 - 135 = -45.
    return (DX_PI_2 - Direction(Unturned(5), Unturned(4))) * 180 / DX_PI;
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus::PlaceSource(double degrees)
{
    const double a = degrees * kDegree;
    // The reverse of PageAngle: -45 puts the source about 2121 left of and 2121 above O. The
    // distance becomes 3000 whatever it was before.
    SetTurned(4, DXShifted(Unturned(5), 3000 * std::sin(a), -3000 * std::cos(a)));
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus::CDrawObjectAdjustActive()
{
    if (!DXLightItem(this)) {
        CDrawObject_Photology_Physics_Refraction_Surface_thus::CDrawObjectAdjustActive();
        return;
    }
    // Both dots run together; the one that is through waits for the other.
    if (m_refracted.index < m_refracted.front.m_nGenerated)
        ++m_refracted.index;
    if (m_reflected.index < m_reflected.front.m_nGenerated)
        ++m_reflected.index;
    // An index that has reached the number of points draws nothing, so the finished dot is hidden
    // until both are through and start again from 0 together.
    if (m_refracted.index >= m_refracted.front.m_nGenerated && m_reflected.index >= m_reflected.front.m_nGenerated)
        m_refracted.index = m_reflected.index = 0;
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus::ActiveAdjustCDrawObject()
{
    if (!DXLightItem(this)) {
        CDrawObject_Photology_Physics_Refraction_Surface_thus::ActiveAdjustCDrawObject();
        return;
    }
    m_refracted.Reset();
    m_reflected.Reset();
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 6)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPoint S = p[4], O = p[5], S2(2 * O.x() - S.x(), S.y());
    Refraction2D &r = m_refraction;
    // Entry point and angle must be set before LastPoint traces the ray through the outline p, and
    // the traced points read below are valid only after it.
    r.m_ptEntry = O;
    r.m_dEntryAngle = DX_PI_2 - Direction(O, S);
    r.LastPoint(p);

    painter.setPen(BlackPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(p, GetPickPointCount());
    const tagPropertyLineArrow incident = DXEndArrow(m_propArrow2);
    incident.DrawArrowLine(painter, S, O, modes);
    incident.DrawArrowLine(painter, O, S2, modes);
    m_propLine.Select(painter, modes);
    // The normal reaches as far below the block as S stands above it: with the top at 100, S at 40
    // and the bottom at 300 it ends at 360.
    painter.drawLine(QPoint(O.x(), S.y()), QPoint(O.x(), p[2].y() + p[0].y() - S.y()));
    const QPoint N(O.x(), S.y() - 5);
    const double incidence = ModelIncidence(this);
    DrawArcNum(O, N, S2, painter, -1, incidence);
    DrawArcNum(O, N, S, painter, 1, incidence);
    // Light exactly along the face does not enter the block, so neither an inner ray nor a dot is
    // drawn.
    const double level = Direction(O, S);
    if (level == DX_PI || level == 0.0)
        return;
    // The refracted ray through the block and out.
    painter.setPen(BlackPen());
    const tagPropertyLineArrow arrow = DXEndArrow(m_propArrow);
    // The traced points count from 1, so three of them give the pieces 1 to 2 and 2 to 3.
    for (int i = 1; i < r.m_nPointCount; ++i)
        arrow.DrawArrowLine(painter, r.m_ptPoints[i], r.m_ptPoints[i + 1], modes);
    const QPoint X = r.m_ptPoints[2];
    // The lower leg of the angle points straight down, as long as the inner ray but no further
    // than 5 past the block's bottom. Its length also sets the size of the arc, which is a third
    // of it.
    const QPoint N2(O.x(), DXTruncToInt(O.y() + std::min(Distance(O, X), double(p[2].y()) - O.y()) + 5));
    DrawArcNum(O, N2, X, painter);
    if (!DXLightItem(this))
        return;
    painter.setBrush(QBrush(Qt::green));
    // Both paths begin at S; this one goes on through the traced points, the reflected one from O
    // to S2.
    QVector<QPoint> refracted{S};
    for (int i = 1; i <= r.m_nPointCount; ++i)
        refracted << r.m_ptPoints[i];
    m_refracted.Draw(painter, refracted);
    m_reflected.Draw(painter, {S, O, S2});
}

// --- the prism ------------------------------------------------------------------------------

namespace {

QPoint PrismPoint(CGeometryObject *g, int i) { return DXAddClamped(g->GetRect().topLeft(), g->m_ptPoints[i]); }

// The prism's angle of incidence, from the outward normal of face 0-1.
double PrismAngle(CGeometryObject *prism)
{
    const QPoint p0 = PrismPoint(prism, 0), p1 = PrismPoint(prism, 1);
    const QPoint S = PrismPoint(prism, 3), O = PrismPoint(prism, 4);
    // Positive when the source lies between the normal and the apex side. A face running straight
    // up (90 degrees) has its normal at 180, so light from 150 gives 30 and light from 210 gives
    // -30.
    return -(Direction(O, S) - (Direction(p1, p0) + DX_PI_2)) * 180 / DX_PI;
}

void PlacePrismSource(CGeometryObject *prism, double degrees)
{
    const QPoint p0 = PrismPoint(prism, 0), O = PrismPoint(prism, 4);
    // The reverse of PrismAngle. O lies on face 0-1, so the direction from O to point 0 stands for
    // the face's own: 90 + 90 - 30 puts the source at 150 degrees, and its distance becomes 2000.
    const double b = Direction(O, p0) + DX_PI_2 - degrees * kDegree;
    prism->InitPt1();
    prism->m_ptWorkPoints[3] = DXShifted(O, 2000 * std::cos(b), -2000 * std::sin(b));
    prism->AfterUserDefineSize();
}

} // namespace

CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::
    CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle(unsigned short n, long width, long height)
    : CDrawObject_Basic_Triangle(n, width, height)
{
    const int w = int(width), h = int(height);
    if (m_nPointCount >= 5) {
        m_ptPoints[0] = QPoint(w / 2, -h / 4);
        m_ptPoints[1] = QPoint(0, h);
        m_ptPoints[2] = QPoint(5 * w / 4, h);
        // O is set before the source because the source takes its height, so the first ray comes
        // in level. A size of 2000 by 2000 gives an apex at (1000, -500), O at (500, 750) and the
        // source at (-1000, 750).
        m_ptPoints[4] = DXOpticsMiddle(m_ptPoints[0], m_ptPoints[1]);
        m_ptPoints[3] = QPoint(-h / 2, m_ptPoints[4].y());
    }
    m_propArrow.m_nEndKind = DX_ARROW_TRIANGLE;
    m_refraction.m_dEntryAngle = DX_PI / 6;
    m_refraction.m_nVertexCount = 3;
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_Triangle::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle *>(pSrc)) {
        m_propArrow = p->m_propArrow;
        m_refraction.m_dInsideIndex = p->m_refraction.m_dInsideIndex;
    }
    m_dot.Reset();
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::CreatePropertyChildDialog(
    QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXCreateShapePages(RotationPages(this, false), pages, titles);
    DXAddRefractionPage(pages, titles);
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::OnInitPropertyDialogData(
    int page, CObjectPropertySheet *sheet)
{
    if (CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet)) {
        p->m_dIncidentAngle = PrismAngle(this);
        p->m_dRefractiveIndex = m_refraction.m_dInsideIndex;
    } else {
        DXShowShapePage(this, RotationPages(this, false), page, sheet);
    }
}

bool CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::OnSavePropertyDialogData(
    int page, CObjectPropertySheet *sheet)
{
    CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet);
    if (!p)
        return DXTakeShapePage(this, RotationPages(this, false), page, sheet);
    // As with the mirror's page, an untouched page must not be written back, since
    // PlacePrismSource would reset the source's distance.
    if (DXPageValuesAsShown({PrismAngle(this), m_refraction.m_dInsideIndex},
                            {p->m_dIncidentAngle, p->m_dRefractiveIndex}))
        return true;
    if (std::isfinite(p->m_dIncidentAngle) && std::isfinite(p->m_dRefractiveIndex)) {
        m_refraction.m_dInsideIndex = p->m_dRefractiveIndex;
        PlacePrismSource(this, p->m_dIncidentAngle);
        ActiveAdjustCDrawObject();
    }
    return true;
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::CreatePhysicsWorldItem()
{
    if (!DXBindLightItem(this, DX_LIGHT_DIAGRAM))
        CDrawObject_Basic_Triangle::CreatePhysicsWorldItem();
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::CDrawObjectAdjustActive()
{
    if (DXLightItem(this))
        m_dot.Advance();
    else
        CDrawObject_Basic_Triangle::CDrawObjectAdjustActive();
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::ActiveAdjustCDrawObject()
{
    if (DXLightItem(this))
        m_dot.Reset();
    else
        CDrawObject_Basic_Triangle::ActiveAdjustCDrawObject();
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::initAlivePoint(QPoint *p)
{
    // Relies on LastPoint having run for the same p, as DrawNormal does before it calls this; the
    // path is the source followed by the traced points.
    QVector<QPoint> points{p[3]};
    for (int i = 1; i <= m_refraction.m_nPointCount; ++i)
        points << m_refraction.m_ptPoints[i];
    m_dot.front.Build(points, 8.0);
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 5)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPoint S = p[3], O = p[4];
    Refraction2D &r = m_refraction;
    r.m_ptEntry = O;
    // The same angle as PrismAngle, in radians and on device points: a face at 90 degrees with S
    // at 150 gives 90 - 150 + 90 = 30.
    r.m_dEntryAngle = Direction(p[1], p[0]) - Direction(O, S) + DX_PI_2;
    r.LastPoint(p);

    painter.setPen(BlackPen());
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        painter.drawLine(p[i], p[(i + 1) % 3]);
    const tagPropertyLineArrow arrow = DXEndArrow(m_propArrow);
    arrow.DrawArrowLine(painter, S, O, modes);
    // Too flat a prism (its apex at most 5 mm above the base), or a
    // degenerate one, shows no ray inside.
    const double height = Distance(m_ptPoints[0], m_ptPoints[1]) * std::sin(GetAngle(m_ptPoints[1], m_ptPoints[0], m_ptPoints[2]) * kDegree);
    // A corner of exactly 0 or 180 degrees means the three points lie on one line. The outline and
    // the incoming ray are drawn by now, so only the inner rays and the dot are left out.
    for (int i = 0; i < 3; ++i) {
        const double a = GetAngle(p[i], p[(i + 1) % 3], p[(i + 2) % 3]);
        if (a == 0.0 || a == 180.0)
            return;
    }
    // The height comes from the stored outline and not from device points, so the drawing scale
    // does not decide whether the rays show.
    if (height <= 500)
        return;
    for (int i = 1; i < r.m_nPointCount; ++i)
        arrow.DrawArrowLine(painter, r.m_ptPoints[i], r.m_ptPoints[i + 1], modes);
    if (!DXLightItem(this))
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::yellow));
    if (!m_dot.front.m_byReady)
        initAlivePoint(p);
    m_dot.Draw(painter, {});
}

void CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 5 || k < 0 || k > 4)
        return;
    QPoint *w = m_ptWorkPoints;
    const QPoint a = w[0], b = w[1];
    const double face = Distance(a, b);
    if (k <= 2) {
        // O keeps its place along face 0-1 and S its offset from O; a
        // vertex that would fold the prism over stops on the line through
        // the other two.
        const double along = face > 0 ? Distance(a, w[4]) / face : 0.5;
        // Both along and this offset are taken before the vertex moves, since they describe the
        // old figure; a face without length counts O as being in its middle.
        const QPoint offset = DXSubClamped(w[3], w[4]);
        // Twice the triangle's signed area, whose sign tells which way round the corners run: (0,
        // 0), (10, 0), (0, 10) gives 100, and swapping two corners gives -100.
        auto turn = [](QPoint p, QPoint q, QPoint r) {
            return (double(q.x()) - p.x()) * (double(r.y()) - p.y()) - (double(q.y()) - p.y()) * (double(r.x()) - p.x());
        };
        const double before = turn(w[0], w[1], w[2]);
        w[k] = Moved(w[k], dx, dy);
        const double after = turn(w[0], w[1], w[2]);
        // A change of sign means the vertex has crossed the line through the other two.
        if (before == 0 || after == 0 || (before < 0) != (after < 0))
            w[k] = GetUprightPoint(w[k], w[(k + 1) % 3], w[(k + 2) % 3]);
        w[4] = DXShifted(w[0], along * (double(w[1].x()) - w[0].x()), along * (double(w[1].y()) - w[0].y()));
        w[3] = DXAddClamped(w[4], offset);
        return;
    }
    if (k == 3) {
        // The light's start stays outside face 0-1.
        w[3] = Moved(w[3], dx, dy);
        auto side = [&](QPoint p) {
            return (double(b.x()) - a.x()) * (double(p.y()) - a.y()) - (double(b.y()) - a.y()) * (double(p.x()) - a.x());
        };
        // An equal sign means that the source has come over to the side of vertex 2, into the
        // glass or behind it, and it is put back on the face's line. A product of 0, with the
        // source on the line, is left as it is.
        if (side(w[3]) * side(w[2]) > 0)
            w[3] = GetUprightPoint(w[3], a, b);
        return;
    }
    // O on the face, an eighth of it or more from both vertices.
    if (face <= 0)
        return;
    const QPoint foot = GetUprightPoint(Moved(w[4], dx, dy), a, b);
    // t is the foot's place along the face as a fraction of its length. On a face from (0, 0) to
    // (0, 800) a foot at y 40 gives 0.05, which is raised to 0.125 and puts O at y 100.
    const double t = std::clamp((double(foot.x()) - a.x()) * (double(b.x()) - a.x()) / (face * face)
                                    + (double(foot.y()) - a.y()) * (double(b.y()) - a.y()) / (face * face),
                                0.125, 0.875);
    w[4] = DXShifted(a, t * (double(b.x()) - a.x()), t * (double(b.y()) - a.y()));
}

// --- the lenses -----------------------------------------------------------------------------

CDXLensDiagram::CDXLensDiagram(unsigned short n, long width, long height, int topDivisor)
    : CDrawObject_Basic_Line(n, width, height)
{
    const int h = int(height);
    // Point 2 is the lens's centre, 3 the focus, 4 the foot and 5 the top of the object. A height
    // of 4000 puts the centre at (0, 2000), the focus at x -2000 and the object at x -3000, with
    // its top at y 1000 for a divisor of 4 and at 500 for 8.
    if (m_nPointCount >= 6) {
        m_ptPoints[2] = QPoint(0, h / 2);
        m_ptPoints[3] = QPoint(-h / 2, h / 2);
        m_ptPoints[4] = QPoint(-3 * h / 4, h / 2);
        m_ptPoints[5] = QPoint(-3 * h / 4, h / topDivisor);
    }
    m_dFocalLength = h / 2;
}

void CDXLensDiagram::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_Line::Assign(pSrc);
    if (auto *p = dynamic_cast<CDXLensDiagram *>(pSrc))
        m_dFocalLength = p->m_dFocalLength;
}

namespace {

DXShapePages LensPages(CGeometryObject *lens)
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", lens->m_propLine)};
}

} // namespace

void CDXLensDiagram::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXCreateShapePages(LensPages(this), pages, titles);
}

void CDXLensDiagram::OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    DXShowShapePage(this, LensPages(this), page, sheet);
}

bool CDXLensDiagram::OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    return DXTakeShapePage(this, LensPages(this), page, sheet);
}

void CDXLensDiagram::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 6 || k < 0 || k > 5)
        return;
    QPoint *w = m_ptWorkPoints;
    const QPoint O = w[2];
    switch (k) {
    case 2: {
        // The whole lens, sideways, 500 or more right of F and the object.
        const qint64 least = qint64(std::max(w[3].x(), w[4].x())) + 500;
        // With O at 0, the focus at -2000 and the object at -3000, a drag of -5000 stops at -1500.
        // Focus and object stay where they are, as only points 0 to 2 are moved.
        const qint64 shift = std::max<qint64>(qint64(O.x()) + dx, least) - O.x();
        for (int i = 0; i < 3; ++i)
            w[i] = Moved(w[i], shift, 0);
        break;
    }
    case 0:
    case 1: {
        // Both ends about O: 500 long or more, reaching 500 past the
        // object's top.
        const qint64 reach = std::llabs(qint64(w[5].y()) - O.y()) + 500;
        // An object 1000 high gives a reach of 1500, so an end dragged to 1200 from O still stands
        // at 1500.
        const qint64 half = std::max<qint64>({std::llabs(qint64(w[k].y()) + dy - O.y()), 250, reach});
        // Keeps whichever end was above O above it, so a lens whose point 0 is the lower end does
        // not flip.
        const qint64 sign = w[0].y() <= O.y() ? 1 : -1;
        w[0] = QPoint(O.x(), DXClampToInt(O.y() - sign * half));
        w[1] = QPoint(O.x(), DXClampToInt(O.y() + sign * half));
        break;
    }
    case 5: {
        // The object's top, up or down, 500 or more inside the lens.
        const qint64 half = std::llabs(qint64(w[0].y()) - O.y());
        // A half lens shorter than 500 leaves no room, and most becomes 0, which puts the object's
        // top on the axis.
        const qint64 most = std::max<qint64>(half - 500, 0);
        w[5].setY(DXClampToInt(std::clamp<qint64>(qint64(w[5].y()) + dy, qint64(O.y()) - most, qint64(O.y()) + most)));
        break;
    }
    case 4: {
        const qint64 x = std::min<qint64>(qint64(w[4].x()) + dx, qint64(O.x()) - 500);
        // Foot and top get the same x, so the object stays upright.
        w[5].setX(DXClampToInt(x));
        w[4].setX(DXClampToInt(x));
        break;
    }
    case 3:
        w[3].setX(DXClampToInt(std::min<qint64>(qint64(w[3].x()) + dx, qint64(O.x()) - 500)));
        m_dFocalLength = double(O.x()) - w[3].x();
        break;
    default:
        break;
    }
}

void CDXLensDiagram::DrawCandle(QPainter &painter, const char *name, int x, int axis, int top)
{
    // A picture is loaded once per name and kept. One that fails to load is kept as a null image,
    // so it is not tried again and draws nothing.
    static QHash<QString, QImage> pictures;
    const QString key = QString::fromLatin1(name);
    auto it = pictures.find(key);
    if (it == pictures.end())
        it = pictures.insert(key, QImage(QStringLiteral(":/DravixCore/images/") + key));
    if (it->isNull() || top == axis)
        return;
    // 40 wide about x, from the axis to the top, in floating point: an
    // image far out is beyond the int range's ends.
    const double from = std::min(axis, top), to = std::max(axis, top);
    // The + 1.0 takes in both end rows: an axis at 300 and a top at 180 give a height of 121.
    painter.drawImage(QRectF(x - 20.0, from, 40.0, to - from + 1.0), *it);
}

CDrawObject_Photology_Physics_convex_imaging::CDrawObject_Photology_Physics_convex_imaging(unsigned short n, long width,
                                                                                           long height)
    : CDXLensDiagram(n, width, height, 4)
{
    m_propArrow.m_nStartKind = DX_ARROW_OPEN;
    m_propArrow.m_nEndKind = DX_ARROW_OPEN;
}

CDrawObject_Photology_Physics_Concave_imaging::CDrawObject_Photology_Physics_Concave_imaging(unsigned short n, long width,
                                                                                             long height)
    : CDXLensDiagram(n, width, height, 8)
{
}

void CDrawObject_Photology_Physics_convex_imaging::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 6)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    // A lens line set to no line hides the whole diagram, rays and pictures included.
    if (painter.pen().style() == Qt::NoPen)
        return;
    // The style is changed on a copy, so the lens is drawn solid while the object keeps its own
    // setting.
    tagPropertyLine solid = m_propLine;
    solid.m_nStyle = 1;
    solid.Select(painter, modes);
    m_propArrow.m_nStartKind = m_propArrow.m_nEndKind = DX_ARROW_OPEN;
    if (m_bDrawDragShape)
        painter.drawLine(p[0], p[1]);
    else
        m_propArrow.DrawArrowLine(painter, p[0], p[1], modes);

    const QPoint O = p[2], F = p[3], B = p[4], T = p[5];
    const double u = Distance(B, O), f = Distance(F, O);
    // Negative when the object hangs below the axis, which then also turns the image round.
    const int h = B.y() - T.y();
    const bool upright = T.y() <= B.y();
    auto dot = [&](double x, double y) { DrawDot(painter, QPoint(DXTruncToInt(x), DXTruncToInt(y))); };
    painter.setBrush(QBrush(Qt::black));
    const QPoint F2(DXTruncToInt(O.x() + f), O.y());
    // With u equal to f the lens equation 1/v = 1/f - 1/u has no finite answer, so this case must
    // leave before the image is worked out.
    if (u == f) {
        // The object in the focal plane: parallel rays, no image.
        painter.setPen(BlackPen());
        const tagPropertyLineArrow ray = DXEndArrow(m_propArrow);
        ray.DrawArrowLine(painter, T, QPoint(F2.x(), T.y()), modes);
        ray.DrawArrowLine(painter, T, QPoint(F2.x(), T.y() + h), modes);
        dot(F2.x(), F2.y());
        dot(B.x(), B.y());
        dot(T.x(), T.y());
        painter.drawLine(F, F2);
        DrawCandle(painter, upright ? "lzl.png" : "lzl2.png", B.x(), O.y(), T.y());
        return;
    }
    painter.setPen(BlackPen());
    // Marks the multiples of f on the object's side up to the object, and at least the focus
    // itself: u 500 and f 200 give two dots.
    DrawAxisDots(painter, O.x(), -1, f, std::max<qint64>(1, DXTruncToInt(u / f)), O.y(), 3, 2);
    // By the lens equation, u 300 and f 100 put the image 150 beyond the lens. A negative v means
    // a virtual image on the object's side.
    const double v = ObtainImageDis(u, f);
    const int imageX = DXTruncToInt(O.x() + v);
    const double h2 = ObtainImageSize(u, v, h);
    const QPoint imageTop(imageX, DXTruncToInt(O.y() + h2));
    // The image runs off towards infinity as u nears f, so the count is capped and the loops below
    // draw 100 dots at most. For v 450 and f 100 it is 3, which gives dots at 1 to 4 times f.
    const int count = std::min(DXTruncToInt(std::fabs(v) / f) - 1, 99);
    const QPoint K(O.x(), T.y());
    const tagPropertyLineArrow ray = DXEndArrow(m_propArrow, DX_ARROW_DIAMOND);
    const QPen dashed = BlackPen(Qt::DashLine);
    if (imageX >= O.x()) {
        // A real image, inverted, beyond the lens.
        DrawCandle(painter, upright ? "lzl.png" : "lzl2.png", B.x(), O.y(), T.y());
        DrawCandle(painter, upright ? "lzl2.png" : "lzl.png", imageX, O.y(), imageTop.y());
        // A real image lies beyond the focal length, so the first dot here is the far focus.
        for (int k = 1; k <= count + 1; ++k)
            dot(O.x() + k * f, O.y());
        painter.setPen(BlackPen());
        ray.DrawArrowLine(painter, T, K, modes);
        ray.DrawArrowLine(painter, K, imageTop, modes);
        ray.DrawArrowLine(painter, T, imageTop, modes);
    } else {
        // A virtual image, upright and larger, on the object's side.
        DrawCandle(painter, upright ? "lzl.png" : "lzl2.png", B.x(), O.y(), T.y());
        DrawCandle(painter, upright ? "lzl0.png" : "lzl20.png", imageX, O.y(), imageTop.y());
        for (int k = 1; k <= count + 1; ++k)
            dot(O.x() - k * f, O.y());
        // The loop above marks the object's side, so the far focus needs a dot of its own.
        dot(F2.x(), F2.y());
        painter.setPen(BlackPen());
        ray.DrawArrowLine(painter, T, K, modes);
        painter.setPen(dashed);
        // The dashed lines carry the rays back to the point they seem to come from; no light runs
        // there.
        painter.drawLine(K, imageTop);
        painter.drawLine(T, imageTop);
        painter.drawLine(O, F2);
        painter.drawLine(F, B);
        painter.setPen(BlackPen());
        ray.DrawArrowLine(painter, K, F2, modes);
        // The ray through the centre goes straight on and is drawn as far as the far focus: with h
        // 40, u 50 and f 100 it has dropped 100 * 40 / 50 = 80 below the axis.
        ray.DrawArrowLine(painter, T, QPoint(F2.x(), DXTruncToInt(O.y() + f * (B.y() - T.y()) / u)), modes);
    }
    painter.setPen(dashed);
    painter.drawLine(B, O);
    painter.drawLine(O, QPoint(imageX, O.y()));
}

void CDrawObject_Photology_Physics_Concave_imaging::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 6)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.drawLine(p[0], p[1]);
    // The two strokes at each end open away from the lens, the usual sign for a diverging one;
    // this keeps them outward when point 0 is the lower end.
    const int outward = p[0].y() <= p[1].y() ? 1 : -1;
    for (int side : {-6, 6}) {
        painter.drawLine(p[0], QPoint(p[0].x() + side, p[0].y() - outward * 6));
        painter.drawLine(p[1], QPoint(p[1].x() + side, p[1].y() + outward * 6));
    }
    const QPoint O = p[2], F = p[3], B = p[4], T = p[5];
    const double u = Distance(B, O), f = Distance(F, O);
    const int h = B.y() - T.y();
    const bool upright = T.y() <= B.y();
    // Always a virtual image, upright and smaller, between F and O.
    const double v = 1 / (-1 / f - 1 / u);
    // Both v and h2 come out negative for an upright object: u 300, f 150 and h 60 give v = -100
    // and h2 = -20, an image 20 high standing 100 left of the lens.
    const double h2 = v * h / u;
    const int imageX = DXTruncToInt(O.x() + v);
    DrawCandle(painter, upright ? "lzl.png" : "lzl2.png", B.x(), O.y(), T.y());
    DrawCandle(painter, upright ? "lzl0.png" : "lzl20.png", imageX, O.y(), DXTruncToInt(O.y() + h2));

    painter.setPen(BlackPen());
    painter.setBrush(QBrush(Qt::black));
    const QPen dashed = BlackPen(Qt::DashLine);
    auto dot = [&](double x) { DrawDot(painter, QPoint(DXTruncToInt(x), O.y()), 2, 1); };
    const int n = DXTruncToInt(u / f);
    const QPoint F2(DXTruncToInt(O.x() + f), O.y());
    // n counts the whole focal lengths that fit before the object. When the object stands inside
    // the focus n is 0, and the two foci are marked directly and joined.
    if (n >= 1) {
        for (int dir : {-1, 1})
            DrawAxisDots(painter, O.x(), dir, f, n, O.y(), 2, 1);
        painter.setPen(dashed);
        painter.drawLine(B, QPoint(DXTruncToInt(O.x() + n * f), O.y()));
    } else {
        dot(F.x());
        dot(F2.x());
        painter.setPen(dashed);
        painter.drawLine(F, F2);
    }
    const QPoint V(O.x(), T.y());
    const tagPropertyLineArrow ray = DXEndArrow(m_propArrow, DX_ARROW_NOTCHED);
    painter.setPen(BlackPen());
    ray.DrawArrowLine(painter, T, V, modes);
    painter.setPen(dashed);
    // Beyond the lens the level ray spreads as if it came from F, which this dashed line shows.
    painter.drawLine(F, V);
    painter.setPen(BlackPen());
    // The ray through the centre is not bent: it ends as far beyond the lens as the object is in
    // front of it, and h below the axis.
    ray.DrawArrowLine(painter, T, QPoint(DXTruncToInt(O.x() + u), O.y() + h), modes);
    // Continues the line from F through V to the same x: with h 60, u 300 and f 150 it ends 60 *
    // 450 / 150 = 180 above the axis.
    ray.DrawArrowLine(painter, V, QPoint(DXTruncToInt(O.x() + u), DXTruncToInt(O.y() - h * (O.x() + u - F.x()) / f)), modes);
}

