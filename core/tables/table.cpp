// Table rows: construction, copying, the row record and the lookups that
// relate rows, cells and tables.

#include "tables/table.h"

#include "layout/documentroot.h"
#include "layout/objectlinks.h"
#include "foundation/filetag.h"
#include "layout/typesetarea.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>
#include <cmath>

namespace {

// Bytes the smallest cell record takes: the object part (five i32 and its
// end mark), the text area's end mark, the cell's end mark and the merge.
constexpr qint64 kMinCellBytes = 20 + 2 + 2 + 2 + 2;

} // namespace

// The last row is looked up before the walk starts, so the loop ends at a known row as well as at
// the first line that holds no row. The order of the result is the order of the lines.
QVector<CTable *> DXTableRows(CTable *pRow)
{
    QVector<CTable *> rows;
    if (!pRow)
        return rows;
    CTable *pLast = pRow->GetLastSiblingTable();
    for (CTable *p = pRow->GetFirstSiblingTable(); p; p = p->GetNextTable()) {
        rows.append(p);
        if (p == pLast)
            break;
    }
    return rows;
}

CTable *DXTableRowOnLine(CDXTypesetArea *pArea, long nLine)
{
    if (!pArea || nLine < 0 || nLine >= pArea->GetLineCount())
        return nullptr;
    CDrawObject *pObject = pArea->GetDrawObject(pArea->GetLineStart(nLine));
    // 9700 is what CTable::GetClass answers, which is what makes the static_cast valid. Another
    // kind of object on the line gives null, and that null is how the sibling walks notice the end
    // of a table.
    return pObject && pObject->GetClass() == 9700 ? static_cast<CTable *>(pObject) : nullptr;
}

CDrawObject *DXMakeTableRow(const DXClassIdRow &)
{
    return new CTable;
}

CTable::CTable()
    : CDrawObject(0, 0)
{
    DXTableRowMade(this);
}

CTable::~CTable()
{
    DXTableRowGone(this);
    DeleteCells();
}

// Clears the edges along with the cells, so callers must refill m_pColX before MakeCell can place
// anything. m_nCellCount is left alone because Init reads it right after this call.
void CTable::DeleteCells()
{
    qDeleteAll(m_ppCell);
    m_ppCell.clear();
    m_pColX.clear();
}

CDXTypesetArea *CTable::ParentArea()
{
    return m_pParent ? m_pParent->AsTypesetArea() : nullptr;
}

// Needs the edges in m_pColX first. With edges 0 and 1000 and a margin of 50 the cell starts at 50
// and is 900 wide; with edges 0 and 80 the width would be -20 and becomes 0. The caller has to
// store the cell in m_ppCell, which owns it.
CTableCell *CTable::MakeCell(int nIndex)
{
    auto *pCell = new CTableCell;
    pCell->m_pParent = this;
    pCell->m_nAnchorLine = -1;
    pCell->m_nX = m_pColX.value(nIndex) + m_nCellMargin;
    pCell->m_nY = m_nCellMargin;
    pCell->m_nWidth = std::max<qint32>(0, m_pColX.value(nIndex + 1) - m_pColX.value(nIndex) - 2 * m_nCellMargin);
    return pCell;
}

// Takes the number of columns from m_nCellCount. A count above kMaxCells is refused after the old
// cells are gone, so the row is then empty.
bool CTable::Init(int nFontSize)
{
    DeleteCells();
    const int n = m_nCellCount;
    if (n > kMaxCells)
        return false;
    long w = 0;
    if (CDXTypesetArea *pArea = ParentArea()) {
        const QRect rc = pArea->GetLineRect(m_nAnchorLine);
        // QRect::right() is the last unit inside the rectangle, hence the 1 added to get a width.
        w = long(rc.right()) - rc.left() + 1;
    }
    w = std::max<long>(0, w);
    m_nWidth = qint32(w);
    m_pColX.resize(n + 1);
    for (int i = 0; i < n; ++i)
        m_pColX[i] = qint32(i * (w / n));
    // The last edge is set apart to take up what the integer division drops: a width of 1000 over
    // 3 cells gives the edges 0, 333, 666 and 1000. With no cells the loop above doesn't run, so
    // nothing is divided by zero.
    m_pColX[n] = qint32(w);
    for (int i = 0; i < n; ++i) {
        CTableCell *pCell = MakeCell(i);
        pCell->Init(nFontSize);
        m_ppCell.append(pCell);
    }
    // The first cell can stand for the whole row because every cell was initialised with the same
    // font size.
    m_nHeight = n > 0 ? m_ppCell.at(0)->m_nHeight + 2 * m_nCellMargin : 2 * m_nCellMargin;
    return true;
}

// The range comes from the edges, not from the cells, so a column whose edges exist but whose cell
// doesn't yet is accepted and appended. Replacing a cell deletes the old one, so pointers to it
// must not be kept.
void CTable::InitCell(int nIndex, int nFontSize)
{
    if (nIndex < 0 || nIndex >= m_pColX.size() - 1)
        return;
    CTableCell *pCell = MakeCell(nIndex);
    pCell->Init(nFontSize);
    pCell->m_nAnchorLine = m_nAnchorLine;
    if (nIndex < m_ppCell.size()) {
        delete m_ppCell.at(nIndex);
        m_ppCell[nIndex] = pCell;
    } else {
        m_ppCell.append(pCell);
    }
}

// Leaves m_ppCell empty for the caller to fill. A row passed to itself would lose its edges before
// they are copied, which is why both callers rule that out first.
void CTable::CopyStructure(CTable *pSrc)
{
    DeleteCells();
    CDrawObject::Assign(pSrc);
    m_nCellCount = pSrc->m_nCellCount;
    m_nReserved = pSrc->m_nReserved;
    m_nCellMargin = pSrc->m_nCellMargin;
    m_pColX = pSrc->m_pColX;
    m_nMinHeight = pSrc->m_nMinHeight;
}

void CTable::AssignEmpty(CTable *pSrc)
{
    if (!pSrc || pSrc == this)
        return;
    CopyStructure(pSrc);
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    for (int i = 0; i < pSrc->m_ppCell.size(); ++i) {
        CTableCell *pOld = pSrc->m_ppCell.at(i);
        // Font sizes are passed in twips, 20 to the point: 240 is 12 points, and a 10.5 point font
        // gives 210. The source cell's last font descriptor decides, so the empty cell keeps the
        // size in use at its end.
        int nTwips = 240;
        if (pOld && !pOld->m_arrwFontDsr.isEmpty() && pRoot) {
            if (CFontDescr *pFont = pRoot->GetFontDescr(pOld->m_arrwFontDsr.last()))
                nTwips = int(std::lround(CDXDocumentRoot::GetFontPointSize(pFont) * 20.0));
        }
        CTableCell *pCell = MakeCell(i);
        pCell->Init(nTwips);
        pCell->AssignEmpty(pOld);
        m_ppCell.append(pCell);
    }
    m_nHeight = m_ppCell.isEmpty() ? 2 * m_nCellMargin : m_ppCell.at(0)->m_nHeight + 2 * m_nCellMargin;
    m_nSelStart = pSrc->m_nSelStart;
    m_nSelCount = pSrc->m_nSelCount;
}

void CTable::Assign(CDrawObject *pSrc)
{
    auto *p = dynamic_cast<CTable *>(pSrc);
    if (!p || p == this)
        return;
    CopyStructure(p);
    for (int i = 0; i < p->m_ppCell.size(); ++i) {
        CTableCell *pCell = MakeCell(i);
        *pCell = p->m_ppCell.at(i);
        // Set again after the copy, so the new cell points to this row and not to the source row.
        pCell->m_pParent = this;
        m_ppCell.append(pCell);
    }
    m_nSelStart = p->m_nSelStart;
    m_nSelCount = p->m_nSelCount;
}

void CTable::ResetSubAreaPos()
{
    for (CTableCell *pCell : qAsConst(m_ppCell))
        pCell->m_nAnchorLine = m_nAnchorLine;
}

// --- record -------------------------------------------------------------------------------

bool CTable::Write(QIODevice *pDevice)
{
    CDrawObject::Write(pDevice);
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_TABLEROW);
    // The count written is that of the cells present, not m_nCellCount, so it matches the loops
    // below. Field order and widths here must stay in step with ReadCells.
    const int n = m_ppCell.size();
    DxWrite<quint16>(pDevice, quint16(n));
    DxWrite<quint16>(pDevice, m_nReserved);
    DxWrite<quint16>(pDevice, m_nCellMargin);
    DxWrite<qint32>(pDevice, m_nMinHeight);
    for (int i = 0; i <= n; ++i)
        DxWrite<qint32>(pDevice, m_pColX.value(i));
    for (CTableCell *pCell : qAsConst(m_ppCell)) {
        pCell->Write(pDevice);
        DxWrite<qint16>(pDevice, pCell->m_nMerge);
    }
    block.End();
    DxWriteEndMark(pDevice);
    return true;
}

bool CTable::ReadCells(QIODevice *pDevice, qint64 nEnd)
{
    quint16 n = 0, nReserved = 0, nMargin = 0;
    qint32 nMinHeight = 0;
    if (!DxRead(pDevice, n) || !DxRead(pDevice, nReserved) || !DxRead(pDevice, nMargin)
        || !DxRead(pDevice, nMinHeight))
        return false;
    // A row holds at most what the selection fields can name, and never more
    // cells than the bytes left could hold.
    const qint64 nLeft = nEnd - pDevice->pos();
    // Checked before anything is allocated, so a damaged count can't cause a huge resize. Three
    // cells need at least 4 * 4 bytes of edges and 3 * 28 of cells, 100 in all.
    if (n > kMaxCells || qint64(n + 1) * 4 + qint64(n) * kMinCellBytes > nLeft)
        return false;
    m_nCellCount = n;
    m_nReserved = nReserved;
    m_nCellMargin = nMargin;
    m_nMinHeight = nMinHeight;
    m_pColX.resize(n + 1);
    for (int i = 0; i <= n; ++i)
        if (!DxRead(pDevice, m_pColX[i]))
            return false;
    for (int i = 0; i < n; ++i) {
        auto *pCell = new CTableCell;
        pCell->m_pParent = this;
        pCell->SetRecordEnd(nEnd);
        // Appended before it is read, so a cell that fails halfway is already owned by the row and
        // is freed by DeleteCells in Read.
        m_ppCell.append(pCell);
        const bool bCell = pCell->Read(pDevice);
        pCell->SetRecordEnd(-1);
        pCell->m_pParent = this;
        if (!DxRead(pDevice, pCell->m_nMerge) || !bCell)
            return false;
    }
    return true;
}

bool CTable::Read(QIODevice *pDevice)
{
    DeleteCells();
    bool bOk = CDrawObject::Read(pDevice);
    CLoadFileBlockTag cursor(GetRecordEnd());
    quint16 nTag = 0;
    quint32 nLength = 0;
    bool bRows = false;
    while (cursor.Next(pDevice, nTag, nLength)) {
        // A foreign block, or a second row block, is passed over and noted in the global flag; it
        // doesn't make the read fail.
        if (nTag != DX_TAG_TABLEROW || bRows) {
            g_bMissingHigherInfo = true;
            continue;
        }
        bRows = true;
        if (!ReadCells(pDevice, cursor.GetBlockEnd())) {
            // A refused or damaged row keeps no cell: one edge, nothing else.
            DeleteCells();
            m_nSelStart = m_nSelCount = 0;
            bOk = false;
        }
    }
    // Reached when the record had no row block or its block was refused. One edge keeps the rule
    // of N + 1 edges for zero cells, so code that takes m_pColX.last() still finds an element.
    if (m_pColX.isEmpty()) {
        m_nCellCount = 0;
        m_pColX = {0};
    }
    m_nCellCount = quint16(m_ppCell.size());
    // Selection inside the row.
    if (m_nSelStart >= m_ppCell.size())
        m_nSelStart = 0;
    // The start was brought into range first, so the difference can't be negative. With 4 cells, a
    // start of 2 and a count of 5, the count becomes 2.
    m_nSelCount = quint8(std::min<int>(m_nSelCount, m_ppCell.size() - m_nSelStart));
    ResetSubAreaPos();
    return bOk;
}

// --- lookups -------------------------------------------------------------------------------

unsigned short CTable::GetRow()
{
    CDXTypesetArea *pArea = ParentArea();
    if (!pArea)
        return 0;
    unsigned short n = 0;
    const long nEnd = std::min<long>(m_nAnchorLine, pArea->GetLineCount());
    for (long i = 0; i < nEnd; ++i)
        if (DXTableRowOnLine(pArea, i))
            ++n;
    return n;
}

// An area that isn't a cell of this row gives the first cell, or null when the row has no cells.
CTableCell *CTable::GetCell(CDXTypesetArea *pArea)
{
    for (CTableCell *pCell : qAsConst(m_ppCell))
        if (pCell == pArea)
            return pCell;
    return m_ppCell.value(0);
}

// Zero also stands for "not found", so it doesn't prove that the area belongs to the row.
int CTable::GetCol(CDXTypesetArea *pArea)
{
    for (int i = 0; i < m_ppCell.size(); ++i)
        if (m_ppCell.at(i) == pArea)
            return i;
    return 0;
}

int CTable::GetCol(long x, bool bDevice)
{
    long nLeft = GetRect().left();
    if (bDevice) {
        if (CDXDocumentRoot *pRoot = GetDocumentRoot())
            x = pRoot->DeviceXCoordToLogicCoord(x);
    }
    x -= nLeft;
    const int n = m_pColX.size() - 1;
    // Columns are half open. With edges 0, 300 and 700, x = 300 falls in column 1; past the right
    // end the last column answers, and left of the row column 0 does.
    for (int i = 0; i < n; ++i)
        if (x >= m_pColX.at(i) && x < m_pColX.at(i + 1))
            return i;
    return n > 0 && x >= m_pColX.value(n) ? n - 1 : 0;
}

// Answers for whatever row stands on that line, even one of another table; adjacency is up to the
// caller.
CTable *CTable::GetSiblingTable(long nLine)
{
    return DXTableRowOnLine(ParentArea(), nLine);
}

CTable *CTable::GetPrevTable()
{
    return m_nAnchorLine > 0 ? GetSiblingTable(m_nAnchorLine - 1) : nullptr;
}

CTable *CTable::GetNextTable()
{
    return GetSiblingTable(long(m_nAnchorLine) + 1);
}

CTable *CTable::GetSiblingTables(long &nLine)
{
    CDXTypesetArea *pArea = ParentArea();
    if (!pArea)
        return nullptr;
    if (nLine <= m_nAnchorLine) {
        if (nLine > 0) {
            if (CTable *p = DXTableRowOnLine(pArea, nLine - 1)) {
                --nLine;
                return p;
            }
        }
        nLine = long(m_nAnchorLine) + 1;
        return DXTableRowOnLine(pArea, nLine);
    }
    ++nLine;
    return DXTableRowOnLine(pArea, nLine);
}

CTable *CTable::GetFirstSiblingTable()
{
    CTable *p = this;
    // Bounded by the line count: anchor lines only go down the walk.
    for (long n = 0; n < 1 << 24; ++n) {
        CTable *q = p->GetPrevTable();
        // The anchor line must fall at each step; a row with an outdated anchor would otherwise
        // send the walk round in circles.
        if (!q || q == p || q->m_nAnchorLine >= p->m_nAnchorLine)
            break;
        p = q;
    }
    return p;
}

CTable *CTable::GetLastSiblingTable()
{
    CTable *p = this;
    for (long n = 0; n < 1 << 24; ++n) {
        CTable *q = p->GetNextTable();
        if (!q || q == p || q->m_nAnchorLine <= p->m_nAnchorLine)
            break;
        p = q;
    }
    return p;
}

CTable *CTable::GetSiblingTable(CDXTableTypesetArea *pCell)
{
    for (CTable *p = GetFirstSiblingTable(); p; p = p->GetNextTable()) {
        for (CTableCell *c : qAsConst(p->m_ppCell))
            if (c == pCell)
                return p;
        if (p == GetLastSiblingTable())
            break;
    }
    return nullptr;
}

// The point is in device pixels, so each row's rectangle is converted before the test. Null means
// the point is outside all rows of the table.
CTable *CTable::GetSiblingTable(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return nullptr;
    CTable *pLast = GetLastSiblingTable();
    for (CTable *p = GetFirstSiblingTable(); p; p = p->GetNextTable()) {
        if (pRoot->LogicCoordToDeviceCoord(p->GetRect()).contains(pt))
            return p;
        if (p == pLast)
            break;
    }
    return nullptr;
}
