// Vertical merges of cells (the search for the cell covering a cell) and the
// horizontal split of one cell of a row.

#include "tables/table.h"

#include "layout/documentroot.h"
#include "layout/typesetarea.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>
#include <cmath>

namespace {

// Narrowest part a split makes.
constexpr qint32 kMinSplitWidth = 500;

// The column of a row whose edges hold the row-relative x: the first k with
// x < edge k+1, else the last.
int ColumnAt(CTable *pRow, long x)
{
    // An empty row gives -1 here, so callers test m_ppCell before they index with the result.
    const int n = pRow->m_ppCell.size();
    // The test is strict, so an x on an inner edge belongs to the column right of it: with edges
    // 0, 1000, 3000 an x of 1000 gives column 1.
    for (int k = 0; k < n; ++k)
        if (x < pRow->m_pColX.value(k + 1))
            return k;
    return n - 1;
}

} // namespace

// Walks up line by line from this row until the cell at the same x has a merge value of 0 or more,
// and returns that cell. Null comes back for a bad index, for a cell whose own value is 0 or more,
// or when a line without a table row ends the walk first. Both heights are reset before any of
// these exits.
CTableCell *CTable::GetMergeSourceCell(int nIndex, int *pAbove, int *pBelow)
{
    if (pAbove)
        *pAbove = 0;
    if (pBelow)
        *pBelow = 0;
    CTableCell *pCell = m_ppCell.value(nIndex);
    if (!pCell || pCell->m_nMerge >= 0)
        return nullptr;
    CDXTypesetArea *pArea = ParentArea();
    if (!pArea)
        return nullptr;
    // Rows may be divided differently, so the column is looked up by this left edge in each row
    // and not by nIndex.
    const long x = m_pColX.value(nIndex);
    // A cell with -2 closes its merge, so nothing below it is counted. Otherwise rows are added
    // down to and including the one whose cell holds -2.
    if (pBelow && pCell->m_nMerge != -2) {
        for (long n = long(m_nAnchorLine) + 1;; ++n) {
            CTable *pRow = DXTableRowOnLine(pArea, n);
            if (!pRow || pRow->m_ppCell.isEmpty())
                break;
            *pBelow += int(pArea->GetLineHeight(n));
            if (pRow->m_ppCell.at(ColumnAt(pRow, x))->m_nMerge == -2)
                break;
        }
    }
    for (long n = long(m_nAnchorLine) - 1; n >= 0; --n) {
        CTable *pRow = DXTableRowOnLine(pArea, n);
        if (!pRow || pRow->m_ppCell.isEmpty())
            break;
        // Added before the test, so the height of the source cell's own row is included.
        if (pAbove)
            *pAbove += int(pArea->GetLineHeight(n));
        CTableCell *pUp = pRow->m_ppCell.at(ColumnAt(pRow, x));
        if (pUp->m_nMerge >= 0)
            return pUp;
    }
    return nullptr;
}

// Divides cell nIndex into nParts side by side and returns the row height. A refused call changes
// nothing and returns the present height. The source object stays as the leftmost part with its
// text.
qint32 CTable::Split(int nIndex, int nParts)
{
    const int n = m_ppCell.size();
    CTableCell *pSource = m_ppCell.value(nIndex);
    // Rows never hold more cells than their selection fields can name.
    if (!pSource || nParts < 1 || n + nParts - 1 > kMaxCells || m_pColX.size() != n + 1)
        return m_nHeight;
    const qint32 nLeft = m_pColX.at(nIndex), nRight = m_pColX.at(nIndex + 1);
    const qint32 w = nRight - nLeft;
    qint32 p = w / nParts;
    qint32 nExtra = 0;
    // Parts that would be too narrow widen the whole row: 1200 in 3 parts gives 400, so p becomes
    // 500 and nExtra 300.
    if (p < kMinSplitWidth) {
        p = kMinSplitWidth;
        nExtra = nParts * kMinSplitWidth - w;
    }
    // Font size in twips, 20 to the point, taken from the last font id of the source; 240 (12
    // points) stands when there is none.
    int nTwips = 240;
    if (CDXDocumentRoot *pRoot = GetDocumentRoot()) {
        if (!pSource->m_arrwFontDsr.isEmpty())
            if (CFontDescr *pFont = pRoot->GetFontDescr(pSource->m_arrwFontDsr.last()))
                nTwips = int(std::lround(CDXDocumentRoot::GetFontPointSize(pFont) * 20.0));
    }
    const int m = int(m_nCellMargin);
    pSource->m_nWidth = std::max(0, p - 2 * m);

    QVector<qint32> edges = m_pColX.mid(0, nIndex + 1);
    QVector<CTableCell *> cells = m_ppCell.mid(0, nIndex + 1);
    for (int j = 1; j < nParts; ++j) {
        const qint32 nEdge = nLeft + j * p;
        edges.append(nEdge);
        auto *pCell = new CTableCell;
        // Parent, position and width are set before Init, since Init lays out the text at once.
        pCell->m_pParent = this;
        pCell->m_nAnchorLine = m_nAnchorLine;
        pCell->m_nX = nEdge + m;
        pCell->m_nY = m;
        // The last part takes what the division leaves: 2000 in 3 parts gives 666, 666 and 668.
        const qint32 nPartRight = j + 1 < nParts ? nEdge + p : nRight + nExtra;
        pCell->m_nWidth = std::max(0, nPartRight - nEdge - 2 * m);
        pCell->Init(nTwips);
        pCell->AssignEmpty(pSource);
        cells.append(pCell);
    }
    // Cells to the right keep their width and only move by nExtra.
    for (int i = nIndex + 1; i < n; ++i) {
        edges.append(m_pColX.at(i) + nExtra);
        CTableCell *pCell = m_ppCell.at(i);
        pCell->m_nX += nExtra;
        cells.append(pCell);
    }
    // The closing edge keeps the edge list one longer than the cell list, which the check at the
    // top relies on.
    edges.append(m_pColX.at(n) + nExtra);
    m_pColX = edges;
    m_ppCell = cells;
    m_nWidth += nExtra;
    m_nCellCount = quint16(m_ppCell.size());
    m_nSelStart = quint8(nIndex);
    m_nSelCount = quint8(nParts);
    m_nMinHeight = 0;

    // The source is now narrower, so its lines are laid out again before the row height is
    // calculated.
    pSource->Typeset(0, -1);
    m_nHeight = CalcHeight(false);
    return m_nHeight;
}
