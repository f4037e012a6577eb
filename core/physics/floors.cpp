/*
 * Draws a straight or arc-shaped ground with a hatched band along one side, and keeps the band's
 * fill, width and side in a shared template base. Each ground calls that base to copy, load and
 * save the band from its own overrides. Painting lays the band down first and the ground line over
 * its edge. The bounds methods repeat the band's geometry in the units of the stored points, so a
 * change to the band's shape has to be made in both places.
 */
#include "physics/floors.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "subjectpages/physicsvaluepages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// The cast succeeds only for a ground on the same base shape, so an arc ground assigned to a
// straight one leaves the band as it was.
template <typename Base>
void CDXFloorShadow<Base>::CopyShadow(CDrawObject* source)
{
    if (auto* floor = dynamic_cast<CDXFloorShadow<Base>*>(source)) {
        m_fillShadow = floor->m_fillShadow;
        m_wShadowLength = floor->m_wShadowLength;
        m_bShadowReverse = floor->m_bShadowReverse;
    }
}

template <typename Base>
bool CDXFloorShadow<Base>::ReadShadow(QIODevice* device, quint32 length)
{
    const qint64 end = device->pos() + length;
    // Everything is read into locals and stored together, so a record that breaks off leaves the
    // present band whole instead of half replaced.
    tagPropertyFill fill = m_fillShadow;
    quint16 width = 0;
    quint8 side = 0;
    if (fill.Read(device, end) && DxRead(device, width) && DxRead(device, side)) {
        m_fillShadow = fill;
        m_wShadowLength = width;
        m_bShadowReverse = side;
    }
    // True even when the read failed: the tag was recognised, whatever became of its contents.
    return true;
}

template <typename Base>
void CDXFloorShadow<Base>::WriteShadow(QIODevice* device)
{
    // A band equal to the default leaves no record, and loading then relies on the constructor's
    // values. Changing a default would therefore change the look of grounds already saved without
    // one.
    if (m_fillShadow == DefaultShadow() && m_wShadowLength == kDefaultLength && m_bShadowReverse == 0)
        return;
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_FLOOR, 0);
    // The order fill, width, side is the one ReadShadow expects.
    m_fillShadow.Write(device);
    DxWrite<quint16>(device, m_wShadowLength);
    DxWrite<quint8>(device, m_bShadowReverse);
    block.End();
}

// The template's bodies are in this file, so other files can link only against the instances named
// here; a ground on another base shape needs its own line.
template class CDXFloorShadow<CDrawObject_Basic_Line>;
template class CDXFloorShadow<CDrawObject_Basic_Arc>;

namespace {

// The band's offset from the line, length d along the side of the
// direction angle (y up) that side selects.
QPoint bandOffset(double angle, double d, bool reverse)
{
    // For a line pointing right, angle 0 and d 200, the plain side gives (0, 200), below the line,
    // and the reverse side (0, -200), above it. The minus sign on the sine turns the y-up angle
    // into y-down coordinates.
    const double u = reverse ? angle + DX_PI_2 : angle - DX_PI_2;
    return QPoint(DXTruncToInt(std::cos(u) * d), -DXTruncToInt(std::sin(u) * d));
}

} // namespace

// --- straight ground ------------------------------------------------------------------------

DXShapePages CDrawObject_Physics_Mechanics_Floor::Pages()
{
    return {DXLinePage("IDS_PROPERTY_FLOOR", m_propLine), DXFillPage("IDS_PROPERTY_SHADOW", m_fillShadow)};
}

void CDrawObject_Physics_Mechanics_Floor::Assign(CDrawObject* source)
{
    CDXFloorShadow::Assign(source);
    CopyShadow(source);
}

QRect CDrawObject_Physics_Mechanics_Floor::GetViewValidRect()
{
    QRect r = GetRect();
    if (m_nPointCount < 2)
        return r;
    // Stored points are relative to the box's top left corner, so it is added before they are
    // compared with the box.
    const QPoint origin = r.topLeft();
    const QPoint a = DXAddClamped(origin, m_ptPoints[0]), b = DXAddClamped(origin, m_ptPoints[1]);
    const QPoint o = bandOffset(GetAdjustAtanAngle(a, b), m_wShadowLength, m_bShadowReverse != 0);
    for (const QPoint& p : {DXAddClamped(a, o), DXAddClamped(b, o)})
        r = r.united(QRect(p, p));
    return r;
}

bool CDrawObject_Physics_Mechanics_Floor::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag == DX_TAG_FLOOR)
        return ReadShadow(device, length);
    if (tag == DX_TAG_FLOOR_OLD) {
        // An older band: its line is dropped, its width kept.
        const qint64 end = device->pos() + length;
        // The line has to be read although it is not kept, because the width comes right after it.
        tagPropertyLine dropped;
        quint16 width = 0;
        if (dropped.Read(device, end) && DxRead(device, width))
            m_wShadowLength = width;
        return true;
    }
    return CDXFloorShadow::OnLoadDeriveProperty(device, tag, length);
}

void CDrawObject_Physics_Mechanics_Floor::OnSaveDeriveProperty(QIODevice* device) { WriteShadow(device); }

void CDrawObject_Physics_Mechanics_Floor::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    // While a drag shape is drawn the band is left out and only the line appears.
    if (!m_bDrawDragShape) {
        m_fillShadow.Select(painter, modes);
        painter.setPen(Qt::NoPen);
        // The points are in pixels here, so the width is converted first; GetViewValidRect uses it
        // as stored.
        const QPoint o = bandOffset(GetAdjustAtanAngle(p[0], p[1]), DXShapeRoot::DblMMToPixel(this, m_wShadowLength),
                                    m_bShadowReverse != 0);
        // The corners go round the band: along the line, across, and back. Swapping the last two
        // would cross the sides into a bow tie.
        const QPoint band[4] = {p[0], p[1], DXAddClamped(p[1], o), DXAddClamped(p[0], o)};
        DXDrawShownPolygon(painter, band, 4);
    }
    // Has to follow the band, which leaves the painter with no pen.
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(p[0], p[1]);
}

// --- arc ground --------------------------------------------------------------------------------

namespace {

// The box starts clear: ticked, OK moves the band to the other side.
DX_OWN_PAGE(Hatch, CDrawObject_Physics_Mechanics_Floor_Arc, CPropertyShadowline,
            (p->m_dHatchLength = f->GetShadowLength(), p->m_bFlipSide = false),
            f->SetShadowPage(p->m_dHatchLength, p->m_bFlipSide))

} // namespace

DXShapePages CDrawObject_Physics_Mechanics_Floor_Arc::Pages()
{
    return {DXLinePage("IDS_PROPERTY_FLOOR", m_propLine), DXFillPage("IDS_PROPERTY_SHADOW", m_fillShadow),
            HatchPage("IDS_PROPERTY_TITLE_USERDEFINE")};
}

void CDrawObject_Physics_Mechanics_Floor_Arc::SetShadowPage(double mm, bool flip)
{
    // Rounds to hundredths: 0.29 * 100 comes out just under 29, and adding 0.5 before the cast
    // keeps it at 29. The clamp precedes the cast because converting a double outside quint16's
    // range is undefined; the widest band is 655.35 mm. NaN or infinity keeps the old width.
    if (std::isfinite(mm))
        m_wShadowLength = quint16(std::clamp(mm * 100 + 0.5, 0.0, 65535.0));
    // Toggles the side relative to the present one, so applying a ticked box twice brings the band
    // back.
    if (flip)
        m_bShadowReverse = m_bShadowReverse ? 0 : 1;
}

void CDrawObject_Physics_Mechanics_Floor_Arc::Assign(CDrawObject* source)
{
    CDXFloorShadow::Assign(source);
    CopyShadow(source);
}

bool CDrawObject_Physics_Mechanics_Floor_Arc::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    // For another tag the && stops before ReadShadow, so nothing is taken from the device.
    return tag == DX_TAG_FLOOR && ReadShadow(device, length);
}

void CDrawObject_Physics_Mechanics_Floor_Arc::OnSaveDeriveProperty(QIODevice* device) { WriteShadow(device); }

QRect CDrawObject_Physics_Mechanics_Floor_Arc::GetViewValidRect()
{
    QRect r = GetRect();
    if (m_nPointCount < 3)
        return r;
    const QPointF origin(r.topLeft());
    tagArcGeometry arc;
    if (!arc.Compute(origin + QPointF(m_ptPoints[0]), origin + QPointF(m_ptPoints[1]), origin + QPointF(m_ptPoints[2])))
        return r;
    // The ring sector between the arc and the band's other edge: its ends
    // and the circles' extreme points that lie on the arc.
    const double r1 = arc.radius;
    // An inner band wider than the radius stops at radius 1 instead of going negative: radius
    // 150.7 and width 200 give 1 inside and 350 outside. DrawNormal applies the same rule in
    // pixels.
    const double r2 = m_bShadowReverse ? std::max(1.0, std::trunc(r1) - m_wShadowLength) : std::trunc(r1) + m_wShadowLength;
    const QPointF z = arc.centre;
    const double from = GetAdjustAtanAngle(z, arc.start), to = GetAdjustAtanAngle(z, arc.end);
    double left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
    // Rounds outwards, so a fraction of a unit is never cut off the box.
    auto take = [&](QPointF p) {
        left = std::min(left, std::floor(p.x()));
        right = std::max(right, std::ceil(p.x()));
        top = std::min(top, std::floor(p.y()));
        bottom = std::max(bottom, std::ceil(p.y()));
    };
    for (double radius : {r1, r2}) {
        for (double a : {from, to})
            take(QPointF(z.x() + radius * std::cos(a), z.y() - radius * std::sin(a)));
        // A circle reaches furthest left, right, up and down at the quarter angles. An arc from 45
        // to 135 degrees peaks at 90, above both its ends, so the ends alone would give too small
        // a box; quarter points off the arc are skipped.
        for (double a : {0.0, DX_PI_2, DX_PI, DX_3PI_2}) {
            const QPointF p(z.x() + radius * std::cos(a), z.y() - radius * std::sin(a));
            if (arc.Covers(p))
                take(p);
        }
    }
    auto clamp = [](double v) { return DXTruncToInt(v); };
    return QRect(QPoint(clamp(left), clamp(top)), QPoint(clamp(right), clamp(bottom)));
}

void CDrawObject_Physics_Mechanics_Floor_Arc::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    tagArcGeometry arc;
    if (!arc.Compute(QPointF(p[0]), QPointF(p[1]), QPointF(p[2]))) {
        // Three points in a line: the two segments.
        m_propLine.Select(painter, modes);
        painter.drawLine(p[0], p[2]);
        painter.drawLine(p[2], p[1]);
        return;
    }
    const QPointF c = arc.centre;
    const double r = arc.radius;
    if (!m_bDrawDragShape) {
        const long b = ToPixel(m_wShadowLength);
        const double r2 = m_bShadowReverse ? std::max(1.0, std::trunc(r) - b) : std::trunc(r) + b;
        QPainterPath band;
        // Runs out along the ground's arc and back along the other radius. With start 30 and sweep
        // 90 the second arc starts at 120 and sweeps -90. Because it does not begin with a move, a
        // straight edge joins the two arcs into one closed sector.
        DxQtCorrect_Path_arcTo(band, c.x() - r, c.y() - r, 2 * r, 2 * r, arc.startAngle, arc.sweep);
        DxQtCorrect_Path_arcToNoMoveTo(band, c.x() - r2, c.y() - r2, 2 * r2, 2 * r2, arc.startAngle + arc.sweep, -arc.sweep);
        m_fillShadow.Select(painter, modes);
        painter.setPen(Qt::NoPen);
        DXDrawShownPath(painter, band);
    }
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DxQtCorrect_Painter_drawArc(painter, QRectF(std::trunc(c.x() - r), std::trunc(c.y() - r), std::trunc(2 * r), std::trunc(2 * r)),
                                arc.startAngle, arc.sweep);
}
