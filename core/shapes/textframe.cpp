// Text frames and the floating area each shows.

#include "shapes/textframe.h"

#include "layout/documentroot.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryhelpers.h"
#include "foundation/painterguards.h"
#include "layout/floattypesetarea.h"
#include "layout/objectlinks.h"
#include "properties/propertyheaderfooter.h"
#include "shapes/basicpolygon.h"

#include <QtCore/QDataStream>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>
#include <cmath>

namespace {

// Least width of a text area. Frames sized by their text apply it in Init2, the others in
// ChangePos when the width has changed.
constexpr long kMinAreaWidth = 211;
// Pixels either side of a frame's outline that select the frame.
constexpr double kBorderBand = 5.0;

// Sets the corners relative to the object's top left, clockwise from there. The box's ChangingSize
// finds neighbouring and opposite corners by index arithmetic on this order. Points beyond the
// fourth are left alone.
void SetRectPoints(CGeometryObject *p, long w, long h)
{
    if (p->GetPointCount() < 4)
        p->SetPointCount(4);
    p->m_ptPoints[0] = QPoint(0, 0);
    p->m_ptPoints[1] = QPoint(int(w), 0);
    p->m_ptPoints[2] = QPoint(int(w), int(h));
    p->m_ptPoints[3] = QPoint(0, int(h));
}

} // namespace

// --- frame ----------------------------------------------------------------------------

CDrawObject_Geometry_AbstractFloatTypesetFrame::CDrawObject_Geometry_AbstractFloatTypesetFrame(
        CDXTypesetArea *pArea, long width, long height)
    : CDrawObject_Geometry_AbstractFloatTypesetFrame(pArea, 4, width, height)
{
}

// Takes ownership of pArea, which the destructor deletes, and makes itself the area's parent.
// Fewer than 4 points are raised to 4, since the frame needs its corners.
CDrawObject_Geometry_AbstractFloatTypesetFrame::CDrawObject_Geometry_AbstractFloatTypesetFrame(
        CDXTypesetArea *pArea, unsigned short points, long width, long height)
    : CGeometryObject(std::max<unsigned short>(points, 4), width, height), m_pArea(pArea)
{
    // Style 0 is what IsShowOutlineFrame requires before it shows the dashed outline.
    m_propLine.m_nStyle = 0;
    m_byTextRelation = 0x40;
    SetRectPoints(this, width, height);
    if (m_pArea)
        m_pArea->m_pParent = this;
}

CDrawObject_Geometry_AbstractFloatTypesetFrame::~CDrawObject_Geometry_AbstractFloatTypesetFrame()
{
    delete m_pArea;
}

CDXTypesetArea *CDrawObject_Geometry_AbstractFloatTypesetFrame::GetFloatTypesetArea()
{
    return m_pArea;
}

CFloatTypesetArea *CDrawObject_Geometry_AbstractFloatTypesetFrame::Area() const
{
    // Null when there is no area or it is of another kind, so callers must check the result.
    return dynamic_cast<CFloatTypesetArea *>(m_pArea);
}

long CDrawObject_Geometry_AbstractFloatTypesetFrame::BorderWidth() const
{
    return m_propLine.m_nWidth;
}

// Fits the area into the frame: the margins and half the border come off each side. With a width
// of 5000, side margins of 100 and a border of 20, the area starts 110 in and is 4780 wide.
// Margins wider than the frame give a size of 0, not a negative one.
void CDrawObject_Geometry_AbstractFloatTypesetFrame::PlaceArea()
{
    if (!m_pArea)
        return;
    const long lw = BorderWidth();
    m_pArea->m_pParent = this;
    m_pArea->m_nAnchorLine = m_nAnchorLine;
    m_pArea->m_nX = qint32(m_nX + m_nMarginLeft + lw / 2);
    m_pArea->m_nY = qint32(m_nY + m_nMarginTop + lw / 2);
    m_pArea->m_nWidth = qint32(std::max<long>(0, m_nWidth - m_nMarginLeft - m_nMarginRight - lw));
    m_pArea->m_nHeight = qint32(std::max<long>(0, m_nHeight - m_nMarginTop - m_nMarginBottom - lw));
}

// The area gets its parent before its own Init runs, so it can already reach the frame there.
bool CDrawObject_Geometry_AbstractFloatTypesetFrame::Init(int nSize)
{
    if (m_pArea) {
        m_pArea->m_pParent = this;
        m_pArea->Init(nSize);
    }
    return true;
}

// Here the frame decides the area's size; AbstractFloatText overrides this to work the other way
// round.
void CDrawObject_Geometry_AbstractFloatTypesetFrame::Init2()
{
    PlaceArea();
}

// Moves the area without touching its size, for frames whose size comes from the area. The offsets
// must match those in PlaceArea.
void CDrawObject_Geometry_AbstractFloatTypesetFrame::ResetSubAreaPos()
{
    if (!m_pArea)
        return;
    const long lw = BorderWidth();
    m_pArea->m_nAnchorLine = m_nAnchorLine;
    m_pArea->m_nX = qint32(m_nX + m_nMarginLeft + lw / 2);
    m_pArea->m_nY = qint32(m_nY + m_nMarginTop + lw / 2);
}

void CDrawObject_Geometry_AbstractFloatTypesetFrame::ChangePos()
{
    CGeometryObject::ChangePos();
    if (!m_pArea)
        return;
    // The old width is kept because PlaceArea overwrites it. Text is set again when the width
    // differs; a change of position or height alone leaves the typesetting as it is.
    const qint32 nOldWidth = m_pArea->m_nWidth;
    PlaceArea();
    if (m_pArea->m_nWidth != nOldWidth) {
        // PlaceArea can return a width down to 0, so the least width is applied before the text is
        // set into it.
        if (m_pArea->m_nWidth < kMinAreaWidth)
            m_pArea->m_nWidth = qint32(kMinAreaWidth);
        m_pArea->Typeset(DX_TYPESET_ALL, -1);
    }
}

void CDrawObject_Geometry_AbstractFloatTypesetFrame::Offset(int dx, int dy)
{
    CGeometryObject::Offset(dx, dy);
    // The area holds page coordinates of its own, not offsets from the frame, so it has to be
    // moved as well.
    if (m_pArea)
        m_pArea->Offset(dx, dy);
}

void CDrawObject_Geometry_AbstractFloatTypesetFrame::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // A source that is no text frame gives just the geometry part; margins and area stay as they
    // were.
    auto *p = dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame *>(pSrc);
    if (!p)
        return;
    m_nMarginLeft = p->m_nMarginLeft;
    m_nMarginRight = p->m_nMarginRight;
    m_nMarginTop = p->m_nMarginTop;
    m_nMarginBottom = p->m_nMarginBottom;
    if (m_pArea && p->m_pArea) {
        // The content is assigned into this frame's own area, so the two frames do not share one
        // that both would delete. The parent is set again afterwards, so that it is this frame
        // whatever the assignment did.
        m_pArea->Assign(p->m_pArea);
        m_pArea->m_pParent = this;
    }
}

CDXTypesetArea *CDrawObject_Geometry_AbstractFloatTypesetFrame::GetInitActiveArea()
{
    return m_pArea;
}

CDXTypesetArea *CDrawObject_Geometry_AbstractFloatTypesetFrame::GetActiveTypesetArea(quint32,
                                                                                     CDXTypesetArea *pFrom)
{
    // With text relation 1 the area is not entered from another area. A call without pFrom still
    // gets it.
    if (pFrom && GetTextRelation() == 1)
        return nullptr;
    return m_pArea;
}

// Gives the angle in radians and the point to turn about, which is the frame's first corner, not
// its middle. While a drag shape is drawn the corner comes from the work points, which are page
// positions; otherwise from the stored points, which are offsets from the frame's top left.
double CDrawObject_Geometry_AbstractFloatTypesetFrame::GetRotateInfo(QPoint &centre)
{
    if (m_bDrawDragShape && m_ptWorkPoints && m_nPointCount > 0)
        centre = m_ptWorkPoints[0];
    else
        centre = DXAddClamped(GetRect().topLeft(), m_nPointCount > 0 ? m_ptPoints[0] : QPoint());
    // During a rotation drag the live angle applies; the stored one has not changed yet.
    if (m_bDrawDragShape && m_nDragType == -3)
        return m_dblRotatingRadian;
    // The stored angle is in hundredths of a degree: 9000 gives pi / 2.
    return double(m_wRotateAngle) * M_PI / 18000.0;
}

// Like GetRotateInfo, but from the stored state alone, so a drag in progress does not show, and
// the angle stays in hundredths of a degree.
unsigned short CDrawObject_Geometry_AbstractFloatTypesetFrame::GetTypesetAreaRotateInfo(QPoint &centre)
{
    centre = DXAddClamped(GetRect().topLeft(), m_nPointCount > 0 ? m_ptPoints[0] : QPoint());
    return m_wRotateAngle;
}

// The upright box around the turned corners. Half the border's width is added outside, as the
// border is centred on the edge: a border of 20 adds 10 on each side.
QRect CDrawObject_Geometry_AbstractFloatTypesetFrame::GetRegionRect()
{
    QPoint centre;
    const double a = GetRotateInfo(centre);
    const QPoint o = GetRect().topLeft();
    // Corners kept apart from QRect, whose sizes overflow for the extreme
    // points of a damaged record; the border widens them, saturating.
    QPoint topLeft, bottomRight(-1, -1);
    for (int i = 0; i < m_nPointCount; ++i) {
        const QPoint p = GetRotatePoint(centre, DXAddClamped(o, m_ptPoints[i]), a);
        topLeft = i ? QPoint(std::min(topLeft.x(), p.x()), std::min(topLeft.y(), p.y())) : p;
        bottomRight = i ? QPoint(std::max(bottomRight.x(), p.x()), std::max(bottomRight.y(), p.y())) : p;
    }
    const int g = int(BorderWidth() / 2);
    return QRect(DXAddClamped(topLeft, QPoint(-g, -g)), DXAddClamped(bottomRight, QPoint(g, g)));
}

// Turns the mouse point back by the frame's angle instead of turning the frame, so the test runs
// against an upright rectangle in device pixels. The tolerance argument has no influence.
bool CDrawObject_Geometry_AbstractFloatTypesetFrame::IsUponLine(QPoint pt, double)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return false;
    QPoint centre;
    const double a = GetRotateInfo(centre);
    // Taken in the frame's own unturned position.
    const QPoint p = a != 0.0 ? GetRotatePoint(pRoot->LogicCoordToDeviceCoord(centre), pt, -a) : pt;
    const QRect r = pRoot->LogicCoordToDeviceCoord(GetRect());
    // QRect's right and bottom name the last pixel inside, so 1 is added to reach the true edge.
    const QPoint corners[4] = {r.topLeft(), QPoint(r.right() + 1, r.top()), QPoint(r.right() + 1, r.bottom() + 1),
                               QPoint(r.left(), r.bottom() + 1)};
    // As wide as a rectangle's border band, but leaving most of a small
    // frame (a line of floating text) to its text.
    const double band = std::min(kBorderBand, std::min(r.width(), r.height()) / 4.0);
    return DXDistanceToOutline(p, corners, 4, true) <= band;
}

CDrawObject *CDrawObject_Geometry_AbstractFloatTypesetFrame::GetMouseOverDrawObject(QPoint pt, CDrawObject *)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // The border band is tested before the area, so a click near the edge selects the frame even
    // where the area reaches under the band.
    if (!pRoot || !m_pArea || IsUponLine(pt, 0.0))
        return this;
    QPoint centre;
    const double a = GetRotateInfo(centre);
    // Hits are taken in the frame's own unturned position.
    const QPoint p = a != 0.0 ? GetRotatePoint(pRoot->LogicCoordToDeviceCoord(centre), pt, -a) : pt;
    if (pRoot->LogicCoordToDeviceCoord(m_pArea->GetRect()).contains(p))
        return m_pArea;
    return this;
}

// Decides between the dashed helper outline and the normal border. The outline is for frames with
// line style 0 in a normal view; it is left out during a drag, when m_prcMeta is set and while a
// single display page is set.
bool CDrawObject_Geometry_AbstractFloatTypesetFrame::IsShowOutlineFrame()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (m_propLine.m_nStyle != 0 || m_bDrawDragShape || CDXDocumentRoot::m_prcMeta)
        return false;
    if (pRoot && pRoot->m_nDisplayPage >= 0)
        return false;
    // A text of one character or less is just the paragraph end. Such a frame would be invisible,
    // so it shows its outline without being focused.
    if (!m_pArea || m_pArea->m_strText.size() <= 1)
        return true;
    if (!pRoot)
        return false;
    if (pRoot->m_pFocusDrawObject == this)
        return true;
    // The search starts at the area holding the focused object, or at the current text area when
    // nothing is focused, and climbs through the parents. The outline thus also shows while the
    // user works on something nested in this frame.
    CDrawObject *pCur = pRoot->m_pFocusDrawObject ? pRoot->m_pFocusDrawObject->GetParentAreaObject()
                                                  : static_cast<CDrawObject *>(pRoot->m_pCurTypesetArea);
    // The limit of 64 steps ends the climb even if the parent links form a loop.
    for (int n = 0; pCur && n < 64; ++n, pCur = pCur->m_pParent)
        if (pCur == m_pArea)
            return true;
    return false;
}

void CDrawObject_Geometry_AbstractFloatTypesetFrame::TypesetAreaDrawNormal(QPainter &painter, QPoint *)
{
    if (m_pArea)
        m_pArea->DrawNormal(painter, nullptr);
}

void CDrawObject_Geometry_AbstractFloatTypesetFrame::DrawNormal(QPainter &painter, QPoint *pCorners)
{
    const bool bOutline = IsShowOutlineFrame();
    if (!bOutline)
        CGeometryObject::DrawNormal(painter, pCorners);
    // The border's corners are given from the centre the caller moved the
    // painter to; the area and the outline lie at the root's device
    // coordinates, so the origin goes back there (a turn stays about the
    // centre).
    QPoint centre;
    GetRotateInfo(centre);
    painter.save();
    painter.translate(-ToDevice(centre));
    // While dragging, the text is left out and the frame alone follows the mouse. The call is
    // virtual, so a header or footer box can first move its area to the page being drawn.
    if (!m_bDrawDragShape)
        TypesetAreaDrawNormal(painter, pCorners);
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (bOutline && pRoot) {
        const QRect r = pRoot->LogicCoordToDeviceCoord(GetRect());
        QPen pen(QColor::fromRgba(GetPenColor()));
        pen.setWidth(1);
        pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // With a 1 pixel pen drawRect paints one pixel past the rectangle's width and height. For
        // pixels 10 to 109 the rectangle is made 99 wide, so the last line falls on 109 and stays
        // inside the frame.
        painter.drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    }
    painter.restore();
}

void CDrawObject_Geometry_AbstractFloatTypesetFrame::ChangeFont(CFontDescr *pFont)
{
    if (m_pArea)
        m_pArea->ChangeFont(pFont);
}

void CDrawObject_Geometry_AbstractFloatTypesetFrame::AlterFontDsr(QVector<quint16> &fontMap)
{
    if (m_pArea)
        m_pArea->AlterFontDsr(fontMap);
}

// Writes the geometry record, then the area as a nested block, the margins and the end mark. Read
// tells the blocks apart by tag, so their lengths must match the bytes written here.
bool CDrawObject_Geometry_AbstractFloatTypesetFrame::Write(QIODevice *pDevice)
{
    CGeometryObject::Write(pDevice);
    if (m_pArea) {
        CSaveFileBlockTag block;
        block.Begin(pDevice, DX_TAG_FRAME_AREA);
        m_pArea->Write(pDevice);
        block.End();
    }
    // Four equal margins are stored as one 2 byte value, otherwise as 8 bytes in the order left,
    // right, top, bottom, which Read repeats.
    if (m_nMarginLeft == m_nMarginRight && m_nMarginLeft == m_nMarginTop && m_nMarginLeft == m_nMarginBottom) {
        DxWrite<quint16>(pDevice, DX_TAG_FRAME_MARGIN);
        DxWrite<quint32>(pDevice, 2);
        DxWrite<quint16>(pDevice, m_nMarginLeft);
    } else {
        DxWrite<quint16>(pDevice, DX_TAG_FRAME_MARGINS);
        DxWrite<quint32>(pDevice, 8);
        DxWrite<quint16>(pDevice, m_nMarginLeft);
        DxWrite<quint16>(pDevice, m_nMarginRight);
        DxWrite<quint16>(pDevice, m_nMarginTop);
        DxWrite<quint16>(pDevice, m_nMarginBottom);
    }
    DxWriteEndMark(pDevice);
    return true;
}

bool CDrawObject_Geometry_AbstractFloatTypesetFrame::Read(QIODevice *pDevice)
{
    bool bOk = CGeometryObject::Read(pDevice);
    if (m_pArea)
        m_pArea->m_pParent = this;
    // The base class has read its part; the cursor walks the remaining blocks up to this record's
    // end.
    CLoadFileBlockTag cursor(GetRecordEnd());
    quint16 nTag = 0;
    quint32 nLength = 0;
    bool bArea = false;
    while (cursor.Next(pDevice, nTag, nLength)) {
        switch (nTag) {
        case DX_TAG_FRAME_MARGIN: {
            quint16 v = 0;
            // One value stands for all four sides. A block that is too short leaves the margins
            // unchanged.
            if (nLength >= 2 && DxRead(pDevice, v))
                m_nMarginLeft = m_nMarginRight = m_nMarginTop = m_nMarginBottom = v;
            break;
        }
        case DX_TAG_FRAME_MARGINS: {
            quint16 v[4] = {0, 0, 0, 0};
            // The values are collected first, so a read that fails halfway does not leave a mix of
            // old and new margins.
            if (nLength >= 8 && DxRead(pDevice, v[0]) && DxRead(pDevice, v[1]) && DxRead(pDevice, v[2])
                && DxRead(pDevice, v[3])) {
                m_nMarginLeft = v[0];
                m_nMarginRight = v[1];
                m_nMarginTop = v[2];
                m_nMarginBottom = v[3];
            }
            break;
        }
        case DX_TAG_FRAME_AREA:
            // One area per frame: a second block is newer data.
            if (m_pArea && !bArea) {
                bArea = true;
                // The area may read up to the end of its block, not beyond into the frame's
                // margins. The limit is taken off again afterwards.
                m_pArea->SetRecordEnd(cursor.GetBlockEnd());
                // A failure in the area makes the result false, but the remaining blocks are still
                // read.
                if (!m_pArea->Read(pDevice))
                    bOk = false;
                m_pArea->SetRecordEnd(-1);
                m_pArea->m_pParent = this;
            } else {
                g_bMissingHigherInfo = true;
            }
            break;
        default:
            // An unknown tag is not an error; the flag records that the file held something this
            // code does not understand.
            g_bMissingHigherInfo = true;
            break;
        }
    }
    // A record without its area still leaves one paragraph end to type at,
    // as the area read from a record would have.
    if (m_pArea && !bArea)
        m_pArea->CheckContent(true);
    // The corners are rebuilt from the size, because the rest of the class counts on four points.
    if (m_nPointCount < 4)
        SetRectPoints(this, m_nWidth, m_nHeight);
    return bOk;
}

// --- frames sized by their text --------------------------------------------------------

CDrawObject_Geometry_AbstractFloatText::CDrawObject_Geometry_AbstractFloatText(long width, long height)
    : CDrawObject_Geometry_AbstractFloatTypesetFrame(new CLabelFloatTypesetArea(nullptr), width, height)
{
}

CDrawObject_Geometry_AbstractFloatText::CDrawObject_Geometry_AbstractFloatText(CDXTypesetArea *pArea, long width,
                                                                               long height)
    : CDrawObject_Geometry_AbstractFloatTypesetFrame(pArea, width, height)
{
}

CDrawObject_Geometry_AbstractFloatText::CDrawObject_Geometry_AbstractFloatText(unsigned short points, long width,
                                                                               long height)
    : CDrawObject_Geometry_AbstractFloatTypesetFrame(new CLabelFloatTypesetArea(nullptr), points, width, height)
{
}

// The text decides the frame's size. An area of 2000 by 500 with margins of 100 and a border of 20
// gives a frame of 2220 by 720. The corners follow from the new size, and the area is then placed
// inside it.
void CDrawObject_Geometry_AbstractFloatText::Init2()
{
    if (!m_pArea)
        return;
    if (m_pArea->m_nWidth <= kMinAreaWidth - 1)
        m_pArea->m_nWidth = qint32(kMinAreaWidth);
    const long lw = BorderWidth();
    m_nWidth = qint32(m_pArea->m_nWidth + m_nMarginLeft + m_nMarginRight + lw);
    m_nHeight = qint32(m_pArea->m_nHeight + m_nMarginTop + m_nMarginBottom + lw);
    SetRectPoints(this, m_nWidth, m_nHeight);
    ResetSubAreaPos();
}

// Fits the frame to its text again and tells whether that changed its size. The old size is saved
// first, since Init2 overwrites it.
bool CDrawObject_Geometry_AbstractFloatText::RecalcSize()
{
    const qint32 w = m_nWidth, h = m_nHeight;
    Init2();
    return w != m_nWidth || h != m_nHeight;
}

CDXTypesetArea *CDrawObject_Geometry_AbstractFloatText::GetDblClickTypesetArea()
{
    return m_pArea;
}

bool CDrawObject_Geometry_FloatText::IsCanBeRotated()
{
    // An electron-transfer equation inside cannot be turned.
    if (m_pArea)
        for (CDrawObject *p : qAsConst(m_pArea->m_arrEmbedObject))
            if (p && p->GetClass() == 4601)
                return false;
    return true;
}

CDrawObject_Geometry_FloatTextVert::CDrawObject_Geometry_FloatTextVert(long width, long height)
    : CDrawObject_Geometry_FloatText(width, height)
{
    // A quarter turn, in hundredths of a degree.
    m_wRotateAngle = 9000;
}

// A focused label, or one attached to no figure, moves with the mouse. Otherwise its parent is
// being changed, and the label follows the parent's defining point nearest to its centre.
void CDrawObject_Geometry_Label::ChangingSize(int dx, int dy)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if ((pRoot && pRoot->m_pFocusDrawObject == this) || m_arrDeriveParent.isEmpty()) {
        MovingPos(dx, dy);
        return;
    }
    CGeometryObject *pParent = m_arrDeriveParent.first();
    if (!pParent || pParent->m_nPointCount <= 0 || !pParent->m_ptWorkPoints || !m_ptWorkPoints)
        return;
    const QPoint centre = GetRect().center();
    const QPoint origin = pParent->GetRect().topLeft();
    int nNearest = 0;
    // A negative distance means that no point has been taken yet. On a tie the lower index stays.
    double dNearest = -1.0;
    for (int i = 0; i < pParent->m_nPointCount; ++i) {
        const QPoint d = origin + pParent->m_ptPoints[i] - centre;
        const double dist = std::hypot(double(d.x()), double(d.y()));
        if (dNearest < 0.0 || dist < dNearest) {
            dNearest = dist;
            nNearest = i;
        }
    }
    // The point's displacement since the drag began, taken from the
    // committed state on both sides, so repeated moves do not add up.
    const QPoint shift = pParent->m_ptWorkPoints[nNearest] - origin - pParent->m_ptPoints[nNearest];
    const QPoint own = GetRect().topLeft();
    // With the parent's corner at (100, 100), its point at offset (50, 0) and the work point at
    // (170, 110), the shift is (20, 10), added to the label's stored corners.
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = own + m_ptPoints[i] + shift;
}

// --- boxes ----------------------------------------------------------------------------------

CDrawObject_Geometry_Textbox::CDrawObject_Geometry_Textbox(long width, long height)
    : CDrawObject_Geometry_AbstractFloatBox(new CFixsizeFloatTypesetArea(nullptr), width, height)
{
}

CDrawObject_Geometry_TableBox::CDrawObject_Geometry_TableBox(long width, long height)
    : CDrawObject_Geometry_AbstractFloatBox(new CTableboxFloatTypesetArea(nullptr), width, height)
{
}

CDrawObject_Geometry_Graphbox::CDrawObject_Geometry_Graphbox(long width, long height)
    : CDrawObject_Geometry_AbstractFloatBox(new CGraphboxFloatTypesetArea(nullptr), width, height)
{
}

CDrawObject_Geometry_Graphbox::CDrawObject_Geometry_Graphbox(CGraphboxFloatTypesetArea *pArea, long width,
                                                             long height)
    : CDrawObject_Geometry_AbstractFloatBox(pArea, width, height)
{
}

// The box stays a rectangle, so that its border, its area and what a
// simulation frame draws from its corners (the brick strips) stay at its
// edges; the dragged corner keeps a least side from the opposite one.
void CDrawObject_Geometry_AbstractFloatBox::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    // Rotation and other drags that do not take a corner go to the base class.
    if (k < 0 || k > 3 || m_nPointCount < 4) {
        CDrawObject_Geometry_AbstractFloatTypesetFrame::ChangingSize(dx, dy);
        return;
    }
    constexpr int kMinSide = 300;
    QPoint *w = m_ptWorkPoints;
    // With corners numbered clockwise, k ^ 2 is the opposite one: 0 and 2, 1 and 3. It stays fixed
    // during the drag.
    const QPoint o = w[k ^ 2];
    QPoint c = DXAddClamped(w[k], QPoint(dx, dy));
    const bool right = k == 1 || k == 2, bottom = k >= 2;
    // The corner cannot cross the fixed one: with that at (0, 0), corner 2 dragged to (100, 500)
    // stops at (300, 500). The sums are made in 64 bits and then clamped, so they cannot wrap near
    // the int limits.
    c.rx() = right ? std::max(c.x(), DXClampToInt(qint64(o.x()) + kMinSide))
                   : std::min(c.x(), DXClampToInt(qint64(o.x()) - kMinSide));
    c.ry() = bottom ? std::max(c.y(), DXClampToInt(qint64(o.y()) + kMinSide))
                    : std::min(c.y(), DXClampToInt(qint64(o.y()) - kMinSide));
    w[k] = c;
    // 0 and 3 share x, as do 1 and 2; 0 and 1 share y, as do 2 and 3.
    w[3 - k].rx() = c.x();
    // For corner 2 the lines above and here give corner 1 the new x and corner 3 the new y.
    w[k ^ 1].ry() = c.y();
}

void CDrawObject_Geometry_AbstractFloatBox::Init3()
{
    ChangeBeyondObjectParent();
}

// Moves objects that lie wholly inside the box from the surrounding paragraph area into the box's
// own area. Nothing happens when the box's parent is not such an area or its own area is of
// another kind.
void CDrawObject_Geometry_AbstractFloatBox::ChangeBeyondObjectParent()
{
    CFloatTypesetArea *pA = Area();
    auto *pP = dynamic_cast<CDXParaTypesetArea *>(m_pParent);
    if (!pA || !pP)
        return;
    const QRect R = GetRect();
    auto inside = [&](CDrawObject *p) {
        const QRect r = p->GetRect();
        return R.contains(r.topLeft()) && R.contains(r.bottomRight());
    };
    auto moveTo = [&](QVector<CDrawObject *> &from, int &i, QVector<CDrawObject *> &to) {
        CDrawObject *p = from.at(i);
        // The position is read before the parent changes and then set through the new area, so the
        // object stays where it was on the page.
        const QPoint topLeft = p->GetRect().topLeft();
        // Removal brings the next object to index i, so the loops below advance just when nothing
        // was moved.
        from.remove(i);
        to.append(p);
        p->m_pParent = pA;
        pA->SetDrawObjectPos(topLeft, p);
    };
    auto takeOver = [&](QVector<CDrawObject *> &from, QVector<CDrawObject *> &to, bool bCheckDerive) {
        // Groups go first, without the check of what they derive from. The box itself is skipped,
        // since its own rectangle lies inside itself.
        for (int i = 0; i < from.size();) {
            CDrawObject *p = from.at(i);
            if (p && p != this && DXIsGroup(p) && inside(p))
                moveTo(from, i, to);
            else
                ++i;
        }
        for (int i = 0; i < from.size();) {
            CDrawObject *p = from.at(i);
            bool bMove = p && p != this && inside(p);
            if (bMove && bCheckDerive) {
                auto *g = dynamic_cast<CGeometryObject *>(p);
                // An object derived from a figure in another area stays behind with it. If that
                // figure was moved earlier in the walk, its parent is already the box's area and
                // the object follows.
                if (g && !g->m_arrDeriveParent.isEmpty() && g->m_arrDeriveParent.first()
                    && g->m_arrDeriveParent.first()->m_pParent != pA)
                    bMove = false;
            }
            if (bMove)
                moveTo(from, i, to);
            else
                ++i;
        }
    };
    takeOver(pP->m_arrFloatObject, pA->m_arrFloatObject, true);
    takeOver(pP->m_arrBackObject, pA->m_arrBackObject, false);
}

// --- header/footer boxes -------------------------------------------------------------------

bool CDrawObject_Geometry_HeaderFooterBox::IsDisplay(long nPage)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // In the normal view the show-all switch overrides the page flags; a set display page or
    // m_prcMeta brings them back into force.
    if (CDXDocumentRoot::m_bShowAllHeaderFooterObject && !CDXDocumentRoot::m_prcMeta
        && (!pRoot || pRoot->m_nDisplayPage < 0))
        return true;
    if (nPage == 0 && !m_byShowFirst)
        return false;
    if (nPage % 2 == 0 && !m_byShowOdd)
        return false;
    if (nPage % 2 == 1)
        return m_byShowEven != 0;
    return true;
}

// The page on which the box is stored, taken from its top edge. The other pages are reached as
// offsets from it.
long CDrawObject_Geometry_HeaderFooterBox::GetOwnPage()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    return pRoot ? pRoot->GetPageNoByMM(GetRect().top()) : 0;
}

// The pages on which the box now appears: the single display page if one is set, else the visible
// range cut to pages that exist, both filtered by IsDisplay.
QVector<long> CDrawObject_Geometry_HeaderFooterBox::GetShownPages()
{
    QVector<long> pages;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return pages;
    long nFirst = 0, nLast = 0;
    if (pRoot->m_nDisplayPage >= 0) {
        nFirst = nLast = pRoot->m_nDisplayPage;
    } else {
        int f = 0, l = 0;
        pRoot->GetDisplayPageRange(f, l);
        nFirst = std::max(0, f);
        nLast = std::min<long>(l, pRoot->GetPageCount() - 1);
    }
    // A view never shows more than a few pages; bound the walk all the same.
    for (long p = nFirst; p <= nLast && pages.size() < 1024; ++p)
        if (IsDisplay(p))
            pages.append(p);
    return pages;
}

// Moves the box temporarily to another page. Each call must be undone with the negated distance.
// The stored points are offsets from the box and need no change, while the work points are page
// positions and do.
void CDrawObject_Geometry_HeaderFooterBox::ShiftBy(long nDy)
{
    m_nY = qint32(m_nY + nDy);
    if (m_pArea)
        m_pArea->m_nY = qint32(m_pArea->m_nY + nDy);
    if (m_ptWorkPoints)
        for (int i = 0; i < m_nPointCount; ++i)
            m_ptWorkPoints[i].ry() += int(nDy);
}

bool CDrawObject_Geometry_HeaderFooterBox::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag,
                                                                quint32 nLength)
{
    if (nTag != DX_TAG_HEADERFOOTER)
        return false;
    quint8 *flags[5] = {&m_byShowFirst, &m_byShowOdd, &m_byShowEven, &m_byReserved1, &m_byReserved2};
    // A shorter block fills just the first flags: a length of 3 sets first, odd and even and
    // leaves the reserved ones as they were.
    for (quint32 i = 0; i < 5 && i < nLength; ++i)
        if (!DxRead(pDevice, *flags[i]))
            break;
    return true;
}

void CDrawObject_Geometry_HeaderFooterBox::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Geometry_Textbox::OnSaveDeriveProperty(pDevice);
    DxWrite<quint16>(pDevice, DX_TAG_HEADERFOOTER);
    // The length is one byte per flag, in the order OnLoadDeriveProperty reads them. The title
    // settings are not part of this block; UnkeptPageState returns those.
    DxWrite<quint32>(pDevice, 5);
    for (quint8 b : {m_byShowFirst, m_byShowOdd, m_byShowEven, m_byReserved1, m_byReserved2})
        DxWrite<quint8>(pDevice, b);
}

void CDrawObject_Geometry_HeaderFooterBox::Assign(CDrawObject *pSrc)
{
    CDrawObject_Geometry_Textbox::Assign(pSrc);
    // Copies the title settings too, which the saved flags do not carry.
    if (auto *p = dynamic_cast<CDrawObject_Geometry_HeaderFooterBox *>(pSrc)) {
        m_byShowFirst = p->m_byShowFirst;
        m_byShowOdd = p->m_byShowOdd;
        m_byShowEven = p->m_byShowEven;
        m_byReserved1 = p->m_byReserved1;
        m_byReserved2 = p->m_byReserved2;
        m_nTitleLevel = p->m_nTitleLevel;
        m_nTitleAppear = p->m_nTitleAppear;
        m_bTitleRelated = p->m_bTitleRelated;
    }
}

void CDrawObject_Geometry_HeaderFooterBox::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages,
                                                                     QStringList &titles)
{
    CDrawObject_Geometry_Textbox::CreatePropertyChildDialog(pages, titles);
    // Appended after the inherited pages, so their indices still fit the base class's exchange.
    pages.append(new CPropertyHeaderFooter(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_HEADERFOOTER"));
}

void CDrawObject_Geometry_HeaderFooterBox::OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    // The page is recognised by its type, not its index, so inherited pages pass on with nPage
    // unchanged.
    auto *page = qobject_cast<CPropertyHeaderFooter *>(pSheet);
    if (!page) {
        CDrawObject_Geometry_Textbox::OnInitPropertyDialogData(nPage, pSheet);
        return;
    }
    page->m_bFirstPage = m_byShowFirst;
    page->m_bOddPage = m_byShowOdd;
    page->m_bEvenPage = m_byShowEven;
    page->m_bTitleRelated = m_bTitleRelated;
    page->m_nTitleLevel = m_nTitleLevel;
    page->m_nTitleAppear = m_nTitleAppear;
}

bool CDrawObject_Geometry_HeaderFooterBox::OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    auto *page = qobject_cast<CPropertyHeaderFooter *>(pSheet);
    if (!page)
        return CDrawObject_Geometry_Textbox::OnSavePropertyDialogData(nPage, pSheet);
    m_byShowFirst = page->m_bFirstPage;
    m_byShowOdd = page->m_bOddPage;
    m_byShowEven = page->m_bEvenPage;
    m_bTitleRelated = page->m_bTitleRelated;
    m_nTitleLevel = page->m_nTitleLevel;
    m_nTitleAppear = page->m_nTitleAppear;
    return true;
}

void CDrawObject_Geometry_HeaderFooterBox::TypesetAreaDrawNormal(QPainter &painter, QPoint *pCorners)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!m_pArea || !pRoot) {
        CDrawObject_Geometry_Textbox::TypesetAreaDrawNormal(painter, pCorners);
        return;
    }
    // The area keeps the place of the box's own page; it follows the box to
    // the page being drawn and goes back after.
    const long lw = BorderWidth();
    const qint32 nOldY = m_pArea->m_nY;
    const qint32 nOldX = m_pArea->m_nX;
    m_pArea->m_nX = qint32(m_nX + m_nMarginLeft + lw / 2);
    m_pArea->m_nY = qint32(m_nY + m_nMarginTop + lw / 2);
    {
        CCancelTransformMatrix cancel(pRoot, &painter);
        m_pArea->DrawNormal(painter, nullptr);
    }
    m_pArea->m_nX = nOldX;
    m_pArea->m_nY = nOldY;
}

bool CDrawObject_Geometry_HeaderFooterBox::PtInRegion(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return CDrawObject_Geometry_Textbox::PtInRegion(pt);
    // Read before the loop, because the box's own page is worked out from a position that ShiftBy
    // changes.
    const long nOwn = GetOwnPage();
    for (long p : GetShownPages()) {
        // From own page 0 to page 2 with a page height of 29700 the shift is 59400.
        const long nDy = (p - nOwn) * long(pRoot->m_nPageHeight);
        ShiftBy(nDy);
        const bool bHit = CDrawObject_Geometry_Textbox::PtInRegion(pt);
        // Shifted back before the result is looked at, so the early return also leaves the box in
        // its place.
        ShiftBy(-nDy);
        if (bHit)
            return true;
    }
    return false;
}

// Tests the drag handles on the shown pages, with -1 for none. Unlike PtInRegion it leaves the box
// alone and moves the mouse point: if the page lies 1000 pixels lower, a point at y 1200 is tested
// at 200.
int CDrawObject_Geometry_HeaderFooterBox::IsPtInDragTag(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return CDrawObject_Geometry_Textbox::IsPtInDragTag(pt);
    const long nOwn = GetOwnPage();
    int nHit = -1;
    for (long p : GetShownPages()) {
        const long nDy = (p - nOwn) * long(pRoot->m_nPageHeight);
        // The mouse point moves up by the same amount.
        const long nPx = pRoot->LogicYCoordToDeviceCoord(GetRect().top() + nDy)
                - pRoot->LogicYCoordToDeviceCoord(GetRect().top());
        nHit = CDrawObject_Geometry_Textbox::IsPtInDragTag(QPoint(pt.x(), int(pt.y() - nPx)));
        if (nHit != -1)
            return nHit;
    }
    return nHit;
}

CDrawObject *CDrawObject_Geometry_HeaderFooterBox::GetMouseOverDrawObject(QPoint pt, CDrawObject *pCurrent)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return CDrawObject_Geometry_Textbox::GetMouseOverDrawObject(pt, pCurrent);
    const long nOwn = GetOwnPage();
    for (long p : GetShownPages()) {
        const long nDy = (p - nOwn) * long(pRoot->m_nPageHeight);
        ShiftBy(nDy);
        CDrawObject *pHit = CDrawObject_Geometry_Textbox::GetMouseOverDrawObject(pt, pCurrent);
        ShiftBy(-nDy);
        // The base method also returns the box for a miss, so only a hit on the area ends the
        // search.
        if (pHit == m_pArea)
            return m_pArea;
    }
    return this;
}

// --- factory -----------------------------------------------------------------------------------

template <typename Frame>
CDrawObject *DXMakeTextFrame(const DXClassIdRow &row)
{
    return new Frame(row.DefaultWidth(), row.DefaultHeight());
}

// Packs the title settings into bytes, with fixed widths and a fixed order, so equal settings give
// equal bytes.
QByteArray CDrawObject_Geometry_HeaderFooterBox::UnkeptPageState()
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << qint32(m_nTitleLevel) << qint32(m_nTitleAppear) << quint8(m_bTitleRelated);
    return state;
}

// The template's body is in this file alone, so other files can link just to the instances named
// here. A further frame class made through DXMakeTextFrame needs its own line.
template CDrawObject *DXMakeTextFrame<CDrawObject_Geometry_TableBox>(const DXClassIdRow &);
template CDrawObject *DXMakeTextFrame<CDrawObject_Geometry_FloatTextVert>(const DXClassIdRow &);
template CDrawObject *DXMakeTextFrame<CDrawObject_Geometry_FloatText>(const DXClassIdRow &);
template CDrawObject *DXMakeTextFrame<CDrawObject_Geometry_Graphbox>(const DXClassIdRow &);
template CDrawObject *DXMakeTextFrame<CDrawObject_Geometry_HeaderFooterBox>(const DXClassIdRow &);
template CDrawObject *DXMakeTextFrame<CDrawObject_Geometry_Textbox>(const DXClassIdRow &);
template CDrawObject *DXMakeTextFrame<CDrawObject_Geometry_Label>(const DXClassIdRow &);
