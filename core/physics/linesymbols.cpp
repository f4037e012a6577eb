/*
 * Builds, stores, hit-tests, drags and draws electrical symbols that sit on a line between two
 * ends. Seven points drive everything: 0 and 1 are the ends, 2 and 3 the body's ends on the axis,
 * 4 and 5 its half-height handles and 6 its centre, and methods that index them first check the
 * count. One signed byte, m_chSourceType, picks the symbol: zero and below are cells, positive
 * values the other kinds. The constructors lay out the points, ChangingSize reshapes the work copy
 * while a handle is dragged, and DrawNormal derives the body's corners from whichever points it is
 * given.
 */
#include "physics/linesymbols.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/dxpainter.h"
#include "foundation/dxshowncurves.h"
#include "foundation/filetag.h"
#include "shapes/basicpolygon.h"
#include "subjectpages/electricspages.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr int kPoints = 7;
// The arctangent of 1/2, so an arrowhead opened by this angle to each side of its axis is as wide
// at the base as it is long.
constexpr double kAtanHalf = 0.46364760900080615;

// The body's corners from the seven points: v = P4 - P6 is its half height.
struct Body
{
    // Since v is added to or subtracted from points 2 and 3, the corners follow the body at any
    // rotation. With P4 above P6, v points up and tl and tr are the upper corners; point 5 is not
    // consulted.
    QPoint v, tl, bl, br, tr;
    explicit Body(const QPoint* p)
        : v(DXSubClamped(p[4], p[6])), tl(DXAddClamped(p[2], v)), bl(DXSubClamped(p[2], v)),
          br(DXSubClamped(p[3], v)), tr(DXAddClamped(p[3], v))
    {
    }
};

// sum of k * p over the terms, divided by div, per coordinate (truncated).
QPoint mix(std::initializer_list<std::pair<qint64, QPoint>> terms, qint64 div)
{
    // The sums are 64-bit because weighted coordinates can exceed an int before the division
    // brings them back into range. The weights normally add up to div, which makes the result a
    // weighted mean; a negative weight reaches outside the given points.
    qint64 x = 0, y = 0;
    for (const auto& t : terms) {
        x += t.first * t.second.x();
        y += t.first * t.second.y();
    }
    return QPoint(DXClampToInt(x / div), DXClampToInt(y / div));
}

// Offsets along the axis of direction theta (u) and along its normal on
// the side of P4 (n), each truncated.
QPoint alongU(QPoint z, double s, double theta)
{
    // The sine is negated because y grows downwards while theta turns the other way. With theta 0
    // and s 10, alongU moves the point 10 to the right and alongN moves it 10 up; a negative s
    // goes the opposite way.
    return DXAddClamped(z, QPoint(DXTruncToInt(s * std::cos(theta)), -DXTruncToInt(s * std::sin(theta))));
}
QPoint alongN(QPoint z, double s, double theta)
{
    return DXAddClamped(z, QPoint(-DXTruncToInt(s * std::sin(theta)), -DXTruncToInt(s * std::cos(theta))));
}

// A polygon filled with a solid colour (or left hollow) and outlined.
void polygon(QPainter& painter, std::initializer_list<QPoint> points, const QBrush& brush)
{
    const QVector<QPoint> v(points);
    painter.setBrush(brush);
    DXDrawShownPolygon(painter, v.constData(), v.size());
}

QRect circleSquare(QPointF c, double r)
{
    return QRect(DXTruncToInt(c.x() - r), DXTruncToInt(c.y() - r), DXTruncToInt(2 * r), DXTruncToInt(2 * r));
}

// A dot filled and stroked with the painter's pen and brush, as
// drawEllipse draws it. Qt's dasher makes a wide dashed pen's outline at
// once, but its rasterizer then walks every row each edge of it spans:
// thousands for the pack's dots, whose pen is twice as wide as their
// radius. On an image or a widget whose painter does not scale (where Qt
// strokes with the flattening QPainterPathStroker uses) the same outline
// is filled by the rows that show.
void drawDot(QPainter& painter, const QRect& square)
{
    constexpr double kWide = 64; // narrower pens are quick as they are
    const QPen pen = painter.pen();
    const QPaintEngine* engine = painter.paintEngine();
    qreal scale = 0;
    // The shortcut covers only built-in dash styles with a wide, non-cosmetic pen on a raster
    // engine at scale 1. Everything else takes the ordinary ellipse call.
    if (pen.style() == Qt::NoPen || pen.style() == Qt::SolidLine || pen.style() == Qt::CustomDashLine || pen.isCosmetic()
        || pen.widthF() < kWide || !engine || engine->type() != QPaintEngine::Raster
        || !qt_scaleForTransform(painter.deviceTransform(), &scale) || scale != 1) {
        painter.drawEllipse(square);
        return;
    }
    QPainterPath dot;
    dot.addEllipse(QRectF(square.normalized()));
    // The interior is filled first with the pen off, then the dashed outline is laid over it as a
    // filled path, which keeps the order drawEllipse uses. The pen is put back at the end because
    // the caller goes on drawing with it.
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(square);
    DXFillShownPath(painter, QPainterPathStroker(pen).createStroke(dot), pen.brush());
    painter.setPen(pen);
}

} // namespace

CDrawObject_Physics_Electrics_Source::CDrawObject_Physics_Electrics_Source(unsigned short n, long width, long height)
    : CDXPhysicsPages(n, width, height)
{
    // With fewer than seven points the writes below would run past the array, so such an object is
    // left as the base class built it.
    if (m_nPointCount < kPoints)
        return;
    const int w = int(width), h = int(height);
    m_ptPoints[0] = QPoint(0, h / 2);
    m_ptPoints[1] = QPoint(w, h / 2);
    m_ptPoints[2] = QPoint(w / 3, h / 2);
    m_ptPoints[3] = QPoint(2 * w / 3, h / 2);
    m_ptPoints[4] = QPoint(w / 2, 0);
    m_ptPoints[5] = QPoint(w / 2, h);
    m_ptPoints[6] = QPoint(w / 2, h / 2);
}

CDrawObject_Physics_Electrics_Light::CDrawObject_Physics_Electrics_Light(unsigned short n, long width, long height)
    : CDrawObject_Physics_Electrics_Source(n, width, height)
{
    m_chSourceType = Lamp;
    if (m_nPointCount >= kPoints) {
        const int w = int(width), h = int(height);
        // The base constructor has already put points 2 and 3 at mid height, so only x changes.
        // The body becomes a square of side h about the centre: w = 400 and h = 100 give x = 150
        // and 250.
        m_ptPoints[2].rx() = w / 2 - h / 2;
        m_ptPoints[3].rx() = w / 2 + h / 2;
    }
}

CDrawObject_Physics_Electrics_Capacitance::CDrawObject_Physics_Electrics_Capacitance(unsigned short n, long width,
                                                                                     long height)
    : CDrawObject_Physics_Electrics_Source(n, width, height)
{
    m_chSourceType = Capacitor;
    if (m_nPointCount >= kPoints) {
        const int w = int(width);
        // The body narrows to the middle quarter of the width: w = 800 gives x = 300 and 500
        // instead of the base's 266 and 533.
        m_ptPoints[2].rx() = 3 * w / 8;
        m_ptPoints[3].rx() = 5 * w / 8;
    }
}

// The row's value becomes the kind byte only when builtAs is set; otherwise the kind chosen by the
// constructor stays.
void DXPhysicsRowValues(CDrawObject_Physics_Electrics_Source* object, const DXClassIdRow& row)
{
    if (row.builtAs)
        object->m_chSourceType = qint8(row.value1);
}

namespace {

// The type page keeps the kind byte's encoding.
DX_OWN_PAGE(SourceType, CDrawObject_Physics_Electrics_Source, CPropertyElectricsSource,
            p->FromElementByte(f->m_chSourceType), f->m_chSourceType = p->ToElementByte())

} // namespace

DXShapePages CDrawObject_Physics_Electrics_Source::Pages()
{
    return {SourceTypePage("IDS_PROPERTY_TYPE"), DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)};
}

void CDrawObject_Physics_Electrics_Source::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    // The source may be an object of another class, in which case only the base part is copied and
    // the kind is left alone.
    if (auto* symbol = dynamic_cast<CDrawObject_Physics_Electrics_Source*>(source))
        m_chSourceType = symbol->m_chSourceType;
}

bool CDrawObject_Physics_Electrics_Source::Read(QIODevice* device)
{
    // The keeper has to exist before the base class reads, since that read may replace the points.
    // Any count other than seven is refused, even after a complete read, because the rest of the
    // class indexes points 0 to 6.
    DXPointKeeper keep(this);
    const bool whole = CDXPhysicsPages::Read(device);
    if (m_nPointCount == kPoints)
        return whole;
    keep.Restore();
    return false;
}

// Returns whether the tag is known here, not whether its byte could be read: a failed read still
// returns true and leaves the kind as it was. The byte is not checked against the known kinds.
bool CDrawObject_Physics_Electrics_Source::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32)
{
    if (tag != DX_TAG_SOURCE_TYPE)
        return false;
    qint8 type = m_chSourceType;
    if (DxRead(device, type))
        m_chSourceType = type;
    return true;
}

void CDrawObject_Physics_Electrics_Source::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_SOURCE_TYPE, 1);
    DxWrite<qint8>(device, m_chSourceType);
    block.End();
}

bool CDrawObject_Physics_Electrics_Source::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < kPoints)
        return false;
    if (CDXPhysicsPages::PtInRegion(devicePoint))
        return true;
    const QPoint e = DXSubClamped(m_ptPoints[4], m_ptPoints[6]);
    const QPoint origin = GetRect().topLeft();
    const QPoint d2 = DXAddClamped(origin, m_ptPoints[2]), d3 = DXAddClamped(origin, m_ptPoints[3]);
    // The corners go round the outline in order; swapping two neighbours would make the
    // quadrilateral cross itself. This makes the whole body clickable, in addition to what the
    // base class accepts.
    QPoint quad[4] = {ToDevice(DXAddClamped(d2, e)), ToDevice(DXSubClamped(d2, e)), ToDevice(DXSubClamped(d3, e)),
                      ToDevice(DXAddClamped(d3, e))};
    return PtInPloygonExtra(devicePoint, quad, 4);
}

int CDrawObject_Physics_Electrics_Source::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < kPoints)
        return CDXPhysicsPages::GetDragTagPoint(points);
    // Leads together at most 2 mm longer than the body: the ends alone.
    if (Distance(m_ptPoints[0], m_ptPoints[1]) <= Distance(m_ptPoints[2], m_ptPoints[3]) + 200) {
        // The two handles offered are points 0 and 1 in that order, so their indices still match
        // those ChangingSize expects. With a body 1000 long, ends up to 1200 apart get only these
        // two. A null array just asks for the count.
        if (points) {
            points[0] = m_ptPoints[0];
            points[1] = m_ptPoints[1];
        }
        return 2;
    }
    return CDXPhysicsPages::GetDragTagPoint(points);
}

QRect CDrawObject_Physics_Electrics_Source::GetChangeRect()
{
    QRect r = CDXPhysicsPages::GetChangeRect();
    if (m_nPointCount < kPoints)
        return r;
    const QPoint* w = m_ptWorkPoints;
    const QPoint e = DXSubClamped(w[4], w[6]);
    // The corners are not among the seven points, so a rotated body can reach beyond the base
    // rectangle. QRect(p, p) is one unit wide and high, not null, so united does take it into
    // account.
    for (const QPoint& p : {DXAddClamped(w[2], e), DXSubClamped(w[2], e), DXAddClamped(w[3], e), DXSubClamped(w[3], e)})
        r = r.united(QRect(p, p));
    return r;
}

void CDrawObject_Physics_Electrics_Source::ChangingSize(int dx, int dy)
{
    const int i = m_nDragType;
    if (m_nPointCount < kPoints || i < 0 || i >= kPoints)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint origin = GetRect().topLeft();
    QPoint d[kPoints];
    // The points before the drag, moved by the origin to be comparable with the work points. They
    // supply the proportions and the body size below, while w is rewritten step by step.
    for (int j = 0; j < kPoints; ++j)
        d[j] = DXAddClamped(origin, m_ptPoints[j]);

    if (m_chSourceType == Lamp && i >= 2 && i <= 5) {
        // Any body handle resizes the lamp's square about its centre.
        const double r = Distance(w[6], DXAddClamped(w[i], QPoint(dx, dy)));
        const double theta = GetAdjustAtanAngle(w[0], w[1]);
        w[2] = alongU(w[6], -r, theta);
        w[3] = alongU(w[6], r, theta);
        w[4] = alongN(w[6], r, theta);
        w[5] = alongN(w[6], -r, theta);
        return;
    }
    if (i == 0 || i == 1) {
        // The centre keeps its fraction of the way between the ends, along
        // the dominant axis of the symbol before the drag.
        const double theta0 = GetAdjustAtanAngle(d[0], d[1]);
        // Steep means nearer the vertical than the horizontal. The fraction is then measured along
        // y, because the ends' x values may be nearly or exactly equal.
        const bool steep = (theta0 > DX_PI / 4 && theta0 < 3 * DX_PI / 4) || (theta0 > 5 * DX_PI / 4 && theta0 < 7 * DX_PI / 4);
        auto coord = [&](QPoint p) { return steep ? qint64(p.y()) : qint64(p.x()); };
        const qint64 g = (coord(d[2]) + coord(d[3])) / 2;
        const qint64 below = g - coord(d[0]), above = coord(d[1]) - g;
        DXMoveBy(w[i], dx, dy);
        // Called before the centre is worked out, so that any change it makes to the ends carries
        // through to the body.
        ChangingSize_ShiftAdjust();
        if (above == 0) {
            // The body was centred on the second end, and stays on it.
            w[6] = w[1];
        } else {
            // t is the ratio of the distances from the centre to the two ends. Ends at 0 and 400
            // with the centre at 300 give t = 3; dragging the second end to 800 puts the centre at
            // 800 * 3 / 4 = 600. A ratio of -1 means the ends coincide on this axis and would
            // divide by zero, so the centre then stays put.
            const double t = double(below) / double(above);
            if (t != -1.0)
                w[6] = QPoint(DXTruncToInt((double(w[1].x()) * t + w[0].x()) / (t + 1)),
                              DXTruncToInt((double(w[1].y()) * t + w[0].y()) / (t + 1)));
        }
        const double theta = GetAdjustAtanAngle(w[0], w[1]);
        // The size comes from the points before the drag, so truncation in the work points does
        // not shrink the body step by step.
        const double half = Distance(d[2], d[3]) * 0.5, hh = Distance(d[4], d[6]);
        w[2] = alongU(w[6], -half, theta);
        w[3] = alongU(w[6], half, theta);
        w[4] = alongN(w[6], hh, theta);
        w[5] = alongN(w[6], -hh, theta);
        return;
    }
    if (i == 4 || i == 5) {
        // The height changes symmetrically, the handle on the normal
        // through the centre.
        const double phi = GetAdjustAtanAngle(w[6], w[1]);
        // Turning by -phi lays the axis level, where keeping the handle on the normal is just a
        // matter of giving it the centre's x; the second rotation turns it back. The opposite
        // handle is the mirror image: centre y 100 and handle y 70 give 130.
        QPoint q = RotatePoint(DXAddClamped(w[i], QPoint(dx, dy)), w[6], -phi);
        q.rx() = w[6].x();
        w[i] = RotatePoint(q, w[6], phi);
        w[i == 4 ? 5 : 4] = DXSubClamped(DXAddClamped(w[6], w[6]), w[i]);
        return;
    }
    if (i == 2 || i == 3) {
        // Level and upright axes are handled first because the slope of the axis or of its normal
        // would otherwise need a division by zero.
        if (d[0].y() == d[1].y()) {
            w[i].rx() = DXClampToInt(qint64(w[i].x()) + dx);
        } else if (d[0].x() == d[1].x()) {
            w[i].ry() = DXClampToInt(qint64(w[i].y()) + dy);
        } else {
            // The pointer's distance from the normal through the centre,
            // on the side of the axis it lies.
            const QPoint xy = DXAddClamped(w[i], QPoint(dx, dy));
            const double p = -1.0 / ((double(d[1].y()) - d[0].y()) / (double(d[1].x()) - d[0].x()));
            // Distance from xy to the line y = p * x + b through the centre. For an axis of slope
            // 1, p is -1; with the centre at (0, 0) and the pointer at (30, 0) it is 30 / sqrt(2),
            // about 21.2.
            const double dist = std::abs(xy.x() * p - xy.y() + (w[6].y() - w[6].x() * p)) / std::sqrt(p * p + 1);
            const double theta = GetAdjustAtanAngle(w[0], w[1]);
            const double alpha = AdjustRadian(GetAdjustAtanAngle(w[6], xy) - theta, 1);
            // The distance has no sign, so the angle supplies it: within a quarter turn of the
            // axis direction the handle goes towards the second end, otherwise towards the first.
            // A handle can therefore cross the centre.
            w[i] = alongU(w[6], alpha < DX_PI_2 || alpha > DX_3PI_2 ? dist : -dist, theta);
        }
        w[i == 2 ? 3 : 2] = DXSubClamped(DXAddClamped(w[6], w[6]), w[i]);
        return;
    }
    // The centre slides the body along the axis.
    const QPoint before = w[6];
    if (d[0].y() == d[1].y()) {
        w[6].rx() = DXClampToInt(qint64(w[6].x()) + dx);
    } else if (d[0].x() == d[1].x()) {
        w[6].ry() = DXClampToInt(qint64(w[6].y()) + dy);
    } else {
        const double m = (double(d[1].y()) - d[0].y()) / (double(d[1].x()) - d[0].x());
        const QPoint q = DXAddClamped(w[6], QPoint(dx, dy));
        // The foot of the perpendicular from the pointer to the axis. With the first end at (0,
        // 0), slope 1 and the pointer at (10, 0), x is 5 and the centre lands on (5, 5). Computing
        // y from the truncated x keeps the centre on the axis to within rounding.
        const double x = ((q.x() * (-1 / m) - q.y()) - w[0].x() * m + w[0].y()) / (-1 / m - m);
        const double tx = std::trunc(x);
        w[6] = QPoint(DXTruncToInt(tx), DXTruncToInt(tx * m - w[0].x() * m + w[0].y()));
    }
    const QPoint shift = DXSubClamped(w[6], before);
    // Points 2 to 5 take the centre's actual shift, not dx and dy, so the body keeps its shape and
    // the ends stay where they are.
    for (int j = 2; j <= 5; ++j)
        w[j] = DXAddClamped(w[j], shift);
}

void CDrawObject_Physics_Electrics_Source::DrawLightInside(QPainter& painter, QPoint tl, QPoint bl, QPoint tr, QPoint br)
{
    if (m_chSourceType != Lamp)
        return;
    m_propLine.Select(painter, GetDrawModes());
    // The diagonals of the body square clipped to the lamp's circle.
    const double k1 = 0.17157287525380996, k2 = 5.828427124746188;
    auto at = [](QPoint a, QPoint b, double k) {
        return QPoint(DXTruncToInt((a.x() + k * b.x()) / (1 + k)), DXTruncToInt((a.y() + k * b.y()) / (1 + k)));
    };
    painter.drawLine(at(tl, br, k1), at(tl, br, k2));
    painter.drawLine(at(bl, tr, k1), at(bl, tr, k2));
}

void CDrawObject_Physics_Electrics_Source::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < kPoints)
        return;
    const QPoint* p = points;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    const QBrush solid(DXOpaque(m_propLine.m_nColor));
    // While the drag shape is shown, bodies that use this brush stay hollow.
    const QBrush fill = m_bDrawDragShape ? QBrush(Qt::NoBrush) : solid;

    // Each end is led to the nearer body end.
    if (Distance(p[0], p[3]) >= Distance(p[0], p[2])) {
        painter.drawLine(p[0], p[2]);
        painter.drawLine(p[1], p[3]);
    } else {
        painter.drawLine(p[0], p[3]);
        painter.drawLine(p[1], p[2]);
    }

    const Body b(p);
    const int type = m_chSourceType;
    if (type <= 0) {
        // A kind of -n draws n cells, and 0 draws three with the middle one replaced by dots.
        // Plates and gaps are equally spaced, hence 2 * cells - 1 steps: a level body 100 long
        // with three cells has steps of 20, long thin plates at 0, 40 and 80 and short thick ones
        // at 20, 60 and 100.
        const int cells = type == 0 ? 3 : -type;
        const double sx = (double(p[3].x()) - p[2].x()) / (2 * cells - 1);
        const double sy = (double(p[3].y()) - p[2].y()) / (2 * cells - 1);
        const QPoint half(b.v.x() / 2, b.v.y() / 2);
        tagPropertyLine thick = m_propLine;
        // The width field has 16 bits; without the cap a width of 40000 would double to 80000 and
        // wrap to 14464.
        thick.m_nWidth = quint16(std::min(2 * int(m_propLine.m_nWidth), 0xffff));
        for (int i = 0; i < cells; ++i) {
            const QPoint a = DXAddClamped(p[2], QPoint(DXTruncToInt(2 * i * sx), DXTruncToInt(2 * i * sy)));
            const QPoint c = DXAddClamped(a, QPoint(DXTruncToInt(sx), DXTruncToInt(sy)));
            if (type == 0 && i == 1) {
                // The pack's middle cell: three dots.
                const double r = std::max<long>(1, ToPixel(m_propLine.m_nWidth));
                painter.setBrush(solid);
                for (const QPoint& q : {a, c, DXMid(a, c)})
                    drawDot(painter, circleSquare(q, r));
                painter.setBrush(Qt::NoBrush);
                continue;
            }
            // Needed on each round, since the previous cell leaves the thick pen selected.
            m_propLine.Select(painter, modes);
            painter.drawLine(DXAddClamped(a, b.v), DXSubClamped(a, b.v));
            thick.Select(painter, modes);
            painter.drawLine(DXAddClamped(c, half), DXSubClamped(c, half));
        }
        m_propLine.Select(painter, modes);
        return;
    }
    switch (type) {
    case Resistor:
        polygon(painter, {b.tl, b.bl, b.br, b.tr}, Qt::NoBrush);
        break;
    case SlidingResistor: {
        // For a body from (0, 0) to (120, 80) the box spans x 40 to 120 and y 20 to 60. The
        // slider's wire runs (40, 40), (0, 40), (0, 0), (80, 0), (80, 20), ending at the middle of
        // the box's upper edge.
        const QPoint q0 = mix({{6, b.tl}, {2, b.bl}, {1, b.br}, {3, b.tr}}, 12);
        const QPoint q1 = mix({{2, b.tl}, {6, b.bl}, {3, b.br}, {1, b.tr}}, 12);
        const QPoint q2 = mix({{1, b.tr}, {3, b.br}}, 4), q3 = mix({{1, b.br}, {3, b.tr}}, 4);
        polygon(painter, {q0, q1, q2, q3}, Qt::NoBrush);
        const QPoint r0 = mix({{4, p[2]}, {1, b.br}, {1, b.tr}}, 6);
        const QPoint r3 = mix({{1, b.tl}, {2, b.tr}}, 3);
        const QPoint r4 = mix({{3, b.tl}, {1, b.bl}, {6, b.tr}, {2, b.br}}, 12);
        const QPoint slider[5] = {r0, p[2], b.tl, r3, r4};
        DXDrawShownPolyline(painter, slider, 5);
        // The slider's arrowhead, filled even in the drag shape.
        const double theta = GetAdjustAtanAngle(r4, r3);
        const double s = std::min(0.75 * Distance(r3, r4), double(ToPixel(120)));
        // The sides are sqrt(1.25) times s so that the head is s long and s wide. With 20 between
        // r3 and r4, s is 15 unless the cap of ToPixel(120) is smaller, which leaves part of the
        // wire visible behind the head.
        const double l = s * std::sqrt(1.25);
        polygon(painter, {r4, DXPolar(r4, l, theta + kAtanHalf), DXPolar(r4, l, theta - kAtanHalf)}, solid);
        break;
    }
    case TrimmingResistor:
        painter.drawLine(b.tl, b.br);
        polygon(painter, {mix({{1, b.bl}, {3, b.tl}}, 4), mix({{1, b.tl}, {3, b.bl}}, 4), mix({{1, b.tr}, {3, b.br}}, 4),
                          mix({{1, b.br}, {3, b.tr}}, 4)},
                Qt::NoBrush);
        break;
    case Capacitor:
    case VariableCapacitor:
    case ElectrolyticCapacitor: {
        polygon(painter, {b.tl, b.bl, mix({{2, b.bl}, {1, b.br}}, 3), mix({{2, b.tl}, {1, b.tr}}, 3)}, fill);
        QPoint inner1 = mix({{1, b.bl}, {2, b.br}}, 3), inner2 = mix({{1, b.tl}, {2, b.tr}}, 3);
        if (type == ElectrolyticCapacitor) {
            polygon(painter, {b.tr, b.br, inner1, inner2}, Qt::NoBrush);
            break;
        }
        // Both plates equally thick after the truncating thirds.
        const int dxPlate = DXClampToInt((qint64(b.tr.x()) - inner2.x()) + (qint64(b.tl.x()) - mix({{2, b.tl}, {1, b.tr}}, 3).x()));
        if (dxPlate != 0) {
            inner1.rx() = DXClampToInt(qint64(inner1.x()) + dxPlate);
            inner2.rx() = DXClampToInt(qint64(inner2.x()) + dxPlate);
        }
        polygon(painter, {b.tr, b.br, inner1, inner2}, fill);
        painter.setBrush(Qt::NoBrush);
        // The negative weights extend the diagonal by half the body's width beyond each side: a
        // body from x = 0 to 120 gets a line from 180 to -60.
        if (type == VariableCapacitor)
            painter.drawLine(mix({{3, b.tr}, {-1, b.tl}}, 2), mix({{3, b.bl}, {-1, b.br}}, 2));
        break;
    }
    case Diode:
        polygon(painter, {b.tl, b.bl, p[3]}, fill);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(b.tr, b.br);
        break;
    case SwitchOpen:
    case SwitchClosed: {
        const double r = double(ToPixel(75));
        // The edge from tl to bl is perpendicular to the axis, so its y and x, in this swapped
        // order, are in proportion to the cosine and sine of the axis angle.
        const double theta = GetAdjustAtanAngle(double(b.bl.y()) - b.tl.y(), double(b.bl.x()) - b.tl.x());
        // Each centre lies r inside its body end, so the lead stops at the circle's edge instead
        // of running into it.
        const QPoint c1 = alongU(p[2], r, theta), c2 = alongU(p[3], -r, theta);
        painter.drawEllipse(circleSquare(c1, r));
        painter.drawEllipse(circleSquare(c2, r));
        painter.drawLine(alongN(c1, r, theta), type == SwitchOpen ? b.tr : alongN(c2, r, theta));
        break;
    }
    case Lamp: {
        // The diagonal divided by sqrt(2) is the side of the square, and half of that is the
        // inscribed circle's radius: a side of 100 gives about 50.
        const int r = DXTruncToInt(Distance(b.tl, b.br) * 0.7071067811865476 * 0.5);
        const QPoint c = DXMid(p[2], p[3]);
        painter.drawEllipse(QRect(DXSubClamped(c, QPoint(r, r)), QSize(2 * r, 2 * r)));
        DrawLightInside(painter, b.tl, b.bl, b.tr, b.br);
        break;
    }
    case Fuse:
        if (m_bDrawDragShape)
            painter.drawLine(b.bl, b.tr);
        else
            polygon(painter, {b.tl, b.bl, b.tr}, solid);
        polygon(painter, {b.tl, b.bl, b.br, b.tr}, Qt::NoBrush);
        break;
    // A kind byte with no case here, which loading lets through, shows only its two leads.
    default:
        break;
    }
}
