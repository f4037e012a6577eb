/*
 * Keeps copied figures in step with their parent figure. Polygon copies are placed once by Init2
 * and then rebuild their working points from the source's in ChangingSize; the similar ones also
 * carry a scale per axis, noted as pending there and made current in ChangePos. Object copies hand
 * drawing, hit tests, moving and reshaping to an inner figure they own. They take over its working
 * points after each step, and ChangePos pushes the committed frame and points back into it.
 */
#include "geometry/copies.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>

#include <algorithm>
#include <array>

using namespace DXConstruction;

namespace {

bool hasPoints(CGeometryObject* o) { return o && o->GetPointCount() > 0; }

} // namespace

// --- polygon copies ----------------------------------------------------------------------

int CDrawObject_Geometry_Congruence_Polygon::GetPickPointCount()
{
    CGeometryObject* source = Parent(this, 0);
    return source ? std::min(source->GetPickPointCount(), int(m_nPointCount)) : m_nPointCount;
}

QPoint CDrawObject_Geometry_Similitude_Polygon::Scaled(QPoint defining)
{
    // Doubled in 64 bits, as twice a large coordinate leaves the int range. The division truncates
    // toward zero: 100 gives 66 and -100 gives -66.
    return QPoint(int(2 * qint64(defining.x()) / 3), int(2 * qint64(defining.y()) / 3));
}

void CDrawObject_Geometry_Congruence_Polygon::Init2()
{
    CGeometryObject* source = Parent(this, 0);
    // The point count has to match the source's before the loop runs, since it bounds the reads
    // and the writes there.
    if (!hasPoints(source) || !SetPointCount(source->GetPointCount()))
        return;
    // 10 mm right of and below the source's box.
    const QRect frame = source->GetRect();
    const QPoint origin = DXAddClamped(frame.topLeft(), QPoint(source->m_nWidth + 1000, source->m_nHeight + 1000));
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXAddClamped(origin, Scaled(source->m_ptPoints[i]));
    PlaceOnWorkingPoints(this, source, false);
}

// Ignores the distance dragged: the shape comes from the source's working points. Their offsets
// from the source's committed corner are laid off from the copy's own corner, so with the source's
// corner at (100,100) and the copy's at (500,400) a source point dragged to (90,120) puts the
// copy's at (490,420).
void CDrawObject_Geometry_Congruence_Polygon::ChangingSize(int, int)
{
    CGeometryObject* source = Parent(this, 0);
    if (!hasPoints(source) || source->GetPointCount() != m_nPointCount)
        return;
    // Read before the loop overwrites the points it is taken from.
    const QPoint keep = BoxOf(m_ptWorkPoints, m_nPointCount).topLeft();
    const QPoint corner = source->GetRect().topLeft();
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXAddClamped(keep, DXSubClamped(source->m_ptWorkPoints[i], corner));
}

// The handles run clockwise from the top left. ChangingSize counts on that order: 0 and 2 are
// opposite corners, and so are 1 and 3.
int CDrawObject_Geometry_Similitude_Polygon::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount == 0)
        return 0;
    if (points) {
        const QRect b = BoxOf(m_ptPoints, m_nPointCount);
        points[0] = b.topLeft();
        points[1] = b.topRight();
        points[2] = b.bottomRight();
        points[3] = b.bottomLeft();
    }
    return 4;
}

namespace {

// Width and height that a box of points reaches (right - left, bottom - top).
std::array<int, 2> extentsOf(const QRect& box)
{
    // QRect's own width would count both edges and give one more: edges 10 and 40 give 30 here,
    // not 31.
    return {DXClampToInt(qint64(box.right()) - box.left()), DXClampToInt(qint64(box.bottom()) - box.top())};
}

// The box of the committed points of a figure.
QRect committedBox(CGeometryObject* o)
{
    QVector<QPoint> committed(o->GetPointCount());
    for (int i = 0; i < committed.size(); ++i)
        committed[i] = Committed(o, i);
    return BoxOf(committed.constData(), committed.size());
}

} // namespace

// Notes the exact 2/3 together with the extents that truncation really gave. A source extent of
// 100 gives a copy of 66, from which the boxes would yield 67/101, about 0.663, on the first
// follow.
void CDrawObject_Geometry_Similitude_Polygon::Init2()
{
    CDrawObject_Geometry_Congruence_Polygon::Init2();
    CGeometryObject* source = Parent(this, 0);
    if (!hasPoints(source) || source->GetPointCount() != m_nPointCount)
        return;
    const std::array<int, 2> copy = extentsOf(BoxOf(m_ptPoints, m_nPointCount));
    const std::array<int, 2> from = extentsOf(committedBox(source));
    for (int axis = 0; axis < 2; ++axis)
        m_scale[axis] = {2.0 / 3.0, copy[axis], from[axis]};
}

// The kept scale counts only when both extents match exactly. Adding 1 also keeps the divisor
// above zero when the source's points share one coordinate and its extent is 0.
double CDrawObject_Geometry_Similitude_Polygon::ScaleOf(int axis, int copyExtent, int sourceExtent) const
{
    const Scale& kept = m_scale[axis];
    if (kept.value > 0 && kept.copy == copyExtent && kept.source == sourceExtent)
        return kept.value;
    // The ratio of the two boxes, each counted with both its edges.
    return (double(copyExtent) + 1) / (double(sourceExtent) + 1);
}

// Held by a corner, the copy scales its own points; otherwise it is laid out again from the
// source's working points. Both ways end by noting scale and extents in m_pending, which ChangePos
// takes over.
void CDrawObject_Geometry_Similitude_Polygon::ChangingSize(int dx, int dy)
{
    if (m_nPointCount == 0)
        return;
    QPoint* w = m_ptWorkPoints;
    const QRect box = BoxOf(w, m_nPointCount);
    const int l = box.left(), t0 = box.top(), r = box.right();
    const std::array<int, 2> copy = extentsOf(box);
    CGeometryObject* source = Parent(this, 0);
    const bool bFollows = hasPoints(source) && source->GetPointCount() == m_nPointCount;
    // The source's committed box is the box of its committed points, as the
    // copy's own box is of its points (the frame of an anchored figure
    // reaches one unit further).
    const QRect s = bFollows ? committedBox(source) : QRect();
    // Without a matching source the extents are -1 and stay unused, as both branches below return
    // before reading them.
    const std::array<int, 2> from = extentsOf(s);
    double ex = 0, ey = 0;
    if (IsHeld(this)) {
        const int tag = m_nDragType;
        if (tag < 0 || tag > 3)
            return;
        const QPoint corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        // The held corner slides along its diagonal: the copy scales about
        // the opposite corner.
        const QPoint p = DXAddClamped(corners[tag], QPoint(dx, dy));
        const QPoint k = tag % 2 == 0 ? GetUprightPoint(p, corners[0], corners[2]) : GetUprightPoint(p, corners[1], corners[3]);
        const int left = tag == 0 || tag == 3 ? k.x() : l;
        const int top = tag == 0 || tag == 1 ? k.y() : t0;
        const int right = tag == 1 || tag == 2 ? k.x() : r;
        // The ratio of the widths serves for both axes, because the held corner stays on the
        // diagonal. A box from 0 to 99 whose right side is dragged to 49 gives 50/100 = 0.5.
        const double scale = (double(right) - left + 1) / (double(r) - l + 1);
        for (int i = 0; i < m_nPointCount; ++i)
            w[i] = QPoint(DXClampToInt(left + qint64(DXTruncToInt((double(w[i].x()) - l) * scale))),
                          DXClampToInt(top + qint64(DXTruncToInt((double(w[i].y()) - t0) * scale))));
        // The copy can be resized without a source of the same point count; there is just no scale
        // to note then.
        if (!bFollows)
            return;
        ex = ScaleOf(0, copy[0], from[0]) * scale;
        ey = ScaleOf(1, copy[1], from[1]) * scale;
    } else {
        if (!bFollows)
            return;
        ex = ScaleOf(0, copy[0], from[0]);
        ey = ScaleOf(1, copy[1], from[1]);
        // The source's committed corner falls on the copy's corner and offsets from it are scaled:
        // with the copy's left at 500, an offset of 100 at 2/3 gives 566.
        for (int i = 0; i < m_nPointCount; ++i) {
            const QPoint sp = source->m_ptWorkPoints[i];
            w[i] = QPoint(DXClampToInt(l + qint64(DXTruncToInt((double(sp.x()) - s.left()) * ex))),
                          DXClampToInt(t0 + qint64(DXTruncToInt((double(sp.y()) - s.top()) * ey))));
        }
    }
    // Measured after truncation, since the next follow will find these extents and compare them
    // with the kept ones.
    const std::array<int, 2> made = extentsOf(BoxOf(w, m_nPointCount));
    const std::array<int, 2> to = extentsOf(BoxOf(source->m_ptWorkPoints, m_nPointCount));
    m_pending[0] = {ex, made[0], to[0]};
    m_pending[1] = {ey, made[1], to[1]};
    m_bPending = true;
}

// The flag lets a commit that ChangingSize has not prepared leave the scale alone.
void CDrawObject_Geometry_Similitude_Polygon::ChangePos()
{
    CDrawObject_Geometry_Congruence_Polygon::ChangePos();
    if (!m_bPending)
        return;
    m_bPending = false;
    for (int axis = 0; axis < 2; ++axis) {
        // For example, a source extent of 100 with a value of 0.3999 gives 39 where the copy has
        // 40, so the value becomes 40.5/100 = 0.405, which gives 40. An extent of 0 is left out,
        // as it cannot be divided by.
        Scale kept = m_pending[axis];
        // A scale that would not give the copy's extent back (a resize by a
        // corner truncates) is moved to the middle of those that do.
        if (kept.source > 0 && DXTruncToInt(kept.source * kept.value) != kept.copy)
            kept.value = (kept.copy + 0.5) / kept.source;
        m_scale[axis] = kept;
    }
}

// --- object copies -----------------------------------------------------------------------

CDrawObject_Geometry_Object_Congruence::~CDrawObject_Geometry_Object_Congruence() { delete m_pInner; }

// The present inner figure is deleted only after the new one is accepted, so a refusal leaves the
// copy as it was. Null is refused too.
bool CDrawObject_Geometry_Object_Congruence::SetInner(CDrawObject* inner)
{
    auto* figure = dynamic_cast<CGeometryObject*>(inner);
    // A copy inside a copy would nest without end; anything but a figure
    // cannot be driven as one.
    if (!figure || dynamic_cast<CDrawObject_Geometry_Object_Congruence*>(inner)) {
        delete inner;
        return false;
    }
    delete m_pInner;
    m_pInner = figure;
    m_pInner->m_pParent = m_pParent;
    return true;
}

void CDrawObject_Geometry_Object_Congruence::MirrorInner()
{
    // Taking the inner figure's point count first keeps the loop inside both arrays.
    if (!m_pInner || !SetPointCount(m_pInner->GetPointCount()))
        return;
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = m_pInner->m_ptWorkPoints[i];
}

// The inner figure draws with the copy's points, so it must not have more points than the copy, or
// it could read past the array.
void CDrawObject_Geometry_Object_Congruence::DrawNormal(QPainter& painter, QPoint* points)
{
    if (m_pInner && points && m_pInner->GetPointCount() <= m_nPointCount)
        m_pInner->DrawNormal(painter, points);
}

bool CDrawObject_Geometry_Object_Congruence::PtInRegion(QPoint devicePoint)
{
    return m_pInner && m_pInner->PtInRegion(devicePoint);
}

// Both have to start the drag: the inner figure's working points are the ones that move, and the
// copy's mirror them.
void CDrawObject_Geometry_Object_Congruence::InitPt1()
{
    CGeometryObject::InitPt1();
    if (m_pInner)
        m_pInner->InitPt1();
}

void CDrawObject_Geometry_Object_Congruence::MovingPos(int dx, int dy)
{
    if (!m_pInner)
        return;
    // The inner figure moves first; mirrored earlier, the copy would lag one step behind.
    m_pInner->MovingPos(dx, dy);
    MirrorInner();
}

void CDrawObject_Geometry_Object_Congruence::ChangingSize(int dx, int dy)
{
    if (!m_pInner)
        return;
    m_pInner->ChangingSize(dx, dy);
    MirrorInner();
}

// The copy commits and hands the result to the inner figure, whose own ChangePos is not called.
// Drawing and hit tests go to the inner figure, so it must hold the same frame and points.
void CDrawObject_Geometry_Object_Congruence::ChangePos()
{
    CGeometryObject::ChangePos();
    if (!m_pInner || !m_pInner->SetPointCount(m_nPointCount))
        return;
    m_pInner->m_nX = m_nX;
    m_pInner->m_nY = m_nY;
    m_pInner->m_nWidth = m_nWidth;
    m_pInner->m_nHeight = m_nHeight;
    m_pInner->m_nAnchorLine = m_nAnchorLine;
    m_pInner->m_pParent = m_pParent;
    for (int i = 0; i < m_nPointCount; ++i)
        m_pInner->m_ptPoints[i] = m_ptPoints[i];
}

namespace {

DXShapePages copyPages(CGeometryObject* o)
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", o->m_propLine), DXFillPage("IDS_PROPERTY_TITLE_FILL", o->m_propFill)};
}

} // namespace

void CDrawObject_Geometry_Object_Congruence::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles)
{
    DXCreateShapePages(copyPages(this), pages, titles);
}

void CDrawObject_Geometry_Object_Congruence::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    DXShowShapePage(this, copyPages(this), page, sheet);
}

bool CDrawObject_Geometry_Object_Congruence::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    const bool taken = DXTakeShapePage(this, copyPages(this), page, sheet);
    // The inner figure draws: it takes the same line and fill.
    if (m_pInner) {
        m_pInner->m_propLine = m_propLine;
        m_pInner->m_propFill = m_propFill;
    }
    return taken;
}

// The record is a 4-byte class id followed by the inner figure's own data; the length counts both.
bool CDrawObject_Geometry_Object_Congruence::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_COPY_INNER || length < 4)
        return false;
    quint32 id = 0;
    if (!DxRead(device, id))
        return false;
    // Only the record's bytes are the inner figure's.
    QBuffer inner;
    inner.setData(device->read(qint64(length) - 4));
    inner.open(QIODevice::ReadOnly);
    if (id > quint32(INT_MAX) || !SetInner(DXCreateDrawObject(int(id))))
        return false;
    // A half-read figure is dropped. The copy then has no inner figure and draws nothing.
    if (!m_pInner->Read(&inner)) {
        delete m_pInner;
        m_pInner = nullptr;
        return false;
    }
    return true;
}

void CDrawObject_Geometry_Object_Congruence::OnSaveDeriveProperty(QIODevice* device)
{
    if (!m_pInner)
        return;
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_COPY_INNER);
    // The class id goes first, because loading needs it to create the figure that reads the rest.
    DxWrite<quint32>(device, quint32(m_pInner->GetClass()));
    m_pInner->Write(device);
    block.End();
}

int CDrawObject_Geometry_Object_Similitude::GetDragTagPoint(QPoint* points)
{
    if (points) {
        points[0] = QPoint(0, 0);
        points[1] = QPoint(m_nWidth, 0);
        points[2] = QPoint(m_nWidth, m_nHeight);
        points[3] = QPoint(0, m_nHeight);
    }
    return 4;
}

void CDrawObject_Geometry_Object_Similitude::ChangingSize(int dx, int dy)
{
    CGeometryObject* source = Parent(this, 0);
    // Without its source, or one of no size, there is no scale to keep.
    if (!m_pInner || !source || (source->m_nWidth == 0 && source->m_nHeight == 0))
        return;
    // The ratio of the widths, or of the heights when the source has no width. A copy 200 wide of
    // a source 400 wide turns a step of 30 into 15.
    const double e = source->m_nWidth != 0 ? double(m_nWidth) / source->m_nWidth : double(m_nHeight) / source->m_nHeight;
    const int sx = DXTruncToInt(dx * e), sy = DXTruncToInt(dy * e);
    if (IsHeld(this))
        m_pInner->ChangingFrame(sx, sy);
    else
        m_pInner->ChangingSize(sx, sy);
    MirrorInner();
}
