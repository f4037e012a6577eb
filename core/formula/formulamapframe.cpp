// Mapping frames and the box column.

#include "formula/formulamapframe.h"

#include "document/commanddialogs.h"
#include "formula/formulaareas.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/propertyrecords.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

// --- slot layout of the variants ---------------------------------------------------

int CDrawObject_Formula_MapFrame_Two::GetColumnFirstID(int j)
{
    // Each frame's elements lie together, so with two frames of three elements frame 1 starts at
    // slot 3. The three-frame class inherits this, because the count comes from the virtual
    // GetColumnCount.
    return j >= 0 && j < GetColumnCount() ? j * GetColumnItemCount() : -1;
}

int CDrawObject_Formula_MapFrame_Two_Head::GetColumnFirstID(int j)
{
    // The stride is one longer than a frame, since a label slot follows every frame but the last.
    // With two frames of three elements the slots are 0 to 2, label 3, then 4 to 6.
    // GetColumnItemCount still finds 3, as 7 / 2 drops the label.
    return j >= 0 && j < GetColumnCount() ? j * (GetColumnItemCount() + 1) : -1;
}

int CDrawObject_Formula_MapFrame_Two_Head::GetHeadLabelID(int j)
{
    // The label sits just before the next frame's first slot: with three elements per frame, label
    // 0 is 1 * 4 - 1 = slot 3. The last frame has no gap behind it and gets -1.
    return j >= 0 && j < GetColumnCount() - 1 ? (j + 1) * (GetColumnItemCount() + 1) - 1 : -1;
}

long CDrawObject_Formula_MapFrame_One::GetColumnGap(int j)
{
    // The gap grows by the label's full width, so a wide label cannot run over the frames beside
    // it. Slot 0 is always an element in a valid list, hence the test for at least 1.
    const int nLabel = GetHeadLabelID(j);
    CDXTypesetArea *pLabel = nLabel >= 1 ? GetSubArea(nLabel) : nullptr;
    return GetColumnBaseGap(j) + (pLabel ? pLabel->m_nWidth : 0);
}

bool CDrawObject_Formula_MapFrame_One::IsSubAreaListValid()
{
    // Every frame needs an element: the layout divides by their count.
    const int n = GetColumnItemCount();
    // The element count comes from an integer division, so it is turned back into a slot count and
    // compared. A labelled pair with 8 slots gives 4 elements, which would need 9 slots, and is
    // refused.
    return n >= 1 && n <= DXCounts::kMaxCount && GetSubAreaCount(n) == m_arrSubArea.size()
            && SubAreasAllOf(9820, m_arrSubArea.size());
}

// --- geometry ----------------------------------------------------------------------

long CDrawObject_Formula_MapFrame_One::GetMapHeight(int i)
{
    // The tallest element of row i over all frames. Sharing one height per row keeps the rows
    // level across the frames, which is what lets the arrows run horizontally.
    long h = 0;
    for (int j = 0; j < GetColumnCount(); ++j)
        if (CDXTypesetArea *pElement = GetElement(j, i))
            h = std::max<long>(h, pElement->m_nHeight);
    return h;
}

long CDrawObject_Formula_MapFrame_One::GetColumnCoreWidth(int j)
{
    // The widest element of frame j without any padding; a frame out of range gives -1 rather than
    // a width of 0.
    if (j < 0 || j >= GetColumnCount())
        return -1;
    long w = 0;
    for (int i = 0; i < GetColumnItemCount(); ++i)
        if (CDXTypesetArea *pElement = GetElement(j, i))
            w = std::max<long>(w, pElement->m_nWidth);
    return w;
}

long CDrawObject_Formula_MapFrame_One::GetColumnCoreHeight()
{
    const int n = GetColumnItemCount();
    // Line gaps lie only between rows, so one element has none; the max keeps an empty list from
    // giving a negative height.
    long h = GetLineGap() * std::max(0, n - 1);
    for (int i = 0; i < n; ++i)
        h += GetMapHeight(i);
    return h;
}

QSize CDrawObject_Formula_MapFrame_One::GetColumnCoreRectSize(int j)
{
    // The bare content plus padding on both sides. Only the ellipse calculation in GetColumnHExtra
    // uses it here; the frame's own width and height start from the unpadded content.
    return QSize(int(GetColumnCoreWidth(j) + 2 * GetFrameHPadding()),
                 int(GetColumnCoreHeight() + 2 * GetFrameVPadding()));
}

long CDrawObject_Formula_MapFrame_One::GetColumnVExtra()
{
    const int n = GetColumnItemCount();
    // Guards the division below, because this can be reached with no elements in the list.
    if (n < 1)
        return 0;
    long nSum = 0;
    for (int i = 0; i < n; ++i)
        nSum += GetMapHeight(i);
    return nSum / n;
}

long CDrawObject_Formula_MapFrame_One::GetColumnHExtra(int j)
{
    // The ellipse through the padded content's corners: its half axes grow
    // by E_j across and by V down.
    const double v = double(GetColumnVExtra());
    const QSize core = GetColumnCoreRectSize(j);
    // The vertical half axis is v + b, and the horizontal one follows from the ellipse equation as
    // a / sqrt(1 - (b / (v + b))^2). One 400 x 400 element gives v = 400, a = 800, b = 400 and q =
    // 0.75, so the half axis is about 923 and the extra is 123.
    const double a = core.width() * 0.5 + GetFrameHPadding();
    const double b = core.height() * 0.5 + GetFrameVPadding();
    const double q = 1.0 - b * b / (v + b) / (v + b);
    // Rows without height leave v at 0 and q at 0, and the root below would then be a divisor of
    // zero.
    if (v <= 0 || q <= 0)
        return 0;
    return long(a / std::sqrt(q) - a);
}

long CDrawObject_Formula_MapFrame_One::GetColumnVOuter()
{
    // Labels stand on the level of the first row's top and may use the free space V above it. Only
    // what sticks out further counts: a label 700 high with V = 400 needs 300 more above the
    // frames, and a label of 400 or less needs nothing.
    const long v = GetColumnVExtra();
    long nOuter = 0;
    for (int j = 0; j < GetColumnCount(); ++j) {
        const int nLabel = GetHeadLabelID(j);
        if (CDXTypesetArea *pLabel = nLabel >= 0 ? GetSubArea(nLabel) : nullptr)
            nOuter = std::max(nOuter, pLabel->m_nHeight - v);
    }
    return nOuter;
}

long CDrawObject_Formula_MapFrame_One::GetFrameHeight()
{
    return GetColumnCoreHeight() + 2 * GetColumnVExtra();
}

// --- the formula -------------------------------------------------------------------

bool CDrawObject_Formula_MapFrame_One::Init(int nSize)
{
    tagMapFrameCountDialogData data;
    if (!CDXCommandDialogs::Instance()->RunMapFrameCount(data) || data.nCount < 1 || data.nCount > DXCounts::kMaxCount)
        return false;
    // Any shape other than 0 is stored as 1, the one value that Write and DrawNormal test for.
    m_byFrameShape = data.nShape ? 1 : 0;
    // The slot count depends on the dialog's number alone, so it stays fixed while the list grows.
    // GetColumnItemCount would change with each slot added and cannot serve as the limit here.
    for (int i = 0; i < GetSubAreaCount(data.nCount); ++i)
        AddNewSubArea(new CFormulaCharTypesetArea, nSize);
    return true;
}

bool CDrawObject_Formula_MapFrame_One::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    // One margin at each outer side, all frames, and the gaps between them. The gap behind the
    // last frame is left out, since GetColumnGap returns its base gap even there.
    long w = 2 * GetFrameMargin();
    for (int j = 0; j < GetColumnCount(); ++j)
        w += GetFrameWidth(j) + (j + 1 < GetColumnCount() ? GetColumnGap(j) : 0);
    return SetSize(w, GetFrameHeight() + GetColumnVOuter());
}

void CDrawObject_Formula_MapFrame_One::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    // The first row starts below the labels' overhang and the free space V. DrawNormal derives its
    // rows from the same two offsets, so a change here must be made there too.
    const long nTop = m_nY + GetColumnVOuter() + GetColumnVExtra();
    long y = nTop;
    for (int i = 0; i < GetColumnItemCount(); ++i) {
        const long h = GetMapHeight(i);
        for (int j = 0; j < GetColumnCount(); ++j) {
            CDXTypesetArea *pElement = GetElement(j, i);
            // Each element is centred in its row, whose height may come from a taller element in
            // another frame.
            pElement->m_nY = qint32(y + h / 2 - pElement->m_nHeight / 2);
        }
        y += h + GetLineGap();
    }
    // The second pass goes frame by frame, centring the elements across the frame's width and
    // placing the label that follows it.
    long x = m_nX + GetFrameMargin();
    for (int j = 0; j < GetColumnCount(); ++j) {
        const long w = GetFrameWidth(j);
        for (int i = 0; i < GetColumnItemCount(); ++i) {
            CDXTypesetArea *pElement = GetElement(j, i);
            pElement->m_nX = qint32(x + w / 2 - pElement->m_nWidth / 2);
        }
        const long nGap = GetColumnGap(j);
        const int nLabel = GetHeadLabelID(j);
        if (CDXTypesetArea *pLabel = nLabel >= 0 ? GetSubArea(nLabel) : nullptr) {
            // The label is centred in the gap with its bottom at the first row's top. In the case
            // of a 700 high label and V = 400, nTop is m_nY + 700, so the label starts exactly at
            // m_nY and stays inside the formula.
            pLabel->m_nX = qint32(x + w + nGap / 2 - pLabel->m_nWidth / 2);
            pLabel->m_nY = qint32(nTop - pLabel->m_nHeight);
        }
        x += w + nGap;
    }
}

void CDrawObject_Formula_MapFrame_One::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    // The loops below use the elements without null checks in their helpers' callers and divide by
    // the frame layout, so a broken list draws nothing beyond the base part.
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    painter.save();
    painter.setPen(GetFigurePen());
    tagPropertyLineArrow arrow;
    arrow.m_nStartKind = DX_ARROW_NONE;
    arrow.m_nEndKind = DX_ARROW_TRIANGLE;
    arrow.m_nEndLength = 150;
    arrow.m_nEndWidth = 150;
    arrow.m_nEndColor = m_argbColor;
    tagDrawModes modes;
    modes.dZoom = DXRoot::Zoom(GetParentTypesetArea());
    const long nFramesTop = rc.top() + GetColumnVOuter();
    const long nRowsTop = nFramesTop + GetColumnVExtra();
    long x = rc.left() + GetFrameMargin();
    long nPrevEnd = 0;
    for (int j = 0; j < GetColumnCount(); ++j) {
        const long w = GetFrameWidth(j);
        // Arrows into frame j need the right edge of frame j - 1, so they are drawn on reaching
        // the later frame, and the first frame draws none.
        if (j >= 1) {
            // The previous frame's content ends at nPrevEnd less its extra width, and the arrow
            // starts half a padding (150) to the right of that. It ends 150 before the next
            // content, so it crosses both outlines instead of stopping at them.
            const long nFrom = nPrevEnd - GetColumnHExtra(j - 1) + GetFrameHPadding() / 2;
            const long nTo = x + GetColumnHExtra(j) - GetFrameHPadding() / 2;
            long y = nRowsTop;
            for (int i = 0; i < GetColumnItemCount(); ++i) {
                const long h = GetMapHeight(i);
                const int yMid = int(y + h / 2);
                arrow.DrawArrowLine(painter, ToDevice(QPoint(int(nFrom), yMid)), ToDevice(QPoint(int(nTo), yMid)),
                                    modes);
                y += h + GetLineGap();
            }
        }
        const QRect dev = ToDevice(QRect(QPoint(int(x), int(nFramesTop)), QPoint(int(x + w), rc.bottom())));
        // Two half circles of the frame's width need a height of at least that width. A frame
        // wider than it is high is therefore drawn as an ellipse even when the stored shape is 0;
        // the stored value is not changed.
        if (m_byFrameShape == 1 || dev.width() > dev.height()) {
            painter.save();
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(dev);
            painter.restore();
        } else {
            // The round-top rectangle: half circles of the frame's width at
            // its top and bottom joined by its sides.
            const double d = dev.width();
            // The outline runs over the top from left to right, down the right side, back along
            // the bottom and up the left side. For a frame 100 wide and 300 high the straight
            // sides span from 50 to 250 below the top.
            const double x1 = dev.left(), y1 = dev.top(), y2 = dev.bottom();
            QPainterPath path;
            DxQtCorrect_Path_arcTo(path, x1, y1, d, d, 180, 180);
            path.lineTo(x1 + d, y2 - d / 2);
            DxQtCorrect_Path_arcToNoMoveTo(path, x1, y2 - d, d, d, 0, 180);
            path.lineTo(x1, y1 + d / 2);
            painter.strokePath(path, painter.pen());
        }
        // The edge is kept before the gap is added, as the next round's arrows start from it.
        nPrevEnd = x + w;
        x += w + GetColumnGap(j);
    }
    painter.restore();
}

void CDrawObject_Formula_MapFrame_One::Assign(CDrawObject *pSrc)
{
    CDrawObject_Formula::Assign(pSrc);
    // A source that is no mapping frame has no shape to give, and this object then keeps its own.
    if (auto *pFrame = dynamic_cast<CDrawObject_Formula_MapFrame_One *>(pSrc))
        m_byFrameShape = pFrame->m_byFrameShape;
}

bool CDrawObject_Formula_MapFrame_One::Read(QIODevice *pDevice)
{
    const qint64 nEnd = GetRecordEnd();
    if (!ReadFormulaRecord(pDevice))
        return false;
    // Reset first, so that a record without the shape block reads as a round-top rectangle even
    // into an object that held an ellipse.
    m_byFrameShape = 0;
    // The shape's block follows only for ellipses; earlier records end
    // with the formula record.
    bool bWhole = true;
    if (DxHasBytes(pDevice, 1, nEnd)) {
        bWhole = DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64) {
            quint8 byShape = 0;
            // A foreign tag, a block without its byte or a failed read gives false, which ends up
            // in bWhole.
            if (nTag != DX_TAG_MAPFRAME_SHAPE || nLength < 1 || !DxRead(pDevice, byShape))
                return false;
            m_byFrameShape = byShape ? 1 : 0;
            return true;
        });
    }
    // The slots are checked first, so that the check also runs when the block list was bad.
    return KeepValidSubAreas() && bWhole;
}

bool CDrawObject_Formula_MapFrame_One::Write(QIODevice *pDevice)
{
    if (!CDrawObject_Formula::Write(pDevice))
        return false;
    // Nothing is written for shape 0; Read takes the missing block for exactly that. The block's
    // length of 1 must match the single byte written.
    if (m_byFrameShape == 1) {
        CSaveFileBlockTag block;
        block.Begin(pDevice, DX_TAG_MAPFRAME_SHAPE, 1);
        DxWrite<quint8>(pDevice, m_byFrameShape);
        block.End();
        DxWriteEndMark(pDevice);
    }
    return true;
}

// --- box column --------------------------------------------------------------------

bool CDrawObject_Formula_MapFrame_VertRect::Init(int nSize)
{
    return AddLevelSubAreas(3, 1, 0, nSize);
}

bool CDrawObject_Formula_MapFrame_VertRect::IsSubAreaListValid()
{
    return HasLevelSubAreas(1, 0);
}

bool CDrawObject_Formula_MapFrame_VertRect::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    // The height is the sum of all boxes, each its content plus 300 above and below. The width
    // follows the widest content plus 300 at each side, of which the outer 100 is the margin
    // outside the drawn box.
    long w = 2 * GetFrameMargin(), h = 0;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        w = std::max<long>(w, pSlot->m_nWidth + 2 * GetFrameHPadding());
        h += pSlot->m_nHeight + 2 * GetFrameVPadding();
    }
    return SetSize(w, h);
}

void CDrawObject_Formula_MapFrame_VertRect::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    // Each content starts 300 below its box's top. Two contents 400 high make boxes of 1000, so
    // they start at 300 and 1300.
    long y = m_nY + GetFrameVPadding();
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        pSlot->m_nX = qint32(m_nX + m_nWidth / 2 - pSlot->m_nWidth / 2);
        pSlot->m_nY = qint32(y);
        y += pSlot->m_nHeight + 2 * GetFrameVPadding();
    }
}

void CDrawObject_Formula_MapFrame_VertRect::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    // The box is drawn inside the margins, while the contents stay centred on the full width,
    // which is the same centre.
    const int xLeft = int(rc.left() + GetFrameMargin()), xRight = int(rc.right() - GetFrameMargin());
    painter.save();
    painter.setPen(GetFigurePen(50));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(ToDevice(QRect(QPoint(xLeft, rc.top()), QPoint(xRight, rc.bottom()))));
    painter.setPen(GetFigurePen(25));
    long y = rc.top();
    // A divider follows every box but the last, whose lower edge is the outline drawn above. The
    // step repeats the box height from RecalcSize, or the lines would drift off the contents.
    for (int i = 0; i + 1 < m_arrSubArea.size(); ++i) {
        y += m_arrSubArea.at(i)->m_nHeight + 2 * GetFrameVPadding();
        painter.drawLine(ToDevice(QPoint(xLeft, int(y))), ToDevice(QPoint(xRight, int(y))));
    }
    painter.restore();
}
