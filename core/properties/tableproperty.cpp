// The table row's property pages (borders, shading, alignment): how the
// selected cells fill them and how their values spread back over the
// cells, their neighbours and the rows a merged cell covers, so that both
// sides of every shared edge stay equal.
#include "properties/propertytableframe.h"

#include "foundation/paradescr.h"
#include "layout/documentroot.h"
#include "properties/propertyfill.h"
#include "properties/propertytablealign.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

namespace {

// The values 0, 1 and 2 follow the order in which CreatePropertyChildDialog appends the pages;
// change both together.
enum { kBorderPage, kFillPage, kAlignPage };

// Selected cells of one row: s .. s + n - 1 (n 0 when none is).
struct RowCells
{
    int s = 0;
    int n = 0;
};

RowCells selected(const CTable *pRow)
{
    RowCells cells;
    // A range reaching past the row's end counts as no selection: start 2 and count 3 in a row of
    // four cells gives 5 > 4, so n stays 0. A null row is accepted too, which lets callers pass
    // GetSiblingTable's result straight in.
    if (pRow && pRow->m_nSelCount > 0 && pRow->m_nSelStart + pRow->m_nSelCount <= pRow->m_ppCell.size()) {
        cells.s = pRow->m_nSelStart;
        cells.n = pRow->m_nSelCount;
    }
    return cells;
}

// The first and last selected lines, when the root's selection is in this
// row's table.
bool selectionLines(CTable *pRow, long &nFirst, long &nLast)
{
    CDXDocumentRoot *pRoot = pRow->GetDocumentRoot();
    if (!pRoot || !pRoot->m_pSelectTable || pRoot->m_pSelectTable->m_pParent != pRow->m_pParent)
        return false;
    // The first line must have selected cells of its own. OnInitPropertyDialogData relies on this
    // when it indexes the top row's cells without testing the count; later lines may still come
    // back with n 0.
    return pRoot->GetSelectTableLine(nFirst, nLast) && selected(pRow->GetSiblingTable(nFirst)).n > 0;
}

// The caret's column in this row: the cell the root's caret is in, else 0.
int caretColumn(CTable *pRow)
{
    CDXDocumentRoot *pRoot = pRow->GetDocumentRoot();
    const int c = pRoot ? pRow->GetCol(pRoot->m_pCurTypesetArea) : -1;
    // An empty row also yields 0, so callers must know that the row has cells before they index
    // with the result.
    return c >= 0 && c < pRow->m_ppCell.size() ? c : 0;
}

// The cell of pRow whose edges hold x (relative to the row's left).
int columnAt(const CTable *pRow, qint32 x)
{
    // m_pColX holds one more entry than there are cells: cell j spans entries j to j + 1. The left
    // edge belongs to the cell and the right edge to the next one, so with edges 0, 100, 200 an x
    // of 100 gives cell 1. An x outside the row falls to the last cell, and an empty row gives -1,
    // which setLeftRight rejects.
    const int n = pRow->m_ppCell.size();
    for (int j = 0; j < n; ++j)
        if (pRow->m_pColX.at(j) <= x && x < pRow->m_pColX.at(j + 1))
            return j;
    return n - 1;
}

// A cell's left and right, with the matching sides of its neighbours.
void setLeftRight(CTable *pRow, int j, const tagTableBorder &left, const tagTableBorder &right)
{
    const int n = pRow->m_ppCell.size();
    if (j < 0 || j >= n)
        return;
    pRow->m_ppCell.at(j)->m_border[CTableCell::Left] = left;
    pRow->m_ppCell.at(j)->m_border[CTableCell::Right] = right;
    // A shared edge is stored twice, as the right side of one cell and the left side of the next,
    // so both copies are written together.
    if (j > 0)
        pRow->m_ppCell.at(j - 1)->m_border[CTableCell::Right] = left;
    if (j + 1 < n)
        pRow->m_ppCell.at(j + 1)->m_border[CTableCell::Left] = right;
}

// In the row on nLine, the cells lying within [x1, x2] get the border on
// the side; with bRun only an exact run from x1 to x2 does.
void setSideWithin(CTable *pRow, long nLine, qint32 x1, qint32 x2, int side, const tagTableBorder &border, bool bRun)
{
    CTable *pOther = nLine >= 0 ? pRow->GetSiblingTable(nLine) : nullptr;
    if (!pOther || pOther->m_ppCell.isEmpty())
        return;
    const QVector<qint32> &x = pOther->m_pColX;
    const int n = pOther->m_ppCell.size();
    // With edges 0, 100, 200, 300, the span 100 to 300 matches cells 1 and 2. For 100 to 250 there
    // is no edge at 250: with bRun nothing is changed, without it cell 1 alone gets the border.
    if (bRun && (!x.contains(x1) || !x.contains(x2)))
        return;
    for (int j = 0; j < n; ++j)
        if (x.at(j) >= x1 && x.at(j + 1) <= x2)
            pOther->m_ppCell.at(j)->m_border[side] = border;
}

} // namespace

void CTable::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    pages.append(new CPropertyTableFrame(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_BORDER"));
    pages.append(new CPropertyFill(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_SHADING"));
    pages.append(new CPropertyTableAlign(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_ALIGN"));
}

// Collects the cells that a save of the fill or alignment page changes: the selected ones row by
// row from left to right, or the caret's cell when there is no usable selection. The first entry
// is the one whose values those two pages show. The list is empty when there is no selection and
// this row has no cells.
QVector<CTableCell *> CTable::PropertyCells()
{
    QVector<CTableCell *> cells;
    long nFirst = -1, nLast = -1;
    if (selectionLines(this, nFirst, nLast)) {
        for (long l = nFirst; l <= nLast; ++l) {
            CTable *pRow = GetSiblingTable(l);
            const RowCells sel = selected(pRow);
            for (int j = sel.s; j < sel.s + sel.n; ++j)
                cells.append(pRow->m_ppCell.at(j));
        }
    } else if (!m_ppCell.isEmpty()) {
        cells.append(m_ppCell.at(caretColumn(this)));
    }
    return cells;
}

void CTable::OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pPage)
{
    const QVector<CTableCell *> cells = PropertyCells();
    // value(0) returns null for an empty list, where at(0) would assert.
    CTableCell *pCell = cells.value(0);
    if (!pCell)
        return;
    if (nPage == kBorderPage) {
        auto *pFrame = qobject_cast<CPropertyTableFrame *>(pPage);
        if (!pFrame)
            return;
        pFrame->m_pRootArea = GetDocumentRoot();
        long nFirst = -1, nLast = -1;
        // Without a selection the page describes the caret's cell alone, so both multi flags are
        // cleared and the inner lines are left as the page has them.
        if (!selectionLines(this, nFirst, nLast)) {
            pFrame->m_bMultiRow = pFrame->m_bMultiCol = false;
            pFrame->m_tbLeft = pCell->m_border[CTableCell::Left];
            pFrame->m_tbRight = pCell->m_border[CTableCell::Right];
            pFrame->m_tbTop = pCell->m_border[CTableCell::Top];
            pFrame->m_tbBottom = pCell->m_border[CTableCell::Bottom];
            return;
        }
        pFrame->m_bMultiRow = nFirst != nLast;
        pFrame->m_bMultiCol = false;
        // The search ends at the first row with two or more selected cells. The right side of that
        // row's first selected cell stands for the inner vertical lines, even where other rows
        // differ.
        for (long l = nFirst; l <= nLast && !pFrame->m_bMultiCol; ++l) {
            CTable *pRow = GetSiblingTable(l);
            const RowCells sel = selected(pRow);
            if (sel.n > 1) {
                pFrame->m_bMultiCol = true;
                pFrame->m_tbInnerVert = pRow->m_ppCell.at(sel.s)->m_border[CTableCell::Right];
            }
        }
        CTable *pTop = GetSiblingTable(nFirst);
        const RowCells top = selected(pTop);
        // The outer left, top and right come from the first selected row, and so does the inner
        // horizontal line, taken from the bottom of its first cell. Mixed borders elsewhere in the
        // block are not detected.
        pFrame->m_tbTop = pTop->m_ppCell.at(top.s)->m_border[CTableCell::Top];
        pFrame->m_tbLeft = pTop->m_ppCell.at(top.s)->m_border[CTableCell::Left];
        pFrame->m_tbRight = pTop->m_ppCell.at(top.s + top.n - 1)->m_border[CTableCell::Right];
        if (pFrame->m_bMultiRow)
            pFrame->m_tbInnerHorz = pTop->m_ppCell.at(top.s)->m_border[CTableCell::Bottom];
        // The last line may be one a merged cell covers, without a selection
        // of its own: the bottom comes from the last row that has one.
        for (long l = nLast; l >= nFirst; --l) {
            CTable *pRow = GetSiblingTable(l);
            const RowCells sel = selected(pRow);
            if (sel.n > 0) {
                pFrame->m_tbBottom = pRow->m_ppCell.at(sel.s)->m_border[CTableCell::Bottom];
                break;
            }
        }
    } else if (nPage == kFillPage) {
        if (auto *pFill = qobject_cast<CPropertyFill *>(pPage))
            pFill->m_propertyFill = pCell->m_fill;
    } else if (nPage == kAlignPage) {
        auto *pAlign = qobject_cast<CPropertyTableAlign *>(pPage);
        if (!pAlign)
            return;
        // The first paragraph of the first cell speaks for the whole selection. A cell without
        // paragraphs, or one whose paragraph does not resolve, shows the alignment of a default
        // CParaDescr.
        CParaDescr *pPara = pCell->m_arrwParaDsr.isEmpty() ? nullptr
                                                           : pCell->ResolveParaID(pCell->m_arrwParaDsr.first(), nullptr);
        pAlign->m_nHorzAlign = pPara ? pPara->m_nAlign : CParaDescr().m_nAlign;
        pAlign->m_nCellAlignByte = pCell->m_byVertAlign;
    }
}

bool CTable::OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pPage)
{
    // The cells are worked out anew from the current selection or caret, not remembered from when
    // the page was filled.
    const QVector<CTableCell *> cells = PropertyCells();
    if (nPage == kFillPage) {
        if (auto *pFill = qobject_cast<CPropertyFill *>(pPage))
            for (CTableCell *pCell : cells)
                pCell->m_fill = pFill->m_propertyFill;
        return true;
    }
    if (nPage == kAlignPage) {
        if (auto *pAlign = qobject_cast<CPropertyTableAlign *>(pPage))
            for (CTableCell *pCell : cells) {
                pCell->SetAlign(pAlign->m_nHorzAlign, pAlign->m_nCellAlignByte);
                // The new alignment is applied before the cell is typeset, so that the layout is
                // computed with it.
                pCell->Typeset(0, -1);
            }
        return true;
    }
    auto *pFrame = nPage == kBorderPage ? qobject_cast<CPropertyTableFrame *>(pPage) : nullptr;
    if (!pFrame || cells.isEmpty())
        return true;
    long nFirst = -1, nLast = -1;
    qint32 xa = 0, xb = 0, ya = 0, yb = 0;
    // ya and yb hold real edges just when the last line has selected cells. Otherwise this stays
    // false, and the row below the block is not matched against a span of 0 to 0.
    bool bBelow = false;
    if (selectionLines(this, nFirst, nLast)) {
        for (long l = nFirst; l <= nLast; ++l) {
            CTable *pRow = GetSiblingTable(l);
            const RowCells sel = selected(pRow);
            if (sel.n == 0)
                continue;
            const int s = sel.s, e = sel.s + sel.n - 1;
            pRow->FillLeftRightBorder(s, e, pFrame);
            // The block's first row takes the outer top and its last row the outer bottom; in
            // between, the bottom of one row and the top of the next both take m_tbInnerHorz. For
            // a single selected line both tests hold, so no inner line is used.
            pRow->FillTopBorder(s, e, l == nFirst ? pFrame->m_tbTop : pFrame->m_tbInnerHorz);
            pRow->FillBottomBorder(s, e, l == nLast ? pFrame->m_tbBottom : pFrame->m_tbInnerHorz);
            if (l == nFirst) {
                xa = pRow->m_pColX.at(s);
                xb = pRow->m_pColX.at(e + 1);
            }
            if (l == nLast) {
                ya = pRow->m_pColX.at(s);
                yb = pRow->m_pColX.at(e + 1);
                bBelow = true;
            }
            for (int j = s; j <= e; ++j) {
                const int nMerge = pRow->m_ppCell.at(j)->m_nMerge;
                if (nMerge > 0 && l + nMerge >= nLast)
                    setSideWithin(pRow, l + nMerge + 1, pRow->m_pColX.at(j), pRow->m_pColX.at(j + 1),
                                  CTableCell::Top, pFrame->m_tbBottom, false);
            }
        }
    } else {
        const int b = caretColumn(this);
        // Treats the caret's cell as a block of one line, so that the calls for the outside rows
        // serve both cases. Non-empty cells were checked above, which makes column b valid.
        nFirst = nLast = m_nAnchorLine;
        FillLeftRightBorder(b, b, pFrame);
        FillTopBorder(b, b, pFrame->m_tbTop);
        FillBottomBorder(b, b, pFrame->m_tbBottom);
        const int nMerge = m_ppCell.at(b)->m_nMerge;
        if (nMerge > 0)
            setSideWithin(this, nLast + nMerge + 1, m_pColX.at(b), m_pColX.at(b + 1), CTableCell::Top,
                          pFrame->m_tbBottom, false);
        xa = ya = m_pColX.at(b);
        xb = yb = m_pColX.at(b + 1);
        bBelow = true;
    }
    // The cells just outside whose edges are the block's take its outer lines.
    setSideWithin(this, nFirst - 1, xa, xb, CTableCell::Bottom, pFrame->m_tbTop, true);
    if (bBelow)
        setSideWithin(this, nLast + 1, ya, yb, CTableCell::Top, pFrame->m_tbBottom, true);
    return true;
}

// Writes the vertical lines of one row's block, from nFirst to nLast inclusive, then repeats them
// in the rows its merged cells cover. A missing page or a range outside the row changes nothing.
void CTable::FillLeftRightBorder(long nFirst, long nLast, CPropertyTableFrame *pPage)
{
    const int n = m_ppCell.size();
    if (!pPage || nFirst < 0 || nLast >= n || nFirst > nLast)
        return;
    m_ppCell.at(int(nFirst))->m_border[CTableCell::Left] = pPage->m_tbLeft;
    m_ppCell.at(int(nLast))->m_border[CTableCell::Right] = pPage->m_tbRight;
    // Sets both copies of an inner edge: for cells 1 to 3 these are the edges 1|2 and 2|3. A
    // single cell gives no pass through the loop.
    for (long k = nFirst; k < nLast; ++k) {
        m_ppCell.at(int(k))->m_border[CTableCell::Right] = pPage->m_tbInnerVert;
        m_ppCell.at(int(k + 1))->m_border[CTableCell::Left] = pPage->m_tbInnerVert;
    }
    if (nFirst > 0)
        m_ppCell.at(int(nFirst - 1))->m_border[CTableCell::Right] = pPage->m_tbLeft;
    if (nLast + 1 < n)
        m_ppCell.at(int(nLast + 1))->m_border[CTableCell::Left] = pPage->m_tbRight;
    // The rows a merged cell covers carry its sides: the outer ones at the
    // block's edges, the inner ones inside it.
    for (long k = nFirst; k <= nLast; ++k) {
        const int nMerge = m_ppCell.at(int(k))->m_nMerge;
        for (long l = m_nAnchorLine + 1; nMerge > 0 && l <= long(m_nAnchorLine) + nMerge; ++l) {
            CTable *pRow = GetSiblingTable(l);
            if (!pRow || pRow->m_ppCell.isEmpty())
                continue;
            // Rows may be divided differently, so the covered cell is found by its left edge and
            // not by the index k.
            setLeftRight(pRow, columnAt(pRow, m_pColX.at(int(k))), k == nFirst ? pPage->m_tbLeft : pPage->m_tbInnerVert,
                         k == nLast ? pPage->m_tbRight : pPage->m_tbInnerVert);
        }
    }
}

void CTable::FillTopBorder(long nFirst, long nLast, tagTableBorder &border)
{
    // Both ends are clamped to the row, so a range partly outside it changes the cells it does
    // hit. Rows above are left to the caller, which sets their matching sides with setSideWithin.
    for (long j = std::max(0L, nFirst); j <= nLast && j < m_ppCell.size(); ++j)
        m_ppCell.at(int(j))->m_border[CTableCell::Top] = border;
}

void CTable::FillBottomBorder(long nFirst, long nLast, tagTableBorder &border)
{
    for (long j = std::max(0L, nFirst); j <= nLast && j < m_ppCell.size(); ++j)
        m_ppCell.at(int(j))->m_border[CTableCell::Bottom] = border;
}
