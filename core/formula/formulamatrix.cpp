// Matrices.

#include "formula/formulamatrix.h"

#include "document/commanddialogs.h"
#include "formula/formulaareas.h"
#include "foundation/filetag.h"

#include <algorithm>

bool CDrawObject_Formula_JuZhen::Init(int nSize)
{
    // A negative count means the user is asked; preset counts go straight to the cells. If only
    // one is negative, the other keeps its preset whatever the dialog returns for it.
    if (m_nColCount < 0 || m_nRowCount < 0) {
        // A count passed below 1 is fixed at 1 and not asked.
        const bool bColsAsked = m_nColCount < 0, bRowsAsked = m_nRowCount < 0;
        tagDimensionDialogData data;
        data.nColumnCount = bColsAsked ? DXCounts::kMinCount : 0;
        data.nRowCount = bRowsAsked ? DXCounts::kMinCount : 0;
        if (!CDXCommandDialogs::Instance()->RunDimension(data))
            return false;
        // Only the asked counts are taken. A matrix needs a cell: the
        // layout reads the first one.
        if (bColsAsked)
            m_nColCount = data.nColumnCount;
        if (bRowsAsked)
            m_nRowCount = data.nRowCount;
        if (m_nColCount > DXCounts::kMaxCount || m_nRowCount > DXCounts::kMaxCount)
            return false;
    }
    // This holds for preset counts and for the dialog's answers alike, and it ensures that
    // GetSubArea(0) below finds a cell.
    if (m_nColCount < 1 || m_nRowCount < 1)
        return false;
    for (int i = 0; i < m_nColCount * m_nRowCount; ++i)
        AddNewSubArea(new CFormulaLineTypesetArea, nSize);
    // The gap is read from the first cell's font, so it is only right once the cells exist; with
    // no cell it would be 0. All cells are new and made with the same size, so the first stands
    // for the rest: three columns of 400 with a gap of 150 give 1500.
    const long g = GetCellGap();
    CDXTypesetArea *pFirst = GetSubArea(0);
    m_nWidth = qint32(m_nColCount * pFirst->m_nWidth + g * (m_nColCount - 1));
    m_nHeight = qint32(m_nRowCount * pFirst->m_nHeight + g * (m_nRowCount - 1));
    return true;
}

bool CDrawObject_Formula_JuZhen::IsSubAreaListValid()
{
    // The slot count must equal columns times rows exactly. The layout methods rely on this, as
    // they use what GetCell returns without a null check.
    return m_nColCount >= 1 && m_nRowCount >= 1 && SubAreasAllOf(9821, m_nColCount * m_nRowCount);
}

long CDrawObject_Formula_JuZhen::GetCellGap()
{
    CDXTypesetArea *pFirst = GetSubArea(0);
    return pFirst ? pFirst->GetDefaultFontSize() / 2 : 0;
}

bool CDrawObject_Formula_JuZhen::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    const long g = GetCellGap();
    // The gaps come first, one fewer than the columns or rows; then each column adds its widest
    // cell and each row its highest.
    long w = g * (m_nColCount - 1), h = g * (m_nRowCount - 1);
    for (int c = 0; c < m_nColCount; ++c) {
        long nWidest = 0;
        for (int r = 0; r < m_nRowCount; ++r)
            nWidest = std::max<long>(nWidest, GetCell(c, r)->m_nWidth);
        w += nWidest;
    }
    for (int r = 0; r < m_nRowCount; ++r) {
        long nHighest = 0;
        for (int c = 0; c < m_nColCount; ++c)
            nHighest = std::max<long>(nHighest, GetCell(c, r)->m_nHeight);
        h += nHighest;
    }
    return SetSize(w, h);
}

void CDrawObject_Formula_JuZhen::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    const long g = GetCellGap();
    long x = m_nX;
    // Two passes per column: a cell can be placed only after every cell of the column has been
    // widened and the widest is known. A cell of 400 in a column of 600 moves in by 100.
    for (int c = 0; c < m_nColCount; ++c) {
        long nWidest = 0;
        for (int r = 0; r < m_nRowCount; ++r) {
            CDXTypesetArea *pCell = GetCell(c, r);
            WidenSubArea(pCell, g);
            nWidest = std::max<long>(nWidest, pCell->m_nWidth);
        }
        for (int r = 0; r < m_nRowCount; ++r) {
            CDXTypesetArea *pCell = GetCell(c, r);
            pCell->m_nX = qint32(x + (nWidest - pCell->m_nWidth) / 2);
            pCell->m_nAnchorLine = m_nAnchorLine;
        }
        x += nWidest + g;
    }
    long y = m_nY;
    for (int r = 0; r < m_nRowCount; ++r) {
        long nHighest = 0;
        for (int c = 0; c < m_nColCount; ++c) {
            CDXTypesetArea *pCell = GetCell(c, r);
            // A cell is kept at least two gaps high, about the first cell's font size, so that a
            // flat cell still takes up a line. This has to happen before the row's highest cell is
            // taken, since the centring and the next row's position depend on it.
            pCell->m_nHeight = qint32(std::max<long>(pCell->m_nHeight, 2 * g));
            nHighest = std::max<long>(nHighest, pCell->m_nHeight);
        }
        for (int c = 0; c < m_nColCount; ++c) {
            CDXTypesetArea *pCell = GetCell(c, r);
            pCell->m_nY = qint32(y + (nHighest - pCell->m_nHeight) / 2);
        }
        y += nHighest + g;
    }
}

long CDrawObject_Formula_JuZhen::GetBaseLine(int &nMode)
{
    // Several rows have no single text line to align with, so they are left to the base class.
    if (!IsSubAreaListValid() || m_nRowCount > 1)
        return CDrawObject_Formula::GetBaseLine(nMode);
    // One row sits on the text's baseline like a word.
    nMode = 3;
    long nBase = 0;
    // A cell of several lines counts with its middle, a cell of one line with the ascent of that
    // line, and the largest value becomes the baseline.
    for (CDXTypesetArea *pCell : qAsConst(m_arrSubArea))
        nBase = std::max(nBase, pCell->GetLineCount() > 1 ? pCell->m_nHeight / 2 : GetFirstLineAscent(pCell));
    return nBase;
}

bool CDrawObject_Formula_JuZhen::Read(QIODevice *pDevice)
{
    const qint64 nEnd = GetRecordEnd();
    if (!ReadFormulaRecord(pDevice))
        return false;
    const bool bWhole = DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64) {
        // The block holds two 16-bit counts, columns first, so anything shorter than 4 bytes is
        // refused. The counts are stored only when both have been read; a half-read pair leaves
        // the old ones in place.
        if (nTag != DX_TAG_MATRIX || nLength < 4)
            return false;
        qint16 nCols = 0, nRows = 0;
        if (!DxRead(pDevice, nCols) || !DxRead(pDevice, nRows))
            return false;
        m_nColCount = nCols;
        m_nRowCount = nRows;
        return true;
    });
    // Counts that do not match the cells are refused with them.
    return KeepValidSubAreas() && bWhole;
}

bool CDrawObject_Formula_JuZhen::Write(QIODevice *pDevice)
{
    if (!CDrawObject_Formula::Write(pDevice))
        return false;
    CSaveFileBlockTag block;
    // Unlike a mapping frame's shape, the counts are written for every matrix, because the number
    // of cells alone does not tell 2 x 3 from 3 x 2. The order and the length of 4 must match
    // Read.
    block.Begin(pDevice, DX_TAG_MATRIX, 4);
    DxWrite<qint16>(pDevice, m_nColCount);
    DxWrite<qint16>(pDevice, m_nRowCount);
    block.End();
    DxWriteEndMark(pDevice);
    return true;
}

void CDrawObject_Formula_JuZhen::Assign(CDrawObject *pSrc)
{
    CDrawObject_Formula::Assign(pSrc);
    // The counts have to follow the copied cells, or the list would no longer match them and the
    // layout would refuse it.
    if (auto *pMatrix = dynamic_cast<CDrawObject_Formula_JuZhen *>(pSrc)) {
        m_nColCount = pMatrix->m_nColCount;
        m_nRowCount = pMatrix->m_nRowCount;
    }
}
