// The root's table commands: inserting tables, rows and columns, deleting
// rows and columns, merging and splitting cells, the diagonal header and
// the row's property sheet, with the lookups of the selected rows.

#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/dxdocument.h"
#include "layout/macrobase.h"
#include "document/macrorecords.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "foundation/propertyrecords.h"
#include "layout/paratypesetarea.h"
#include "tables/table.h"
#include "tables/tableedit.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>
#include <memory>

namespace {

using Root = CDXDraTypesetArea;

// Gives null for a null row and for a row whose parent is not a paragraph area, so callers can
// pass the result of a lookup and test the area alone.
CDXParaTypesetArea *AreaOf(CTable *pRow)
{
    return pRow ? dynamic_cast<CDXParaTypesetArea *>(pRow->m_pParent) : nullptr;
}

void Repaint(Root *pRoot)
{
    // The flag is set before the document is asked to update, so the drawing that follows finds
    // it.
    pRoot->m_bRedraw = true;
    if (pRoot->m_pDocument)
        pRoot->m_pDocument->update();
}

// The commands run their idle step (OnIdle) after the undo record, so the
// window's undo and command states take the new step at once.
void FinishCommand(Root *pRoot)
{
    pRoot->SetModifiedFlag(true);
    // A repaint is asked for here only when AdjustViewport returns false.
    if (!pRoot->AdjustViewport())
        Repaint(pRoot);
}

// The cell takes the caret; the caret of the row's area stays on the row.
void SetCurrentCell(Root *pRoot, CTable *pRow, int nCol)
{
    // The row has to be laid out already, as its anchor line is turned into a text position. A row
    // without an area or without cells leaves the caret where it was.
    CDXParaTypesetArea *pArea = AreaOf(pRow);
    if (!pArea || pRow->m_ppCell.isEmpty())
        return;
    // A column out of range is pulled in: -1 from a lookup that found nothing becomes 0, and 5 in
    // a row of 3 cells becomes 2.
    CTableCell *pCell = pRow->m_ppCell.at(std::clamp(nCol, 0, pRow->m_ppCell.size() - 1));
    if (pRow->m_nAnchorLine >= 0 && pRow->m_nAnchorLine < pArea->GetLineCount())
        pArea->m_nCaretPos = pArea->GetLineStart(pRow->m_nAnchorLine);
    pCell->m_nCaretPos = 0;
    pRoot->m_pCurTypesetArea = pCell;
    // An object focused earlier would compete with the caret that now stands in the cell, so it
    // loses the focus.
    pRoot->m_pFocusDrawObject = nullptr;
}

CTableCell *CurrentCell(Root *pRoot)
{
    return dynamic_cast<CTableCell *>(pRoot->m_pCurTypesetArea);
}

// Line of the current cell's row and its column, or -1, -1.
void CurrentCellPlace(Root *pRoot, qint32 &nLine, qint32 &nCol)
{
    // The result is preset, so a caret outside a table comes back as -1, -1. The undo records
    // store that pair as "no cell".
    nLine = nCol = -1;
    CTableCell *pCell = CurrentCell(pRoot);
    if (CTable *pRow = pCell ? pCell->GetTable() : nullptr) {
        nLine = pRow->m_nAnchorLine;
        nCol = pRow->GetCol(pCell);
    }
}

QPoint DeviceCentre(Root *pRoot, CTable *pRow, int nCol)
{
    // The cell rectangle is in logical coordinates, while the drag points that TableInsertRow sets
    // from this are in device coordinates.
    return pRoot->LogicCoordToDeviceCoord(pRow->GetCellRect(nCol)).center();
}

// Start and end of the lines a table occupies in its area.
void TableTextRange(CDXParaTypesetArea *pArea, CTable *pFirst, CTable *pLast, long &nStart, long &nEnd)
{
    // Reads the lines through the anchor lines of the two rows, so it has to be called again after
    // rows were added or removed.
    nStart = pArea->GetLineStart(pFirst->m_nAnchorLine);
    nEnd = pArea->GetLineEnd(pLast->m_nAnchorLine);
}

} // namespace

// --- caret and selection lookups ----------------------------------------------------------

void CDXDraTypesetArea::ProcessTableBoundary()
{
    // A caret standing on a row's own line is moved off it by a made-up arrow key. With an anchor
    // set nothing happens, since the move would alter the selection.
    if (m_nBlockStart >= 0)
        return;
    CDXTypesetArea *pCur = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pCur);
    if (!pArea || dynamic_cast<CDXTableTypesetArea *>(pCur))
        return;
    if (pArea->m_nCaretPos < 0)
        pArea->m_nCaretPos = 0;
    const long nLine = pArea->GetLineNo(unsigned(pArea->m_nCaretPos));
    if (!pArea->IsTableLine(nLine))
        return;
    // At the start of the row's line the key goes right and otherwise left, so from either side
    // the caret heads into the row instead of away from it.
    pArea->KeyDown(pArea->m_nCaretPos == pArea->GetLineStart(nLine) ? Qt::Key_Right : Qt::Key_Left, false);
}

void CDXDraTypesetArea::CancelSelectTable()
{
    if (!m_pSelectTable)
        return;
    // The selection is kept in the fields of each row, so all rows of the table are cleared.
    // Dropping the pointer alone would leave cells marked in rows that later commands read.
    for (CTable *pRow : DXTableRows(m_pSelectTable))
        pRow->m_nSelStart = pRow->m_nSelCount = 0;
    m_pSelectTable = nullptr;
    Repaint();
}

void CDXDraTypesetArea::AfterTableCommand(CTable *pTable, int nCol)
{
    if (pTable)
        SetCurrentCell(this, pTable, nCol);
    else
        ProcessTableBoundary();
    FinishCommand(this);
}

bool CDXDraTypesetArea::GetSelectTableLine(long &nFirst, long &nLast)
{
    // Both results are -1 when this returns false. AreaOf takes null, so a missing selection ends
    // at the test below.
    nFirst = nLast = -1;
    CDXParaTypesetArea *pArea = AreaOf(m_pSelectTable);
    if (!pArea)
        return false;
    auto selected = [pArea](long nLine) {
        CTable *p = pArea->IsTableLine(nLine);
        return p && p->m_nSelCount > 0;
    };
    nFirst = nLast = m_pSelectTable->m_nAnchorLine;
    // The selection is followed from its own row up and then down for as long as the neighbouring
    // lines are rows with selected cells; the first line without any ends it.
    while (nFirst > 0 && selected(nFirst - 1))
        --nFirst;
    const long nLines = pArea->GetLineCount();
    while (nLast + 1 < nLines && selected(nLast + 1))
        ++nLast;
    // Merged cells can reach below the last selected row. With rows 4 to 5 selected and m_nMerge 2
    // on a cell of row 5, nLast becomes 7. All cells of a row count here, not just the selected
    // ones, and the negative marks of covered cells cannot raise the maximum.
    for (long nLine = nLast; nLine >= nFirst; --nLine) {
        if (CTable *pRow = pArea->IsTableLine(nLine))
            for (CTableCell *pCell : qAsConst(pRow->m_ppCell))
                nLast = std::max<long>(nLast, nLine + pCell->m_nMerge);
    }
    // A merge count could point past the end of the area, so the result is held to its last line.
    nLast = std::min(nLast, nLines - 1);
    return true;
}

// Three sources in turn: the first row of a selected table, the row of the cell with the caret,
// then the row on the caret's line. Note that a selection yields the table's first row, not the
// first selected one; GetSelectTableLine finds that.
CTable *CDXDraTypesetArea::GetSelectTable()
{
    if (m_pSelectTable)
        return m_pSelectTable->GetFirstSiblingTable();
    CDXTypesetArea *pCur = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    if (auto *pCell = dynamic_cast<CDXTableTypesetArea *>(pCur))
        return pCell->GetTable();
    // A caret of -1 would become a huge number as unsigned, so it is raised to 0 first.
    if (auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pCur))
        return pArea->IsTableLine(pArea->GetLineNo(unsigned(std::max<qint64>(0, pArea->m_nCaretPos))));
    return nullptr;
}

// Without a selection this is simply the cell with the caret, or null outside a table. With one,
// the row must have exactly one selected cell and neither neighbouring row may have any.
CTableCell *CDXDraTypesetArea::IsSelectOnlyOneTableCell()
{
    if (!m_pSelectTable)
        return CurrentCell(this);
    CTable *pRow = m_pSelectTable;
    if (pRow->m_nSelCount != 1 || pRow->m_nSelStart >= pRow->m_ppCell.size())
        return nullptr;
    CTable *pPrev = pRow->GetPrevTable();
    CTable *pNext = pRow->GetNextTable();
    if ((pPrev && pPrev->m_nSelCount > 0) || (pNext && pNext->m_nSelCount > 0))
        return nullptr;
    return pRow->m_ppCell.at(pRow->m_nSelStart);
}

// --- insert ----------------------------------------------------------------------------

void CDXDraTypesetArea::TableInsertTable()
{
    CDXTypesetArea *pCur = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pCur);
    if (!pArea || dynamic_cast<CDXTableTypesetArea *>(pCur))
        return;
    tagInsertTableDialogData data;
    if (!CDXCommandDialogs::Instance()->RunInsertTable(data))
        return;
    // Success is read from the text length, because the returned row is not relied on: an
    // unchanged length means nothing was inserted and no record may be filed.
    const int nLenBefore = pArea->m_strText.size();
    CTable *pFirst = pArea->InsertTable(int(pArea->m_nCaretPos), data.nCols, data.nRows, true);
    if (pArea->m_strText.size() == nLenBefore)
        return;
    const long nCaret = long(pArea->m_nCaretPos);
    RemoveTempCombo();
    m_nBlockStart = -1;
    if (pFirst)
        SetCurrentCell(this, pFirst, 0);
    else
        ProcessTableBoundary();
    FinishCommand(this);
    // A row takes two characters. With the caret at 11 after inserting 3 rows, the record covers
    // 10 to 17. The redo cell is read after SetCurrentCell, so that redoing puts the caret back
    // into the first cell.
    auto *pMacro = new CMacroSelection(pArea, int(nCaret - 1), int(nCaret + 2 * std::max(0, data.nRows)), 0, true);
    CurrentCellPlace(this, pMacro->m_nRedoCellLine, pMacro->m_nRedoCellCol);
    AddUndoMacro(pMacro);
    OnIdle();
}

void CDXDraTypesetArea::TableInsertRow(bool bAbove)
{
    CTable *pTable = GetSelectTable();
    CDXParaTypesetArea *pArea = AreaOf(pTable);
    if (!pArea)
        return;
    qint32 nUndoLine = -1, nUndoCol = -1;
    // Read before anything moves; this is the cell that undoing returns to, and also the one
    // restored if the insertion fails.
    CurrentCellPlace(this, nUndoLine, nUndoCol);
    const long nLine = pTable->m_nAnchorLine;
    long nFirst = nLine, nLast = nLine;
    const bool bSelection = m_pSelectTable != nullptr;
    if (bSelection)
        GetSelectTableLine(nFirst, nLast);
    // As many rows go in as are selected. With rows 3 and 4 selected nCount is 2, and the target
    // line is 3 for above and 5 for below.
    const int nCount = int(nLast - nFirst + 1);
    const long nTarget = bAbove ? nFirst : nLast + 1;
    CTable *pTemplate = bSelection ? pArea->IsTableLine(nFirst) : pTable;
    if (!pTemplate || nCount <= 0)
        return;
    // Rows go in at the start of the target line (the caret of a row's area
    // stands there while one of its cells has the caret).
    const long nPos = nTarget < pArea->GetLineCount() ? pArea->GetLineStart(nTarget)
                                                      : pArea->GetLineEnd(nLast);
    // The area takes the caret while rows move: no cell is current in between.
    m_pCurTypesetArea = pArea;
    QVector<CTable *> newRows;
    if (!DXTableInsertRows(pArea, pTemplate, nPos, nTarget, nCount, &newRows)) {
        // The area was made current just before, so a failed insertion has to give the caret back
        // to the cell it came from.
        if (nUndoLine >= 0)
            CMacroSelection::MakeCellCurrent(pArea, nUndoLine, nUndoCol);
        return;
    }
    // The new rows are the selection.
    for (CTable *p : qAsConst(newRows)) {
        p->m_nSelStart = 0;
        // The count is a quint8, so it is capped at kMaxCells before the cast.
        p->m_nSelCount = quint8(std::min<int>(p->m_ppCell.size(), CTable::kMaxCells));
    }
    pArea->AdjustMergeTableCell(nTarget);
    pArea->Typeset(nTarget, -1);
    if (!bSelection) {
        m_pSelectTable = pArea->IsTableLine(nTarget);
    } else {
        // Rows inserted above push the old ones down. Rows 3 and 4 are found at 5 and 6 after two
        // new ones, and their selection is cleared there so that only the new rows stay marked.
        const long nShift = bAbove ? nCount : 0;
        for (long l = nFirst; l <= nLast; ++l)
            if (CTable *p = pArea->IsTableLine(l + nShift))
                p->m_nSelStart = p->m_nSelCount = 0;
        m_pSelectTable = pArea->IsTableLine(nTarget);
        if (m_pSelectTable && !newRows.isEmpty()) {
            SetCurrentCell(this, m_pSelectTable, 0);
            // The drag points are set to the middle of the first and the last new cell, as if the
            // new rows had been selected with the mouse.
            CGeometryObject::m_ptDragOrg = DeviceCentre(this, m_pSelectTable, 0);
            CTable *pLastNew = newRows.last();
            CGeometryObject::m_ptDragCur = DeviceCentre(this, pLastNew, pLastNew->m_ppCell.size() - 1);
        }
    }
    if (!newRows.isEmpty())
        SetCurrentCell(this, newRows.last(), 0);
    else
        ProcessTableBoundary();
    FinishCommand(this);
    auto *pMacro = new CMacroSelection(pArea, int(nPos), int(nPos + 2 * nCount), 0, true);
    CurrentCellPlace(this, pMacro->m_nRedoCellLine, pMacro->m_nRedoCellCol);
    // The undo place is stored only together with a redo place, so the record holds either both
    // cells or none.
    if (pMacro->m_nRedoCellLine >= 0) {
        pMacro->m_nUndoCellLine = nUndoLine;
        pMacro->m_nUndoCellCol = nUndoCol;
    }
    AddUndoMacro(pMacro);
    OnIdle();
}

void CDXDraTypesetArea::TableInsertCol(bool bLeft)
{
    CTable *pTable = GetSelectTable();
    CDXParaTypesetArea *pArea = AreaOf(pTable);
    if (!pArea || pTable->m_ppCell.isEmpty())
        return;
    // Column edges are relative to the row, so the row's left side is added. Places in other rows
    // are then found by x and not by index, as those rows may have other columns.
    const long nX = pTable->GetRect().left();
    const int nCells = pTable->m_ppCell.size();
    int s = 0, k = 0;
    // With a selection, s is its first column and k its width, both held to the cells the row
    // really has. Otherwise k stays 0 and the caret's column counts as one.
    if (pTable->m_nSelCount > 0) {
        s = std::min<int>(pTable->m_nSelStart, nCells - 1);
        k = std::min<int>(pTable->m_nSelCount, nCells - s);
    } else {
        s = pTable->GetCol(m_pCurTypesetArea);
    }
    const long x1 = nX + pTable->m_pColX.at(s);
    const long x2 = nX + pTable->m_pColX.at(k > 0 ? s + k : s + 1);
    // With edges 0, 100, 200 and 300 and columns 1 and 2 selected, x1 is 100 and x2 is 300 past
    // nX, so two new columns of average width 100 go in.
    const int nCount = std::max(k, 1);
    const long nAvg = (x2 - x1) / nCount;

    const QVector<CTable *> rows = DXTableRows(pTable);
    CTable *pFirst = rows.first();
    long nStart = 0, nEnd = 0;
    TableTextRange(pArea, pFirst, rows.last(), nStart, nEnd);
    auto *pMacro = new CMacroModifyTableSelection(pArea, int(pArea->m_nCaretPos), int(nStart), int(nEnd),
                                                  int(nEnd), true);
    // The image of the old lines has to be taken before the first row changes, and the loop just
    // below already writes to the selection fields.
    pMacro->CopyOldMem();

    const QRect rcArea = pArea->GetRect();
    const long nW = long(rcArea.right()) - rcArea.left() + 1;
    double t = 1.0;
    // The first pass works out how many columns each row takes and the one scale t for the table;
    // the second inserts them. They cannot be joined, because t is the smallest over all rows and
    // is needed before the first row is changed.
    for (CTable *pRow : rows) {
        const int n = pRow->m_ppCell.size();
        // Rows without a selection of their own select the cells between the same two x positions,
        // which gives them a place for the new columns.
        if (pRow->m_nSelCount == 0)
            pRow->SelCol(int(x1), int(x2));
        int nSel = nCount;
        const long u = pRow->m_pColX.value(0);
        long nMaxCols = nW - u < kDXTableMinColWidth ? 1 : (nW - u) / kDXTableMinColWidth;
        // A row never holds more cells than its selection fields can name.
        nMaxCols = std::min<long>(nMaxCols, CTable::kMaxCells);
        // A row near its limit takes fewer columns: with nMaxCols 10 and 2 wanted, a row of 9
        // cells gets 1 and a row of 10 gets none.
        if (nMaxCols < nSel + n)
            nSel = n >= nMaxCols ? 0 : int(nMaxCols - n);
        // From here to the second pass the field holds the number of columns to add to this row,
        // not the number selected before.
        pRow->m_nSelCount = quint8(nSel);
        // Width needed is the new columns plus the row as it is. Two columns of 1000 beside a row
        // of 8000 need 10000; in an area of 9000 that gives t = 0.9, and a wider row elsewhere can
        // push t lower still.
        const double dNeed = double(nCount) * double(nAvg) + double(pRow->m_pColX.value(n) - u);
        if (dNeed > 0)
            t = std::min(t, double(nW) / dNeed);
    }
    const int nNewW = std::max<int>(kDXTableMinColWidth, int(double(nAvg) * t));
    for (CTable *pRow : rows) {
        const int m = pRow->m_nSelCount;
        // Left inserts at the selection's start, right behind it: with start 1 and m = 2 that is 1
        // or 3. The start then moves to that place, so the new columns are the ones selected.
        const int i = std::min<int>(pRow->m_nSelStart + (bLeft ? 0 : m), pRow->m_ppCell.size());
        pRow->m_nSelStart = quint8(std::min(i, CTable::kMaxCells));
        DXTableInsertColumns(pRow, i, m, t, nNewW, !bLeft);
        // A range that does not fit the row after the insertion is dropped, as readers index the
        // cells with it.
        if (pRow->m_nSelStart + pRow->m_nSelCount > pRow->m_ppCell.size())
            pRow->m_nSelStart = pRow->m_nSelCount = 0;
    }
    pArea->AdjustMergeTableCell(pFirst->m_nAnchorLine);
    // Every row is laid on its line again, down to the table's last: the
    // layout would stop after the first line that ends where it did, and
    // the rows below would keep the places of their old heights.
    const long nLast = rows.last()->m_nAnchorLine;
    pArea->Typeset(pFirst->m_nAnchorLine, std::max<long>(1, pArea->GetLineYPos(nLast) + pArea->GetLineHeight(nLast)));
    m_pSelectTable = pFirst;
    SetCurrentCell(this, pFirst, s);
    FinishCommand(this);
    // The new image is taken once the layout and the caret are final, and only then is the record
    // filed.
    pMacro->CopyNewMem();
    AddUndoMacro(pMacro);
    OnIdle();
}

// --- delete ----------------------------------------------------------------------------

void CDXDraTypesetArea::TableDeleteTable()
{
    if (CurrentCell(this))
        m_pSelectTable = nullptr;
}

void CDXDraTypesetArea::TableDeleteRow()
{
    CTable *pTable = GetSelectTable();
    CDXParaTypesetArea *pArea = AreaOf(pTable);
    if (!pArea)
        return;
    qint32 nCellLine = -1, nCellCol = -1;
    // The place is taken now because the cell itself may go with its row.
    CurrentCellPlace(this, nCellLine, nCellCol);
    long nFirst = pTable->m_nAnchorLine, nLast = pTable->m_nAnchorLine;
    if (m_pSelectTable)
        GetSelectTableLine(nFirst, nLast);
    // The rows are about to be destroyed with their cells, so neither the current area nor the
    // mouse's table may go on pointing into them.
    m_pCurTypesetArea = pArea;
    m_pMouseTable = nullptr;
    // Whether the deletion filed a record is told by the records taken: the
    // history's length may stay or even shrink as the limit drops old steps.
    const quint64 nTaken = m_undoHistory.m_nTaken;
    // The rows are deleted as text: caret and anchor are put around their lines and the ordinary
    // deletion does the rest, filing the undo record too.
    pArea->m_nCaretPos = pArea->GetLineStart(nFirst);
    m_nBlockStart = pArea->GetLineEnd(nLast);
    pArea->DeleteSelection();
    pArea->Typeset(std::max<long>(0, nFirst), -1);
    m_pSelectTable = nullptr;
    m_nBlockStart = -1;
    ProcessTableBoundary();
    FinishCommand(this);
    if (nCellLine >= 0 && m_undoHistory.Count() > 0 && m_undoHistory.m_nTaken != nTaken) {
        // The last record is of another kind at times, so it is touched only after the cast. As in
        // TableInsertRow, the redo fields name the cell that is current while the rows exist and
        // the undo fields the place while they are gone; here the first is the state before the
        // command.
        if (auto *pMacro = dynamic_cast<CMacroSelection *>(m_undoHistory.m_listUndoMacro.last())) {
            pMacro->m_nRedoCellLine = nCellLine;
            pMacro->m_nRedoCellCol = nCellCol;
            // Deleting again puts the caret where the command left it, never
            // on a row's object.
            CurrentCellPlace(this, pMacro->m_nUndoCellLine, pMacro->m_nUndoCellCol);
        }
    }
    OnIdle();
}

void CDXDraTypesetArea::TableDeleteCol()
{
    // This command needs the caret in a cell; selected cells alone are not enough.
    CTableCell *pCell = CurrentCell(this);
    CTable *pTable = pCell ? pCell->GetTable() : nullptr;
    CDXParaTypesetArea *pArea = AreaOf(pTable);
    if (!pArea)
        return;
    const int c = pTable->GetCol(pCell);
    const long nX = pTable->GetRect().left();
    // One column by default, the caret's own; b is the column after the last one to go. A
    // selection replaces both, held to the cells of the row.
    int a = c, b = c + 1;
    if (pTable->m_nSelCount > 0) {
        a = std::min<int>(pTable->m_nSelStart, pTable->m_ppCell.size() - 1);
        b = std::min<int>(a + pTable->m_nSelCount, pTable->m_ppCell.size());
    }
    // The edges are turned into x positions once, before any row loses cells, and every row then
    // selects its cells by them.
    const long x1 = nX + pTable->m_pColX.at(a);
    const long x2 = nX + pTable->m_pColX.at(b);
    const QVector<CTable *> rows = DXTableRows(pTable);
    long nStart = 0, nEnd = 0;
    TableTextRange(pArea, rows.first(), rows.last(), nStart, nEnd);
    auto *pMacro = new CMacroModifyTableSelection(pArea, int(pArea->m_nCaretPos), int(nStart), int(nEnd),
                                                  int(nEnd), true);
    pMacro->CopyOldMem();
    // No cell is current while cells go.
    m_pCurTypesetArea = pArea;
    for (CTable *pRow : rows) {
        pRow->SelCol(int(x1), int(x2));
        DXTableDeleteSelectedColumns(pRow);
    }
    pArea->Typeset(rows.first()->m_nAnchorLine, -1);
    m_pSelectTable = nullptr;
    m_nBlockStart = -1;
    // The caret stays in its column where it can: deleting the last of 4 columns with the caret in
    // column 3 leaves 3 cells, so it goes to column 2.
    SetCurrentCell(this, pTable, std::min(c, pTable->m_ppCell.size() - 1));
    FinishCommand(this);
    pMacro->CopyNewMem();
    AddUndoMacro(pMacro);
    OnIdle();
}

// --- merge and split ----------------------------------------------------------------------

bool CDXDraTypesetArea::IsTableMergeCell(long *pFirst, long *pLast, bool bMessage)
{
    // Serves the command state, silently and without results, and TableMergeCell, with messages
    // and the line range. Nothing in the table is changed.
    CDXParaTypesetArea *pArea = AreaOf(m_pSelectTable);
    if (!pArea)
        return false;
    // The message is shown on request only, and the value is false in any case, so a check can
    // return the call directly.
    auto fail = [bMessage](const char *pKey) {
        if (bMessage)
            CDXCommandDialogs::Instance()->Message(QString::fromLatin1(pKey), QMessageBox::Information);
        return false;
    };
    CTable *pSel = m_pSelectTable;
    const int n = pSel->m_ppCell.size();
    // A row has one more edge than cells, so start plus count may equal n and still name the right
    // edge of the last cell. Anything beyond would read past the edges below.
    if (pSel->m_nSelCount == 0 || pSel->m_nSelStart + pSel->m_nSelCount > n)
        return false;
    const qint32 e1 = pSel->m_pColX.at(pSel->m_nSelStart);
    const qint32 e2 = pSel->m_pColX.at(pSel->m_nSelStart + pSel->m_nSelCount);
    auto selectedRow = [pArea](long nLine) {
        CTable *p = pArea->IsTableLine(nLine);
        return p && p->m_nSelCount > 0 ? p : nullptr;
    };
    // Each selected row must begin and end at exactly the same edges, as the merged cell has to be
    // a rectangle. How many cells lie between them may differ from row to row.
    auto sameEdges = [e1, e2](CTable *p) {
        const int nEnd = p->m_nSelStart + p->m_nSelCount;
        return nEnd <= p->m_ppCell.size() && p->m_pColX.at(p->m_nSelStart) == e1 && p->m_pColX.at(nEnd) == e2;
    };
    long nFirst = pSel->m_nAnchorLine, nLast = pSel->m_nAnchorLine;
    while (nFirst > 0) {
        CTable *p = selectedRow(nFirst - 1);
        if (!p)
            break;
        if (!sameEdges(p))
            return fail("IDS_TABLE_MERGE_FAIL");
        --nFirst;
    }
    const long nLines = pArea->GetLineCount();
    while (nLast + 1 < nLines) {
        CTable *p = selectedRow(nLast + 1);
        if (!p)
            break;
        if (!sameEdges(p))
            return fail("IDS_TABLE_MERGE_FAIL");
        ++nLast;
    }
    // Selected cells that are already merged downwards extend the block: with rows 2 to 3 selected
    // and m_nMerge 2 on a selected cell of row 3, the bottom is row 5.
    long nBottom = nLast;
    for (long l = nFirst; l <= nLast; ++l) {
        CTable *p = pArea->IsTableLine(l);
        for (int c = p->m_nSelStart; c < p->m_nSelStart + p->m_nSelCount; ++c)
            nBottom = std::max<long>(nBottom, l + p->m_ppCell.at(c)->m_nMerge);
    }
    // The block then ends in a row that is not selected, so that row is tested by itself: it needs
    // the same edges, and its cells between them must all be ends of a merge (-2). Otherwise some
    // merge would be cut through.
    if (nBottom > nLast) {
        CTable *pBottom = pArea->IsTableLine(nBottom);
        if (!pBottom || pBottom->m_ppCell.isEmpty())
            return false;
        const long nLeft = pBottom->GetRect().left();
        const int c1 = pBottom->GetCol(nLeft + e1, false);
        // The edge e2 already belongs to the next column, so one less is used to find the last
        // column inside.
        const int c2 = pBottom->GetCol(nLeft + e2 - 1, false);
        if (pBottom->m_pColX.at(c1) != e1 || pBottom->m_pColX.at(c2 + 1) != e2)
            return false;
        for (int c = c1; c <= c2; ++c)
            if (pBottom->m_ppCell.at(c)->m_nMerge != -2)
                return fail("IDS_TABLE_MERGE_FAIL");
    }
    // A single cell in a single row leaves nothing to merge.
    if (nFirst == nBottom && pSel->m_nSelCount == 1) {
        fail("IDS_TABLE_MERGE_ONLYONE");
        return false;
    }
    // The range is written on success only; on failure the caller's values stay.
    if (pFirst)
        *pFirst = nFirst;
    if (pLast)
        *pLast = nBottom;
    return true;
}

// Merges the selected cells of the given lines and files its own record. TableSplitCell calls it
// with the undo history switched off, so that its own record covers both stages. The range must
// take in any merges below the selection, as IsTableMergeCell works it out.
void CDXDraTypesetArea::DoTableMergeCell(long nFirst, long nLast)
{
    CTable *pSel = m_pSelectTable;
    CDXParaTypesetArea *pArea = AreaOf(pSel);
    if (!pArea || pSel->m_nSelCount == 0 || pSel->m_nSelStart + pSel->m_nSelCount > pSel->m_ppCell.size())
        return;
    const QVector<CTable *> rows = DXTableRows(pSel);
    long nStart = 0, nEnd = 0;
    TableTextRange(pArea, rows.first(), rows.last(), nStart, nEnd);
    auto *pMacro = new CMacroModifyTableSelection(pArea, int(pArea->m_nCaretPos), int(nStart), int(nEnd),
                                                  int(nEnd), true);
    pMacro->CopyOldMem();
    // The edges are read before the loop, because joining columns changes the edges of the row
    // they come from.
    const qint32 e1 = pSel->m_pColX.at(pSel->m_nSelStart);
    const qint32 e2 = pSel->m_pColX.at(pSel->m_nSelStart + pSel->m_nSelCount);
    m_pCurTypesetArea = pArea;
    for (long l = nFirst; l <= nLast; ++l) {
        CTable *pRow = pArea->IsTableLine(l);
        if (!pRow || pRow->m_ppCell.isEmpty())
            continue;
        int c1 = 0, c2 = 0;
        // Rows reached only through an older merge have no selection, so their columns are found
        // by position instead.
        if (pRow->m_nSelCount > 0 && pRow->m_nSelStart + pRow->m_nSelCount <= pRow->m_ppCell.size()) {
            c1 = pRow->m_nSelStart;
            c2 = c1 + pRow->m_nSelCount - 1;
        } else {
            const long nLeft = pRow->GetRect().left();
            c1 = pRow->GetCol(nLeft + e1, false);
            c2 = pRow->GetCol(nLeft + e2 - 1, false);
        }
        // Cells are joined across the row first, so that each line has one cell at c1; the
        // vertical marks below are then set on that cell alone.
        DXTableMergeColumns(pRow, c1, c2);
        CTableCell *pCell = pRow->m_ppCell.at(c1);
        if (l == nFirst) {
            pRow->m_nSelStart = quint8(c1);
            pRow->m_nSelCount = 1;
            // The top cell counts the rows below it, the middle ones hold -1 and the last -2: rows
            // 4 to 6 get 2, -1 and -2. The count is capped to fit a qint16. Covered cells are
            // reset, and the top cell is not.
            pCell->m_nMerge = qint16(std::min<long>(nLast - nFirst, 0x7FFF));
        } else {
            pRow->m_nSelStart = pRow->m_nSelCount = 0;
            pCell->m_nMerge = l == nLast ? -2 : -1;
            pCell->ResetContent();
        }
    }
    m_pSelectTable = pArea->IsTableLine(nFirst);
    CTable *pTop = m_pSelectTable;
    CTableCell *pFirstCell = pTop && !pTop->m_ppCell.isEmpty() ? pTop->m_ppCell.at(0) : nullptr;
    // Tests whether the merge took in whole rows: all of them share the top row's outer edges, and
    // every cell of the top row spans the same number of rows as its first. One cell with another
    // span keeps the rows apart.
    bool bWhole = pFirstCell && pFirstCell->m_nMerge >= 1;
    for (long l = nFirst; bWhole && l <= nLast; ++l) {
        CTable *pRow = pArea->IsTableLine(l);
        bWhole = pRow && pRow->m_pColX.first() == pTop->m_pColX.first() && pRow->m_pColX.last() == pTop->m_pColX.last();
    }
    for (int c = 0; bWhole && c < pTop->m_ppCell.size(); ++c)
        bWhole = pTop->m_ppCell.at(c)->m_nMerge == pFirstCell->m_nMerge;
    if (bWhole) {
        // Whole rows merged: one row as high as all of them.
        long nHeight = 0;
        // Rows of 300, 300 and 400 become one of 1000, kept as its minimum height so that the
        // table does not shrink. The heights have to be added up before the lower rows are
        // deleted.
        for (long l = nFirst; l <= nLast; ++l)
            nHeight += pArea->GetLineHeight(l);
        for (CTableCell *pCell : qAsConst(pTop->m_ppCell))
            pCell->m_nMerge = 0;
        pTop->m_nMinHeight = qint32(nHeight);
        pTop->m_nHeight = qint32(nHeight);
        pArea->SetLineHeight(nFirst, nHeight);
        // The deletion is part of this command's record and must not file one of its own. The old
        // flag is put back, not cleared, because TableSplitCell may have set it already.
        const bool bOld = m_undoHistory.m_bDisableUndo;
        m_undoHistory.m_bDisableUndo = true;
        pArea->m_nCaretPos = pArea->GetLineStart(nFirst + 1);
        m_nBlockStart = pArea->m_nCaretPos + 2 * (nLast - nFirst);
        pArea->DeleteSelection();
        m_undoHistory.m_bDisableUndo = bOld;
        m_nBlockStart = -1;
        // After the deletion the caret stands behind the merged row; two characters back is the
        // start of that row.
        pArea->m_nCaretPos = std::max<qint64>(0, pArea->m_nCaretPos - 2);
        pArea->Typeset(nFirst, -1);
        m_pSelectTable = pArea->IsTableLine(nFirst);
    } else if (nFirst < nLast) {
        long nFrom = -1;
        // Moved content can change heights, so each row is measured again. The layout runs once,
        // from the first row whose height differs, and not at all when none does.
        for (long l = nFirst; l <= nLast; ++l) {
            CTable *pRow = pArea->IsTableLine(l);
            const qint32 h = pRow ? pRow->CalcHeight(true) : 0;
            if (pRow && h != pRow->m_nHeight) {
                pRow->m_nHeight = h;
                pRow->SetParentLineHeight();
                if (nFrom < 0)
                    nFrom = l;
            }
        }
        if (nFrom >= 0)
            pArea->Typeset(nFrom, -1);
    }
    if (m_pSelectTable)
        SetCurrentCell(this, m_pSelectTable, m_pSelectTable->m_nSelStart);
    const QVector<CTable *> after = DXTableRows(m_pSelectTable ? m_pSelectTable : pArea->IsTableLine(nFirst));
    // Fewer rows may be left than before, so the end of the new image is worked out again. It must
    // be set before CopyNewMem reads the range.
    if (!after.isEmpty())
        pMacro->m_nNewEndPos = int(pArea->GetLineEnd(after.last()->m_nAnchorLine));
    pMacro->CopyNewMem();
    AddUndoMacro(pMacro);
}

void CDXDraTypesetArea::TableMergeCell()
{
    // The check is repeated with messages, so a selection that cannot be merged tells the user
    // why.
    long nFirst = -1, nLast = -1;
    if (!IsTableMergeCell(&nFirst, &nLast, true))
        return;
    DoTableMergeCell(nFirst, nLast);
    if (m_pSelectTable)
        SetCurrentCell(this, m_pSelectTable, m_pSelectTable->m_nSelStart);
    else
        ProcessTableBoundary();
    FinishCommand(this);
    OnIdle();
}

// State test for the split command: one cell across, and if several rows are selected, they must
// all belong to one merged cell.
bool CDXDraTypesetArea::IsTableSplitCell()
{
    if (!CurrentCell(this))
        return false;
    if (!m_pSelectTable)
        return true;
    long nFirst = -1, nLast = -1;
    GetSelectTableLine(nFirst, nLast);
    CDXParaTypesetArea *pArea = AreaOf(m_pSelectTable);
    CTable *pRow = pArea ? pArea->IsTableLine(nFirst) : nullptr;
    if (!pRow || pRow->m_nSelCount >= 2)
        return false;
    if (nFirst == nLast)
        return true;
    if (pRow->m_nSelCount == 0 || pRow->m_nSelStart >= pRow->m_ppCell.size())
        return false;
    // The top cell must be the head of a merge and the cells below it covered ones with a negative
    // mark, down to the longer of the selection and the merge.
    const int nMerge = pRow->m_ppCell.at(pRow->m_nSelStart)->m_nMerge;
    if (nMerge <= 0)
        return false;
    nLast = std::max<long>(nLast, nFirst + nMerge);
    for (long l = nFirst + 1; l <= nLast; ++l) {
        CTable *p = pArea->IsTableLine(l);
        if (!p || p->m_nSelCount > 1 || p->m_nSelStart >= p->m_ppCell.size()
            || p->m_ppCell.at(p->m_nSelStart)->m_nMerge >= 0)
            return false;
    }
    return true;
}

// A selection is first merged into one cell, which is then split like a cell without a selection.
// A single-row cell gets new rows under it; a merged cell is divided among the rows it already
// spans.
void CDXDraTypesetArea::TableSplitCell()
{
    CTableCell *pCur = CurrentCell(this);
    CTable *pCurRow = pCur ? pCur->GetTable() : nullptr;
    CDXParaTypesetArea *pArea = AreaOf(pCurRow);
    if (!pArea)
        return;
    long nFirst = -1, nLast = -1;
    CTable *pRow = nullptr;
    int c = 0;
    const bool bSelection = m_pSelectTable != nullptr;
    if (bSelection) {
        GetSelectTableLine(nFirst, nLast);
        pRow = pArea->IsTableLine(nFirst);
        auto fail = []() {
            CDXCommandDialogs::Instance()->Message(QStringLiteral("IDS_TABLE_SPLIT_FAIL"), QMessageBox::Information);
        };
        // The caret's cell and the selection have to lie in the same area, and the top row may
        // have no more than one selected cell.
        if (!pRow || AreaOf(m_pSelectTable) != pArea || pRow->m_nSelCount > 1
            || pRow->m_nSelStart >= pRow->m_ppCell.size()) {
            fail();
            return;
        }
        c = pRow->m_nSelStart;
        // The edges of the top cell are the measure for the rows below; a selected row with other
        // edges could not be merged into it, so the command stops before anything is changed.
        const qint32 e1 = pRow->m_pColX.at(c), e2 = pRow->m_pColX.at(c + 1);
        if (nFirst < nLast) {
            nLast = std::max<long>(nLast, nFirst + pRow->m_ppCell.at(c)->m_nMerge);
            for (long l = nFirst + 1; l <= nLast; ++l) {
                CTable *p = pArea->IsTableLine(l);
                if (!p || p->m_nSelCount == 0)
                    continue;
                const int nEnd = p->m_nSelStart + p->m_nSelCount;
                if (p->m_nSelCount != 1 || nEnd > p->m_ppCell.size() || p->m_pColX.at(p->m_nSelStart) != e1
                    || p->m_pColX.at(nEnd) != e2) {
                    fail();
                    return;
                }
            }
        }
    } else {
        pRow = pCurRow;
        nFirst = pRow->m_nAnchorLine;
        c = pRow->GetCol(pCur);
        nLast = nFirst + std::max<int>(0, pCur->m_nMerge);
    }
    nLast = std::min(nLast, pArea->GetLineCount() - 1);
    // The place is kept as x, since the column index may change with the merge and may differ
    // between rows.
    const long x = pRow->GetRect().left() + pRow->m_pColX.at(c);
    tagTableSplitCellDialogData data;
    // The dialog learns the height of the block in rows. The check that follows lets a block of 4
    // be split into 1, 2 or 4 rows, whereas a single row may become any number.
    data.nBlockRows = int(nLast - nFirst + 1);
    if (!CDXCommandDialogs::Instance()->RunTableSplitCell(data))
        return;
    const int nRows = std::max(1, data.nRows);
    int nCols = std::max(1, data.nCols);
    // Rows must divide the block (the dialog makes sure of it).
    if (data.nBlockRows > 1 && data.nBlockRows % nRows != 0)
        return;
    const QVector<CTable *> rows = DXTableRows(pRow);
    long nStart = pArea->GetLineStart(nFirst), nEnd = pArea->GetLineEnd(rows.last()->m_nAnchorLine);
    auto *pMacro = new CMacroModifyTableSelection(pArea, int(pArea->m_nCaretPos), int(nStart), int(nEnd),
                                                  int(nEnd), true);
    pMacro->CopyOldMem();
    if (bSelection) {
        const bool bOld = m_undoHistory.m_bDisableUndo;
        m_undoHistory.m_bDisableUndo = true;
        DoTableMergeCell(nFirst, nLast);
        m_undoHistory.m_bDisableUndo = bOld;
        // Merging whole rows deletes the lower ones, so the row, its column and the last line are
        // all looked up again. In that case the merge count is 0 and nLast falls back to nFirst.
        pRow = pArea->IsTableLine(nFirst);
        if (!pRow) {
            delete pMacro;
            return;
        }
        c = pRow->GetCol(x, false);
        nLast = std::min(nLast, nFirst + std::max<long>(0, pRow->m_ppCell.at(c)->m_nMerge));
    }
    m_pCurTypesetArea = pArea;
    // A row holds at most as many cells as its selection fields can name.
    auto parts = [&](CTable *p) { return std::min(nCols, CTable::kMaxCells - p->m_ppCell.size() + 1); };
    // Splits the cell at x in the given row. The column is looked up anew per row, measured from
    // each row's own left side. Splitting one cell into n adds n - 1, which is why parts allows
    // one more than the free places. Split returns the new height, which is passed on to the line.
    auto splitAt = [&](CTable *p) {
        if (!p || p->m_ppCell.isEmpty())
            return;
        const int k = p->GetCol(p->GetRect().left() + (x - pRow->GetRect().left()), false);
        p->m_nHeight = p->Split(k, parts(p));
        p->SetParentLineHeight();
    };
    if (pRow->m_ppCell.at(c)->m_nMerge == 0) {
        if (nRows == 1) {
            splitAt(pRow);
        } else {
            // The first part stays in the present row, so one row less than asked for is inserted.
            // The row is its own template, and the loops below rely on its columns having the same
            // indexes in the new rows.
            const int nNew = nRows - 1;
            const long nPos = pArea->GetLineEnd(nFirst);
            if (!DXTableInsertRows(pArea, pRow, nPos, nFirst + 1, nNew)) {
                delete pMacro;
                return;
            }
            pArea->Typeset(nFirst + 1, -1);
            for (int k = 1; k <= nNew; ++k) {
                CTable *pNew = pArea->IsTableLine(nFirst + k);
                pNew->m_nSelStart = pNew->m_nSelCount = 0;
                for (int j = 0; j < pNew->m_ppCell.size(); ++j) {
                    if (j == c)
                        continue;
                    // Neighbours must look unsplit, so their cells in the new rows are covered
                    // ones. The last new row gets -2 if the neighbour's merge ended in this row,
                    // otherwise -1 because it goes on below. With two new rows a neighbour of 0
                    // ends up as 2, -1, -2. This loop reads the old marks, so it has to run before
                    // the next one changes them.
                    const int m = pRow->m_ppCell.at(j)->m_nMerge;
                    pNew->m_ppCell.at(j)->m_nMerge = k == nNew && (m == 0 || m == -2) ? -2 : -1;
                }
            }
            for (int j = 0; j < pRow->m_ppCell.size(); ++j) {
                if (j == c)
                    continue;
                CTableCell *pCell = pRow->m_ppCell.at(j);
                if (pCell->m_nMerge >= 0) {
                    // A neighbour that starts in this row now spans the new rows as well: 0
                    // becomes 2 with two new rows, and 2 becomes 4.
                    pCell->m_nMerge = qint16(std::min(pCell->m_nMerge + nNew, 0x7FFF));
                    continue;
                }
                // The neighbour is covered from above, and this row can no longer be the end of
                // its merge, so -2 turns into -1.
                pCell->m_nMerge = -1;
                const long xj = pRow->GetRect().left() + pRow->m_pColX.at(j);
                // The head of that merge is searched upwards by x, as rows above may have other
                // columns. The first cell with a count of 0 or more is the head and takes the new
                // rows; a line that is no table row ends the search.
                for (long l = nFirst - 1; l >= 0; --l) {
                    CTable *pUp = pArea->IsTableLine(l);
                    if (!pUp || pUp->m_ppCell.isEmpty())
                        break;
                    CTableCell *pSource = pUp->m_ppCell.at(pUp->GetCol(xj, false));
                    if (pSource->m_nMerge >= 0) {
                        pSource->m_nMerge = qint16(std::min(pSource->m_nMerge + nNew, 0x7FFF));
                        break;
                    }
                }
            }
            pArea->Typeset(nFirst, -1);
            // Columns are split last, because the loops above tell the split cell from its
            // neighbours by the index c.
            splitAt(pRow);
            for (int k = 1; k <= nNew; ++k)
                splitAt(pArea->IsTableLine(nFirst + k));
        }
    } else {
        const long n = nLast - nFirst + 1;
        // Rows per part. A block of 6 split into 2 gives g = 3 and the marks 2, -1, -2, 2, -1, -2;
        // split into 6 it gives g = 1 and 0 everywhere, which is six plain cells.
        const long g = std::max<long>(1, n / nRows);
        for (long l = nFirst; l <= nLast; ++l) {
            CTable *p = pArea->IsTableLine(l);
            if (!p || p->m_ppCell.isEmpty())
                continue;
            CTableCell *pCell = p->m_ppCell.at(p->GetCol(p->GetRect().left() + (x - pRow->GetRect().left()), false));
            const long r = (l - nFirst) % g;
            pCell->m_nMerge = r == 0 ? qint16(g - 1) : (r == g - 1 ? -2 : -1);
        }
        pArea->Typeset(nFirst, -1);
        for (long l = nFirst; l <= nLast; ++l)
            splitAt(pArea->IsTableLine(l));
    }
    pArea->Typeset(nFirst, -1);
    if (!m_pSelectTable)
        m_pSelectTable = pRow;
    // Without a selection the split row was made the selected table just above, so the pointer is
    // set here in either case.
    SetCurrentCell(this, m_pSelectTable, m_pSelectTable->m_nSelStart);
    FinishCommand(this);
    const QVector<CTable *> after = DXTableRows(pRow);
    // Inserted rows and the merge both move the end of the table, so it is read after the last
    // layout and before the new image is copied.
    pMacro->m_nNewEndPos = int(pArea->GetLineEnd(after.last()->m_nAnchorLine));
    pMacro->CopyNewMem();
    AddUndoMacro(pMacro);
    OnIdle();
}

// --- cell dialogs ----------------------------------------------------------------------

void CDXDraTypesetArea::TableBiasHead()
{
    CTableCell *pCell = IsSelectOnlyOneTableCell();
    if (!pCell)
        return;
    tagTableBiasHeadDialogData data;
    CFontDescr font;
    tagPropertyLine line;
    if (tagTableBiasHead *pHead = pCell->m_pBiasHead) {
        // On entry the flag says whether the cell has a header; on return it says whether it shall
        // have one. The dialog works on copies, so cancelling leaves the cell as it was.
        data.bDefined = true;
        data.nStyle = pHead->m_nStyle;
        for (int i = 0; i < 4; ++i)
            data.strTitle[i] = pHead->m_strTitle[i];
        font = pHead->m_font;
        line = pHead->m_line;
    }
    // The dialog gets pointers to locals of this method, so they hold for the length of the call
    // and no longer.
    data.pFont = &font;
    data.pLine = &line;
    if (!CDXCommandDialogs::Instance()->RunTableBiasHead(data))
        return;
    // No header before and none wanted: nothing changes, so no undo step is made.
    if (!data.bDefined && !pCell->m_pBiasHead)
        return;
    // One undo step: the images of the table's lines before and after, the
    // header and the cell's text with them.
    CTable *pRow = pCell->GetTable();
    CDXParaTypesetArea *pArea = AreaOf(pRow);
    CMacroModifyTableSelection *pMacro = nullptr;
    // A row outside a paragraph area is still edited, but without a record, as the images are made
    // of the area's lines.
    if (pArea) {
        const QVector<CTable *> rows = DXTableRows(pRow);
        long nStart = 0, nEnd = 0;
        TableTextRange(pArea, rows.first(), rows.last(), nStart, nEnd);
        pMacro = new CMacroModifyTableSelection(pArea, int(pArea->m_nCaretPos), int(nStart), int(nEnd), int(nEnd),
                                                true);
        pMacro->CopyOldMem();
    }
    SetModifiedFlag(true);
    if (data.bDefined) {
        if (!pCell->m_pBiasHead)
            pCell->m_pBiasHead = new tagTableBiasHead;
        tagTableBiasHead *pHead = pCell->m_pBiasHead;
        // The style is held to 4 at most before it is narrowed to a byte.
        pHead->m_nStyle = quint8(std::min<int>(data.nStyle, 4));
        for (int i = 0; i < 4; ++i)
            pHead->m_strTitle[i] = data.strTitle[i];
        pHead->m_font = font;
        pHead->m_line = line;
        // Defining a header clears the cell's own text. The old image was copied above, so undoing
        // can bring the text back.
        pCell->ResetContent();
        pCell->Typeset(0, -1);
    } else {
        // The pointer is cleared after the deletion because a null pointer is what marks a cell
        // without a header, here and in TableCellFormula.
        delete pCell->m_pBiasHead;
        pCell->m_pBiasHead = nullptr;
    }
    if (pMacro) {
        pMacro->CopyNewMem();
        AddUndoMacro(pMacro);
    }
    Repaint();
    OnIdle();
}

void CDXDraTypesetArea::TableCellProperty()
{
    CTable *pTable = GetSelectTable();
    CDXCommandDialogs *dialogs = CDXCommandDialogs::Instance();
    if (!pTable || !dialogs->Provides(CDXCommandDialogs::TableProperty))
        return;
    // The handle is owned here and freed on each way out, cancelling included.
    std::unique_ptr<CDXPropertyDialogHandle> dialog(dialogs->CreatePropertyDialog(pTable));
    CDXParaTypesetArea *pArea = AreaOf(pTable);
    if (!dialog || !pArea)
        return;
    // The sheet's OK is one undo step: the images of the table's lines
    // before and after; what the pages change records nothing of its own.
    const QVector<CTable *> rows = DXTableRows(pTable);
    long nStart = 0, nEnd = 0;
    TableTextRange(pArea, rows.first(), rows.last(), nStart, nEnd);
    // The record is held by a smart pointer, so it vanishes if the sheet is cancelled. On success
    // release hands it to AddUndoMacro, which takes the bare pointer.
    auto pMacro = std::make_unique<CMacroModifyTableSelection>(pArea, int(pArea->m_nCaretPos), int(nStart),
                                                               int(nEnd), int(nEnd), true);
    pMacro->CopyOldMem();
    const bool bOld = m_undoHistory.m_bDisableUndo;
    m_undoHistory.m_bDisableUndo = true;
    const int nResult = dialog->Exec();
    m_undoHistory.m_bDisableUndo = bOld;
    // Only a result of 1 counts as OK. The undo flag is already restored at this point, so
    // returning here does not leave the history switched off.
    if (nResult != 1)
        return;
    SetModifiedFlag(true);
    pMacro->CopyNewMem();
    AddUndoMacro(pMacro.release());
    Repaint();
    OnIdle();
}

void CDXDraTypesetArea::TableCellFormula()
{
    // The formula dialog of the current cell; nothing while cells are
    // selected or the cell shows a diagonal header.
    CTableCell *pCell = CurrentCell(this);
    if (m_pSelectTable || !pCell || pCell->m_pBiasHead)
        return;
    pCell->OnFormula();
}
