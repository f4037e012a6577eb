#include "geometry/regionfills.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basicarc.h"
#include "shapes/shapesupport.h"

#include <QtCore/QIODevice>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace DXConstruction;

namespace {

// The parents that are not groups, in parent order.
QVector<CGeometryObject*> figureParents(CGeometryObject* self)
{
    QVector<CGeometryObject*> out;
    for (CGeometryObject* parent : qAsConst(self->m_arrDeriveParent))
        if (parent && !dynamic_cast<CGeometryCombo*>(parent))
            out << parent;
    return out;
}

// Line style 0 (no outline), hatched in the fill colour.
void setFillLook(CGeometryObject* self)
{
    self->m_propLine.m_nStyle = 0;
    self->m_propFill.m_nKind = 3;
    self->m_propFill.m_nPattern = 3;
}

// The union of the figures' region rectangles.
QRect figuresRect(CGeometryObject* self)
{
    QRect box;
    for (CGeometryObject* parent : figureParents(self))
        box = box.isNull() ? parent->GetRegionRect() : box.united(parent->GetRegionRect());
    return box.isNull() ? self->GetRect() : box;
}

// The page box the fill lies in: its group's (without one, which only a
// damaged file gives, the box of its parents).
QRect groupBox(CGeometryObject* self)
{
    if (CGeometryObject* group = self->GetComboParent(); group && group != self)
        return group->GetRect();
    return figuresRect(self);
}

// Position, anchor line and size of the parents' group and its box (sized
// again first: the birth made the group before it placed the fill).
void placeOnGroup(CGeometryObject* self)
{
    CGeometryObject* group = self->GetComboParent();
    if (!group || group == self)
        return;
    if (auto* combo = dynamic_cast<CGeometryCombo*>(group))
        combo->CalcSize();
    self->m_nX = group->m_nX;
    self->m_nY = group->m_nY;
    self->m_nAnchorLine = group->m_nAnchorLine;
    self->m_nWidth = group->m_nWidth;
    self->m_nHeight = group->m_nHeight;
}

// The change rectangle of the last parent that is not a group; empty,
// (0, 0)-(-1, -1), without one.
QRect lastParentChangeRect(CGeometryObject* self)
{
    const QVector<CGeometryObject*> parents = figureParents(self);
    return parents.isEmpty() ? QRect(0, 0, 0, 0) : parents.last()->GetChangeRect();
}

// The device positions of a parent's defining points at its box corner; a
// parent without points of its own (an analytic curve) lends those of its
// first parent.
QVector<QPoint> devicePoints(CGeometryObject* self, CGeometryObject* parent)
{
    CGeometryObject* owner = parent;
    if (owner->GetPointCount() == 0)
        owner = owner->m_arrDeriveParent.isEmpty() ? nullptr : owner->m_arrDeriveParent.first();
    QVector<QPoint> out;
    if (!owner || owner->GetPointCount() == 0)
        return out;
    const QPoint corner = parent->GetRect().topLeft();
    out.resize(owner->GetPointCount());
    for (int i = 0; i < out.size(); ++i)
        out[i] = self->ToDevice(DXAddClamped(corner, owner->m_ptPoints[i]));
    return out;
}

QRect deviceBox(CGeometryObject* self, const QRect& page)
{
    return QRect(self->ToDevice(page.topLeft()), self->ToDevice(page.bottomRight()));
}

// Fills a device region or path drawn at the rotation centre the base
// drawing moved the painter to.
class CAbsoluteDevice
{
public:
    CAbsoluteDevice(QPainter& painter, CGeometryObject* self) : m_painter(painter)
    {
        m_painter.save();
        m_painter.translate(-QPointF(self->GetDeviceRotateCenter()));
    }
    ~CAbsoluteDevice() { m_painter.restore(); }
    CAbsoluteDevice(const CAbsoluteDevice&) = delete;
    CAbsoluteDevice& operator=(const CAbsoluteDevice&) = delete;

private:
    QPainter& m_painter;
};

// Equal up to a relative 1e-12, as two computations of one end are.
bool fuzzyEqual(double a, double b)
{
    return a == b || std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

bool fuzzyEqual(QPointF a, QPointF b) { return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y()); }

} // namespace

// --- region fill -------------------------------------------------------------------------

void CDrawObject_Geometry_Fill_Intersect::Init2()
{
    setFillLook(this);
    // The parents in the stacking order of the list that holds them.
    QVector<CGeometryObject*> parents = figureParents(this);
    if (parents.isEmpty())
        return;
    CDrawObject* area = parents.first()->m_pParent;
    const unsigned char relation = parents.first()->GetTextRelation() == 0x80 ? 0x80 : 0x40;
    if (QVector<CDrawObject*>* list = area ? area->GetObjectList(relation) : nullptr) {
        int next = 0;
        for (CDrawObject* o : qAsConst(*list)) {
            const int at = parents.indexOf(dynamic_cast<CGeometryObject*>(o), next);
            if (o && at >= 0)
                std::swap(parents[next++], parents[at]);
        }
    }
    // Groups follow the figures, as the birth left them.
    QVector<CGeometryObject*> ordered = parents;
    for (CGeometryObject* parent : qAsConst(m_arrDeriveParent))
        if (!parent || dynamic_cast<CGeometryCombo*>(parent))
            ordered << parent;
    m_arrDeriveParent = ordered;

    const QPoint press = GetRect().topLeft();
    m_arrPart.clear();
    for (CGeometryObject* parent : qAsConst(parents))
        m_arrPart.append(char(parent->GetFloodFillPart(press)));
    placeOnGroup(this);
}

void CDrawObject_Geometry_Fill_Intersect::GetFillRgn(QRegion& region)
{
    const QRect box = deviceBox(this, groupBox(this));
    region = QRegion(box);
    int n = 0;
    for (CGeometryObject* parent : figureParents(this)) {
        QVector<QPoint> points = devicePoints(this, parent);
        const unsigned char code = n < m_arrPart.size() ? quint8(m_arrPart[n]) : 0;
        QRegion part;
        const bool mode = parent->GetFillPartRgn(part, points.isEmpty() ? nullptr : points.data(), box, code);
        DxQtCorrect_CombineRgn(&region, &part, mode ? DX_RGN_DIFF : DX_RGN_AND);
        ++n;
    }
}

void CDrawObject_Geometry_Fill_Intersect::DrawNormal(QPainter& painter, QPoint*)
{
    if (m_bDrawDragShape)
        return;
    CAbsoluteDevice absolute(painter, this);
    // Only what the device shows is built and filled.
    QRegion region;
    {
        const DXRegionWindow shown(DXShownWindow(painter));
        GetFillRgn(region);
    }
    m_propFill.Select(painter, GetDrawModes());
    DxQtCorrect_FillRgn(painter, painter.brush(), region);
}

bool CDrawObject_Geometry_Fill_Intersect::PtInRegion(QPoint devicePoint)
{
    // Only the pixel under the point matters: every part is built over it
    // alone, not over the whole box (millions of rows for a large figure).
    const DXRegionWindow window(QRect(devicePoint, devicePoint));
    QRegion region;
    GetFillRgn(region);
    return region.contains(devicePoint);
}

QRect CDrawObject_Geometry_Fill_Intersect::GetChangeRect() { return lastParentChangeRect(this); }
QRect CDrawObject_Geometry_Fill_Intersect::GetRegionRect() { return figuresRect(this); }
QRect CDrawObject_Geometry_Fill_Intersect::GetViewValidRect() { return groupBox(this); }

bool CDrawObject_Geometry_Fill_Intersect::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    quint32 count = 0;
    if (tag != DX_TAG_REGION_FILL || length < 4 || !DxRead(device, count))
        return false;
    // A count the record cannot hold is damage.
    if (count > length - 4)
        return false;
    const QByteArray codes = device->read(qint64(count));
    if (codes.size() != int(count))
        return false;
    // The record holds the whole list: a copy read into a fill (undo
    // assigns one) replaces what the fill had.
    m_arrPart = codes;
    return true;
}

void CDrawObject_Geometry_Fill_Intersect::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_REGION_FILL);
    DxWrite<quint32>(device, quint32(m_arrPart.size()));
    device->write(m_arrPart);
    block.End();
}

// --- path fill ---------------------------------------------------------------------------

void CDrawObject_Geometry_Path_Intersect::Init2()
{
    setFillLook(this);
    placeOnGroup(this);
}

void CDrawObject_Geometry_Path_Intersect::GetGraphicsPath(QPainterPath& path)
{
    path = QPainterPath();
    QPointF first, current;
    bool begun = false;
    for (CGeometryObject* parent : figureParents(this)) {
        const bool arc = parent->IsKindOfClass(151);
        if ((!arc && !parent->IsKindOfClass(130)) || parent->GetPointCount() < (arc ? 3 : 2))
            continue;
        const QPoint corner = parent->GetRect().topLeft();
        const QPointF s(ToDevice(DXAddClamped(corner, parent->m_ptPoints[0])));
        const QPointF e(ToDevice(DXAddClamped(corner, parent->m_ptPoints[1])));
        QPointF from = s, to = e;
        if (begun && Distance(e, current) < Distance(s, current))
            std::swap(from, to);
        tagArcGeometry geometry;
        if (arc && geometry.Compute(s, e, QPointF(ToDevice(DXAddClamped(corner, parent->m_ptPoints[2]))))) {
            const double r = geometry.radius;
            const QRectF square(geometry.centre.x() - r, geometry.centre.y() - r, 2 * r, 2 * r);
            double start = geometry.startAngle, sweep = geometry.sweep;
            // The arc runs from the end it is chained at.
            if (!fuzzyEqual(geometry.start, from)) {
                start += sweep;
                sweep = -sweep;
            }
            if (begun)
                DxQtCorrect_Path_arcToNoMoveTo(path, square.x(), square.y(), square.width(), square.height(), start, sweep);
            else
                DxQtCorrect_Path_arcTo(path, square.x(), square.y(), square.width(), square.height(), start, sweep);
        } else {
            if (!begun)
                path.moveTo(from);
            path.lineTo(to);
        }
        if (!begun)
            first = from;
        begun = true;
        current = to;
    }
    if (begun)
        path.lineTo(first);
}

void CDrawObject_Geometry_Path_Intersect::DrawNormal(QPainter& painter, QPoint*)
{
    if (m_bDrawDragShape)
        return;
    QPainterPath path;
    GetGraphicsPath(path);
    CAbsoluteDevice absolute(painter, this);
    m_propLine.Select(painter, GetDrawModes());
    m_propFill.Select(painter, GetDrawModes());
    DXDrawShownPath(painter, path);
}

bool CDrawObject_Geometry_Path_Intersect::PtInRegion(QPoint devicePoint)
{
    QPainterPath path;
    GetGraphicsPath(path);
    return path.contains(QPointF(devicePoint));
}

QRect CDrawObject_Geometry_Path_Intersect::GetChangeRect() { return lastParentChangeRect(this); }
QRect CDrawObject_Geometry_Path_Intersect::GetRegionRect() { return figuresRect(this); }
QRect CDrawObject_Geometry_Path_Intersect::GetViewValidRect() { return groupBox(this); }
