// Wrap blocks of the paragraph layer: keeping them in step with the wrapped
// objects, finding the block of a line, and laying lines in a block's bands
// (left of the objects, above, below, right of them, then below the block).

#include "layout/paratypesetarea.h"

#include "layout/documentroot.h"
#include "layout/aroundblock.h"
#include "layout/columntypesetarea.h"
#include "layout/objectlinks.h"
#include "layout/typesetroot.h"

#include <algorithm>

void CDXParaTypesetArea::GetObjectRange(CDrawObject *pObject, long &nTop, long &nBottom)
{
    const QRect r = CAroundBlock::ObjectRect(pObject);
    const long nAreaTop = GetRect().top();
    nTop = r.top() - nAreaTop;
    nBottom = r.bottom() - nAreaTop;
}

void CDXParaTypesetArea::ComputeBlock(CAroundBlock *pBlock)
{
    pBlock->CalcRect(this);
}

void CDXParaTypesetArea::AddToBlocks(CDrawObject *pObject)
{
    long nObjTop = 0, nObjBottom = 0;
    GetObjectRange(pObject, nObjTop, nObjBottom);
    for (int i = 0; i < m_listAroundBlock.size(); ++i) {
        CAroundBlock *pBlock = m_listAroundBlock.at(i);
        long t = 0, b = 0;
        pBlock->GetLogicTopAndBottom(this, t, b);
        if (t < nObjBottom && b > nObjTop) {
            pBlock->AddObject(this, pObject);
            ComputeBlock(pBlock);
            pBlock->GetLogicTopAndBottom(this, t, b);
            while (i + 1 < m_listAroundBlock.size()) {
                CAroundBlock *pNext = m_listAroundBlock.at(i + 1);
                long nt = 0, nb = 0;
                pNext->GetLogicTopAndBottom(this, nt, nb);
                if (!(nt <= b && nb >= t))
                    break;
                for (CDrawObject *pOther : qAsConst(pNext->m_arrObject))
                    pBlock->AddObject(this, pOther);
                ComputeBlock(pBlock);
                delete m_listAroundBlock.takeAt(i + 1);
            }
            return;
        }
        if (t > nObjBottom) {
            auto *pNew = new CAroundBlock;
            m_listAroundBlock.insert(i, pNew);
            pNew->AddObject(this, pObject);
            ComputeBlock(pNew);
            return;
        }
    }
    auto *pNew = new CAroundBlock;
    m_listAroundBlock.append(pNew);
    pNew->AddObject(this, pObject);
    ComputeBlock(pNew);
}

void CDXParaTypesetArea::RemoveFromBlocks(CDrawObject *pObject)
{
    int i = 0;
    while (i < m_listAroundBlock.size() && !m_listAroundBlock.at(i)->m_arrObject.contains(pObject))
        ++i;
    if (i >= m_listAroundBlock.size())
        return;
    CAroundBlock *pBlock = m_listAroundBlock.at(i);
    pBlock->m_arrObject.removeAll(pObject);
    if (pBlock->m_arrObject.isEmpty()) {
        delete m_listAroundBlock.takeAt(i);
        return;
    }
    // Split where the remaining objects no longer touch vertically.
    bool bSplit = true;
    while (bSplit) {
        bSplit = false;
        QVector<CDrawObject *> &objs = pBlock->m_arrObject;
        for (int k = objs.size() - 1; k >= 1; --k) {
            long t = 0, b = 0, pt = 0, pb = 0;
            GetObjectRange(objs.at(k), t, b);
            GetObjectRange(objs.at(k - 1), pt, pb);
            if (t > pb) {
                auto *pNew = new CAroundBlock;
                pNew->m_arrObject = objs.mid(k);
                objs.resize(k);
                m_listAroundBlock.insert(i + 1, pNew);
                ComputeBlock(pNew);
                bSplit = true;
                break;
            }
        }
    }
    ComputeBlock(pBlock);
}

void CDXParaTypesetArea::ChangeAroundBlock(CDrawObject *pObject, int nOp)
{
    if (!pObject)
        return;
    // Blocks may go: no state of a layout run may name them.
    m_wrap = WrapRun();
    m_wrapAgain.clear();
    if (nOp != 0)
        RemoveFromBlocks(pObject);
    if (nOp != 1 && m_arrAroundObject.contains(pObject))
        AddToBlocks(pObject);
}

void CDXParaTypesetArea::ChangeWrapBlocks(const QVector<CDrawObject *> &objects, int nOp, CDXTypesetArea *pCaller,
                                          long &nLine, long &nYLimit)
{
    struct Run
    {
        CDXParaTypesetArea *pArea;
        long nLine;
        long nYLimit;
    };
    QVector<Run> runs;
    for (CDrawObject *p : objects) {
        auto *pArea = dynamic_cast<CDXParaTypesetArea *>(p ? p->GetParentTypesetArea() : nullptr);
        if (!pArea || !p->IsAroundObject() || !pArea->m_arrAroundObject.contains(p))
            continue;
        pArea->ChangeAroundBlock(p, nOp);
        const long nAnchor = std::max<long>(0, p->m_nAnchorLine);
        const QRect r = p->GetRect();
        const long nBottom = std::max(r.top(), r.bottom()) - pArea->GetRect().top();
        auto it = std::find_if(runs.begin(), runs.end(), [&](const Run &r) { return r.pArea == pArea; });
        if (it == runs.end())
            runs.append({pArea, nAnchor, nBottom});
        else
            *it = {pArea, std::min(it->nLine, nAnchor), std::max(it->nYLimit, nBottom)};
    }
    for (const Run &r : qAsConst(runs)) {
        if (r.pArea != pCaller) {
            r.pArea->Typeset(r.nLine, r.nYLimit);
            continue;
        }
        nLine = nLine < 0 ? r.nLine : std::min(nLine, r.nLine);
        nYLimit = std::max(nYLimit, r.nYLimit);
    }
}

CAroundBlock *CDXParaTypesetArea::GetAroundBlock(long nTop, long nBottom)
{
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        long t = 0, b = 0;
        pBlock->GetLogicTopAndBottom(this, t, b);
        if ((t < nTop && nTop < b) || (nBottom >= 0 && t < nBottom && nBottom < b))
            return pBlock;
    }
    return nullptr;
}

CAroundBlock *CDXParaTypesetArea::GetAroundBlock(CDrawObject *pObject)
{
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock))
        if (pBlock->m_arrObject.contains(pObject))
            return pBlock;
    return nullptr;
}

CAroundBlock *CDXParaTypesetArea::GetLineAroundBlock(long nLine)
{
    // While the line breaker lays a line, the block it lays it in holds.
    if (nLine == m_wrap.nLine)
        return m_wrap.pBlock;
    const long lt = GetLineYPos(nLine);
    const long lb = lt + GetLineHeight(nLine);
    CAroundBlock *pFallback = nullptr;
    const bool bBanded = GetLineBand(nLine) != 0;
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        long bt = 0, bb = 0;
        pBlock->GetLogicTopAndBottom(this, bt, bb);
        if (bb > lt && (bt < lt || (bt < lb && lb < bb)))
            return pBlock;
        if (bBanded && (lb < bt || bb <= lt))
            pFallback = pBlock;
    }
    return pFallback;
}

// --- the line breaker's hooks ---------------------------------------------------------------

bool CDXParaTypesetArea::TypesetRestIsOwn(long nRest)
{
    // Wrap blocks reach from one line into others: a run stops only where
    // TypesetWrapNext finds none near the lines below, which then are
    // their own. Merged table cells do too, unless the run laid out every
    // row whose height changed. Cells reach only over the rows of their
    // table, so rows tie the lines below to the run only where a table goes
    // on over the stop.
    return m_bLineHeightRun || !HasTableRows() || (!IsTableLine(nRest - 1) && !IsTableLine(nRest));
}

bool CDXParaTypesetArea::GetLineColumnRange(long nLine, long &nLeft, long &nRight)
{
    CColumnAreaInfo *pInfo = GetColumnInfo(nLine);
    const int c = int(GetLineColumn(nLine));
    if (!pInfo || pInfo->GetColumnCount() < 2 || c < 0 || c >= pInfo->GetColumnCount())
        return false;
    nLeft = pInfo->ColumnLeft(c);
    nRight = nLeft + pInfo->m_arrwWidth.at(c);
    return true;
}

bool CDXParaTypesetArea::BandFitsColumn(const QRect &band, long nLeft, long nRight)
{
    return std::min<long>(band.right(), nRight) - std::max<long>(band.left(), nLeft) + 1
            >= CAroundBlock::kMinGap;
}

long CDXParaTypesetArea::TextLaidAbove(long nFrom, long nY)
{
    const long nLines = GetLineCount();
    long lo = std::clamp<long>(nFrom, 0, nLines), hi = nLines;
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (GetLineYPos(mid) < nY)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo > 0 ? GetLineEnd(lo - 1) : 0;
}

long CDXParaTypesetArea::TypesetWrapStart(long nLine)
{
    m_wrap = WrapRun();
    m_wrap.nEditsAtStart = LineTableEdits();
    if (m_listAroundBlock.isEmpty())
        return nLine;
    // Each block's place, and the end of the text laid by it: of the last
    // line that starts above its bottom, or where the last pass of the
    // layout laid it, if it moved since.
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        long t = 0, b = 0;
        pBlock->GetLogicTopAndBottom(this, t, b);
        long nTextEnd = TextLaidAbove(pBlock->m_nAnchorLine, b);
        for (const WrapAgain &w : qAsConst(m_wrapAgain))
            if (w.pBlock == pBlock)
                nTextEnd = std::max(nTextEnd, w.nTextEnd);
        m_wrap.before.append({pBlock, t, nTextEnd});
    }
    // A run that starts beside a block starts at the block's first line, so
    // that the bands are filled as a whole layout fills them.
    CAroundBlock *pBlock = nLine < GetLineCount() ? GetLineAroundBlock(nLine) : nullptr;
    if (!pBlock && nLine > 0)
        pBlock = GetLineAroundBlock(nLine - 1);
    if (!pBlock)
        return nLine;
    long l = nLine;
    while (l > 0 && GetLineAroundBlock(l - 1) == pBlock)
        --l;
    if (l > 0 && l < nLine && !IsHardEOL(l - 1))
        --l;
    return std::min(l, nLine);
}

bool CDXParaTypesetArea::TypesetWrapLine(long nLine, long &nY)
{
    if (nLine != m_wrap.nLine)
        m_wrap.nRelays = 0;
    m_wrap.nLine = nLine;
    if (m_listAroundBlock.isEmpty()) {
        m_wrap.pBlock = nullptr;
        return false;
    }
    const QRect area = GetRect();
    // In a column section each column meets the blocks afresh: the text
    // runs down beside them in one column, then again in the next.
    long nColL = 0, nColR = 0;
    const bool bColumn = GetLineColumnRange(nLine, nColL, nColR);
    const int nColumn = bColumn ? int(GetLineColumn(nLine)) : -1;
    if (nColumn != m_wrap.nColumn) {
        m_wrap.pBlock = nullptr;
        m_wrap.pPending = nullptr;
        m_wrap.done.clear();
        m_wrap.nColumn = nColumn;
    }
    auto usable = [&](CAroundBlock *pBlock, int i) {
        const QRect &band = pBlock->m_arrRect.at(i);
        return (!bColumn || BandFitsColumn(band, nColL, nColR));
    };
    for (int nGuard = 0; nGuard < 4; ++nGuard) {
        if (!m_wrap.pBlock) {
            CAroundBlock *pBlock = m_wrap.pPending ? m_wrap.pPending : GetAroundBlock(nY, -1);
            m_wrap.pPending = nullptr;
            if (!pBlock || m_wrap.done.contains(pBlock) || pBlock->m_arrRect.isEmpty()) {
                if (pBlock && !m_wrap.done.contains(pBlock)) {
                    // A block without bands: the line goes below it.
                    long t = 0, b = 0;
                    pBlock->GetLogicTopAndBottom(this, t, b);
                    m_wrap.done.append(pBlock);
                    nY = std::max(nY, b);
                }
                SetLineBand(nLine, 0);
                return false;
            }
            int nFirst = 0;
            while (nFirst < pBlock->m_arrRect.size() && !usable(pBlock, nFirst))
                ++nFirst;
            if (nFirst >= pBlock->m_arrRect.size()) {
                // The block lies beside this column: its lines keep their width.
                m_wrap.done.append(pBlock);
                SetLineBand(nLine, 0);
                return false;
            }
            long t = 0, b = 0;
            pBlock->GetLogicTopAndBottom(this, t, b);
            if (!m_wrap.EnteredOf(pBlock))
                m_wrap.entered.append({pBlock, t, b, nLine});
            m_wrap.pBlock = pBlock;
            m_wrap.nBand = nFirst;
            m_wrap.nFirstBand = nFirst;
            m_wrap.nLowest = b;
            m_wrap.nFirstY = nY;
        }
        CAroundBlock *pBlock = m_wrap.pBlock;
        long nBlockTop = 0, nBlockBottom = 0;
        const long y0 = pBlock->GetLogicTopAndBottom(this, nBlockTop, nBlockBottom);
        int nAbove = 0;
        GetLineInterval(nLine, &nAbove, nullptr, nullptr);
        bool bLeft = false;
        while (!bLeft) {
            const QRect band = pBlock->m_arrRect.at(m_wrap.nBand);
            const bool bReachesBottom = band.bottom() >= pBlock->m_nBottom;
            const long nLimit = bReachesBottom ? m_wrap.nLowest : y0 + band.bottom();
            if (nY < nLimit) {
                // The band takes the line unless an object that keeps text
                // on one side leaves no room in it.
                long nL = area.left() + band.left(), nR = area.left() + band.right();
                bool bRefused = false;
                for (CDrawObject *pObject : qAsConst(pBlock->m_arrObject)) {
                    const unsigned char byRel = pObject->GetTextRelation() & 0x30;
                    const QRect r = CAroundBlock::ObjectRect(pObject);
                    // Objects beside another column leave this one alone.
                    if (bColumn && byRel == 0x10 && r.right() <= area.left() + nColL)
                        continue;
                    if (bColumn && byRel == 0x20 && r.left() >= area.left() + nColR)
                        continue;
                    if (byRel == 0x10) {
                        if (r.left() - CAroundBlock::kMinGap <= nL)
                            bRefused = true;
                        else if (r.left() <= nR)
                            nR = r.left();
                    } else if (byRel == 0x20) {
                        if (r.right() + CAroundBlock::kMinGap >= nR)
                            bRefused = true;
                        else if (r.right() >= nL)
                            nL = r.right();
                    }
                    if (bRefused)
                        break;
                }
                if (!bRefused) {
                    m_wrap.nLeft = nL;
                    m_wrap.nRight = nR;
                    SetLineBand(nLine, m_wrap.nBand);
                    return true;
                }
                nY = std::max(nY, m_wrap.nLowest);
                if (nY < nLimit)
                    nY = nLimit;
            }
            if (m_wrap.nBand == m_wrap.nFirstBand && nY > m_wrap.nLowest)
                m_wrap.nLowest = nY - nAbove;
            int nNext = m_wrap.nBand + 1;
            while (nNext < pBlock->m_arrRect.size()
                   && (y0 + pBlock->m_arrRect.at(nNext).bottom() < 0 || !usable(pBlock, nNext)))
                ++nNext;
            if (nNext >= pBlock->m_arrRect.size()) {
                bLeft = true;
                break;
            }
            m_wrap.nBand = nNext;
            const QRect next = pBlock->m_arrRect.at(nNext);
            const bool bFromTop = next.top() <= pBlock->m_nTop
                    && pBlock->m_arrRect.at(m_wrap.nFirstBand).top() <= pBlock->m_nTop;
            nY = bFromTop ? m_wrap.nFirstY : y0 + next.top();
        }
        // After the last band the line continues below the block.
        m_wrap.done.append(pBlock);
        m_wrap.pBlock = nullptr;
        nY = std::max(nY, m_wrap.nLowest);
        if (pBlock->m_nAnchorLine == nLine && nY != y0) {
            // The block's own line moves below it: the block and its
            // objects keep their place on the page.
            pBlock->AdjustYWithObjects(y0 - nY);
            SetLineYPos(nLine, nY);
            pBlock->AdjustLine(this);
        }
    }
    SetLineBand(nLine, 0);
    return false;
}

void CDXParaTypesetArea::TypesetWrapLimits(long nLine, long &nLeft, long &nRight)
{
    if (nLine != m_wrap.nLine || !m_wrap.pBlock)
        return;
    nLeft = std::max(nLeft, DXRoot::LogicXToDevice(this, m_wrap.nLeft));
    nRight = std::min(nRight, DXRoot::LogicXToDevice(this, m_wrap.nRight));
}

bool CDXParaTypesetArea::TypesetWrapNoFit(long nLine, long &nY)
{
    if (nLine != m_wrap.nLine || !m_wrap.pBlock)
        return false;
    // The band is too narrow for the first unit: it is given up, and the
    // line tries the next band (or goes below the block).
    if (++m_wrap.nRelays > m_wrap.pBlock->m_arrRect.size() + 2) {
        m_wrap.done.append(m_wrap.pBlock);
        m_wrap.pBlock = nullptr;
    }
    nY = std::max(nY, m_wrap.nLowest);
    return true;
}

bool CDXParaTypesetArea::TypesetWrapCheck(long nLine, long &nY, long nHeight)
{
    if (nLine != m_wrap.nLine || m_wrap.pBlock || m_listAroundBlock.isEmpty())
        return false;
    // A line that begins above a block but reaches into it is laid beside it.
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        if (m_wrap.done.contains(pBlock) || pBlock->m_arrRect.isEmpty())
            continue;
        long t = 0, b = 0;
        pBlock->GetLogicTopAndBottom(this, t, b);
        if (t < nY + nHeight && b > nY && t >= nY) {
            m_wrap.pPending = pBlock;
            return true;
        }
    }
    return false;
}

long CDXParaTypesetArea::TypesetWrapNext(long nLine, long nY)
{
    if (m_listAroundBlock.isEmpty())
        return -1;
    const long nCount = GetLineCount();
    if (nLine >= nCount)
        return -1;
    // The lines from nLine on stand where the run found them, shifted by
    // the lines it put in or took out.
    const long nOldY = GetLineYPos(nLine);
    const long nSpread = TypesetMoveSpread();
    long nResume = -1;
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        long t = 0, b = 0;
        pBlock->GetLogicTopAndBottom(this, t, b);
        // A block that moved after the last run laid lines by it is met
        // again before the run stops.
        if (!m_wrap.EnteredOf(pBlock)
            && std::any_of(m_wrapAgain.cbegin(), m_wrapAgain.cend(), [&](const WrapAgain &w) { return w.pBlock == pBlock; }))
            return nLine;
        if (pBlock->m_nAnchorLine < nLine) {
            // A block above: the run has placed it. It must end above the
            // line's new place, and the text laid by it before the run must
            // end before the line's, or lines below were laid beside it.
            const WrapRun::Before *pBefore = m_wrap.BeforeOf(pBlock);
            if (!pBefore || b >= nY || GetLineStart(nLine) < pBefore->nTextEnd)
                return nLine;
            continue;
        }
        // A block ahead, where the run found it. Where the lines below stay
        // where the last run laid them (none came or went between the runs,
        // and the first stays), so does the block and all that is laid by
        // it. Else the lines above it only move, up to those a page's move
        // over page ends could bring near.
        if (nY == nOldY && m_wrap.nEditsAtStart == m_nLineEditsLaid)
            continue;
        const long nNear = t - nSpread;
        if (nNear <= nOldY)
            return nLine;
        long lo = nLine, hi = std::min<long>(pBlock->m_nAnchorLine, nCount - 1);
        while (lo < hi) {
            const long mid = lo + (hi - lo) / 2;
            if (GetLineYPos(mid) + GetLineHeight(mid) > nNear)
                hi = mid;
            else
                lo = mid + 1;
        }
        if (lo <= nLine)
            return nLine;
        nResume = nResume < 0 ? lo : std::min(nResume, lo);
    }
    return nResume;
}

long CDXParaTypesetArea::TypesetWrapMoved()
{
    // A block the run met is laid again from where the run met it when it
    // has moved since; one that moved unmet (its objects went to another
    // line) from its line.
    long nFirst = -1;
    m_wrapAgain.clear();
    auto take = [&](long n) {
        if (n >= 0 && n < GetLineCount())
            nFirst = nFirst < 0 ? n : std::min(nFirst, n);
    };
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        long t = 0, b = 0;
        pBlock->GetLogicTopAndBottom(this, t, b);
        if (const WrapRun::Entered *e = m_wrap.EnteredOf(pBlock)) {
            if (t != e->nTop) {
                take(e->nLine);
                take(pBlock->m_nAnchorLine);
                m_wrapAgain.append({pBlock, TextLaidAbove(e->nLine, e->nBottom)});
            }
            continue;
        }
        const WrapRun::Before *k = m_wrap.BeforeOf(pBlock);
        if (k && t != k->nTop) {
            take(pBlock->m_nAnchorLine);
            m_wrapAgain.append({pBlock, k->nTextEnd});
        }
    }
    m_wrap.entered.clear();
    m_wrap.before.clear();
    return nFirst;
}

void CDXParaTypesetArea::TypesetWrapCommit(long nLine)
{
    if (nLine == m_wrap.nLine && m_wrap.pBlock)
        SetLineBand(nLine, m_wrap.nBand);
    m_wrap.nLine = -1;
    m_wrap.nRelays = 0;
}
