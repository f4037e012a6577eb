// Structural edits of table rows: new rows, columns put in or taken out,
// cells of a row merged.

#include "tables/tableedit.h"

#include "layout/documentroot.h"
#include "layout/paratypesetarea.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells take their places from the edges: x from the left edge plus the
// margin, the width between the edges less both margins.
void PlaceCells(CTable *pRow)
{
    // Reads edge k + 1 for cell k, so m_pColX must hold one entry more than m_ppCell. Edges 0 and
    // 1000 with a margin of 50 give x 50 and width 900; a column narrower than two margins gets
    // width 0.
    for (int k = 0; k < pRow->m_ppCell.size(); ++k) {
        CTableCell *pCell = pRow->m_ppCell.at(k);
        pCell->m_nX = pRow->m_pColX.at(k) + pRow->m_nCellMargin;
        pCell->m_nY = pRow->m_nCellMargin;
        pCell->m_nWidth = std::max<qint32>(0, pRow->m_pColX.at(k + 1) - pRow->m_pColX.at(k)
                                                      - 2 * pRow->m_nCellMargin);
        pCell->m_nAnchorLine = pRow->m_nAnchorLine;
    }
    pRow->m_nCellCount = quint16(pRow->m_ppCell.size());
    pRow->m_nWidth = pRow->m_pColX.isEmpty() ? 0 : pRow->m_pColX.last();
}

} // namespace

// The paragraph mark is the last character, so its font is the last id. A font of 10.5 pt gives
// 210; a missing cell, root or font falls back to 240.
int DXTableCellFontTwips(CTableCell *pCell)
{
    CDXDocumentRoot *pRoot = pCell ? pCell->GetDocumentRoot() : nullptr;
    if (pRoot && !pCell->m_arrwFontDsr.isEmpty())
        if (CFontDescr *pFont = pRoot->GetFontDescr(pCell->m_arrwFontDsr.last()))
            return int(std::lround(CDXDocumentRoot::GetFontPointSize(pFont) * 20.0));
    return 240;
}

CTable *DXTableInsertRows(CDXParaTypesetArea *pArea, CTable *pTemplate, long nPos, long nLine, int nCount,
                          QVector<CTable *> *pRows)
{
    // An object's index shares a 16-bit font id with the mark 0x8000, which leaves 15 bits for the
    // index.
    if (!pArea || !pTemplate || nCount <= 0 || pArea->m_arrEmbedObject.size() + nCount > 0x7FFF)
        return nullptr;
    nPos = std::clamp<long>(nPos, 0, std::max(0, pArea->m_strText.size() - 1));
    QString strRows;
    for (int k = 0; k < nCount; ++k)
        strRows += QStringLiteral(" \r");
    pArea->m_strText.insert(int(nPos), strRows);
    // Font ids run parallel to the text, one per character. The zeros put in here stay for the row
    // breaks; the loop below overwrites those of the object characters.
    pArea->m_arrwFontDsr.insert(int(nPos), strRows.size(), quint16(0));
    CTable *pFirst = nullptr;
    for (int k = 0; k < nCount; ++k) {
        auto *pRow = new CTable;
        pRow->m_pParent = pArea;
        pRow->AssignEmpty(pTemplate);
        pRow->m_nAnchorLine = qint32(nLine);
        pRow->ResetSubAreaPos();
        // Each row takes two characters, the object and its break. With nPos 10 and three objects
        // present, the first row gets id 0x8003 at 10 and the second 0x8004 at 12. The id has to
        // be set before the append, while the array size still equals the new row's index.
        pArea->m_arrwFontDsr[int(nPos) + 2 * k] = quint16(0x8000 | pArea->m_arrEmbedObject.size());
        pArea->m_arrEmbedObject.append(pRow);
        if (pRows)
            pRows->append(pRow);
        if (!pFirst)
            pFirst = pRow;
    }
    pArea->m_nCaretPos = nPos;
    pArea->ChangeBehindCaretLine(2 * nCount, -1);
    return pFirst;
}

void DXTableInsertColumns(CTable *pRow, int nIndex, int nCount, double dScale, int nNewWidth, bool bRight)
{
    const int n = pRow ? pRow->m_ppCell.size() : 0;
    // The selection fields name cells by a byte.
    nCount = std::clamp(nCount, 0, CTable::kMaxCells - n);
    if (n <= 0 || pRow->m_pColX.size() != n + 1 || (nCount == 0 && dScale >= 1.0))
        return;
    nIndex = std::clamp(nIndex, 0, n);
    const QVector<qint32> oldEdges = pRow->m_pColX;
    const QVector<CTableCell *> oldCells = pRow->m_ppCell;
    QVector<qint32> widths;
    for (int k = 0; k < n; ++k) {
        const qint32 w = oldEdges.at(k + 1) - oldEdges.at(k);
        // A scale of 0.5 turns 1200 into 600, but 800 into 500 instead of 400, so a row of narrow
        // columns shrinks less than dScale says.
        widths.append(dScale < 1.0 ? std::max<qint32>(kDXTableMinColWidth, qint32(w * dScale)) : w);
    }
    QVector<qint32> edges{oldEdges.at(0)};
    QVector<CTableCell *> cells;
    // Runs to n inclusive, so nIndex == n puts the new columns behind the last one. Edges are
    // summed up anew: 0, 1000, 2000 with one column of 600 at index 1 become 0, 1000, 1600, 2600.
    for (int k = 0; k <= n; ++k) {
        if (k == nIndex) {
            for (int j = 0; j < nCount; ++j) {
                edges.append(edges.last() + nNewWidth);
                cells.append(nullptr);
            }
        }
        if (k < n) {
            edges.append(edges.last() + widths.at(k));
            cells.append(oldCells.at(k));
        }
    }
    pRow->m_pColX = edges;
    pRow->m_ppCell = cells;
    for (int j = nIndex; j < nIndex + nCount; ++j) {
        // With nCount 2 at index 2, bRight copies old cells 0 and 1, otherwise old cells 2 and 3,
        // held within the old row. The old list is needed because m_ppCell already has the empty
        // slots in it.
        CTableCell *pSource = oldCells.at(std::clamp(bRight ? j - nCount : j, 0, n - 1));
        pRow->InitCell(j, DXTableCellFontTwips(pSource));
        pRow->m_ppCell.at(j)->AssignEmpty(pSource);
    }
    PlaceCells(pRow);
    for (int k = 0; k < pRow->m_ppCell.size(); ++k)
        pRow->CellReTypeset(k);
    pRow->m_nHeight = pRow->CalcHeight(true);
}

int DXTableDeleteSelectedColumns(CTable *pRow)
{
    const int n = pRow ? pRow->m_ppCell.size() : 0;
    const int nStart = pRow ? pRow->m_nSelStart : 0;
    int nDel = pRow ? std::min<int>(pRow->m_nSelCount, n - nStart) : 0;
    // A row keeps at least one cell: the last selected one stays.
    if (nDel >= n)
        nDel = n - 1;
    if (nDel <= 0 || pRow->m_pColX.size() != n + 1) {
        if (pRow)
            pRow->m_nSelStart = pRow->m_nSelCount = 0;
        return 0;
    }
    // The width must be taken while both edges still exist. Edges 0, 1000, 2000, 3000 with column
    // 1 deleted give w 1000; edge 2000 goes and 3000 moves to 2000.
    const qint32 w = pRow->m_pColX.at(nStart + nDel) - pRow->m_pColX.at(nStart);
    for (int k = nStart; k < nStart + nDel; ++k)
        delete pRow->m_ppCell.at(k);
    pRow->m_ppCell.remove(nStart, nDel);
    pRow->m_pColX.remove(nStart + 1, nDel);
    for (int k = nStart + 1; k < pRow->m_pColX.size(); ++k)
        pRow->m_pColX[k] -= w;
    pRow->m_nSelStart = pRow->m_nSelCount = 0;
    PlaceCells(pRow);
    pRow->m_nHeight = pRow->CalcHeight(true);
    pRow->SetParentLineHeight();
    return w;
}

void DXTableMergeColumns(CTable *pRow, int nFirst, int nLast)
{
    const int n = pRow ? pRow->m_ppCell.size() : 0;
    if (nFirst < 0 || nLast >= n || nLast <= nFirst || pRow->m_pColX.size() != n + 1)
        return;
    // Contents of the absorbed cells are deleted with them, not moved into nFirst. Only inner
    // edges go, so the row keeps its width: merging cells 0 and 1 of edges 0, 1000, 2000, 3000
    // leaves 0, 2000, 3000.
    for (int k = nFirst + 1; k <= nLast; ++k)
        delete pRow->m_ppCell.at(k);
    pRow->m_ppCell.remove(nFirst + 1, nLast - nFirst);
    pRow->m_pColX.remove(nFirst + 1, nLast - nFirst);
    PlaceCells(pRow);
}
