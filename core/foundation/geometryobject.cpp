/*
 * Holds the construction, copying, file record, hyperlink, rotation and derive links of
 * point-defined objects. Read goes through ReadRecord, which takes fields in the order Write puts
 * them, and then offers a kept simulation record to the object's area. Rotation works on absolute
 * copies of the points: InitPt1 fills them, GetChangeRect measures them, and the result is
 * committed back as relative points with a new place and size. Derive links are plain pointers
 * kept in both objects, and AddDeriveParent refuses links that would close a cycle. Drag and
 * highlight state is static, so all objects share it.
 */
#include "foundation/geometryobject.h"

#include "layout/documentroot.h"
#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/hyperlink.h"
#include "foundation/geometryhelpers.h"

#include <QBuffer>
#include <QCursor>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>

quint32 CGeometryObject::m_argbDefaultLineColor = 0xff000000;
qint32 CGeometryObject::m_nDefaultLineWidth = 25;
qint32 CGeometryObject::m_nDragType = -1;
QPoint CGeometryObject::m_ptDragOrg;
QPoint CGeometryObject::m_ptDragCur;
QPoint CGeometryObject::m_ptRotateCenter;
double CGeometryObject::m_dblRotatingRadian = 0.0;
bool CGeometryObject::m_bHighLight = false;
bool CGeometryObject::m_bDrawDragShape = false;

namespace {

// Block tag shared by WriteHyperLink and ReadRecord; with another value, links in files already
// saved would be passed over as unknown blocks.
constexpr quint16 kTagHyperLink = 30011;
constexpr quint16 kTagPhysicsItem = 9861;
// Derive chains are short; the bound keeps a corrupt chain from recursing
// without end even where a cycle slipped past the link checks.
constexpr int kMaxDeriveDepth = 256;

// Depth-first search down the child links of object. Past the depth bound the answer is false, as
// for an object that is not found.
bool isDeriveChildOf(CGeometryObject* object, CGeometryObject* other, int depth)
{
    if (depth > kMaxDeriveDepth)
        return false;
    // Direct children are compared first, so a near match is found without descending into any
    // branch.
    for (CGeometryObject* child : object->m_arrDeriveChild) {
        if (child == other)
            return true;
    }
    for (CGeometryObject* child : object->m_arrDeriveChild) {
        // Null entries are passed over, and HasDeriveChild spares a call for objects that have no
        // children.
        if (child && child->HasDeriveChild() && isDeriveChildOf(child, other, depth + 1))
            return true;
    }
    return false;
}

} // namespace

// The constructed count is taken from m_nPointCount, not from n: if SetPointCount refuses n, both
// stay 0 and agree with the null arrays.
CGeometryObject::CGeometryObject(unsigned short n, long width, long height)
    : CDrawObject(width, height)
{
    m_propLine.m_nColor = m_argbDefaultLineColor;
    m_propLine.m_nWidth = quint16(m_nDefaultLineWidth & 0xffff);
    SetPointCount(n);
    m_nConstructPointCount = m_nPointCount;
}

// Frees what the object owns: both point arrays and the hyperlink. The derive lists own nothing,
// so clearing them deletes no linked object. DeleteHyperLink runs here because it still needs the
// inherited GetDocumentRoot.
CGeometryObject::~CGeometryObject()
{
    delete[] m_ptPoints;
    delete[] m_ptWorkPoints;
    m_arrDeriveChild.clear();
    m_arrDeriveParent.clear();
    DeleteHyperLink();
    // No simulation item is bound while the simulation is not built; its
    // record goes with the drawing-object part.
}

// The range is checked before anything is freed, so a refused count leaves the object as it was.
// An accepted one discards the old points even if n is unchanged; callers that need them must copy
// them first. With n = 0 both arrays stay null.
bool CGeometryObject::SetPointCount(int n)
{
    if (n < 0 || n > kMaxPoints)
        return false;
    delete[] m_ptPoints;
    delete[] m_ptWorkPoints;
    m_ptPoints = nullptr;
    m_ptWorkPoints = nullptr;
    m_nPointCount = static_cast<unsigned short>(n);
    if (n > 0) {
        m_ptPoints = new QPoint[n]();
        m_ptWorkPoints = new QPoint[n]();
    }
    return true;
}

CGeometryCombo* CGeometryObject::AsCombo() { return dynamic_cast<CGeometryCombo*>(this); }

// Copies the base part from any drawing object, and the rest only from another geometry object.
// Working points are not copied; InitPt1 derives them when needed. The limits on stored point
// counts belong to the class and stay as they are.
void CGeometryObject::Assign(CDrawObject* source)
{
    CDrawObject::Assign(source);
    auto* geometry = dynamic_cast<CGeometryObject*>(source);
    if (!geometry || geometry == this)
        return;
    m_byTextRelation = geometry->m_byTextRelation;
    m_wRotateAngle = geometry->m_wRotateAngle;
    if (geometry->m_nPointCount != m_nPointCount)
        SetPointCount(geometry->m_nPointCount);
    std::copy(geometry->m_ptPoints, geometry->m_ptPoints + m_nPointCount, m_ptPoints);
    m_propLine = geometry->m_propLine;
    m_propFill = geometry->m_propFill;
    // Only this object's lists change here; the linked parents and children do not gain an entry
    // for the copy.
    m_arrDeriveParent = geometry->m_arrDeriveParent;
    m_arrDeriveChild = geometry->m_arrDeriveChild;
    CopyHyperLink(geometry);
}

bool CGeometryObject::FindCompare(CDrawObject* other) { return other && other->GetClass() == GetClass(); }

// Area the object covers, line thickness included. A stored rotation is not yet in the frame, so
// the four corners are turned and boxed again; for other classes the frame is used as it is.
QRect CGeometryObject::GetRegionRect()
{
    QRect rect = GetRect();
    if (IsRotateAngleStored()) {
        QPoint centre;
        const double angle = GetRotateInfo(centre);
        const QPoint corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
        // The limits start inverted so that the first corner sets all four.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (const QPoint& corner : corners) {
            const QPoint p = RotatePoint(corner, centre, angle);
            left = std::min(left, p.x());
            top = std::min(top, p.y());
            right = std::max(right, p.x());
            bottom = std::max(bottom, p.y());
        }
        rect = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // Half the line width, rounded up so that an odd width is covered on both sides: 25 gives 13.
    const int grow = (m_propLine.m_nWidth + 1) / 2;
    return QRect(QPoint(DXClampToInt(qint64(rect.left()) - grow), DXClampToInt(qint64(rect.top()) - grow)),
                 QPoint(DXClampToInt(qint64(rect.right()) + grow), DXClampToInt(qint64(rect.bottom()) + grow)));
}

// The result tells only whether the record was read whole; the simulation step runs in either case
// and does not change it.
bool CGeometryObject::Read(QIODevice* device)
{
    const bool whole = ReadRecord(device);
    // Once the outline is read (or where the record stopped), a kept item
    // record is offered to the world of the object's area: an object kept
    // from a damaged record is bound as it is once written and read again.
    // The body is made from the place and size the area keeps.
    if (HasPhysicsItemRecord()) {
        DXClampGeometry(this);
        QBuffer record;
        record.setData(PhysicsItemRecord());
        record.open(QIODevice::ReadOnly);
        OnLoadPhysicsItem(&record, kTagPhysicsItem, quint32(record.size()));
    }
    return whole;
}

bool CGeometryObject::ReadRecord(QIODevice* device)
{
    if (!device)
        return false;
    if (!CDrawObject::Read(device))
        return false;
    // Starting from the present values, the three fields are read into locals and assigned only
    // when all of them were there.
    quint8 relation = m_byTextRelation;
    quint16 rotation = m_wRotateAngle;
    quint16 count = m_nPointCount;
    if (!DxRead(device, relation) || !DxRead(device, rotation) || !DxRead(device, count))
        return false;
    m_byTextRelation = relation;
    // Two bytes can hold angles beyond a full turn, so the value is reduced here: 40000 becomes
    // 4000.
    m_wRotateAngle = NormalizeRotation(rotation);

    // A count below what the class constructs, above what the drawing
    // buffers hold, beyond the bytes of the record, or other than the one a
    // class of fixed points needs is refused: the object keeps its own points.
    qint64 end = device->size();
    // A negative m_nRecordEnd sets no limit; otherwise the nearer of record end and device end
    // counts.
    if (m_nRecordEnd >= 0 && m_nRecordEnd < end)
        end = m_nRecordEnd;
    const qint64 left = end - device->pos();
    // A point takes 8 bytes, two 32-bit coordinates. A count of 100 needs 800 bytes left and is
    // refused at 792, before any array is made for it.
    if (count < m_nConstructPointCount || count > kMaxPoints || qint64(count) * 8 > left
        || (m_nExactPointCount != 0 && count != m_nExactPointCount))
        return false;
    // Points are collected apart, so a record that breaks off among them leaves the object's own
    // points untouched.
    QVector<QPoint> points(count);
    for (QPoint& p : points) {
        qint32 x = 0, y = 0;
        if (!DxRead(device, x) || !DxRead(device, y))
            return false;
        // Bounded like the position, so that point arithmetic cannot overflow.
        p = QPoint(std::clamp(x, -DX_MAX_FILE_COORD, DX_MAX_FILE_COORD),
                   std::clamp(y, -DX_MAX_FILE_COORD, DX_MAX_FILE_COORD));
    }
    // SetPointCount drops the old points, so it comes after the last read that can fail for them.
    if (count != m_nPointCount)
        SetPointCount(count);
    std::copy(points.cbegin(), points.cend(), m_ptPoints);

    if (!m_propLine.Read(device, m_nRecordEnd) || !m_propFill.Read(device, m_nRecordEnd))
        return false;

    CLoadFileBlockTag cursor(m_nRecordEnd);
    quint16 tag = 0;
    quint32 length = 0;
    // An unknown tag does not fail the record: it raises the global flag and the loop goes on to
    // the next block. A damaged hyperlink block does end the read.
    while (cursor.Next(device, tag, length)) {
        if (tag != kTagHyperLink)
            g_bMissingHigherInfo = true;
        else if (!ReadHyperLink(device, cursor.GetBlockEnd()))
            return false;
    }
    return true;
}

// Order and field widths must match ReadRecord exactly. The end mark is written even when there is
// no hyperlink block before it.
bool CGeometryObject::Write(QIODevice* device)
{
    if (!device || !CDrawObject::Write(device))
        return false;
    DxWrite<quint8>(device, m_byTextRelation);
    DxWrite<quint16>(device, m_wRotateAngle);
    DxWrite<quint16>(device, m_nPointCount);
    for (int i = 0; i < m_nPointCount; ++i) {
        DxWrite<qint32>(device, m_ptPoints[i].x());
        DxWrite<qint32>(device, m_ptPoints[i].y());
    }
    m_propLine.Write(device);
    m_propFill.Write(device);
    WriteHyperLink(device);
    DxWriteEndMark(device);
    return true;
}

bool CGeometryObject::ReadHyperLink(QIODevice* device, qint64 end)
{
    // A kind or a text cut short by the block's end is a damaged record:
    // the object keeps the link it had.
    auto link = std::make_unique<tagHyperLink>();
    // Stays -1, meaning no media entry, when the block ends before the index.
    qint16 media = -1;
    if (!DxHasBytes(device, 1, end) || !DxRead(device, link->m_nKind) || !ReadString(link->m_strTarget, device, end)
        || !ReadString(link->m_strSecond, device, end))
        return false;
    if (end - device->pos() >= 2)
        DxRead(device, media);
    // The old link goes only once the new one is read whole; DeleteHyperLink also takes it out of
    // the document's media before the pointer is replaced.
    DeleteHyperLink();
    m_pHyperLink = link.release();
    if (media >= 0) {
        if (CDXDocumentRoot* root = GetDocumentRoot())
            root->AddHyperLinkToMedia(m_pHyperLink, media);
    }
    return true;
}

void CGeometryObject::WriteHyperLink(QIODevice* device)
{
    if (!m_pHyperLink)
        return;
    // A link that embeds its target is written only with the media entry
    // that holds the target. A link to a path embeds nothing (the editor
    // copies no file the user did not ask to embed), so it has no entry and
    // is written without one.
    CDXDocumentRoot* root = GetDocumentRoot();
    // Without a document root there is no media entry to find, so only path links are written.
    const int media = root ? root->GetEmbedHyperLinkMedia(m_pHyperLink) : -1;
    if (media < 0 && m_pHyperLink->m_nKind != tagHyperLink::PathLink)
        return;
    CSaveFileBlockTag block;
    block.Begin(device, kTagHyperLink, 0);
    DxWrite<quint8>(device, m_pHyperLink->m_nKind);
    WriteString(m_pHyperLink->m_strTarget, device);
    WriteString(m_pHyperLink->m_strSecond, device);
    // An index too large for 16 bits is stored as -1 instead of wrapping: 40000 would otherwise
    // become -25536. The reader registers no media for a negative index.
    DxWrite<qint16>(device, qint16(media >= 0 && media <= 32767 ? media : -1));
    block.End();
}

// Each object owns its own link record, so the contents are copied and not the pointer; sharing it
// would free it twice. A source without a link removes the one held here.
void CGeometryObject::CopyHyperLink(CGeometryObject* source)
{
    if (!source->m_pHyperLink) {
        DeleteHyperLink();
        return;
    }
    if (!m_pHyperLink)
        m_pHyperLink = new tagHyperLink;
    *m_pHyperLink = *source->m_pHyperLink;
}

// The root is told while the pointer is still valid, since it knows the link by its address.
void CGeometryObject::DeleteHyperLink()
{
    if (!m_pHyperLink)
        return;
    if (CDXDocumentRoot* root = GetDocumentRoot())
        root->RemoveHyperLinkFromMedia(m_pHyperLink);
    delete m_pHyperLink;
    m_pHyperLink = nullptr;
}

// 0 stands for no link, which GetCursor turns into the plain arrow.
int CGeometryObject::GetHyperLinkKind() { return m_pHyperLink ? m_pHyperLink->m_nKind : 0; }

void CGeometryObject::GetCursor(QCursor& cursor, QPoint)
{
    cursor = QCursor(GetHyperLinkKind() != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The remainder keeps the sign of the dividend, hence the added turn: -4500 stays -4500 and
// becomes 31500, while 36000 becomes 0. The result is below 36000 and fits 16 bits.
unsigned short CGeometryObject::NormalizeRotation(long long angle)
{
    long long a = angle % 36000;
    if (a < 0)
        a += 36000;
    return static_cast<unsigned short>(a);
}

// The sign is reversed because the two directions of turning differ: pi/2 gives about -9000,
// stored as 27000. An angle that is not finite gives 0.
unsigned short CGeometryObject::BodyAngleToRotation(double radians)
{
    if (!std::isfinite(radians))
        return 0;
    // Whole turns are removed before the conversion to an integer, which would be undefined for a
    // value beyond its range.
    const double turn = std::fmod(radians, 2 * DX_PI);
    return NormalizeRotation(static_cast<long long>(std::trunc(-360.0 * turn / (2 * DX_PI) * 100.0)));
}

// Gives the stored angle where the class keeps one, else the angle GetRotateInfo finds, cut to
// whole hundredths: pi/2 gives 9000.
unsigned short CGeometryObject::GetRotateAngle()
{
    if (IsRotateAngleStored())
        return NormalizeRotation(m_wRotateAngle);
    QPoint centre;
    const double radians = GetRotateInfo(centre);
    if (!std::isfinite(radians))
        return 0;
    return NormalizeRotation(static_cast<long long>(std::trunc(radians / DX_PI * 18000.0)));
}

// The angle is absolute, not a step. A class that stores it just takes the new value; otherwise
// the points themselves are turned and the frame is fitted to them again. Without points nothing
// changes.
void CGeometryObject::SetRotateAngle(unsigned short angle)
{
    angle = NormalizeRotation(angle);
    if (IsRotateAngleStored()) {
        m_wRotateAngle = angle;
        return;
    }
    if (m_nPointCount == 0)
        return;
    QPoint centre;
    const double a0 = GetRotateInfo(centre);
    InitPt1();
    // Only the difference from the present angle is turned: from pi/2 to 18000 (pi) is another
    // pi/2.
    const double turn = double(angle) * DX_PI / 18000.0 - a0;
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = RotatePoint(m_ptWorkPoints[i], centre, turn);
    // The old frame must be taken before size and position change below, as the shift is measured
    // from it.
    const QRect r0 = GetRect();
    const QRect r = GetChangeRect();
    // Back to points relative to the new box: (120, 80) in a box starting at (100, 50) is stored
    // as (20, 30).
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptPoints[i] = DXSubClamped(m_ptWorkPoints[i], r.topLeft());
    // QRect corners are inclusive, hence the 1: from 100 to 149 the width is 50.
    m_nWidth = DXClampToInt(qint64(r.right()) - r.left() + 1);
    m_nHeight = DXClampToInt(qint64(r.bottom()) - r.top() + 1);
    // The position moves by the shift of the top-left corner, so the turned points stay where they
    // were computed on the page.
    m_nX = DXClampToInt(qint64(m_nX) + r.left() - r0.left());
    m_nY = DXClampToInt(qint64(m_nY) + r.top() - r0.top());
}

// Rebuilds the working points from the stored ones, discarding any change not yet committed. Sums
// saturate at the int range.
void CGeometryObject::InitPt1()
{
    const QPoint origin = GetRect().topLeft();
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXAddClamped(m_ptPoints[i], origin);
}

// Bounding box of the working points, so InitPt1 or a drag must have set them; after SetPointCount
// they are all zero. Without points the corners give a rectangle of width and height 0.
QRect CGeometryObject::GetChangeRect()
{
    if (m_nPointCount == 0)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    int left = m_ptWorkPoints[0].x(), right = left;
    int top = m_ptWorkPoints[0].y(), bottom = top;
    for (int i = 1; i < m_nPointCount; ++i) {
        left = std::min(left, m_ptWorkPoints[i].x());
        right = std::max(right, m_ptWorkPoints[i].x());
        top = std::min(top, m_ptWorkPoints[i].y());
        bottom = std::max(bottom, m_ptWorkPoints[i].y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Belonging to a combo does not count: at least one parent must be something else.
bool CGeometryObject::IsDeriveChild()
{
    for (CGeometryObject* parent : m_arrDeriveParent) {
        if (parent && !parent->AsCombo())
            return true;
    }
    return false;
}

// A combo answers with itself, a member with the first combo among its parents. The root's
// temporary combo is never given as an answer.
CGeometryObject* CGeometryObject::GetComboParent()
{
    CDXDocumentRoot* root = GetDocumentRoot();
    CGeometryObject* temp = root ? root->m_pTempCombo : nullptr;
    if (CGeometryCombo* self = AsCombo())
        return static_cast<CGeometryObject*>(self) == temp ? nullptr : this;
    for (CGeometryObject* parent : m_arrDeriveParent) {
        if (parent && parent->AsCombo() && parent != temp)
            return parent;
    }
    return nullptr;
}

// Looks downwards: true when other follows this object, directly or through further children.
bool CGeometryObject::IsDeriveChild(CGeometryObject* other)
{
    return other && isDeriveChildOf(this, other, 0);
}

bool CGeometryObject::IsDeriveParent(CGeometryObject* other)
{
    if (!other)
        return false;
    for (CGeometryObject* parent : m_arrDeriveParent) {
        if (parent == other || (parent && parent->IsDeriveChild(other)))
            return true;
    }
    return false;
}

// If B follows A and C follows B, then A cannot be put under C, because C is already found below
// A.
bool CGeometryObject::CanDeriveFrom(CGeometryObject* child, CGeometryObject* parent)
{
    if (!child || !parent || child == parent)
        return false;
    // A link would close a cycle when the parent already follows the child.
    return !child->IsDeriveChild(parent);
}

// The check comes before either list is touched, so a refusal changes nothing. Each side is tested
// on its own, which avoids duplicates and completes a link that only one object holds.
bool CGeometryObject::AddDeriveParent(CGeometryObject* parent)
{
    if (!CanDeriveFrom(this, parent))
        return false;
    if (!m_arrDeriveParent.contains(parent))
        m_arrDeriveParent.append(parent);
    if (!parent->m_arrDeriveChild.contains(this))
        parent->m_arrDeriveChild.append(this);
    return true;
}

// An object already drawn in the highlight colour gets the second one, so that highlighting still
// shows.
quint32 CGeometryObject::GetHighlightColor(quint32 colour)
{
    return colour == CDXDocumentRoot::m_colorHighLight ? CDXDocumentRoot::m_colorHighLight1
                                                         : CDXDocumentRoot::m_colorHighLight;
}

quint32 CGeometryObject::GetPenColor() { return GetPenColor(m_propLine.m_nColor); }

quint32 CGeometryObject::GetPenColor(unsigned int colour)
{
    return m_bHighLight ? GetHighlightColor(colour) : colour;
}

// Gathers the shared drag and highlight state into one value for the property records. Without a
// document root, zoom and the focus flag keep the defaults of tagDrawModes.
tagDrawModes CGeometryObject::GetDrawModes()
{
    tagDrawModes modes;
    modes.bDrawDragShape = m_bDrawDragShape;
    modes.bHighLight = m_bHighLight;
    modes.nDragType = m_nDragType;
    modes.colorDragShape = CDXDocumentRoot::m_colorDragShape;
    modes.colorHighLight = CDXDocumentRoot::m_colorHighLight;
    modes.colorHighLight1 = CDXDocumentRoot::m_colorHighLight1;
    if (CDXDocumentRoot* root = GetDocumentRoot()) {
        modes.dZoom = root->m_dZoom;
        if (CDrawObject* focus = root->m_pFocusDrawObject)
            modes.bFocusHasNoDragTags = focus->GetDragTagPoint(nullptr) == 0;
    }
    return modes;
}

QPoint CGeometryObject::ToDevice(QPoint docPoint)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    return root ? root->LogicCoordToDeviceCoord(docPoint) : docPoint;
}

long CGeometryObject::ToPixel(long length)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    return root ? root->MMToPixel(length) : length;
}

long CGeometryObject::ToMM(long pixels)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    return root ? root->PixelToMM(pixels) : pixels;
}

// --- base answers of the operations added here -----------------------------

CDXTypesetArea* CGeometryObject::GetFloatTypesetArea() { return nullptr; }
void CGeometryObject::InitializingSize(int, int) {}
int CGeometryObject::GetInitDragType() { return -4; }
bool CGeometryObject::IsInitMinSize() { return false; }
bool CGeometryObject::IsInitSizeFixed() { return false; }
double CGeometryObject::GetMaxWidthHeightRatio() { return 0.0; }
bool CGeometryObject::IsSizeHWRelate() { return false; }
bool CGeometryObject::IsCanBeRotatedInCombo() { return false; }
bool CGeometryObject::IsInsertContinuable() { return false; }
bool CGeometryObject::IsDragTagReverseOrder() { return false; }
bool CGeometryObject::IsCreateFinished() { return false; }
bool CGeometryObject::IsCreateNoDrag() { return false; }
int CGeometryObject::GetInitJoinActorID() { return -1; }
int CGeometryObject::GetInitDragTagID() { return -1; }
// False means the rotation lies in the points, and GetRotateAngle and SetRotateAngle work it out
// from them. A class answering true makes m_wRotateAngle the one source and leaves its points
// unturned.
bool CGeometryObject::IsRotateAngleStored() { return false; }
void CGeometryObject::ChangingPosWithCombo() {}
void CGeometryObject::ChangingSizeWithCombo(QPoint, QPoint, double, double) {}
void CGeometryObject::DrawExtraInitHot(QPainter&, QPoint, bool) {}
bool CGeometryObject::ReservedQuery() { return true; }
bool CGeometryObject::IsObjectSuperPosition(CGeometryObject*) { return false; }
int CGeometryObject::GetPickPointCount() { return 0; }
bool CGeometryObject::PickLine(QPoint*, unsigned short*, unsigned short*) { return false; }
bool CGeometryObject::IsDrawInLogicCoord() { return false; }
bool CGeometryObject::IsKindOfClass(int classId) { return DXIsKindOfClass(GetClass(), classId); }

// For a caller's array only a negative index is caught, so the caller must keep i below its
// length. The object's own points are checked at both ends; an index outside gives (0, 0).
QPoint CGeometryObject::GetPickPoint(int i, QPoint* points)
{
    if (points)
        return i >= 0 ? points[i] : QPoint();
    return i >= 0 && i < m_nPointCount ? m_ptPoints[i] : QPoint();
}

void CGeometryObject::ContainAdjust(int dx, int dy) { ChangingSize(dx, dy); }

// Reorders the parent list in place, by the class of this object.
void CGeometryObject::RestoreDeriveParentOrder() { DXPutDeriveParentsInOrder(GetClass(), m_arrDeriveParent); }
