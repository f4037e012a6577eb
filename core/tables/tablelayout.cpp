// Table layout: row heights from the cells, table lines kept as high as
// their rows, cell rectangles, cell alignment and re-layout of cell text.

#include "tables/table.h"

#include "layout/documentroot.h"
#include "foundation/paradescr.h"
#include "layout/paramacros.h"
#include "layout/typesetroot.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>

namespace {

inline long ExtentHeight(qint64 v) { return long(qint32(quint32(quint64(v) >> 32))); }

// What a change of row heights asks of the rows' area.
struct RowHeights
{
    long nReach = -1;     // lowest line whose row took its height
    bool bChanged = false; // a row's height or its line's changed
    bool bPlaced = true;   // every such row stands on its anchor line
};

void StoreRowHeight(CTable *pRow, RowHeights &out)
{
    CDXTypesetArea *pArea = pRow->m_pParent ? pRow->m_pParent->AsTypesetArea() : nullptr;
    const long nLine = pRow->m_nAnchorLine;
    const qint32 nOld = pRow->m_nHeight;
    const bool bPlaced = pArea && DXTableRowOnLine(pArea, nLine) == pRow;
    const bool bSettled = bPlaced && pArea->GetLineHeight(nLine) == nOld && pArea->GetLineAscent(nLine) == nOld;
    pRow->m_nHeight = pRow->CalcHeight(true);
    pRow->SetParentLineHeight();
    out.nReach = std::max(out.nReach, nLine);
    out.bChanged = out.bChanged || !bSettled || pRow->m_nHeight != nOld;
    out.bPlaced = out.bPlaced && bPlaced;
}

// Row R takes its height by the row rule, and so does every row down to the
// lowest line a merged block of R's cells reaches.
RowHeights UpdateRowHeights(CTable *pRow)
{
    RowHeights out;
    StoreRowHeight(pRow, out);
    const long nLine = pRow->m_nAnchorLine;
    long nReach = nLine;
    for (int j = 0; j < pRow->m_ppCell.size(); ++j) {
        CTableCell *pCell = pRow->m_ppCell.at(j);
        if (pCell->m_nMerge > 0) {
            nReach = std::max<long>(nReach, nLine + pCell->m_nMerge);
        } else if (pCell->m_nMerge < 0) {
            CTableCell *pSource = pRow->GetMergeSourceCell(j, nullptr, nullptr);
            CTable *pSourceRow = pSource ? pSource->GetTable() : nullptr;
            if (pSourceRow)
                nReach = std::max<long>(nReach, long(pSourceRow->m_nAnchorLine) + pSource->m_nMerge);
        }
    }
    for (long n = nLine + 1; n <= nReach; ++n) {
        CTable *pBelow = pRow->GetSiblingTable(n);
        if (!pBelow)
            break;
        StoreRowHeight(pBelow, out);
    }
    return out;
}

} // namespace

// --- rows ------------------------------------------------------------------------------

qint32 CTable::CalcHeight(bool bUseMin)
{
    long nMax = 0;
    for (int i = 0; i < m_ppCell.size(); ++i) {
        CTableCell *pCell = m_ppCell.at(i);
        long h = 0;
        if (pCell->m_nMerge == 0) {
            h = pCell->m_nHeight;
        } else if (pCell->m_nMerge == -2) {
            // The block's bottom row gives what the rows above do not.
            int nAbove = 0;
            if (CTableCell *pSource = GetMergeSourceCell(i, &nAbove, nullptr))
                h = long(pSource->m_nHeight) - nAbove;
        }
        nMax = std::max(nMax, h);
    }
    long nHeight = nMax + 2 * long(m_nCellMargin);
    if (bUseMin)
        nHeight = std::max<long>(nHeight, m_nMinHeight);
    return qint32(nHeight);
}

void CTable::SetParentLineHeight()
{
    CDXTypesetArea *pArea = ParentArea();
    // Only while the row stands on its line: rows being built are not yet.
    if (!pArea || DXTableRowOnLine(pArea, m_nAnchorLine) != this)
        return;
    pArea->SetLineHeight(m_nAnchorLine, m_nHeight);
    pArea->SetLineAscent(m_nAnchorLine, m_nHeight);
}

void CTable::CellReTypeset(int nIndex)
{
    CTableCell *pCell = m_ppCell.value(nIndex);
    if (!pCell)
        return;
    pCell->AdjustFontDsr();
    pCell->m_nCaretPos = 0;
    pCell->Typeset(0, -1);
}

QRect CTable::GetCellRect(int nIndex)
{
    const QRect rc = GetRect();
    return QRect(QPoint(rc.left() + m_pColX.value(nIndex), rc.top()),
                 QPoint(rc.left() + m_pColX.value(nIndex + 1), rc.bottom()));
}

void CTable::SetCellX(int *pEdges)
{
    if (!pEdges)
        return;
    for (int i = 0; i < m_pColX.size(); ++i)
        m_pColX[i] = pEdges[i];
}

// --- cells ----------------------------------------------------------------------------

QRect CDXTableTypesetArea::GetRect()
{
    CTable *pRow = GetTable();
    if (!pRow)
        return CDXParaTypesetArea::GetRect();
    const QPoint o = pRow->GetRect().topLeft();
    const int nLeft = o.x() + m_nX, nTop = o.y() + m_nY;
    return QRect(QPoint(nLeft, nTop), QPoint(nLeft + m_nWidth - 1, nTop + m_nHeight - 1));
}

bool CDXTableTypesetArea::Init(int nSize)
{
    CDXParaTypesetArea::Init(nSize);
    if (GetTable()) {
        Typeset(DX_TYPESET_ALL_NO_PARENT, -1);
        m_nHeight = qint32(MeasureContentHeight());
    }
    return true;
}

long CDXTableTypesetArea::MeasureContentHeight()
{
    // At zoom 1, as the line breaker lays the lines: never the view's zoom.
    DXRoot::ZoomOne zoomOne(this);
    long h = 0;
    for (long i = 0; i < GetLineCount(); ++i) {
        long s = 0, e = 0;
        GetLinePos(i, s, e);
        h += ExtentHeight(GetTextExtentSize(s, e - s, nullptr, nullptr, true))
                + GetLineInterval(i, nullptr, nullptr, nullptr);
    }
    return h;
}

bool CDXTableTypesetArea::RecalcSize()
{
    CTable *pRow = GetTable();
    if (!pRow)
        return CDXParaTypesetArea::RecalcSize();
    const long h = MeasureContentHeight();
    if (h == m_nHeight)
        return false;
    m_nHeight = qint32(h);
    CTable *pGrowing = pRow;
    auto *pCell = dynamic_cast<CTableCell *>(this);
    if (pCell && pCell->m_nMerge > 0) {
        // A block grows at its bottom row.
        if (CTable *pBottom = pRow->GetSiblingTable(long(pRow->m_nAnchorLine) + pCell->m_nMerge))
            pGrowing = pBottom;
    }
    const RowHeights rows = UpdateRowHeights(pGrowing);
    if (!rows.bChanged)
        return false; // the rows stand as they did: their lines need nothing
    // The lines of the rows that changed are laid out again and the lines
    // below them only move. Rows off their lines (being built, kept by an
    // undo record) are left to the caller's layout from the row's line.
    CDXTypesetArea *pParent = GetParentTypesetArea();
    if (!rows.bPlaced || !pParent || pRow->m_pParent != pParent
        || DXTableRowOnLine(pParent, pRow->m_nAnchorLine) != pRow)
        return true;
    const long nFirst = pRow->m_nAnchorLine;
    pParent->LayoutAfterLineHeights(nFirst, std::max(nFirst, rows.nReach));
    return false;
}

void CDXTableTypesetArea::SetAlign(int nHorz, int nVert)
{
    m_byVertAlign = quint8(nVert);
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || m_arrwParaDsr.isEmpty())
        return;
    CParaDescr *pPara = ResolveParaID(m_arrwParaDsr.first(), nullptr);
    if (!pPara || pPara->m_nAlign == nHorz)
        return;
    CParaDescr copy(*pPara);
    copy.m_nAlign = quint8(nHorz);
    const int nId = pRoot->GetParaDsrID(&copy, true);
    if (nId < 0)
        return;
    // The cell becomes one paragraph: the records of the old paragraphs
    // would replay at positions that no longer exist, so the change is
    // recorded with the tables it replaces.
    pRoot->AddUndoMacro(new CMacroChangePara(this, 0, GetTextLength()));
    m_arrwParaDsr = {quint16(nId)};
    m_arrdwEndCharOfPara = {qint32(m_strText.size())};
}

void CDXTableTypesetArea::AdjustFontDsr()
{
    const int nLen = m_strText.size();
    const quint16 wFirst = m_arrwFontDsr.isEmpty() ? 0 : m_arrwFontDsr.first();
    if (m_arrwFontDsr.size() > nLen)
        m_arrwFontDsr.resize(nLen);
    while (m_arrwFontDsr.size() < nLen)
        m_arrwFontDsr.append(wFirst);
    auto cutToFirst = [](auto &v) {
        if (v.size() > 1)
            v.resize(1);
        if (v.isEmpty())
            v.append(0);
    };
    cutToFirst(m_arrdwEndCharOfLine);
    cutToFirst(m_arrdwLineYPos);
    cutToFirst(m_arrdwLineHeight);
    cutToFirst(m_arrdwLineAscent);
    if (m_arrwLineBand.size() > 1)
        m_arrwLineBand.resize(1);
    m_arrdwEndCharOfLine[0] = qint32(nLen);
    m_nCaretPos = 0;
}
