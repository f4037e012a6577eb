// Text-wrap blocks: grouping the wrapped objects, the bands beside, above
// and below them, and re-anchoring a block to the line at its top.

#include "layout/aroundblock.h"

#include "foundation/drawobject.h"
#include "foundation/geometryhelpers.h"
#include "layout/paratypesetarea.h"

#include <algorithm>

// Base of the block's coordinates: m_nTop, m_nBottom and the y values in m_arrRect are offsets
// from this line's Y, so adding it turns them into area coordinates. Without an area the base is 0
// and the offsets come out as they are stored.
long CAroundBlock::AnchorY(CDXTypesetArea *pArea) const
{
    return pArea ? pArea->GetLineYPos(m_nAnchorLine) : 0;
}

// Built from minimum and maximum because a negative width leaves right below left: left 100 and
// right 49 come back as 49 to 100. AddObject and CalcRect compare edges and rely on this order.
QRect CAroundBlock::ObjectRect(CDrawObject *pObject)
{
    const QRect r = pObject->GetRegionRect();
    return QRect(QPoint(std::min(r.left(), r.right()), std::min(r.top(), r.bottom())),
                 QPoint(std::max(r.left(), r.right()), std::max(r.top(), r.bottom())));
}

// Insertion keeps the list sorted by top, then left, with equal positions in order of arrival.
// CalcRect depends on this, since it takes its first guess at the anchor line from the topmost
// object. A null object or one already listed is ignored.
void CAroundBlock::AddObject(CDXParaTypesetArea *, CDrawObject *pObject)
{
    if (!pObject || m_arrObject.contains(pObject))
        return;
    const QRect r = ObjectRect(pObject);
    for (int i = 0; i < m_arrObject.size(); ++i) {
        const QRect o = ObjectRect(m_arrObject.at(i));
        if (o.top() > r.top() || (o.top() == r.top() && o.left() > r.left())) {
            m_arrObject.insert(i, pObject);
            return;
        }
    }
    m_arrObject.append(pObject);
}

// Works in three passes: settle one anchor line for the objects while merging them into horizontal
// groups, make the groups relative to that line, then cut the free space around them into bands.
// Without an area or objects the old bands stay.
void CAroundBlock::CalcRect(CDXParaTypesetArea *pArea)
{
    if (!pArea || m_arrObject.isEmpty())
        return;
    const QRect area = pArea->GetRect();
    // Groups of objects that touch horizontally, ordered by x; y relative to
    // the area's top until the anchor is known.
    QVector<QRect> groups;
    long nAnchor = std::max<long>(0, m_arrObject.first()->m_nAnchorLine);
    for (CDrawObject *pObject : qAsConst(m_arrObject)) {
        const QRect page = ObjectRect(pObject);
        QRect r(DXSubClamped(page.topLeft(), area.topLeft()), DXSubClamped(page.bottomRight(), area.topLeft()));
        if (pObject->m_nAnchorLine != nAnchor) {
            const long dy = pArea->GetLineYPos(pObject->m_nAnchorLine) - pArea->GetLineYPos(nAnchor);
            // The highest anchor line wins. An object hanging on a lower line is rehung here and
            // its offset grows by the distance, so it stays in place: with the anchor at Y 1000
            // and its line at 1600, an m_nY of 200 becomes 800.
            if (dy < 1) {
                nAnchor = std::max<long>(0, pObject->m_nAnchorLine);
            } else {
                pObject->m_nAnchorLine = qint32(nAnchor);
                pObject->m_nY = DXClampToInt(qint64(pObject->m_nY) + dy);
                pObject->ResetSubAreaPos(0, 0);
            }
        }
        int nFirst = -1;
        for (int i = 0; i < groups.size();) {
            const QRect &g = groups.at(i);
            // With kMinGap at 500 and a group ending at 1000, an object starting at 1400 joins it
            // and one starting at 1500 stays apart. The 64-bit sums keep edges near the end of the
            // int range from wrapping.
            if (r.left() < qint64(g.right()) + kMinGap && r.right() >= qint64(g.left()) - kMinGap) {
                r = r.united(g);
                if (nFirst < 0)
                    nFirst = i;
                groups.removeAt(i);
                continue;
            }
            ++i;
        }
        if (nFirst >= 0) {
            groups.insert(nFirst, r);
        } else {
            int i = 0;
            while (i < groups.size() && groups.at(i).left() <= r.right())
                ++i;
            groups.insert(i, r);
        }
    }
    // A union can reach a group further right; keep the list ordered.
    std::sort(groups.begin(), groups.end(),
              [](const QRect &a, const QRect &b) { return a.left() < b.left(); });

    m_nAnchorLine = qint32(nAnchor);
    const long y0 = pArea->GetLineYPos(nAnchor);
    // Every object of the block hangs on the block's line, where it is.
    for (CDrawObject *pObject : qAsConst(m_arrObject)) {
        if (pObject->m_nAnchorLine == nAnchor)
            continue;
        pObject->m_nY = DXClampToInt(qint64(pObject->m_nY) + pArea->GetLineYPos(pObject->m_nAnchorLine) - y0);
        pObject->m_nAnchorLine = qint32(nAnchor);
    }
    // The extremes are seeded from the first group, as offsets may all lie on one side of 0. The
    // rightmost edge needs its own maximum because the groups are sorted by left edge, and an
    // earlier one may reach further right.
    long nTop = 0, nBottom = 0, nRightMost = 0;
    for (int i = 0; i < groups.size(); ++i) {
        // Objects may stand anywhere in the int range: the move saturates.
        QRect &g = groups[i];
        g.setCoords(g.left(), DXClampToInt(qint64(g.top()) - y0), g.right(), DXClampToInt(qint64(g.bottom()) - y0));
        nTop = i == 0 ? g.top() : std::min<long>(nTop, g.top());
        nBottom = i == 0 ? g.bottom() : std::max<long>(nBottom, g.bottom());
        nRightMost = i == 0 ? g.right() : std::max<long>(nRightMost, g.right());
    }
    m_nTop = qint32(nTop);
    m_nBottom = qint32(nBottom);

    m_arrRect.clear();
    // Bands are appended from left to right, which is the order lines fill them: the gap before a
    // group, the space above it, the space below it, and last the strip up to the area's right
    // edge.
    long nPrevRight = 0;
    for (const QRect &g : qAsConst(groups)) {
        if (g.left() - nPrevRight > kMinGap - 1)
            m_arrRect.append(QRect(QPoint(int(nPrevRight), int(nTop)), QPoint(g.left(), int(nBottom))));
        if (qint64(g.right()) - g.left() + 1 > kMinGap - 1) {
            // Space above or below exists just for a group shorter than the block. A lone group
            // spans the block's full height and gets side bands alone.
            if (g.top() >= nTop + kMinGap)
                m_arrRect.append(QRect(QPoint(g.left(), int(nTop)), QPoint(g.right(), g.top())));
            if (nBottom - kMinGap >= g.bottom())
                m_arrRect.append(QRect(QPoint(g.left(), g.bottom()), QPoint(g.right(), int(nBottom))));
        }
        nPrevRight = std::max<long>(nPrevRight, g.right());
    }
    if (area.width() - (kMinGap - 1) >= nRightMost)
        m_arrRect.append(QRect(QPoint(int(nRightMost), int(nTop)), QPoint(area.width(), int(nBottom))));
    // Comes last because it may shift the offsets, the bands and the objects computed above.
    AdjustLine(pArea);
}

// Moves the anchor to the line beside the block's top and shifts the offsets the opposite way, so
// nothing moves on the page.
void CAroundBlock::AdjustLine(CDXTypesetArea *pArea)
{
    if (!pArea)
        return;
    const long nCount = pArea->GetLineCount();
    if (nCount <= 0)
        return;
    // The stored anchor may lie outside the line table, so distances are taken from the nearest
    // existing line, which is then stored as the anchor.
    const long nOld = std::clamp<long>(m_nAnchorLine, 0, nCount - 1);
    const long y = pArea->GetLineYPos(nOld);
    long nLine = nOld;
    if (m_nTop < 0) {
        long L = nOld;
        while (L > 0) {
            const long nPrevBottom = pArea->GetLineYPos(L - 1) + pArea->GetLineHeight(L - 1);
            if (nPrevBottom < y + m_nTop) {
                int nAbove = 0, nAfterPrev = 0;
                pArea->GetLineInterval(L, &nAbove, &nAfterPrev, nullptr);
                if (m_nTop < -(nAbove + nAfterPrev))
                    --L;
                break;
            }
            --L;
        }
        nLine = L;
    } else if (m_nTop > 0) {
        const long nBand = pArea->GetLineBand(nOld);
        const long nColumn = pArea->GetLineColumn(nOld);
        // The walk down stops at a change of band or column, where Y may jump back up. With the
        // anchor at 1000, m_nTop 700 and lines at 1300, 1600 and 1900, it stops at 1600; d is -600
        // and m_nTop becomes 100, still 1700 in the area.
        while (nLine + 1 < nCount && pArea->GetLineBand(nLine + 1) == nBand
               && pArea->GetLineColumn(nLine + 1) == nColumn
               && pArea->GetLineYPos(nLine + 1) <= y + m_nTop)
            ++nLine;
    }
    if (nLine != m_nAnchorLine) {
        const long d = y - pArea->GetLineYPos(nLine);
        m_nAnchorLine = qint32(nLine);
        for (CDrawObject *pObject : qAsConst(m_arrObject))
            pObject->m_nAnchorLine = qint32(nLine);
        AdjustYWithObjects(d);
    }
}

// Offsets and objects may stand anywhere in the int range, and the lines
// they move with as far: every shift saturates.
void CAroundBlock::AdjustY(long dy)
{
    const qint64 d = dy;
    m_nTop = DXClampToInt(m_nTop + d);
    m_nBottom = DXClampToInt(m_nBottom + d);
    for (QRect &r : m_arrRect)
        r.setCoords(r.left(), DXClampToInt(r.top() + d), r.right(), DXClampToInt(r.bottom() + d));
}

void CAroundBlock::AdjustYWithObjects(long dy)
{
    AdjustY(dy);
    for (CDrawObject *pObject : qAsConst(m_arrObject))
        pObject->m_nY = DXClampToInt(pObject->m_nY + qint64(dy));
}

long CAroundBlock::GetLogicTopAndBottom(CDXTypesetArea *pArea, long &nTop, long &nBottom)
{
    const long y0 = AnchorY(pArea);
    nTop = y0 + m_nTop;
    nBottom = y0 + m_nBottom;
    return y0;
}

QRect CAroundBlock::GetLogicRect(CDXTypesetArea *pArea, int i)
{
    if (i < 0 || i >= m_arrRect.size())
        return QRect();
    return m_arrRect.at(i).translated(0, int(AnchorY(pArea)));
}

// An index outside the bands gives 0, which is also a possible position, so callers must check the
// index where the difference matters.
long CAroundBlock::GetLogicRectTop(CDXTypesetArea *pArea, int i)
{
    return i >= 0 && i < m_arrRect.size() ? AnchorY(pArea) + m_arrRect.at(i).top() : 0;
}

long CAroundBlock::GetLogicRectBottom(CDXTypesetArea *pArea, int i)
{
    return i >= 0 && i < m_arrRect.size() ? AnchorY(pArea) + m_arrRect.at(i).bottom() : 0;
}
