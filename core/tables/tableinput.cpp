// The mouse over table rows (pointer shapes, cell selections, dragged
// column edges, row heights and whole tables) and the caret keys between
// cells.

#include "tables/table.h"

#include "layout/documentroot.h"
#include "tables/tablemacros.h"
#include "foundation/geometryobject.h"
#include "layout/paratypesetarea.h"
#include "tables/tableedit.h"
#include "tables/tabletypesetarea.h"

#include <QCursor>

#include <algorithm>

namespace {

// Both values are cut to what the row has: in a row of 4 cells, start 2 with count 9 is stored as
// 2 and 2. A count of 0 clears the row's selection. The answer tells whether anything changed.
bool SetSelection(CTable *pRow, int nStart, int nCount)
{
    const int n = pRow->m_ppCell.size();
    // The inner max keeps the upper bound from falling below the lower one in an empty row, which
    // std::clamp does not allow.
    nStart = std::clamp(nStart, 0, std::max(0, n - 1));
    nCount = std::clamp(nCount, 0, std::min(n - nStart, CTable::kMaxCells));
    if (n == 0)
        nStart = nCount = 0;
    const bool bChanged = pRow->m_nSelStart != nStart || pRow->m_nSelCount != nCount;
    pRow->m_nSelStart = quint8(nStart);
    pRow->m_nSelCount = quint8(nCount);
    return bChanged;
}

// A record of the table's lines around a drag that changes them.
CMacroModifyTableSelection *BeginTableRecord(CTable *pRow, long &nEnd)
{
    // Without a paragraph area as parent there is no record and nEnd stays as it was. Otherwise
    // the caller owns the record until it is handed to the undo list.
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pRow->m_pParent);
    if (!pArea)
        return nullptr;
    // The range runs from the first row's line to the last row's, because a drag on one row may
    // change the others too.
    const QVector<CTable *> rows = DXTableRows(pRow);
    const long nStart = pArea->GetLineStart(rows.first()->m_nAnchorLine);
    nEnd = pArea->GetLineEnd(rows.last()->m_nAnchorLine);
    auto *pMacro = new CMacroModifyTableSelection(pArea, int(pArea->m_nCaretPos), int(nStart), int(nEnd),
                                                  int(nEnd), true);
    // The old state has to be copied before the drag changes a row; the caller adds the new state
    // with CopyNewMem afterwards.
    pMacro->CopyOldMem();
    return pMacro;
}

} // namespace

// --- columns under a point -------------------------------------------------------------

CTableCell *CTable::GetCell(long x, bool bDevice)
{
    return m_ppCell.isEmpty() ? nullptr : m_ppCell.at(GetCol(x, bDevice));
}

// Here x counts from the row's left edge, in pixels or in logic units. It is brought to logic
// units first and then made absolute: with the row's left at 1000, a logic x of 250 asks GetCol
// for 1250.
int CTable::GetColByRelX(long x, bool bDevice)
{
    if (bDevice)
        if (CDXDocumentRoot *pRoot = GetDocumentRoot())
            x = pRoot->PixelToMM(x);
    return GetCol(GetRect().left() + x, false);
}

// Takes absolute logic coordinates with x1 not right of x2. The column at x1 is selected, then
// each next one whose left edge lies strictly before x2. With the row at 0, edges 0, 100, 200, 300
// and x from 50 to 200, columns 0 and 1 are selected; column 2 only touches x2.
void CTable::SelCol(int x1, int x2)
{
    if (m_ppCell.isEmpty()) {
        m_nSelStart = m_nSelCount = 0;
        return;
    }
    const long nLeft = GetRect().left();
    const int nFirst = GetCol(x1, false);
    int nLast = nFirst;
    while (nLast + 1 < m_ppCell.size() && nLeft + m_pColX.at(nLast + 1) < x2)
        ++nLast;
    SetSelection(this, nFirst, nLast - nFirst + 1);
}

// --- hit region ----------------------------------------------------------------------------

bool CTable::PtInRegion(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return false;
    // The box is widened in device pixels. The 8 on the left take in the strip where GetCursor
    // offers selecting a row. A row below another gives up its top 3 pixels, since the row above
    // reaches 3 pixels past its own bottom.
    QRect rc = pRoot->LogicCoordToDeviceCoord(GetRect());
    rc.adjust(-8, GetPrevTable() ? 3 : -3, 3, 3);
    return rc.contains(pt);
}

CDrawObject *CTable::GetMouseOverDrawObject(QPoint pt, CDrawObject *)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (m_ppCell.isEmpty() || !pRoot)
        return nullptr;
    const long x = pRoot->DeviceXCoordToLogicCoord(pt.x());
    CTable *pRow = this;
    CTableCell *pCell = GetCell(x, false);
    // A covered cell stands for the source of its block above it.
    for (int nGuard = 0; pCell && pCell->m_nMerge < 0 && nGuard < 0x10000; ++nGuard) {
        // The climb looks up the same x in each row rather than the same index, so rows with
        // different column counts still match. It stops at the top row or below an empty one, and
        // then answers the covered cell it has reached.
        CTable *pUp = pRow->GetPrevTable();
        if (!pUp || pUp->m_ppCell.isEmpty())
            break;
        pRow = pUp;
        pCell = pRow->GetCell(x, false);
    }
    return pCell;
}

// --- caret keys ----------------------------------------------------------------------------

CDXTypesetArea *CTable::GetActiveTypesetArea(quint32 nKey, CDXTypesetArea *pFrom)
{
    // With pFrom null the caret enters the row from outside; otherwise it leaves that cell, which
    // must be one of this row's. Null means that no cell takes the caret, and
    // SetParentTypesetFocus then falls back to the paragraph area's handling. The parent's caret
    // may have moved in either case.
    CDXTypesetArea *pArea = ParentArea();
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (m_ppCell.isEmpty())
        return nullptr;
    // stepCaret counts from the start of this row's line, so the parent's caret has to be put
    // there before any key is handled.
    if (pArea && m_nAnchorLine >= 0 && m_nAnchorLine < pArea->GetLineCount())
        pArea->m_nCaretPos = pArea->GetLineStart(m_nAnchorLine);
    int nFrom = -1;
    for (int i = 0; pFrom && i < m_ppCell.size(); ++i)
        if (m_ppCell.at(i) == pFrom)
            nFrom = i;
    if (pFrom && nFrom < 0)
        return nullptr;
    const int nLast = m_ppCell.size() - 1;
    // pOwner is the row that holds pTarget. When the target is covered, the search goes on from it
    // in that row, because pFrom is looked up among the row's own cells. For example, Right from
    // cell 1 onto a covered cell 2 goes on to cell 3.
    CTable *pOwner = this;
    CTableCell *pTarget = nullptr;
    // The step is held inside the parent's text: with length 10 and the caret at 9, a step of 1
    // stays at 9. The inner max keeps the range valid for an empty text.
    auto stepCaret = [pArea](int d) {
        if (pArea)
            pArea->m_nCaretPos = std::clamp<qint64>(pArea->m_nCaretPos + d, 0, std::max(0L, pArea->GetTextLength() - 1));
    };
    // Up and Down aim at this remembered pixel x, not at a column index, so the caret keeps its
    // horizontal place across rows with different columns.
    const long nRemX = pRoot ? pRoot->m_nCaretPixelX : 0;
    switch (nKey) {
    case Qt::Key_Right:
        if (!pFrom) {
            pTarget = m_ppCell.first();
        } else if (nFrom < nLast) {
            pTarget = m_ppCell.at(nFrom + 1);
        } else {
            // The parent's caret steps before the next row is looked up, so it has left this row's
            // line start even when no row follows and the answer is null.
            stepCaret(1);
            pOwner = GetNextTable();
            pTarget = pOwner && !pOwner->m_ppCell.isEmpty() ? pOwner->m_ppCell.first() : nullptr;
        }
        break;
    case Qt::Key_Left:
        if (!pFrom) {
            pTarget = m_ppCell.last();
        } else if (nFrom > 0) {
            pTarget = m_ppCell.at(nFrom - 1);
        } else {
            stepCaret(-1);
            pOwner = GetPrevTable();
            pTarget = pOwner && !pOwner->m_ppCell.isEmpty() ? pOwner->m_ppCell.last() : nullptr;
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!pFrom) {
            pTarget = GetCell(nRemX, true);
        } else {
            const bool bDown = nKey == Qt::Key_Down;
            stepCaret(bDown ? 1 : -1);
            pOwner = bDown ? GetNextTable() : GetPrevTable();
            pTarget = pOwner ? pOwner->GetCell(nRemX, true) : nullptr;
        }
        break;
    default:
        return nullptr;
    }
    // Covered cells are skipped in the key's direction.
    if (pTarget && pTarget->m_nMerge < 0 && pOwner)
        return pOwner->GetActiveTypesetArea(nKey, pTarget);
    return pTarget;
}

// --- drags ---------------------------------------------------------------------------------

void CTable::LButtonDown(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDXTypesetArea *pArea = ParentArea();
    if (!pRoot || !pArea || m_ppCell.isEmpty())
        return;
    CGeometryObject::m_ptDragOrg = CGeometryObject::m_ptDragCur = pt;
    // GetCursor chose the kind while the pointer hovered, and the cells' MouseMove sets -14. The
    // kinds are -10 the whole table, -11 a column through the rows, -12 a row, -13 one cell, -14 a
    // drag that left its cell, -15 a row's height and -16 a column edge.
    const int nKind = CGeometryObject::m_nDragType;
    const QPoint logic = pRoot->DeviceCoordToLogicCoord(pt);
    const long nLeft = GetRect().left();
    const int n = m_ppCell.size();
    if (nKind >= -14 && nKind <= -10) {
        // A negative block start ends text selection: the cells' MouseMove returns early on it.
        // Only kind -10 sets it again below.
        pRoot->m_nBlockStart = -1;
        const QVector<CTable *> rows = DXTableRows(this);
        switch (nKind) {
        case -13:
            SetSelection(this, GetCol(logic.x(), false), 1);
            break;
        case -12:
            SetSelection(this, 0, n);
            break;
        case -11:
            for (CTable *pRow : rows)
                SetSelection(pRow, pRow->GetCol(logic.x(), false), 1);
            break;
        case -10: {
            for (CTable *pRow : rows)
                SetSelection(pRow, 0, pRow->m_ppCell.size());
            // The whole table is also selected as text of the parent, with the caret at its start
            // and the other end of the block after its last row.
            pArea->m_nCaretPos = pArea->GetLineStart(rows.first()->m_nAnchorLine);
            pRoot->m_nBlockStart = pArea->GetLineEnd(rows.last()->m_nAnchorLine);
            pRoot->m_pCurTypesetArea = pArea;
            pRoot->m_pMouseTable = rows.last();
            m_nDragState = 1;
            m_ptDragPoint = pt;
            break;
        }
        default:
            break;
        }
        pRoot->Repaint();
        pRoot->m_pSelectTable = this;
        return;
    }
    if (nKind == -15) {
        // The limits of the height drag are kept in device coordinates, as LButtonUp compares them
        // with the release point. The upper one is counted from the top of the row above when
        // there is one.
        CTable *pUp = GetPrevTable();
        const long nTop = (pUp ? pUp : this)->GetRect().top();
        m_nAdjustMin = qint32(pRoot->LogicYCoordToDeviceCoord(nTop + 500));
        m_nAdjustMax = qint32(pRoot->ViewHeight() - 1 + pRoot->m_nScrollY);
    } else if (nKind == -16) {
        // The edge taken is the first at or right of the pointer, as GetCursor offers the edge
        // drag only on an edge's left side. With the row at 0, edges 0, 100, 200 and the pointer
        // at 98, e is 1.
        int e = n;
        for (int k = 0; k <= n; ++k)
            if (nLeft + m_pColX.at(k) >= logic.x()) {
                e = k;
                break;
            }
        // An inner edge may move until a neighbouring column reaches the minimum width; the outer
        // edges are held by the row's left and the parent's right side. On release AdjustColX
        // applies limits of its own.
        m_nAdjustMin = qint32(pRoot->LogicXCoordToDeviceCoord(e == 0 ? nLeft : nLeft + m_pColX.at(e - 1) + kDXTableMinColWidth));
        m_nAdjustMax = qint32(e == n ? pRoot->LogicXCoordToDeviceCoord(pArea->GetRect().right())
                                     : pRoot->LogicXCoordToDeviceCoord(nLeft + m_pColX.at(e + 1) - kDXTableMinColWidth));
    } else {
        return;
    }
    // The state goes from 1 at the press to 2 while moving, 3 at the release and back to 0 when
    // LButtonUp ends.
    m_nDragState = 1;
    m_ptDragPoint = pt;
    pRoot->Repaint();
}

void CTable::MouseMove(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return;
    const int nKind = CGeometryObject::m_nDragType;
    // These drags only move the feedback here; rows and columns keep their sizes until LButtonUp.
    if (nKind == -16 || nKind == -15 || nKind == -10) {
        m_nDragState = 2;
        m_ptDragPoint = pt;
        pRoot->Repaint();
        return;
    }
    if (nKind < -14 || nKind > -11)
        return;
    if (nKind == -14) {
        // Back inside the cell where the drag began: a text selection again.
        CDXTypesetArea *pCur = pRoot->m_pCurTypesetArea;
        if (pCur && pRoot->LogicCoordToDeviceCoord(pCur->GetRect()).contains(pt)) {
            pRoot->m_pMouseTable = nullptr;
            pRoot->CancelSelectTable();
            pRoot->Repaint();
            // With -1 further moves leave at the range test above, until the pointer leaves a cell
            // again and the cell's MouseMove sets -14.
            CGeometryObject::m_nDragType = -1;
            return;
        }
    }
    CGeometryObject::m_ptDragCur = pt;
    const QPoint a = pRoot->DeviceCoordToLogicCoord(pt);
    const QPoint b = pRoot->DeviceCoordToLogicCoord(CGeometryObject::m_ptDragOrg);
    // The corners are sorted so that dragging left or up selects the same cells as dragging right
    // or down.
    const long nMinX = std::min(a.x(), b.x()), nMaxX = std::max(a.x(), b.x());
    const long nMinY = std::min(a.y(), b.y()), nMaxY = std::max(a.y(), b.y());
    bool bChanged = false;
    // Every row is worked out anew on each move, so rows and columns drop out again when the drag
    // shrinks.
    for (CTable *pRow : DXTableRows(this)) {
        const QRect rc = pRow->GetRect();
        // The bottom edge is excluded: for a row at 100 with height 50, a drag starting at 150
        // misses it, while one ending at 100 meets it. Kind -11 ignores this test and selects in
        // all rows.
        const bool bMeets = nMinY < rc.top() + pRow->m_nHeight && nMaxY >= rc.top();
        const int nOldStart = pRow->m_nSelStart, nOldCount = pRow->m_nSelCount;
        if (nKind == -12)
            SetSelection(pRow, 0, bMeets ? pRow->m_ppCell.size() : 0);
        else if (nKind == -11 || bMeets)
            pRow->SelCol(int(nMinX), int(nMaxX));
        else
            SetSelection(pRow, 0, 0);
        bChanged |= nOldStart != pRow->m_nSelStart || nOldCount != pRow->m_nSelCount;
    }
    if (bChanged)
        pRoot->Repaint();
}

void CTable::LButtonUp(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(ParentArea());
    if (!pRoot || !pArea)
        return;
    const int nKind = CGeometryObject::m_nDragType;
    if (nKind == -16 || nKind == -15 || nKind == -10) {
        m_nDragState = 3;
        m_ptDragPoint = pt;
        pRoot->Repaint();
        long nEnd = 0;
        // The record must be taken before any branch below touches a row.
        CMacroModifyTableSelection *pMacro = BeginTableRecord(this, nEnd);
        bool bChanged = false;
        const QVector<CTable *> rows = DXTableRows(this);
        if (nKind == -15) {
            // The release point, held to the feedback line's limits.
            const long y = std::clamp<long>(pt.y(), std::min(m_nAdjustMin, m_nAdjustMax),
                                            std::max(m_nAdjustMin, m_nAdjustMax));
            // The new height is the distance from the line's top to the release point, but at
            // least what CalcHeight answers. With the top at 2000 and 450 needed, a release at
            // 2600 gives 600 and one at 2300 gives 450.
            const long nLineTop = pArea->GetLineRect(m_nAnchorLine).top();
            const qint32 nHeight = qint32(std::max<long>(pRoot->DeviceYCoordToLogicCoord(y) - nLineTop,
                                                         CalcHeight(false)));
            // A row that already has this height still counts as changed when its minimum differs,
            // since the drag also fixes the minimum.
            bChanged = nHeight != m_nHeight || nHeight != m_nMinHeight;
            m_nHeight = m_nMinHeight = nHeight;
            SetParentLineHeight();
            pArea->Typeset(m_nAnchorLine, -1);
        } else if (nKind == -16) {
            // The edge is found from the press point, by the same rule as in LButtonDown, so both
            // settle on the same edge.
            const long x0 = pRoot->DeviceXCoordToLogicCoord(CGeometryObject::m_ptDragOrg.x());
            const long nLeft = GetRect().left();
            const int n = m_ppCell.size();
            int i = n;
            for (int k = 0; k <= n; ++k)
                if (nLeft + m_pColX.at(k) >= x0) {
                    i = k;
                    break;
                }
            // Read before the loop, because AdjustColX changes this row's edges too and each row
            // finds its edge by this old value. With rows 0, 100, 200 and 0, 150, 200, dragging
            // 100 changes only the first.
            const qint32 nOld = m_pColX.at(i);
            const long x = pRoot->DeviceXCoordToLogicCoord(pt.x());
            long nFrom = -1;
            for (CTable *pRow : rows) {
                // AdjustColX reports nothing, so the edges are compared with a copy. The parent is
                // laid out once after the loop, starting at the topmost changed row.
                const QVector<qint32> before = pRow->m_pColX;
                pRow->AdjustColX(QPoint(nOld, 0), QPoint(int(x - pRow->GetRect().left()), 0));
                if (before != pRow->m_pColX) {
                    bChanged = true;
                    if (nFrom < 0 || pRow->m_nAnchorLine < nFrom)
                        nFrom = pRow->m_nAnchorLine;
                }
            }
            if (nFrom >= 0)
                pArea->Typeset(nFrom, -1);
        } else {
            // Only the horizontal distance counts. Edges and cell positions shift by the same
            // amount, so cell widths stay and the cells need no new layout.
            const long dx = pRoot->PixelToMM(long(pt.x()) - CGeometryObject::m_ptDragOrg.x());
            if (dx != 0) {
                for (CTable *pRow : rows) {
                    for (qint32 &e : pRow->m_pColX)
                        e += qint32(dx);
                    for (CTableCell *pCell : qAsConst(pRow->m_ppCell))
                        pCell->m_nX += qint32(dx);
                    // The width is measured up to the last edge, including any shift of the first:
                    // edges 0, 100, 200 moved by 30 give a width of 230.
                    pRow->m_nWidth = pRow->m_pColX.last();
                }
                pArea->Typeset(rows.first()->m_nAnchorLine, -1);
                bChanged = true;
            }
        }
        // A record goes to the undo list only when something changed; otherwise it is still owned
        // here and is deleted.
        if (pMacro && bChanged) {
            pMacro->CopyNewMem();
            pRoot->AddUndoMacro(pMacro);
        } else {
            delete pMacro;
        }
        pRoot->SetModifiedFlag(true);
    }
    m_nDragState = 0;
    pRoot->Repaint();
}

void CTable::AdjustColX(QPoint ptOld, QPoint ptNew)
{
    const int n = m_ppCell.size();
    if (m_pColX.size() != n + 1)
        return;
    // The old position must match an edge exactly, counted from the row's left; a row without that
    // edge stays as it is.
    const int j = m_pColX.indexOf(ptOld.x());
    if (j < 0)
        return;
    // Columns never get narrower than the minimum by dragging; the row's
    // right end only moves left.
    const long lo = j == 0 ? 0 : m_pColX.at(j - 1) + kDXTableMinColWidth;
    const long hi = j == n ? m_pColX.at(n) : m_pColX.at(j + 1) - kDXTableMinColWidth;
    // Columns already too narrow leave no room to move, and std::clamp needs ordered bounds. With
    // a minimum of 20 and edges 0, 100, 200, the middle edge may go from 20 to 180.
    if (lo > hi)
        return;
    const long d = std::clamp<long>(ptNew.x(), lo, hi);
    if (d == m_pColX.at(j))
        return;
    m_pColX[j] = qint32(d);
    if (j > 0) {
        CTableCell *pLeft = m_ppCell.at(j - 1);
        // The text width is the column less a margin on both sides: edges 100 and 200 with margin
        // 10 give 80. The max stops it from going negative in a very narrow column.
        pLeft->m_nWidth = std::max<qint32>(0, m_pColX.at(j) - m_pColX.at(j - 1) - 2 * m_nCellMargin);
        CellReTypeset(j - 1);
    }
    if (j < n) {
        CTableCell *pRight = m_ppCell.at(j);
        pRight->m_nX = m_pColX.at(j) + m_nCellMargin;
        pRight->m_nWidth = std::max<qint32>(0, m_pColX.at(j + 1) - m_pColX.at(j) - 2 * m_nCellMargin);
        CellReTypeset(j);
    } else {
        m_nWidth = qint32(d);
    }
    // The height comes after both neighbouring cells are laid out again, since a new width can
    // change their line count. Laying out the parent is left to the caller.
    m_nHeight = CalcHeight(true);
    SetParentLineHeight();
}

// --- the cell's side -------------------------------------------------------------------------

void CDXTableTypesetArea::GetCursor(QCursor &cursor, QPoint pt)
{
    CTable *pRow = GetTable();
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // Besides the pointer shape this stores the drag kind that LButtonDown acts on. A negative
    // shape leaves the caller's cursor as it is.
    auto set = [&cursor](int nKind, int nShape) {
        CGeometryObject::m_nDragType = nKind;
        if (nShape >= 0)
            cursor = QCursor(Qt::CursorShape(nShape));
    };
    if (!pRow || !pRoot || pRow->m_ppCell.isEmpty()) {
        set(-1, Qt::IBeamCursor);
        return;
    }
    const QRect rc = pRow->GetRect();
    const long T = rc.top(), H = pRow->m_nHeight, L = rc.left();
    // The first edge need not be at the row's left: dragging the whole table shifts the edges
    // inside the row.
    const long X0 = L + pRow->m_pColX.first();
    const long x = pt.x(), y = pt.y();
    auto px = [pRoot](long n) { return pRoot->PixelToMM(n); };
    CTableCell *pUnder = pRow->GetCell(x, false);
    bool bDone = false;
    // The horizontal borders are tested before the column edges, so they win at the corners. Where
    // the cell's merge state rules out a height drag, bDone stays false and the tests below still
    // apply.
    if (y <= T + px(3)) {
        if (x < X0) {
            set(-10, Qt::SizeAllCursor);
            bDone = true;
        } else if (!pRow->GetPrevTable()) {
            set(-11, -1);
            bDone = true;
        } else if (pUnder && pUnder->m_nMerge == 0) {
            set(-15, Qt::SplitVCursor);
            bDone = true;
        }
    } else if (y >= T + H - px(3) && pUnder && (pUnder->m_nMerge == 0 || pUnder->m_nMerge == -2)) {
        set(-15, Qt::SplitVCursor);
        bDone = true;
    }
    if (bDone)
        return;
    if (x >= X0 - px(8) && x < X0 - px(3)) {
        set(-12, -1);
        return;
    }
    // The left side of an edge drags it and the right side selects the cell: if 3 pixels are 30
    // units, an edge at 500 is dragged from 470 to 500 and selects from just after 500 to 530.
    for (qint32 nEdge : qAsConst(pRow->m_pColX)) {
        const long e = L + nEdge;
        if (e - px(3) <= x && x <= e) {
            set(-16, Qt::SplitHCursor);
            return;
        }
        if (e < x && x <= e + px(3)) {
            set(-13, -1);
            return;
        }
    }
    set(-1, Qt::IBeamCursor);
}

void CDXTableTypesetArea::MouseMove(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CTable *pRow = GetTable();
    // Nothing to do without a text selection in progress, or once cells are selected, when
    // CTable::MouseMove carries the drag on.
    if (!pRoot || !pRow || pRoot->m_pSelectTable || pRoot->m_nBlockStart < 0)
        return;
    if (GetRect().contains(pRoot->DeviceCoordToLogicCoord(pt))) {
        CDXTypesetArea::MouseMove(pt);
        return;
    }
    // The pointer left the cell: the drag now selects cells.
    pRoot->m_pSelectTable = pRoot->m_pMouseTable = pRow;
    SetSelection(pRow, pRow->GetCol(this), 1);
    // The drag origin becomes the cell's centre instead of the press point. It is stored in device
    // coordinates, as CTable::MouseMove converts it back.
    CGeometryObject::m_ptDragOrg = pRoot->LogicCoordToDeviceCoord(GetRect()).center();
    CGeometryObject::m_nDragType = -14;
    pRoot->Repaint();
}

void CDXTableTypesetArea::SetParentTypesetFocus(unsigned int nKey, bool bExtend)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CTable *pRow = GetTable();
    if (!pRoot || !pRow) {
        CDXParaTypesetArea::SetParentTypesetFocus(nKey, bExtend);
        return;
    }
    if (bExtend && pRoot->m_pSelectTable) {
        // This cell is the fixed corner of the selection, and m_ptDragCur marks the moving one;
        // the row and cell under it are where the key starts from.
        const QPoint cur = pRoot->DeviceCoordToLogicCoord(CGeometryObject::m_ptDragCur);
        CTable *pAt = nullptr;
        for (CTable *p : DXTableRows(pRow))
            if (p->GetRect().contains(cur))
                pAt = p;
        CTableCell *pAtCell = pAt ? pAt->GetCell(cur.x(), false) : nullptr;
        if (!pAtCell)
            return;
        // Up and Down in GetActiveTypesetArea go by this x, so it is set to the moving cell's left
        // edge to stay in its column.
        pRoot->m_nCaretPixelX = qint32(pRoot->LogicXCoordToDeviceCoord(pAtCell->GetRect().left()));
        auto *pTarget = dynamic_cast<CTableCell *>(pAt->GetActiveTypesetArea(nKey, pAtCell));
        CTable *pTargetRow = pTarget ? pTarget->GetTable() : nullptr;
        if (!pTargetRow)
            return;
        const QRect a = GetRect(), b = pTarget->GetRect();
        const long nTop = std::min(pRow->m_nAnchorLine, pTargetRow->m_nAnchorLine);
        const long nBottom = std::max(pRow->m_nAnchorLine, pTargetRow->m_nAnchorLine);
        // The selection spans both corner cells, in the rows between their lines; the other rows
        // are cleared. From row 1, column 0 to row 2, column 1 this gives two cells in each of the
        // two rows.
        const int x1 = std::min(a.left(), b.left()), x2 = std::max(a.right(), b.right());
        for (CTable *p : DXTableRows(pRow)) {
            if (p->m_nAnchorLine >= nTop && p->m_nAnchorLine <= nBottom)
                p->SelCol(x1, x2);
            else
                SetSelection(p, 0, 0);
        }
        pRoot->Repaint();
        // The target's centre is kept as the moving corner, from which the next key goes on.
        CGeometryObject::m_ptDragCur = pRoot->LogicCoordToDeviceCoord(b).center();
        return;
    }
    if (!bExtend || !pRow->GetActiveTypesetArea(nKey, this)) {
        CDXParaTypesetArea::SetParentTypesetFocus(nKey, bExtend);
        return;
    }
    // Shift with an arrow at the cell's end starts a cell selection.
    SetSelection(pRow, pRow->GetCol(this), 1);
    pRoot->m_pSelectTable = pRow;
    // The first key selects only this cell, and the moving corner starts at its centre; the next
    // one extends from here through the branch above.
    CGeometryObject::m_ptDragCur = pRoot->LogicCoordToDeviceCoord(GetRect()).center();
    pRoot->Repaint();
}
