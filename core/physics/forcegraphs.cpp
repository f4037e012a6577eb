/*
 * Draws forces as arrows along the sides and diagonal of a parallelogram, a rectangle or a
 * triangle. A template base holds the one arrowhead style, copies, loads and saves it, and offers
 * Force, through which the figures draw their lines after selecting a pen. The Aux figures add a
 * second line style for the two construction sides, with a record of its own. Constructors set
 * starting points in which the diagonal is the sum of the two forces.
 */
#include "physics/forcegraphs.h"

#include "foundation/filetag.h"

#include <QPainter>

template <typename Base>
tagPropertyArrow CDXForceArrows<Base>::DefaultArrow()
{
    tagPropertyArrow arrow;
    arrow.m_nKind = DX_ARROW_TRIANGLE;
    return arrow;
}

template <typename Base>
void CDXForceArrows<Base>::Assign(CDrawObject* source)
{
    CDXPhysicsPages<Base>::Assign(source);
    // A source on another base shape fails the cast and this figure keeps its arrowhead.
    if (auto* graph = dynamic_cast<CDXForceArrows<Base>*>(source))
        m_arrow = graph->m_arrow;
}

template <typename Base>
bool CDXForceArrows<Base>::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    // The tag of a line's arrows; here it holds one arrowhead.
    if (tag != DX_TAG_FORCE_ARROW)
        return false;
    // Read into a copy, so a failed read leaves the arrowhead unchanged, while the tag still
    // counts as handled.
    tagPropertyArrow arrow = m_arrow;
    if (arrow.Read(device, device->pos() + length))
        m_arrow = arrow;
    return true;
}

template <typename Base>
void CDXForceArrows<Base>::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_FORCE_ARROW, 0);
    m_arrow.Write(device);
    block.End();
}

// The arrow runs from a to b with its head at b, so swapping the arguments reverses the force.
template <typename Base>
void CDXForceArrows<Base>::Force(QPainter& painter, QPoint a, QPoint b, const tagDrawModes& modes)
{
    // Without heads the line takes whatever pen the painter holds, so the caller must have
    // selected one.
    if (!WithHeads()) {
        painter.drawLine(a, b);
        return;
    }
    // The single stored head is copied to the end side only; the start side keeps what a new
    // tagPropertyLineArrow has.
    tagPropertyLineArrow heads;
    heads.m_nEndKind = m_arrow.m_nKind;
    heads.m_nEndLength = m_arrow.m_nLength;
    heads.m_nEndWidth = m_arrow.m_nWidth;
    heads.m_nEndColor = m_arrow.m_nColor;
    heads.m_nEndStyle = m_arrow.m_nStyle;
    heads.DrawArrowLine(painter, a, b, modes);
}

// Force and the record methods are defined in this file, so a figure on a third base shape needs a
// line here to link.
template class CDXForceArrows<CDrawObject_Basic_BiasParallelogram>;
template class CDXForceArrows<CDrawObject_Basic_PureTriangle>;

namespace {

void setPoints(CGeometryObject* o, std::initializer_list<QPoint> points)
{
    int i = 0;
    for (const QPoint& p : points) {
        // Points beyond the object's count are dropped, not written past the end of its array.
        if (i < o->m_nPointCount)
            o->m_ptPoints[i] = p;
        ++i;
    }
}

} // namespace

// --- parallelograms ------------------------------------------------------------------------

CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram::CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram(
    unsigned short n, long width, long height)
    : CDXForceArrows(n, width, height)
{
    const int w = int(width), h = int(height);
    // For 200 by 100 the points are (0, 0), (100, 0), (200, 100) and (100, 100). The sides from
    // point 0 are (100, 0) and (100, 100), and their sum is the diagonal to point 2.
    setPoints(this, {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w, h), QPoint(w / 2, h)});
}

DXShapePages CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXArrowHeadPage("IDS_PROPERTY_TITLE_ARROW", m_arrow)};
}

void CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    // The far sides and the three forces, all ending in heads.
    Force(painter, p[1], p[2], modes);
    Force(painter, p[3], p[2], modes);
    Force(painter, p[0], p[1], modes);
    Force(painter, p[0], p[3], modes);
    Force(painter, p[0], p[2], modes);
}

CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram::CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram(
    unsigned short n, long width, long height)
    : CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram(n, width, height)
{
    m_lineAux.m_nStyle = 3;
}

DXShapePages CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXLinePage("IDS_PROPERTY_TITLE_AUXLINE", m_lineAux),
            DXArrowHeadPage("IDS_PROPERTY_TITLE_ARROW", m_arrow)};
}

void CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram::Assign(CDrawObject* source)
{
    CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram::Assign(source);
    // A plain parallelogram as source still hands over what the parent copies, but has no
    // auxiliary line, so this one's stays.
    if (auto* graph = dynamic_cast<CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram*>(source))
        m_lineAux = graph->m_lineAux;
}

bool CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram::OnLoadDeriveProperty(QIODevice* device, quint16 tag,
                                                                                    quint32 length)
{
    // Only the auxiliary line's tag is handled here; the parent has to see the rest, or the
    // arrowhead would be lost on loading.
    if (tag != DX_TAG_FORCE_AUX_LINE)
        return CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram::OnLoadDeriveProperty(device, tag, length);
    tagPropertyLine line = m_lineAux;
    if (line.Read(device, device->pos() + length))
        m_lineAux = line;
    return true;
}

void CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram::OnSaveDeriveProperty(QIODevice* device)
{
    // Writes two separate blocks, arrowhead first. Loading goes by tag, so it does not depend on
    // their order.
    CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram::OnSaveDeriveProperty(device);
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_FORCE_AUX_LINE, 0);
    m_lineAux.Write(device);
    block.End();
}

void CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram::DrawNormal(QPainter& painter, QPoint* p)
{
    // With heads off the parent draws all five lines in the main style, and the auxiliary style
    // goes unused.
    if (!WithHeads()) {
        CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram::DrawNormal(painter, p);
        return;
    }
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    // The dotted sides completing the parallelogram, then the forces.
    m_lineAux.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(p[1], p[2]);
    painter.drawLine(p[3], p[2]);
    // The main pen must be selected after the construction sides, or the forces would come out in
    // the auxiliary style.
    m_propLine.Select(painter, modes);
    Force(painter, p[0], p[1], modes);
    Force(painter, p[0], p[3], modes);
    Force(painter, p[0], p[2], modes);
}

CDrawObject_Physics_Mechanics_ForceGraph_AuxRect::CDrawObject_Physics_Mechanics_ForceGraph_AuxRect(unsigned short n,
                                                                                                 long width, long height)
    : CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram(n, width, height)
{
    const int w = int(width), h = int(height);
    // The parent constructor has already set a slanted figure; this replaces it with a rectangle.
    // For 200 by 100 the corners are (0, 0), (200, 0), (200, 100) and (0, 100).
    setPoints(this, {QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h)});
}

// An angle standing on a circle's diameter is a right angle, so corners kept on that circle keep
// the two forces perpendicular while they are dragged. Drag types other than the four corners
// change nothing.
void CDrawObject_Physics_Mechanics_ForceGraph_AuxRect::ChangingSize(int dx, int dy)
{
    // The corners stay on the circle over the resultant.
    if (m_nDragType >= 0 && m_nDragType <= 3 && m_nPointCount >= 4)
        DXTurnRectOnDiagonal(m_ptWorkPoints, m_nDragType, dx, dy);
}

// --- triangle --------------------------------------------------------------------------------

CDrawObject_Physics_Mechanics_ForceGraph_Triangle::CDrawObject_Physics_Mechanics_ForceGraph_Triangle(unsigned short n,
                                                                                                   long width, long height)
    : CDXForceArrows(n, width, height)
{
    const int w = int(width), h = int(height);
    // The second force starts where the first ends: for 200 by 100, (100, 0) followed by (100,
    // 100) reaches (200, 100), the same point as the resultant drawn from point 0.
    setPoints(this, {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w, h)});
}

DXShapePages CDrawObject_Physics_Mechanics_ForceGraph_Triangle::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXArrowHeadPage("IDS_PROPERTY_TITLE_ARROW", m_arrow)};
}

void CDrawObject_Physics_Mechanics_ForceGraph_Triangle::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    // The two heads at point 2 overlap, and the resultant, drawn last, covers the other.
    Force(painter, p[1], p[2], modes);
    Force(painter, p[0], p[1], modes);
    Force(painter, p[0], p[2], modes);
}
