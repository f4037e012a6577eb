// Cell formulas: entering them, checking their references for cycles and
// missing cells, evaluating them, and recalculating the cells that depend on
// a changed one.

#include "tables/tableformula.h"

#include "layout/documentroot.h"
#include "foundation/hyperlink.h"
#include "layout/paratypesetarea.h"
#include "tables/cellcoord.h"
#include "tables/exprvalue.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>
#include <cmath>

namespace {

// Set by Install and not owned here: nothing in this code deletes it, so the provider has to
// outlive its use. Null means the built-in fallback of Instance.
CDXTableFormulaDialogs *s_pDialogs = nullptr;

// Result kinds of a formula cell.
enum : quint8 { KIND_NUMBER = 0, KIND_TEXT = 1, KIND_LOGICAL = 2, KIND_ERROR = 3, KIND_CYCLE = 4, KIND_REF = 5 };

// Both corners are inclusive. A single cell has r1 == r2 and c1 == c2, so code that loops over a
// range serves it unchanged.
struct FormulaRef
{
    bool bRange = false;
    unsigned short r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

// Visits the cell and range references of compiled code in order, resolved
// against the formula's own cell; fn answers false to stop the walk.
template <class Fn>
void forEachRef(const QByteArray &code, unsigned short r0, unsigned short c0, Fn fn)
{
    // Steps by instruction size, since operand bytes may have the value of an opcode. The walk
    // ends without notice at opcode 26, at a size of 0 or less, or at an instruction that would
    // run past the end of the code.
    const char *p = code.constData();
    const int n = code.size();
    int pos = 0;
    while (pos < n) {
        const unsigned char op = static_cast<unsigned char>(p[pos]);
        if (op == 26)
            return;
        // Sizes of opcodes 6 and 29 are read from the two bytes after them.
        if ((op == 6 || op == 29) && pos + 3 > n)
            return;
        const int size = GetExprInstrSize(p + pos);
        if (size <= 0 || pos + size > n)
            return;
        FormulaRef ref;
        if (op == 1) {
            ConvMemToRowCol(tagCellCoord::FromBytes(p + pos + 1), ref.r1, ref.c1, r0, c0);
            ref.r2 = ref.r1;
            ref.c2 = ref.c1;
            if (!fn(ref))
                return;
        } else if (op == 2) {
            tagCellCoord pair[2] = {tagCellCoord::FromBytes(p + pos + 1), tagCellCoord::FromBytes(p + pos + 5)};
            ConvRangeToRowCol(pair, ref.r1, ref.c1, ref.r2, ref.c2, r0, c0);
            ref.bRange = true;
            if (!fn(ref))
                return;
        }
        pos += size;
    }
}

quint64 cellKey(long nRow, long nCol)
{
    // The row sits above the 16 bits of the column: row 2, column 3 gives 131075. Keys stay
    // distinct only while columns fit 16 bits.
    return (quint64(quint32(nRow)) << 16) | quint16(nCol);
}

// A copy of the cell's text area, result and formula, for the undo record.
std::unique_ptr<CDXTableTypesetArea> snapshotOf(CDXTableTypesetArea *pCell)
{
    auto pCopy = std::make_unique<CDXTableTypesetArea>();
    pCopy->Assign(pCell);
    return pCopy;
}

// Row numbers of the first and last rows with selected cells in the table
// of the selected row; false when none has.
bool selectedRows(CTable *pSelect, CTable *&pFirst, CTable *&pLast)
{
    pFirst = pLast = nullptr;
    int nGuard = 0;
    // The counter ends the walk after 1 << 20 rows, even if the chain of siblings should close
    // into a ring.
    for (CTable *p = pSelect ? pSelect->GetFirstSiblingTable() : nullptr; p && nGuard++ < 1 << 20;
         p = p->GetNextTable()) {
        if (p->m_nSelCount == 0)
            continue;
        if (!pFirst)
            pFirst = p;
        pLast = p;
    }
    return pFirst != nullptr;
}

// The reference the user picked on the page, as text; empty when none.
QString pickedReference(CDXDocumentRoot *pRoot)
{
    CTable *pFirst = nullptr, *pLast = nullptr;
    if (selectedRows(pRoot->m_pSelectTable, pFirst, pLast)) {
        const unsigned short rF = pFirst->GetRow(), rL = pLast->GetRow();
        if (pFirst == pLast && pFirst->m_nSelCount == 1)
            return GetCoordFromRowCol(rF, pFirst->m_nSelStart);
        // The left column comes from the first selected row and the right one from the last: a
        // start of 1 with a count of 3 ends at column 3, as the count includes the start.
        return GetTableAreaStr(pFirst->m_nSelStart,
                               static_cast<unsigned short>(pLast->m_nSelStart + pLast->m_nSelCount - 1), rF, rL);
    }
    // Without selected cells the cell that holds the caret is the pick, provided it belongs to a
    // row.
    if (auto *pCell = dynamic_cast<CDXTableTypesetArea *>(pRoot->m_pCurTypesetArea))
        if (CTable *pRow = pCell->GetTable())
            return GetCoordFromRowCol(pRow->GetRow(), static_cast<unsigned short>(pRow->GetCol(pCell)));
    return QString();
}

} // namespace

// --- dialog provider -----------------------------------------------------------------

CDXTableFormulaDialogs *CDXTableFormulaDialogs::Instance()
{
    // Callers need no null test for the provider, but the dialog it creates may still be null,
    // which OnFormula handles.
    static CDXTableFormulaDialogs s_none;
    return s_pDialogs ? s_pDialogs : &s_none;
}

void CDXTableFormulaDialogs::Install(CDXTableFormulaDialogs *provider)
{
    s_pDialogs = provider;
}

// --- cell text ------------------------------------------------------------------------

void DXSetCellText(CDXTableTypesetArea *pCell, const QString &text)
{
    // A result is one paragraph: breaks inside it would need paragraph runs.
    QString t = text;
    for (QChar &ch : t)
        if (ch.unicode() == 13 || ch.unicode() == 10 || ch.unicode() == 12)
            ch = QLatin1Char(' ');
    t += QChar(13);
    quint16 wFont = 0;
    // The new text takes the first real character font of the old one. Ids with DX_OBJECT_MARK
    // name embedded objects, which are deleted below, so carrying one over would leave an index to
    // nothing.
    for (quint16 id : qAsConst(pCell->m_arrwFontDsr))
        if (!(id & DX_OBJECT_MARK)) {
            wFont = id;
            break;
        }
    CDXDocumentRoot *pRoot = pCell->GetDocumentRoot();
    if (!pCell->m_arrEmbedObject.isEmpty()) {
        // The root's focus pointer has to be dropped before the objects are deleted, or it would
        // point to freed memory.
        if (pRoot && pCell->m_arrEmbedObject.contains(pRoot->m_pFocusDrawObject))
            pRoot->m_pFocusDrawObject = nullptr;
        qDeleteAll(pCell->m_arrEmbedObject);
        pCell->m_arrEmbedObject.clear();
    }
    // Text links name ranges of the old text.
    for (tagHyperLink *pLink : qAsConst(pCell->m_listHyperLink)) {
        // The root must forget the link while it still exists; only then may it be deleted.
        if (pRoot)
            pRoot->RemoveHyperLinkFromMedia(pLink);
        delete pLink;
    }
    pCell->m_listHyperLink.clear();
    // Text, font ids and paragraph ends have to agree. "abc" becomes four characters with its
    // mark, so there are four font ids and one paragraph that ends at 4. The first paragraph's
    // format is kept. Layout is not redone here; callers do it through Typeset or LayoutChanged.
    pCell->m_strText = t;
    pCell->m_arrwFontDsr = QVector<quint16>(t.size(), wFont);
    pCell->AdjustFontDsr();
    pCell->m_arrwParaDsr = {pCell->m_arrwParaDsr.isEmpty() ? quint16(0) : pCell->m_arrwParaDsr.first()};
    pCell->m_arrdwEndCharOfPara = {qint32(t.size())};
}

// --- undo record ------------------------------------------------------------------------

CMacroCellFormula::CMacroCellFormula(CDXParaTypesetArea *pArea)
    : CMacroModifyBase(pArea, pArea ? int(pArea->m_nCaretPos) : -1, 2, true)
{
}

CMacroCellFormula::~CMacroCellFormula() = default;

// Has to run before the cell is altered, as it stores the state it finds. Later calls for the same
// cell are ignored, so the record keeps the state from before the whole step even if a cell is
// written twice.
void CMacroCellFormula::Capture(CDXTableTypesetArea *pCell, int nRow, int nCol)
{
    if (!pCell || m_captured.contains(pCell))
        return;
    m_captured.insert(pCell);
    Entry e;
    e.nRow = nRow;
    e.nCol = nCol;
    e.pState = snapshotOf(pCell);
    e.code = pCell->m_pFormulaCode;
    // The first captured cell decides where the caret goes on replay: to its row's place in the
    // text of the parent area, or -1 when there is no area.
    if (m_entries.empty())
        if (CTable *pRow = pCell->GetTable())
            m_nCaretPos = m_pTypesetArea ? m_pTypesetArea->GetEmbedObjectPos(pRow) : -1;
    m_entries.push_back(std::move(e));
}

// Entries name cells by row and column, not by pointer. The step is refused as a whole when one of
// them no longer leads to a cell.
bool CMacroCellFormula::ResolveTarget()
{
    if (!CMacroBase::ResolveTarget())
        return false;
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (!pArea)
        return false;
    CFormulaTable table(pArea);
    for (const Entry &e : m_entries)
        if (!table.Cell(e.nRow, e.nCol))
            return false;
    return true;
}

// A position of -1 means none was found, and the caret is left where it is.
void CMacroCellFormula::GotoPosition()
{
    if (m_nCaretPos >= 0)
        CMacroBase::GotoPosition();
}

// Swaps the stored state with the present one instead of just restoring it. After the call each
// replayed entry holds what was undone, so running the same code again brings it back.
void CMacroCellFormula::Undo()
{
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (!pArea)
        return;
    CFormulaTable table(pArea);
    for (Entry &e : m_entries) {
        CTableCell *pCell = table.Cell(e.nRow, e.nCol);
        if (!pCell)
            continue;
        // The present state must be copied before the objects are deleted and the stored state is
        // assigned, or there would be nothing to swap back.
        std::unique_ptr<CDXTableTypesetArea> pNow = snapshotOf(pCell);
        QByteArray nowCode = pCell->m_pFormulaCode;
        // Assign takes the objects of the other state; the cell's own go.
        qDeleteAll(pCell->m_arrEmbedObject);
        pCell->m_arrEmbedObject.clear();
        pCell->CDXTableTypesetArea::Assign(e.pState.get());
        pCell->m_pFormulaCode = e.code;
        pCell->m_nFormulaCodeLen = quint16(e.code.size());
        e.pState = std::move(pNow);
        e.code = nowCode;
        pCell->Typeset(0, -1);
    }
    // The pointer set serves Capture alone; replay finds its cells by position.
    m_captured.clear();
}

// --- the tables of an area ---------------------------------------------------------------

CFormulaTable::CFormulaTable(CDXParaTypesetArea *pArea)
    : m_pArea(pArea)
{
    // Without an area the table stays empty: Locate fails for any cell and Cell answers null, so
    // callers need no test of their own.
    if (!pArea)
        return;
    const long nLines = pArea->GetLineCount();
    // Rows are numbered in line order through the whole area, skipping lines without a row: text,
    // row, row, text, row gives rows 0, 1 and 2. The lists are filled only here, so rows or cells
    // added or deleted later call for a new CFormulaTable.
    for (long i = 0; i < nLines; ++i)
        if (CTable *pRow = pArea->IsTableLine(i)) {
            const int r = m_rows.size();
            m_rows.append(pRow);
            const int n = CellCount(pRow);
            m_nMaxCols = std::max<long>(m_nMaxCols, n);
            for (int c = 0; c < n; ++c)
                if (CTableCell *pCell = pRow->m_ppCell.at(c))
                    m_pos.insert(pCell, qMakePair(r, c));
        }
}

CFormulaTable::~CFormulaTable() = default;

int CFormulaTable::CellCount(const CTable *pRow) const
{
    // The smaller of the stored count and the real list size, so an index below it is valid for
    // m_ppCell.
    return std::min<int>(pRow->m_nCellCount, pRow->m_ppCell.size());
}

// Answers null both for a place outside the table and for an empty slot in a row. Rows may differ
// in length, so the column is checked against its own row.
CTableCell *CFormulaTable::Cell(long nRow, long nCol) const
{
    if (nRow < 0 || nRow >= m_rows.size())
        return nullptr;
    const CTable *pRow = m_rows.at(int(nRow));
    return nCol >= 0 && nCol < CellCount(pRow) ? pRow->m_ppCell.at(int(nCol)) : nullptr;
}

// On failure nRow and nCol keep their old values; test the result before using them.
bool CFormulaTable::Locate(const CDXTableTypesetArea *pCell, int &nRow, int &nCol) const
{
    const auto it = m_pos.constFind(pCell);
    if (it == m_pos.constEnd())
        return false;
    nRow = it->first;
    nCol = it->second;
    return true;
}

// The evaluator reads cells through this, since Calc hands it this table. A missing cell answers 4
// with value 0; otherwise the kind comes from GetFormulaValue.
short CFormulaTable::GetCellValue(tagValue &value, long row, long col)
{
    value.dValue = 0.0;
    CTableCell *pCell = Cell(row, col);
    return pCell ? short(pCell->GetFormulaValue(value)) : short(4);
}

bool CFormulaTable::GetExtent(long &rows, long &cols)
{
    rows = m_rows.size();
    // The width of the widest row, so a place inside the extent may still have no cell in a
    // shorter row.
    cols = m_nMaxCols;
    return true;
}

// Must come before any change to the cell, because the undo record copies its state here. The cell
// is also noted once for LayoutChanged, even when nothing is being recorded.
void CFormulaTable::Touch(CDXTableTypesetArea *pCell)
{
    if (!m_changedSet.contains(pCell)) {
        m_changedSet.insert(pCell);
        m_changed.append(pCell);
    }
    int r = 0, c = 0;
    if (m_pRecord && Locate(pCell, r, c))
        m_pRecord->Capture(pCell, r, c);
}

// Layout waits until the results are written, so a cell touched several times is laid out once.
// pSkip is a cell the caller has laid out itself.
void CFormulaTable::LayoutChanged(CDXTableTypesetArea *pSkip)
{
    for (CDXTableTypesetArea *pCell : qAsConst(m_changed))
        if (pCell != pSkip)
            pCell->Typeset(0, -1);
}

// The references of one formula cell, in code order: a missing row or cell
// gives 5, a formula cell on the walk's path 4; other formula cells are
// gathered in pending to be walked next.
quint8 CFormulaTable::Scan(CDXTableTypesetArea *pCell, const QSet<CDXTableTypesetArea *> &onPath,
                           QVector<CDXTableTypesetArea *> &pending)
{
    int r0 = 0, c0 = 0;
    if (!Locate(pCell, r0, c0))
        return 0;
    QSet<CDXTableTypesetArea *> seen;
    quint8 s = 0;
    // 0 go on, 4 or 5 the walk ends there.
    auto visit = [&](CTableCell *pX) -> quint8 {
        if (!pX || !pX->HasFormula())
            return 0;
        if (onPath.contains(pX))
            return KIND_CYCLE;
        // A formula named several times, as in a range that overlaps a single reference, is put in
        // pending once.
        if (!seen.contains(pX)) {
            seen.insert(pX);
            pending.append(pX);
        }
        return 0;
    };
    forEachRef(pCell->m_pFormulaCode, quint16(r0), quint16(c0), [&](const FormulaRef &ref) {
        if (!ref.bRange) {
            CTableCell *pX = Cell(ref.r1, ref.c1);
            // A single reference to an empty slot is a missing cell, while an empty slot within a
            // range is passed over by visit.
            s = pX ? visit(pX) : quint8(KIND_REF);
            return s == 0;
        }
        for (long r = ref.r1; r <= ref.r2 && r < m_rows.size(); ++r) {
            const CTable *pRow = m_rows.at(int(r));
            for (long c = ref.c1; c <= ref.c2; ++c) {
                if (c >= CellCount(pRow)) {
                    s = KIND_REF;
                    return false;
                }
                if ((s = visit(pRow->m_ppCell.at(int(c)))) != 0)
                    return false;
            }
        }
        // Tested after the rows that exist, so a cycle found in them is reported first. A range
        // over rows 0 to 5 in a table of three rows visits 0 to 2 and then gives 5.
        if (ref.r2 >= m_rows.size())
            s = KIND_REF;
        return s == 0;
    });
    return s;
}

// Depth first over the formula cells this one uses, in the order of their
// references; the first fault found is the answer. Cells whose walk found
// nothing are not walked again: what they reach holds no cycle and no
// missing cell, whatever path leads to them.
quint8 CFormulaTable::Check(CDXTableTypesetArea *pStart, QList<CDXTableTypesetArea *> &path)
{
    // The result is cached only for a walk that starts with an empty path, because with cells
    // already on the path a cycle may be due to them. On a cache hit path stays empty.
    const bool bTop = path.isEmpty();
    if (bTop) {
        const auto it = m_checked.constFind(pStart);
        if (it != m_checked.constEnd())
            return *it;
    }
    struct Frame
    {
        CDXTableTypesetArea *pCell;
        QVector<CDXTableTypesetArea *> pending;
        int nNext = 0;
    };
    QSet<CDXTableTypesetArea *> onPath;
    for (CDXTableTypesetArea *p : qAsConst(path))
        onPath.insert(p);
    // An explicit stack replaces recursion, so a long chain of formulas does not use up the call
    // stack.
    std::vector<Frame> stack;
    auto enter = [&](CDXTableTypesetArea *pCell) -> quint8 {
        path.append(pCell);
        // The cell goes on the path before its references are scanned, so a formula that names
        // itself is found as a cycle. For A reading B and B reading A, scanning B meets A on the
        // path and gives 4.
        onPath.insert(pCell);
        Frame f{pCell, {}, 0};
        const quint8 s = Scan(pCell, onPath, f.pending);
        stack.push_back(std::move(f));
        return s;
    };
    quint8 result = enter(pStart);
    while (result == 0 && !stack.empty()) {
        Frame &f = stack.back();
        if (f.nNext < f.pending.size()) {
            // The cell is copied out first: enter pushes a frame, which may move the vector's
            // storage and leave f dangling. Nothing may use f after that call.
            CDXTableTypesetArea *pNext = f.pending.at(f.nNext++);
            if (!m_clean.contains(pNext))
                result = enter(pNext);
            continue;
        }
        // All that this cell reads has been walked without a fault, so it leaves the path. On a
        // fault the loop stops instead and path keeps the chain of cells that leads to it.
        m_clean.insert(f.pCell);
        onPath.remove(f.pCell);
        path.removeLast();
        stack.pop_back();
    }
    if (bTop)
        m_checked.insert(pStart, result);
    return result;
}

// Answers whether the cell's result changed, which AutoCalc uses to decide on the cells that read
// it. Cells without a formula or outside this table answer false.
bool CFormulaTable::Calc(CDXTableTypesetArea *pCell)
{
    int r = 0, c = 0;
    if (!pCell || !pCell->HasFormula() || !Locate(pCell, r, c))
        return false;
    QList<CDXTableTypesetArea *> path;
    // References are judged before anything is evaluated, so a formula in a cycle or with a
    // missing cell does not reach CalcExpr.
    const quint8 s = Check(pCell, path);
    if (s == KIND_CYCLE || s == KIND_REF) {
        if (s == pCell->m_nResultKind)
            return false;
        Touch(pCell);
        // m_dResult keeps its old number here. It is not read while the kind is an error, and a
        // later number is written even if equal, since the kind differs.
        pCell->m_nResultKind = s;
        DXSetCellText(pCell, s == KIND_CYCLE ? QStringLiteral("#Cyc!") : QStringLiteral("#Ref!"));
        return true;
    }
    CRunExpr run;
    // References in the code are resolved against the formula's own place, so the base must be
    // this cell's row and column.
    run.m_nBaseRow = quint16(r);
    run.m_nBaseCol = quint16(c);
    run.m_pTableCell = this;
    tagValue v;
    const short rc = run.CalcExpr(pCell->m_pFormulaCode.constData(), pCell->m_pFormulaCode.size(), v);
    if (rc == CALC_NUMBER || rc == CALC_BOOLEAN) {
        const quint8 k = rc == CALC_NUMBER ? KIND_NUMBER : KIND_LOGICAL;
        // Kind and value must both match: a logical 1 that becomes the number 1 still counts as a
        // change.
        if (k == pCell->m_nResultKind && v.dValue == pCell->m_dResult)
            return false;
        Touch(pCell);
        // The text is for display; other formulas read m_dResult, so they do not depend on how the
        // number is written out.
        DXSetCellText(pCell, QStringLiteral("%1").arg(v.dValue, 0, 'g', -1));
        pCell->m_dResult = v.dValue;
        pCell->m_nResultKind = k;
    } else if (rc == CALC_TEXT) {
        // The text is the result and what other formulas read of the cell.
        if (pCell->m_nResultKind == KIND_TEXT && pCell->m_strText.chopped(1) == v.strValue)
            return false;
        Touch(pCell);
        DXSetCellText(pCell, v.strValue);
        pCell->m_dResult = 0;
        pCell->m_nResultKind = KIND_TEXT;
    } else {
        if (pCell->m_nResultKind == KIND_ERROR)
            return false;
        Touch(pCell);
        DXSetCellText(pCell, QStringLiteral("#err"));
        pCell->m_nResultKind = KIND_ERROR;
        pCell->m_dResult = 0;
    }
    return true;
}

// Turns the references round: for each cell, the formulas that read it. Built once on first use
// and not refreshed, so formula code has to be in place before the first call of Dependants.
void CFormulaTable::BuildDependants()
{
    m_bDependants = true;
    for (int r = 0; r < m_rows.size(); ++r) {
        CTable *pRow = m_rows.at(r);
        const int n = CellCount(pRow);
        for (int c = 0; c < n; ++c) {
            CTableCell *pX = pRow->m_ppCell.at(c);
            if (!pX || !pX->HasFormula())
                continue;
            auto add = [&](long nRow, long nCol) {
                QVector<CDXTableTypesetArea *> &list = m_dependants[cellKey(nRow, nCol)];
                // Formulas are handled one after another, so a repeat can only be the last entry.
                // One that names the same cell twice is listed once, which the counts in AutoCalc
                // rely on.
                if (list.isEmpty() || list.last() != pX)
                    list.append(pX);
            };
            // Only cells that exist can change, so ranges count as far as the
            // table reaches.
            forEachRef(pX->m_pFormulaCode, quint16(r), quint16(c), [&](const FormulaRef &ref) {
                for (long rr = ref.r1; rr <= ref.r2 && rr < m_rows.size(); ++rr) {
                    // Clipped to each row's own length: columns 0 to 9 over a row of four cells
                    // add columns 0 to 3.
                    const long nLast = std::min<long>(ref.c2, CellCount(m_rows.at(int(rr))) - 1);
                    for (long cc = ref.c1; cc <= nLast; ++cc)
                        add(rr, cc);
                }
                return true;
            });
        }
    }
}

const QVector<CDXTableTypesetArea *> &CFormulaTable::Dependants(CDXTableTypesetArea *pCell)
{
    static const QVector<CDXTableTypesetArea *> s_none;
    if (!m_bDependants)
        BuildDependants();
    int r = 0, c = 0;
    if (!Locate(pCell, r, c))
        return s_none;
    const auto it = m_dependants.constFind(cellKey(r, c));
    return it == m_dependants.constEnd() ? s_none : *it;
}

// Recalculates what depends on pStart, but not pStart itself, whose result the caller has already
// set. Gathers the formulas reached, counts for each the cells it waits for, then works through
// them in dependency order.
bool CFormulaTable::AutoCalc(CDXTableTypesetArea *pStart)
{
    // Every formula reached from pStart through references to it.
    QVector<CDXTableTypesetArea *> nodes{pStart};
    QSet<CDXTableTypesetArea *> reached{pStart};
    // Goes by index because nodes grows while it is walked.
    for (int i = 0; i < nodes.size(); ++i)
        for (CDXTableTypesetArea *pX : Dependants(nodes.at(i)))
            if (!reached.contains(pX)) {
                reached.insert(pX);
                nodes.append(pX);
            }
    QHash<CDXTableTypesetArea *, int> waiting;
    // Counts how many reached cells each formula reads. If B reads A, and C reads A and B, a start
    // at A gives B 1 and C 2, so C is calculated once, after B.
    for (CDXTableTypesetArea *pQ : qAsConst(nodes))
        for (CDXTableTypesetArea *pX : Dependants(pQ))
            if (pX != pStart)
                ++waiting[pX];
    // A cell is recalculated once all the cells it reads are done, and only
    // when one of them changed; pStart counts as changed.
    QSet<CDXTableTypesetArea *> dirty, done{pStart};
    QVector<CDXTableTypesetArea *> ready{pStart};
    bool bChanged = false;
    for (int i = 0; i < ready.size(); ++i) {
        CDXTableTypesetArea *pQ = ready.at(i);
        bool bQChanged = pQ == pStart;
        if (pQ != pStart && dirty.contains(pQ)) {
            bQChanged = Calc(pQ);
            bChanged = bChanged || bQChanged;
        }
        for (CDXTableTypesetArea *pX : Dependants(pQ)) {
            if (pX == pStart)
                continue;
            if (bQChanged)
                dirty.insert(pX);
            // The count falls even when pQ did not change. Otherwise a formula with one changed
            // and one unchanged source would not become ready.
            if (--waiting[pX] == 0) {
                done.insert(pX);
                ready.append(pX);
            }
        }
    }
    // What is left reads itself through a cycle, or reads such a cell: its
    // references decide its result, not the values, so one pass suffices.
    QVector<CDXTableTypesetArea *> left;
    for (CDXTableTypesetArea *pX : qAsConst(nodes))
        if (!done.contains(pX))
            left.append(pX);
    // Row first, then column, so the order does not depend on how the cells were reached.
    std::sort(left.begin(), left.end(), [this](CDXTableTypesetArea *a, CDXTableTypesetArea *b) {
        return m_pos.value(a) < m_pos.value(b);
    });
    for (CDXTableTypesetArea *pX : qAsConst(left))
        bChanged = Calc(pX) || bChanged;
    return bChanged;
}

// --- the cell's formula operations --------------------------------------------------------

int CDXTableTypesetArea::GetFormulaValue(tagValue &value)
{
    value.dValue = 0.0;
    const QString text = m_strText.left(std::max(0, m_strText.size() - 1));
    if (HasFormula()) {
        // Any error kind, from 3 up to the 0xFF of a cell not yet calculated, is passed on as a
        // plain error.
        if (m_nResultKind > KIND_LOGICAL)
            return 3;
        if (m_nResultKind == KIND_TEXT) {
            value.strValue = text;
            return 1;
        }
        value.dValue = m_dResult;
        return m_nResultKind;
    }
    bool bOk = false;
    const double d = text.trimmed().toDouble(&bOk);
    value.dValue = bOk && std::isfinite(d) ? d : 0.0;
    return 0;
}

namespace {

CDXParaTypesetArea *parentParaArea(CDXTableTypesetArea *pCell)
{
    CTable *pRow = pCell->GetTable();
    // Null for a cell without a row, or whose row lies in another kind of area; a CFormulaTable
    // built on that is empty.
    return pRow && pRow->m_pParent ? dynamic_cast<CDXParaTypesetArea *>(pRow->m_pParent) : nullptr;
}

// A recalculation whose changed cells are laid out and recorded as one undo
// step of the document when it ends.
class RecordedPass
{
public:
    explicit RecordedPass(CDXTableTypesetArea *pCell)
        : m_pArea(parentParaArea(pCell)), m_table(m_pArea), m_pRoot(pCell->GetDocumentRoot())
    {
        // While the document replays an undo step, nothing is recorded, as the replay would
        // otherwise add steps of its own.
        if (m_pRoot && !m_pRoot->IsUndoReplaying()) {
            m_pRecord = std::make_unique<CMacroCellFormula>(m_pArea);
            m_table.SetRecord(m_pRecord.get());
        }
    }
    ~RecordedPass() { Finish(nullptr); }
    CFormulaTable &Table() { return m_table; }
    // Runs once: an explicit call names a cell already laid out, and the destructor covers the
    // ways out that make no such call.
    void Finish(CDXTableTypesetArea *pLaidOut)
    {
        if (m_bFinished)
            return;
        m_bFinished = true;
        m_table.LayoutChanged(pLaidOut);
        // The table holds a plain pointer to the record, so it is cleared before the record is
        // handed to the root. An empty record is not handed on and goes with this object.
        m_table.SetRecord(nullptr);
        if (m_pRecord && !m_pRecord->IsEmpty())
            m_pRoot->AddUndoMacro(m_pRecord.release());
    }

private:
    // Must stay declared before m_table: members are initialised in this order, and the table is
    // built from the area.
    CDXParaTypesetArea *m_pArea;
    CFormulaTable m_table;
    CDXDocumentRoot *m_pRoot;
    std::unique_ptr<CMacroCellFormula> m_pRecord;
    bool m_bFinished = false;
};

} // namespace

bool CDXTableTypesetArea::Calc()
{
    if (!HasFormula())
        return false;
    // Leaving the function ends the pass, which lays out the cell and records the undo step if the
    // result changed. Formulas that read this cell are not followed.
    RecordedPass pass(this);
    return pass.Table().Calc(this);
}

bool CDXTableTypesetArea::AutoCalc()
{
    RecordedPass pass(this);
    return pass.Table().AutoCalc(this);
}

quint8 CDXTableTypesetArea::CheckFormulaCell(QList<CDXTableTypesetArea *> &path)
{
    // The table is built anew on each call, so the answer fits the present formulas. After a fault
    // path holds the chain that leads to it.
    CFormulaTable table(parentParaArea(this));
    return table.Check(this, path);
}

bool CDXTableTypesetArea::IsCellRef(int nRow, int nCol)
{
    CTable *pRow = GetTable();
    if (!HasFormula() || !pRow)
        return false;
    bool bFound = false;
    forEachRef(m_pFormulaCode, pRow->GetRow(), quint16(pRow->GetCol(this)), [&](const FormulaRef &ref) {
        bFound = ref.r1 <= nRow && nRow <= ref.r2 && ref.c1 <= nCol && nCol <= ref.c2;
        // Stops at the first hit; going on would let the next reference overwrite bFound.
        return !bFound;
    });
    return bFound;
}

bool CDXTableTypesetArea::IsRefCell()
{
    CFormulaTable table(parentParaArea(this));
    int r = 0, c = 0;
    if (!table.Locate(this, r, c))
        return false;
    // Each row is read until Cell answers null, normally behind its last cell. A formula that
    // names its own cell counts as a reader too.
    for (int nRow = 0; nRow < table.RowCount(); ++nRow)
        for (int nCol = 0; CTableCell *pX = table.Cell(nRow, nCol); ++nCol) {
            if (!pX->HasFormula())
                continue;
            bool bFound = false;
            forEachRef(pX->m_pFormulaCode, quint16(nRow), quint16(nCol), [&](const FormulaRef &ref) {
                bFound = ref.r1 <= r && r <= ref.r2 && ref.c1 <= c && c <= ref.c2;
                return !bFound;
            });
            if (bFound)
                return true;
        }
    return false;
}

void CDXTableTypesetArea::Char(QChar ch, int nKey)
{
    const bool bReturn = nKey == Qt::Key_Return || (nKey == 0 && ch.unicode() == 13);
    CTable *pRow = GetTable();
    CDXParaTypesetArea *pParent = parentParaArea(this);
    // Only for Return at the very start of the first cell, when its row is the first line of the
    // area; otherwise no text position exists above the table.
    if (bReturn && pRow && pParent && m_nCaretPos == 0 && pRow->m_ppCell.value(0) == this
        && pParent->IsTableLine(0) == pRow) {
        // An empty paragraph above a table that starts the area, and the
        // caret goes there.
        pParent->m_nCaretPos = 0;
        pParent->Char(QChar(13), 0);
        KeyDown(Qt::Key_Left, false);
        return;
    }
    if (auto *pCell = dynamic_cast<CTableCell *>(this))
        if (pCell->m_pBiasHead)
            return;
    // Tests for formula text, not code: a cell whose text is present but empty holds no formula
    // and still goes to the dialog.
    if (!HasFormulaText()) {
        if (nKey != Qt::Key_Escape && ch == QLatin1Char('=') && m_nCaretPos == 0)
            OnFormula();
        else
            CDXParaTypesetArea::Char(ch, nKey);
        return;
    }
    // Escape goes on to the base class; any other key opens the dialog, so a formula's result
    // cannot be typed over.
    if (nKey == Qt::Key_Escape)
        CDXParaTypesetArea::Char(ch, nKey);
    else
        OnFormula();
}

// May run in several rounds. When the dialog asks for a cell to be picked, it is parked in the
// root and this returns; the next call takes it back, fills in the pick and shows it again. Only a
// result of 1 changes the cell, and that change, the recalculation and the layout form one undo
// step.
void CDXTableTypesetArea::OnFormula()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CTable *pRow = GetTable();
    if (!pRoot || !pRow)
        return;
    pRoot->DropStaleSelectCellDialog();
    // A cell that has left the document (its row is kept by an undo
    // record, say) opens nothing.
    if (!pRoot->IsInDocument(this))
        return;
    pRoot->m_nBlockStart = -1;
    CDXFormulaDialogHandle *pKept = pRoot->m_pSelectCellDialog && pRoot->m_pSelectCellDialog->IsFormulaDialog()
            ? static_cast<CDXFormulaDialogHandle *>(pRoot->m_pSelectCellDialog.get())
            : nullptr;
    // A pick made for another cell's formula goes back to that cell.
    if (pKept && pRoot->m_pFormulaCellArea && pRoot->m_pFormulaCellArea != this) {
        // There m_pFormulaCellArea equals this, so the call is not passed on again.
        pRoot->m_pFormulaCellArea->OnFormula();
        return;
    }
    if (!pRoot->m_pFormulaCellArea) {
        pRoot->m_pFormulaCellArea = this;
        pRoot->Repaint();
    }

    std::unique_ptr<CDXFormulaDialogHandle> dialog;
    if (pKept) {
        // Ownership moves from the root to the local pointer, so the parked slot is empty while
        // the dialog runs.
        pRoot->m_pSelectCellDialog.release();
        dialog.reset(pKept);
        const QString pick = pickedReference(pRoot);
        if (!pick.isEmpty())
            dialog->m_strSelectCell = pick;
    } else {
        dialog.reset(CDXTableFormulaDialogs::Instance()->CreateFormulaDialog());
        if (!dialog) {
            pRoot->m_pFormulaCellArea = nullptr;
            pRoot->Repaint();
            return;
        }
        dialog->m_strFormula = m_pszFormula.value_or(QString());
        dialog->m_nRow = pRow->GetRow();
        dialog->m_nCol = quint16(pRow->GetCol(this));
    }
    dialog->OnInitDialog();
    const int nResult = dialog->Exec();
    if (nResult == CDXPropertyDialogHandle::kPickCells) {
        // m_pFormulaCellArea stays set here, so the next call knows which cell the parked dialog
        // belongs to.
        pRoot->m_pSelectCellDialog = std::move(dialog);
        return;
    }
    pRoot->m_pFormulaCellArea = nullptr;
    pRoot->Repaint();
    // A cancelled dialog changes nothing.
    if (nResult != 1)
        return;

    RecordedPass pass(this);
    CFormulaTable &table = pass.Table();
    // Comes before any change below, so the undo record gets the old text, code and result kind.
    table.Touch(this);
    bool bChanged = false;
    if (dialog->m_bAsFormula) {
        // A cell that held no formula shows its first result whatever it is.
        if (!HasFormula())
            m_nResultKind = 0xFF;
        m_pszFormula = dialog->m_strSource;
        // The code is cut to kMaxExprCodeLength, and the stored length is taken from the cut code
        // so that both agree.
        const int nCode = std::min<int>(dialog->m_code.size(), kMaxExprCodeLength);
        m_pFormulaCode = dialog->m_code.left(nCode);
        m_nFormulaCodeLen = quint16(nCode);
        bChanged = table.Calc(this);
    } else {
        DXSetCellText(this, dialog->m_strText);
        m_pFormulaCode.clear();
        m_nFormulaCodeLen = 0;
        // Present but empty: the next key typed in the cell opens the dialog.
        m_pszFormula = QString();
    }
    // Laid out even if Calc found no change. Finish gets this cell as the one to skip, so it is
    // not laid out twice.
    Typeset(0, -1);
    pRoot->SetModifiedFlag(true);
    // Dependants are recalculated within the same pass, so their old states go into the same undo
    // step.
    if (bChanged && table.AutoCalc(this))
        pRoot->Repaint();
    pass.Finish(this);
}
