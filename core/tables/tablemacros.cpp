// Undo records of text ranges and of table lines.

#include "tables/tablemacros.h"

#include "foundation/hyperlink.h"
#include "layout/documentroot.h"
#include "layout/objectlinks.h"
#include "layout/paratypesetarea.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>

using namespace DXMacroText;

namespace {

// Keeps images of a text range or of a table's lines and replays them by deleting what stands
// there and inserting the image. What the image does not restore by itself is held beside it: list
// places of objects, formulas, and for a removed range also neighbouring merges, paragraph runs
// and links. Replays put the text and objects back first, because the rest is found by position or
// by row order. The current cell comes last and is named by line and column, since a replay
// replaces row objects.
CDXDocumentRoot *RootOf(CDXTypesetArea *pArea)
{
    return pArea ? pArea->GetDocumentRoot() : nullptr;
}

// The table rows whose characters lie in [nFrom, nTo) (either order), in
// text order.
QVector<CTable *> RowsIn(CDXTypesetArea *pArea, long nFrom, long nTo)
{
    QVector<CTable *> rows;
    if (!pArea)
        return rows;
    // Objects of other kinds are left out, so a row's place in this list is the nRow that the
    // formula records use.
    for (int nIndex : ObjectIndexes(pArea, nFrom, nTo))
        if (DXIsTableRow(pArea->m_arrEmbedObject.at(nIndex)))
            rows.append(static_cast<CTable *>(pArea->m_arrEmbedObject.at(nIndex)));
    return rows;
}

} // namespace

// --- cell formulas of a range -------------------------------------------------

void CCellFormulas::Take(CDXTypesetArea *pArea, long nFrom, long nTo)
{
    // A second call replaces the earlier record. Cells are kept by row order and column, not by
    // pointer, because Give has to find them among the rows that stand in the range after a
    // replay.
    m_cells.clear();
    const QVector<CTable *> rows = RowsIn(pArea, nFrom, nTo);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r)->m_ppCell.size(); ++c) {
            const CTableCell *pCell = rows.at(r)->m_ppCell.at(c);
            if (pCell && (pCell->HasFormula() || pCell->HasFormulaText()))
                m_cells.append({r, c, pCell->m_pFormulaCode, pCell->m_pszFormula, pCell->m_dResult,
                                pCell->m_nResultKind});
        }
}

// The range must hold the same rows in the same order as when Take ran. Entries whose row or
// column is missing are skipped, and cells that had no formula then are not touched.
void CCellFormulas::Give(CDXTypesetArea *pArea, long nFrom, long nTo) const
{
    if (m_cells.isEmpty())
        return;
    const QVector<CTable *> rows = RowsIn(pArea, nFrom, nTo);
    for (const Cell &k : m_cells) {
        CTableCell *pCell = k.nRow < rows.size() ? rows.at(k.nRow)->m_ppCell.value(k.nCol, nullptr) : nullptr;
        if (!pCell)
            continue;
        pCell->m_pFormulaCode = k.code;
        pCell->m_nFormulaCodeLen = quint16(k.code.size());
        pCell->m_pszFormula = k.text;
        pCell->m_dResult = k.dResult;
        pCell->m_nResultKind = k.nKind;
    }
}

// --- a range --------------------------------------------------------------------

CMacroSelection::CMacroSelection(CDXTypesetArea *pArea, int nFrom, int nTo, short nKind,
                                 bool bStepStart)
    : CMacroBase(pArea, nFrom, nKind, bStepStart), m_nEndPos(nTo)
{
    m_buffer.open(QIODevice::ReadWrite);
    if (!pArea)
        return;
    WriteImage(pArea, &m_buffer, nFrom, nTo, true);
    m_formulas.Take(pArea, nFrom, nTo);
    // A removal is recorded while the range is still in the text: the object indexes, neighbouring
    // merges, runs and links below are all read in their state before the deletion, and so are
    // their positions.
    if (nKind == 1) {
        const long lo = std::max(0, std::min(nFrom, nTo));
        const long hi = std::min<long>(std::max(nFrom, nTo), pArea->m_arrwFontDsr.size());
        m_arrObjectIndex = ObjectIndexes(pArea, lo, hi);
        bool bRows = false;
        for (int nIndex : qAsConst(m_arrObjectIndex))
            bRows = bRows || DXIsTableRow(pArea->m_arrEmbedObject.at(nIndex));
        if (auto *pPara = bRows ? dynamic_cast<CDXParaTypesetArea *>(pArea) : nullptr) {
            // Saves the cells of a row outside the range and leaves rows inside it to the image.
            // The result says whether the line is a table row, which is what ends the two outward
            // walks at the table's edge.
            auto keep = [&](long nLine) {
                CTable *pRow = pPara->IsTableLine(nLine);
                const long nAt = pRow ? pPara->GetLineStart(nLine) : -1;
                if (pRow && (nAt < lo || nAt >= hi))
                    for (int c = 0; c < pRow->m_ppCell.size(); ++c)
                        if (const CTableCell *pCell = pRow->m_ppCell.at(c))
                            m_arrMergeCell << qint32(nAt) << c << pCell->m_nMerge;
                return pRow != nullptr;
            };
            const long nFirst = pPara->GetLineNo(unsigned(lo));
            const long nLast = pPara->GetLineNo(unsigned(hi));
            // All the work is in the condition: the walk goes up from the line above the range and
            // stops at the first line that is no row.
            for (long l = nFirst - 1; l >= 0 && keep(l); --l) {
            }
            // No early stop here, since the lines of the range may mix text and rows; this also
            // catches a row on the last line that starts at or after hi.
            for (long l = nFirst; l <= nLast; ++l)
                keep(l);
            for (long l = nLast + 1; l < pPara->GetLineCount() && keep(l); ++l) {
            }
        }
        if (auto *pPara = dynamic_cast<CDXParaTypesetArea *>(pArea)) {
            const CDXLineEnds &ends = pPara->m_arrdwEndCharOfPara;
            // For a range of 5 to 20, a run ending at 5 does not count, while one ending at 12 or
            // 20 does. One hit is enough to keep the runs of the whole area.
            if (std::any_of(ends.constBegin(), ends.constEnd(), [&](qint32 e) { return e > lo && e <= hi; })) {
                m_arrwParaDsr = pPara->m_arrwParaDsr;
                m_arrdwEndCharOfPara = ends;
            }
        }
        // Every link the range touches: the deletion narrows, moves or
        // drops it, and putting the range back restores it as it was.
        if (const QList<tagHyperLink *> *pLinks = LinksOf(pArea)) {
            for (int k = 0; k < pLinks->size(); ++k) {
                const tagHyperLink *pLink = pLinks->at(k);
                // Stored as triples of list index, start and end. For a range of 5 to 10, a link
                // from 10 to 14 is kept although it only adjoins the range, while one from 2 to 5
                // is not.
                if (lo < pLink->m_nEnd && hi >= pLink->m_nStart)
                    m_arrLinkRange << k << pLink->m_nStart << pLink->m_nEnd;
            }
        }
    }
}

// A line of -1 means that no cell was recorded, and the root's current area then stays as it is.
// The cell's caret goes to 0, a position that fits even an empty cell.
void CMacroSelection::MakeCellCurrent(CDXTypesetArea *pArea, qint32 nLine, qint32 nCol)
{
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(pArea);
    CDXDocumentRoot *pRoot = RootOf(pArea);
    if (!pPara || !pRoot || nLine < 0)
        return;
    CTable *pRow = pPara->IsTableLine(nLine);
    if (!pRow || nCol < 0 || nCol >= pRow->m_ppCell.size() || !pRow->m_ppCell.at(nCol))
        return;
    // The caret of the row's area stays on the row while one of its cells
    // has it.
    pPara->m_nCaretPos = pPara->GetLineStart(nLine);
    CTableCell *pCell = pRow->m_ppCell.at(nCol);
    pCell->m_nCaretPos = 0;
    pRoot->m_pCurTypesetArea = pCell;
    pRoot->m_nBlockStart = -1;
}

// Takes the range out, whatever the record's kind; Redo puts it in. The cell is looked up by line
// number, so this has to wait until the lines are laid out again.
void CMacroSelection::Undo()
{
    if (DeleteRange(m_pTypesetArea, m_nCaretPos, m_nEndPos)) {
        m_pTypesetArea->RelayoutAtCaret();
        MakeCellCurrent(m_pTypesetArea, m_nUndoCellLine, m_nUndoCellCol);
    }
}

void CMacroSelection::Redo()
{
    if (!m_pTypesetArea)
        return;
    // InsertImage is given no position, so the caret is set to the lower end of the range first;
    // the two ends may come in either order.
    m_pTypesetArea->m_nCaretPos = std::min<qint64>(m_nCaretPos, m_nEndPos);
    // The list size before the insertion tells RestoreObjectIndexes where the image's objects
    // begin. With five objects of which 1 and 3 were removed, it gets 3 and the places {1, 3}.
    const int nBefore = m_pTypesetArea->m_arrEmbedObject.size();
    InsertImage(m_pTypesetArea, m_buffer);
    RestoreObjectIndexes(m_pTypesetArea, nBefore, m_arrObjectIndex);
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    // The saved runs fit only a text of the length they were taken from: with a last end of 40 and
    // a text of 38 they are not used. The first two tests also keep last() off an empty list.
    if (pPara && !m_arrwParaDsr.isEmpty() && m_arrwParaDsr.size() == m_arrdwEndCharOfPara.size()
        && m_arrdwEndCharOfPara.last() == pPara->m_strText.size())
        RestoreParaRuns(pPara, m_arrwParaDsr, m_arrdwEndCharOfPara, std::min<qint64>(m_nCaretPos, m_nEndPos));
    {
        const qint64 nAt = std::min<qint64>(m_nCaretPos, m_nEndPos);
        m_formulas.Give(m_pTypesetArea, nAt, nAt + std::abs(qint64(m_nEndPos) - m_nCaretPos));
    }
    // The inner max keeps the upper bound at 0 for an empty text; std::clamp must not be given an
    // upper bound below the lower one.
    m_pTypesetArea->m_nCaretPos =
            std::clamp<qint64>(m_nCaretPos, 0, std::max(0L, m_pTypesetArea->GetTextLength() - 1));
    for (int i = 0; i + 2 < m_arrLinkRange.size(); i += 3)
        RestoreLinkRange(m_pTypesetArea, m_arrLinkRange.at(i), m_arrLinkRange.at(i + 1),
                         m_arrLinkRange.at(i + 2));
    if (!m_arrLinkRange.isEmpty())
        MarkRedraw(m_pTypesetArea);
    // Positions were taken with the range in the text, so they hold again only now. Removing the
    // middle row of a 2, -1, -2 block leaves 1, -2 after the merges are re-spread; this gives the
    // top cell its 2 back.
    for (int i = 0; i + 2 < m_arrMergeCell.size(); i += 3) {
        auto *pRow = dynamic_cast<CTable *>(m_pTypesetArea->GetDrawObject(m_arrMergeCell.at(i)));
        if (CTableCell *pCell = pRow ? pRow->m_ppCell.value(m_arrMergeCell.at(i + 1), nullptr) : nullptr)
            pCell->m_nMerge = qint16(m_arrMergeCell.at(i + 2));
    }
    // Last, because it may move the area's caret, set above, to the start of the cell's row.
    MakeCellCurrent(m_pTypesetArea, m_nRedoCellLine, m_nRedoCellCol);
}

// --- a structural change of a table ----------------------------------------------------

CMacroModifyTableSelection::CMacroModifyTableSelection(CDXTypesetArea *pArea, int nPos, int nStart,
                                                       int nOldEnd, int nNewEnd, bool bStepStart)
    : CMacroModifyBase(pArea, nPos, 2, bStepStart), m_pOldMem(new QBuffer), m_pNewMem(new QBuffer),
      m_nStartPos(nStart), m_nOldEndPos(nOldEnd), m_nNewEndPos(nNewEnd)
{
}

// The record owns both buffers. Undo swaps the pointers but never shares one, so each is deleted
// once.
CMacroModifyTableSelection::~CMacroModifyTableSelection()
{
    delete m_pOldMem;
    delete m_pNewMem;
}

void CMacroModifyTableSelection::CopyMem(QBuffer *pBuffer, qint32 nEnd, CDXTypesetArea *&pCurArea,
                                         qint32 &nLine, qint32 &nCol, QVector<int> &indexes,
                                         CCellFormulas &formulas)
{
    if (!m_pTypesetArea)
        return;
    CDXDocumentRoot *pRoot = RootOf(m_pTypesetArea);
    CDXTypesetArea *pCur = pRoot ? pRoot->m_pCurTypesetArea : nullptr;
    auto *pCell = dynamic_cast<CDXTableTypesetArea *>(pCur);
    // A cell is remembered by line and column with a null area pointer, which later sends Undo to
    // MakeCellCurrent. Other areas are kept by pointer, with line and column at -1.
    if (CTable *pRow = pCell ? pCell->GetTable() : nullptr) {
        nLine = pRow->m_nAnchorLine;
        nCol = pRow->GetCol(pCell);
        pCurArea = nullptr;
    } else {
        pCurArea = pCur;
        nLine = nCol = -1;
    }
    // QBuffer does not accept setData while open, so it is closed first; emptying it lets a
    // repeated call replace the earlier image.
    pBuffer->close();
    pBuffer->setData(QByteArray());
    WriteImage(m_pTypesetArea, pBuffer, m_nStartPos, nEnd, false);
    indexes = ObjectIndexes(m_pTypesetArea, m_nStartPos, nEnd);
    formulas.Take(m_pTypesetArea, m_nStartPos, nEnd);
}

// To be called before the table changes, while m_nOldEndPos still fits the text.
void CMacroModifyTableSelection::CopyOldMem()
{
    CopyMem(m_pOldMem, m_nOldEndPos, m_pOldCurArea, m_nOldCellLine, m_nOldCellCol, m_arrOldObjectIndex,
            m_oldFormulas);
}

// To be called after the change, when m_nNewEndPos has to be the end of the range in the changed
// text.
void CMacroModifyTableSelection::CopyNewMem()
{
    CopyMem(m_pNewMem, m_nNewEndPos, m_pNewCurArea, m_nNewCellLine, m_nNewCellCol, m_arrNewObjectIndex,
            m_newFormulas);
}

// One method serves both directions. With start 10, old end 14 and new end 16, the first run
// deletes 10 to 16 and inserts the old image; the ends are then swapped, so the next run deletes
// 10 to 14 and inserts the new one. If the deletion fails, nothing is swapped and the record still
// matches the text.
void CMacroModifyTableSelection::Undo()
{
    CDXDocumentRoot *pRoot = RootOf(m_pTypesetArea);
    if (!pRoot || !DeleteRange(m_pTypesetArea, m_nStartPos, m_nNewEndPos))
        return;
    const int nBefore = m_pTypesetArea->m_arrEmbedObject.size();
    InsertImage(m_pTypesetArea, *m_pOldMem);
    RestoreObjectIndexes(m_pTypesetArea, nBefore, m_arrOldObjectIndex);
    // Given before the swaps, while m_nOldEndPos is still the end of the image just put back.
    m_oldFormulas.Give(m_pTypesetArea, m_nStartPos, m_nOldEndPos);
    std::swap(m_oldFormulas, m_newFormulas);
    std::swap(m_pOldMem, m_pNewMem);
    std::swap(m_arrOldObjectIndex, m_arrNewObjectIndex);
    std::swap(m_nOldEndPos, m_nNewEndPos);
    m_pTypesetArea->m_nCaretPos =
            std::clamp<qint64>(m_nCaretPos, 0, std::max(0L, m_pTypesetArea->GetTextLength() - 1));
    // The selection and these table pointers may refer to rows that the deletion took out, so they
    // are dropped.
    pRoot->m_nBlockStart = -1;
    pRoot->m_pSelectTable = nullptr;
    pRoot->m_pMouseTable = nullptr;
    // A remembered area other than a cell is only trusted while it is still
    // the record's own area or the root: anything else may have been
    // replaced by the replays in between.
    if (m_pOldCurArea && (m_pOldCurArea == m_pTypesetArea || m_pOldCurArea == pRoot->GetRootTextArea()))
        pRoot->m_pCurTypesetArea = m_pOldCurArea;
    else
        CMacroSelection::MakeCellCurrent(m_pTypesetArea, m_nOldCellLine, m_nOldCellCol);
    // Swapped only after the choice above, which still needs the old side's area and cell.
    std::swap(m_pOldCurArea, m_pNewCurArea);
    std::swap(m_nOldCellLine, m_nNewCellLine);
    std::swap(m_nOldCellCol, m_nNewCellCol);
}
