// Tables as runs of text lines of a paragraph area, one row object per line.

#include "layout/documentroot.h"
#include "layout/paratypesetarea.h"
#include "tables/exprvalue.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>
#include <cmath>

// Treats a table as consecutive text lines of a paragraph area, one row object to a line. A row
// exists in three places that must stay in step: a blank and a return in the text, a mark of
// 0x8000 plus list index in the font array, and the object in m_arrEmbedObject. Lookups go by line
// number, so they depend on the current line layout. Merge values are rebuilt from column edges,
// and cell values are read by row and column.
CTable *CDXParaTypesetArea::IsTableLine(long nLine)
{
    return DXTableRowOnLine(this, nLine);
}

CTable *CDXParaTypesetArea::GetTableRow(long n)
{
    if (n < 0)
        return nullptr;
    const long nLines = GetLineCount();
    for (long i = 0; i < nLines; ++i) {
        if (CTable *p = IsTableLine(i)) {
            if (n == 0)
                return p;
            --n;
        }
    }
    return nullptr;
}

CTable *CDXParaTypesetArea::InsertTable(int nPosition, int nColumns, int nRows, bool bNewLine)
{
    // Rows never hold more cells than their selection fields can name, and
    // the object marks hold at most 0x7FFF objects.
    if (nColumns < 1 || nColumns > CTable::kMaxCells || nRows < 0
        || m_arrEmbedObject.size() + nRows > 0x7FFF)
        return nullptr;
    const int nLen = m_strText.size();
    m_nCaretPos = std::clamp<qint64>(nPosition, 0, std::max(0, nLen - 1));
    QString ins = bNewLine ? QStringLiteral("\r") : QString();
    for (int i = 0; i < nRows; ++i)
        ins += QStringLiteral(" \r");
    const int nAt = int(m_nCaretPos);
    m_strText.insert(nAt, ins);
    m_arrwFontDsr.insert(nAt, ins.size(), quint16(0));
    ChangeBehindCaretLine(ins.size(), -1);
    // Read before the caret steps over the inserted return, so that the layout at the end also
    // covers the line holding it.
    const long nLine = GetLineNo(unsigned(m_nCaretPos));
    if (bNewLine)
        ++m_nCaretPos;
    double dPoints = 12.0;
    if (CDXDocumentRoot *pRoot = GetDocumentRoot())
        if (CFontDescr *pFont = pRoot->GetFontDescr(pRoot->m_wCaretFontID))
            dPoints = CDXDocumentRoot::GetFontPointSize(pFont);
    CTable *pFirst = nullptr;
    for (int i = 0; i < nRows; ++i) {
        auto *pRow = new CTable;
        pRow->m_pParent = this;
        pRow->m_nAnchorLine = qint32(nLine);
        pRow->m_nCellCount = quint16(nColumns);
        pRow->Init(int(dPoints * 20));
        // A row takes two characters: with the caret at 10, rows 0, 1 and 2 are marked at 10, 12
        // and 14. The mark uses the list size before the append, so with two objects present it is
        // 0x8002.
        const int nChar = int(m_nCaretPos) + 2 * i;
        if (nChar < m_arrwFontDsr.size())
            m_arrwFontDsr[nChar] = quint16(0x8000 | m_arrEmbedObject.size());
        m_arrEmbedObject.append(pRow);
        if (!pFirst)
            pFirst = pRow;
    }
    Typeset(nLine, -1);
    return pFirst;
}

// Puts an existing row in at the start of the paragraph holding nPosition, or at the text's end
// when nPosition is out of range. In "ab\rcd", position 4 walks back to 3. No Typeset is run here,
// and on null the row has not been stored.
CTable *CDXParaTypesetArea::InsertTable(int nPosition, CTable *pRow)
{
    if (!pRow || m_arrEmbedObject.size() >= 0x7FFF)
        return nullptr;
    const int nLen = m_strText.size();
    int p = nLen;
    if (nPosition >= 0 && nPosition < nLen) {
        p = nPosition;
        while (p > 0 && m_strText.at(p - 1).unicode() != 13)
            --p;
    }
    m_strText.insert(p, QStringLiteral(" \r"));
    m_arrwFontDsr.insert(p, 2, quint16(0));
    m_arrwFontDsr[p] = quint16(0x8000 | m_arrEmbedObject.size());
    m_arrEmbedObject.append(pRow);
    ChangeBehindCaretLine(2, p);
    return pRow;
}

void CDXParaTypesetArea::AdjustMergeTableCell(long nLine)
{
    const long nLines = GetLineCount();
    // Found by lines, not by the rows' anchor lines: after rows were taken
    // out, the rows below keep their old anchors until the next layout.
    long nStart = IsTableLine(nLine) ? nLine : -1;
    for (long i = std::min(nLine, nLines) - 1; nStart < 0 && i >= 0; --i)
        if (IsTableLine(i))
            nStart = i;
    for (long i = std::max<long>(0, nLine + 1); nStart < 0 && i < nLines; ++i)
        if (IsTableLine(i))
            nStart = i;
    if (nStart < 0)
        return;
    while (nStart > 0 && IsTableLine(nStart - 1))
        --nStart;
    auto sameEdges = [](CTable *p, long x0, long x1) -> CTableCell * {
        if (!p)
            return nullptr;
        for (int c = 0; c < p->m_ppCell.size(); ++c)
            if (p->m_pColX.value(c) == x0) {
                if (p->m_pColX.value(c + 1) == x1)
                    return p->m_ppCell.at(c);
                return nullptr;
            }
        return nullptr;
    };
    for (long r = nStart; r < nLines; ++r) {
        CTable *R = IsTableLine(r);
        if (!R)
            break;
        CTable *P = r > 0 ? IsTableLine(r - 1) : nullptr;
        CTable *N = IsTableLine(r + 1);
        for (int c = 0; c < R->m_ppCell.size(); ++c) {
            CTableCell *pCell = R->m_ppCell.at(c);
            if (!pCell || pCell->m_nMerge == 0)
                continue;
            const long x0 = R->m_pColX.value(c), x1 = R->m_pColX.value(c + 1);
            // Only a cell that can head a block goes on: a positive one, or a negative one with no
            // cell of the same edges above it, as when the rows over it were taken out.
            if (P && pCell->m_nMerge < 0 && sameEdges(P, x0, x1))
                continue;
            if (!N) {
                pCell->m_nMerge = 0;
                continue;
            }
            // Rows -1, -1, -2 left without their top row become 2, -1, -2: the head counts the
            // rows below it and the last one closes the block. With nothing to count, the head
            // falls back to 0.
            int nCount = 0;
            CTableCell *pLast = nullptr;
            for (long k = r + 1; k < nLines; ++k) {
                CTableCell *pBelow = sameEdges(IsTableLine(k), x0, x1);
                if (!pBelow || pBelow->m_nMerge >= 0)
                    break;
                pBelow->m_nMerge = -1;
                pLast = pBelow;
                ++nCount;
            }
            pCell->m_nMerge = qint16(std::min(nCount, 0x7FFF));
            if (pLast)
                pLast->m_nMerge = -2;
        }
    }
}

int CDXParaTypesetArea::GetCellValue(tagValue &value, int n, int k)
{
    value.dValue = 0.0;
    if (GetLineCount() <= 0)
        return 4;
    return DXTableCellValue(GetTableRow(n), k, value);
}

// The column is checked against both the stored count and the cell list, since the two are
// separate fields; a failed lookup gives 4 and a value of 0.0.
int DXTableCellValue(CTable *pRow, int k, tagValue &value)
{
    value.dValue = 0.0;
    if (!pRow || k < 0 || k >= pRow->m_nCellCount || k >= pRow->m_ppCell.size() || !pRow->m_ppCell.at(k))
        return 4;
    return pRow->m_ppCell.at(k)->GetFormulaValue(value);
}
