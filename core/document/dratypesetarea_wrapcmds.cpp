// How floating objects sit relative to the text: the text-wrap command, the
// change of an object's placement with its undo record, moving a table
// between the text and a floating table box, and scrolling to a page.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/macrorecords.h"
#include "foundation/geometrycombo.h"
#include "layout/aroundblock.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetroot.h"
#include "shapes/textframe.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>

namespace {

enum : quint8 {
    kInText = 0x01,
    kInTextToo = 0x03,
    kFront = 0x40,
    kBehind = 0x80,
};

bool IsInTextKind(quint8 r) { return r == kInText || r == kInTextToo; }
bool IsWrapKind(quint8 r) { return r == 0x10 || r == 0x20 || r == 0x30; }
bool IsPlacement(quint8 r) { return IsInTextKind(r) || IsWrapKind(r) || r == kFront || r == kBehind; }

// Where an object stands in its area: a list number and an index in it, or
// (list -1) the position of its character.
struct Place
{
    int nList = -1;
    long nIndex = -1;
};

// The list of area A that holds objects of a placement, and its number.
QVector<CDrawObject*>* ListOf(CDXParaTypesetArea* A, quint8 relation, int* pNumber = nullptr)
{
    QVector<CDrawObject*>* list = A->GetObjectList(relation);
    if (pNumber) {
        *pNumber = -1;
        for (int i = 0; i < A->GetObjectListCount(); ++i)
            if (A->GetObjectListAt(i) == list)
                *pNumber = i;
    }
    return list;
}

// Puts an object into a list at the hinted index (when it is this list's
// and in range), else at the end.
void PutInList(CDXParaTypesetArea* A, quint8 relation, CDrawObject* object, const Place* hint)
{
    int number = -1;
    QVector<CDrawObject*>* list = ListOf(A, relation, &number);
    if (hint && hint->nList == number && hint->nIndex >= 0 && hint->nIndex <= list->size())
        list->insert(int(hint->nIndex), object);
    else
        list->append(object);
}

long AreaYOf(CDXParaTypesetArea* A, const QRect& r) { return r.bottom() - A->GetRect().top(); }

// Sets the placement of F to mode, moving it between A's lists and in or
// out of the text. A hint names the place the object is to take (undo puts
// it back where it was); without one it goes where the command puts it.
// Answers false, changing nothing, when the change cannot be made.
bool ApplyTextRelation(CGeometryObject* F, quint8 mode, const Place* hint, Place* before)
{
    if (!F || F->IsDeriveChild() || !IsPlacement(mode))
        return false;
    const quint8 u = F->GetTextRelation();
    auto* A = dynamic_cast<CDXParaTypesetArea*>(F->GetParentAreaObject());
    if (mode == u || !A)
        return false;
    Place old;
    if (!CDXAreaPath::Locate(A, F, old.nList, old.nIndex))
        return false;
    if (before)
        *before = old;
    const QRect R = F->GetRect();
    const long oldLine = F->m_nAnchorLine;

    if (IsInTextKind(u) && IsInTextKind(mode)) {
        F->SetTextRelation(mode);
        return true;
    }
    if (IsInTextKind(u)) {
        // Out of the text: the object's character goes, the object floats
        // where it stood.
        const long p = old.nIndex;
        const int k = A->m_arrEmbedObject.indexOf(F);
        if (old.nList >= 0 || p < 0 || k < 0)
            return false;
        A->m_strText.remove(int(p), 1);
        A->m_arrwFontDsr.remove(int(p));
        A->ChangeBehindCaretLine(-1, int(p));
        A->RemoveEmbedObjectAt(k);
        F->SetTextRelation(mode);
        A->SetDrawObjectPos(R.topLeft(), F);
        F->ResetSubAreaPos();
        PutInList(A, mode, F, hint);
        if (IsWrapKind(mode))
            A->ChangeAroundBlock(F, 0);
        const long from = std::max<long>(0, std::min<long>(oldLine, F->m_nAnchorLine));
        A->Typeset(from, IsWrapKind(mode) ? AreaYOf(A, F->GetRect()) : -1);
        return true;
    }
    QVector<CDrawObject*>* from = A->GetObjectListAt(old.nList);
    if (!from)
        return false;
    if (IsInTextKind(mode)) {
        // Into the text at the character under the object's top-left.
        if (A->m_arrEmbedObject.size() >= 0x7FFF)
            return false;
        long line = 0;
        long p = -1;
        if (hint && hint->nList < 0 && hint->nIndex >= 0 && hint->nIndex < A->GetTextLength()) {
            p = hint->nIndex;
            line = A->GetLineNo(unsigned(p));
        } else {
            p = A->GetCharPos(DXRoot::LogicToDevice(A, R.topLeft()), line);
        }
        p = std::clamp<long>(p, 0, std::max<long>(0, A->GetTextLength() - 1));
        line = A->GetLineNo(unsigned(p));
        // A table row stands alone on its line.
        if (A->IsTableLine(line))
            return false;
        A->m_strText.insert(int(p), QChar(' '));
        A->m_arrwFontDsr.insert(int(p), quint16(DX_OBJECT_MARK | A->m_arrEmbedObject.size()));
        A->ChangeBehindCaretLine(1, int(p));
        A->m_arrEmbedObject.append(F);
        F->m_nAnchorLine = qint32(line);
        F->SetTextRelation(mode);
        if (IsWrapKind(u))
            A->ChangeAroundBlock(F, 1);
        from->removeAt(int(old.nIndex));
        A->Typeset(std::max<long>(0, std::min(line, oldLine)), -1);
        return true;
    }
    // From one floating list to another.
    if (IsWrapKind(u))
        A->ChangeAroundBlock(F, 1);
    from->removeAt(int(old.nIndex));
    F->SetTextRelation(mode);
    PutInList(A, mode, F, hint);
    if (IsWrapKind(mode))
        A->ChangeAroundBlock(F, 0);
    if (IsWrapKind(u) || IsWrapKind(mode))
        A->Typeset(std::max<long>(0, F->m_nAnchorLine), AreaYOf(A, F->GetRect()));
    return true;
}

// Lines of the selected rows (widened to the rows merged down from them),
// and the area that holds them.
bool SelectedTableLines(CDXDraTypesetArea* root, CDXParaTypesetArea*& A, long& first, long& last)
{
    CTable* selected = root->m_pSelectTable;
    A = selected ? dynamic_cast<CDXParaTypesetArea*>(selected->m_pParent) : nullptr;
    const long pos = A ? A->GetEmbedObjectPos(selected) : -1;
    if (pos < 0)
        return false;
    const long count = A->GetLineCount();
    first = last = A->GetLineNo(unsigned(pos));
    auto hasSelection = [&](long line) {
        CTable* row = A->IsTableLine(line);
        return row && row->m_nSelCount > 0;
    };
    while (first > 0 && hasSelection(first - 1))
        --first;
    while (last + 1 < count && hasSelection(last + 1))
        ++last;
    for (long line = last; line >= first; --line)
        if (CTable* row = A->IsTableLine(line))
            for (CTableCell* cell : qAsConst(row->m_ppCell))
                if (cell)
                    last = std::max<long>(last, line + cell->m_nMerge);
    last = std::min(last, count - 1);
    for (long line = first; line <= last; ++line)
        if (!A->IsTableLine(line))
            return false;
    return true;
}

// Moves the rows of lines first .. first + n - 1 of A into the box's area,
// which holds nothing but its paragraph end; each row keeps a line of its
// own there. False, changing nothing, when the rows would leave A without
// its final paragraph end.
bool RowsIntoBox(CDXParaTypesetArea* A, long first, int n, CDrawObject_Geometry_TableBox* box)
{
    CDXTypesetArea* inner = box->GetFloatTypesetArea();
    const long t = A->GetLineStart(first);
    if (!inner || n < 1 || t + 2 * n >= A->GetTextLength() || !inner->m_arrEmbedObject.isEmpty())
        return false;
    QVector<CTable*> rows;
    for (long j = first; j < first + n; ++j)
        if (CTable* row = A->IsTableLine(j))
            rows.append(row);
    if (rows.size() != n)
        return false;
    for (int k = 0; k < n; ++k) {
        CTable* row = rows.at(k);
        const bool last = k + 1 == n;
        inner->m_strText.insert(2 * k, last ? QStringLiteral(" ") : QStringLiteral(" \r"));
        inner->m_arrwFontDsr.insert(2 * k, quint16(DX_OBJECT_MARK | k));
        if (!last)
            inner->m_arrwFontDsr.insert(2 * k + 1, quint16(0));
        inner->m_arrEmbedObject.append(row);
        row->m_pParent = inner;
        row->m_nAnchorLine = k;
        row->m_nSelCount = 0;
    }
    inner->ChangeBehindCaretLine(2 * n - 1, 0);
    QVector<int> indexes;
    for (CTable* row : qAsConst(rows))
        indexes.append(A->m_arrEmbedObject.indexOf(row));
    A->RemoveLine(first, n);
    A->m_strText.remove(int(t), 2 * n);
    A->m_arrwFontDsr.remove(int(t), 2 * n);
    A->ChangeBehindCaretLine(-2 * n, int(t));
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    for (int i : qAsConst(indexes))
        A->RemoveEmbedObjectAt(i);
    return true;
}

// Rows of the box's area in order, or none when the area holds anything
// but rows on lines of their own.
QVector<CTable*> RowsOfBox(CDrawObject_Geometry_TableBox* box)
{
    CDXTypesetArea* inner = box->GetFloatTypesetArea();
    QVector<CTable*> rows;
    const long n = inner ? inner->GetLineCount() : 0;
    for (long g = 0; g < n; ++g) {
        CTable* row = DXTableRowOnLine(inner, g);
        if (!row)
            break;
        rows.append(row);
    }
    if (!inner || rows.size() != inner->m_arrEmbedObject.size())
        return {};
    return rows;
}

// Moves the box's rows into A's text at position t, a line each; the box's
// area is left empty.
void RowsOutOfBox(CDXParaTypesetArea* A, CDrawObject_Geometry_TableBox* box, const QVector<CTable*>& rows,
                  long t, long line)
{
    for (int g = 0; g < rows.size(); ++g) {
        CTable* row = rows.at(g);
        A->m_strText.insert(int(t + 2 * g), QStringLiteral(" \r"));
        A->m_arrwFontDsr.insert(int(t + 2 * g), quint16(0));
        A->m_arrwFontDsr.insert(int(t + 2 * g), quint16(DX_OBJECT_MARK | A->m_arrEmbedObject.size()));
        A->m_arrEmbedObject.append(row);
        row->m_pParent = A;
        row->m_nAnchorLine = qint32(line);
    }
    CDXTypesetArea* inner = box->GetFloatTypesetArea();
    inner->m_arrEmbedObject.clear();
    inner->Init(0);
    A->ChangeBehindCaretLine(2 * rows.size(), int(t));
}

// Lays A out from the line the rows joined. That line may have stood below
// the box the rows came from; the layout starts at a line's own place, so
// it is first put back directly under the line above.
void RelayoutJoinedLine(CDXParaTypesetArea* A, long line, long yLimit)
{
    if (line > 0 && line < A->GetLineCount()) {
        int below = 0, above = 0;
        A->GetLineInterval(line - 1, nullptr, nullptr, &below);
        A->GetLineInterval(line, &above, nullptr, nullptr);
        const long y = A->GetLineYPos(line - 1) + A->GetLineHeight(line - 1) + below + above;
        if (A->GetLineYPos(line) > y)
            A->SetLineYPos(line, y);
    }
    A->Typeset(line, yLimit);
}

// Takes the box off A's lists (and its wrap block); false when A lacks it.
bool TakeBoxOut(CDXParaTypesetArea* A, CDrawObject_Geometry_TableBox* box, Place& place)
{
    if (!CDXAreaPath::Locate(A, box, place.nList, place.nIndex) || place.nList < 0)
        return false;
    if (IsWrapKind(box->GetTextRelation()))
        A->ChangeAroundBlock(box, 1);
    A->GetObjectListAt(place.nList)->removeAt(int(place.nIndex));
    return true;
}

// Files the box in A's list of its placement and places it at P.
void PutBoxIn(CDXParaTypesetArea* A, CDrawObject_Geometry_TableBox* box, QPoint P, const Place* hint)
{
    box->m_pParent = A;
    A->SetDrawObjectPos(P, box);
    box->Init2();
    PutInList(A, box->GetTextRelation(), box, hint);
    if (IsWrapKind(box->GetTextRelation()))
        A->ChangeAroundBlock(box, 0);
}

// Lays A out after a conversion: to the box's bottom when it is wrapped,
// else to the end.
void RelayoutAfterBox(CDXParaTypesetArea* A, long line, CDrawObject* box, bool wrapped)
{
    A->Typeset(std::max<long>(0, line), wrapped && box ? AreaYOf(A, box->GetRect()) : -1);
}

// The area a caret inside the box falls back to when the box leaves.
void LeaveBox(CDXDraTypesetArea* root, CDXParaTypesetArea* A, CDrawObject* box, long caret)
{
    if (root->m_pFocusDrawObject == box)
        root->LoseFocus();
    CDXTypesetArea* cur = root->m_pCurTypesetArea;
    for (CDrawObject* p = cur; p; p = p->m_pParent) {
        if (p == box) {
            root->m_pCurTypesetArea = A;
            A->m_nCaretPos = std::clamp<long>(caret, 0, std::max<long>(0, A->GetTextLength() - 1));
            root->m_nBlockStart = -1;
            break;
        }
    }
}

} // namespace

// --- the text-wrap command ----------------------------------------------------------

void CDXDraTypesetArea::OnObjectTextRalation()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::TextWrap))
        return;
    CDrawObject* focus = m_pFocusDrawObject;
    if (focus && focus->IsAroundByDefault() && !focus->IsDeriveChild()) {
        quint8 placement = focus->GetTextRelation();
        if (!dialogs->RunTextWrap(placement))
            return;
        if (auto* box = dynamic_cast<CDrawObject_Geometry_TableBox*>(focus))
            ChangeFloatTableToEmbedTable(box);
        else
            ChangeObjectTextRalation(placement);
        return;
    }
    if (m_pSelectTable) {
        quint8 placement = kInText;
        if (dialogs->RunTextWrap(placement))
            ChangeEmbedTableToFloatTable(placement);
    }
}

bool CDXDraTypesetArea::ChangeObjectTextRalation(quint8 mode)
{
    auto* F = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (!F || F == static_cast<CGeometryObject*>(m_pTempCombo))
        return false;
    const quint8 u = F->GetTextRelation();
    Place before;
    if (!ApplyTextRelation(F, mode, nullptr, &before))
        return false;
    auto* macro = new CMacroObjectTextRelation(F, u, mode);
    macro->m_nOldList = before.nList;
    macro->m_nOldIndex = before.nIndex;
    AddUndoMacro(macro);
    SetModifiedFlag(true);
    Repaint();
    return true;
}

// --- tables and table boxes ---------------------------------------------------------

bool CDXDraTypesetArea::ChangeEmbedTableToFloatTable(quint8 mode)
{
    if (IsInTextKind(mode))
        return true;
    if (!IsPlacement(mode))
        return false;
    CDXParaTypesetArea* A = nullptr;
    long first = -1, last = -1;
    if (!SelectedTableLines(this, A, first, last))
        return false;
    const int n = int(last - first + 1);
    const long t = A->GetLineStart(first);
    const QPoint P = A->GetLineRect(first).topLeft();
    long width = 0, height = 0;
    for (long j = first; j <= last; ++j) {
        CTable* row = A->IsTableLine(j);
        width = std::max<long>(width, row->m_nWidth);
        height += row->m_nHeight;
    }
    auto* box = new CDrawObject_Geometry_TableBox(std::max<long>(1, width), std::max<long>(1, height));
    box->m_pParent = A;
    box->Init(0);
    if (!RowsIntoBox(A, first, n, box)) {
        delete box;
        return false;
    }
    m_pSelectTable = nullptr;
    m_nBlockStart = -1;
    if (m_pCurTypesetArea != A) {
        m_pCurTypesetArea = A;
        A->m_nCaretPos = std::clamp<long>(t, 0, std::max<long>(0, A->GetTextLength() - 1));
    } else if (A->m_nCaretPos > t) {
        A->m_nCaretPos = std::max<qint64>(t, A->m_nCaretPos - 2 * n);
    }
    box->SetTextRelation(mode);
    PutBoxIn(A, box, P, nullptr);
    m_pFocusDrawObject = box;
    RelayoutAfterBox(A, first, box, IsWrapKind(mode));
    box->GetFloatTypesetArea()->Typeset(DX_TYPESET_ALL, -1);
    AddUndoMacro(new CMacroTableConversion(A, box, t, n, false));
    SetModifiedFlag(true);
    Repaint();
    return true;
}

bool CDXDraTypesetArea::ChangeFloatTableToEmbedTable(CDrawObject_Geometry_TableBox* box)
{
    if (!box || IsInTextKind(box->GetTextRelation()))
        return false;
    auto* A = dynamic_cast<CDXParaTypesetArea*>(box->m_pParent);
    const QVector<CTable*> rows = RowsOfBox(box);
    if (!A || rows.isEmpty() || A->m_arrEmbedObject.size() + rows.size() > 0x7FFF)
        return false;
    // Rows go in before the paragraph the box hangs on, never inside one.
    const long line = std::clamp<long>(box->m_nAnchorLine, 0, std::max<long>(0, A->GetLineCount() - 1));
    long t = A->GetLineStart(line);
    while (t > 0 && A->m_strText.at(int(t - 1)).unicode() != 13)
        --t;
    const long firstLine = A->GetLineNo(unsigned(t));
    const bool wrapped = IsWrapKind(box->GetTextRelation());
    const QRect boxRect = box->GetRect();
    Place place;
    if (!TakeBoxOut(A, box, place))
        return false;
    LeaveBox(this, A, box, t);
    RowsOutOfBox(A, box, rows, t, firstLine);
    if (m_pCurTypesetArea == A && A->m_nCaretPos >= t)
        A->m_nCaretPos += 2 * rows.size();
    RelayoutJoinedLine(A, firstLine, wrapped ? AreaYOf(A, boxRect) : -1);
    // The emptied box stays with the record so that undo can bring it back.
    AddUndoMacro(new CMacroTableConversion(A, box, t, rows.size(), true, place.nList, place.nIndex));
    SetModifiedFlag(true);
    Repaint();
    OnIdle();
    return true;
}

void CDXDraTypesetArea::LocatePage(int page)
{
    if (page < 0 || page >= GetPageCount())
        return;
    const long origin = page * pagePixelHeight() + long(m_nPageGap) * (page + 1);
    CDXTypesetArea* text = GetRootTextArea();
    m_pCurTypesetArea = text;
    m_nBlockStart = -1;
    // The page table holds the line after each page's last line.
    const long line = page == 0 ? 0 : PageEnds().value(page - 1, 0);
    text->m_nCaretPos = line < text->GetLineCount() ? text->GetLineStart(line) : 0;
    m_nScrollY = origin;
    setVScrollValue(int(origin + GetHorzRulerHeight()));
    Repaint();
    OnIdle();
}

// --- cell-picking dialogs ------------------------------------------------------------

void CDXDraTypesetArea::ReturnSelectCellDialog()
{
    if (!m_pSelectCellDialog || DropStaleSelectCellDialog())
        return;
    if (!m_pSelectCellDialog->IsFormulaDialog())
        OnObjectProperty();
    else if (CDXTableTypesetArea* cell = m_pFormulaCellArea)
        cell->OnFormula();
}

void CDXDraTypesetArea::DrawTableExtra(QPainter& painter)
{
    CDXTableTypesetArea* cell = m_pFormulaCellArea;
    if (CTable* row = cell ? cell->GetTable() : nullptr)
        row->DrawCellCoord(painter);
}

// --- undo records -------------------------------------------------------------------

CMacroObjectTextRelation::CMacroObjectTextRelation(CGeometryObject* pObject, unsigned char byOldRelation,
                                                   unsigned char byNewRelation)
    : CMacroBase(pObject ? pObject->GetParentTypesetArea() : nullptr, -1, 2, true),
      m_pObject(pObject), m_byOldRelation(byOldRelation), m_byNewRelation(byNewRelation)
{
    CDXAreaPath::Locate(m_pTypesetArea, pObject, m_nNewList, m_nNewIndex);
}

bool CMacroObjectTextRelation::ResolveTarget()
{
    return CMacroBase::ResolveTarget() && m_pTypesetArea;
}

void CMacroObjectTextRelation::Apply(bool bToNew)
{
    const int list = bToNew ? m_nOldList : m_nNewList;
    const long index = bToNew ? m_nOldIndex : m_nNewIndex;
    auto* object = dynamic_cast<CGeometryObject*>(CDXAreaPath::ObjectAt(m_pTypesetArea, list, index));
    CDXDraTypesetArea* root = m_pTypesetArea ? m_pTypesetArea->GetRoot() : nullptr;
    if (!object || !root)
        return;
    root->RemoveTempCombo();
    root->m_pFocusDrawObject = object;
    m_pObject = object;
    const Place hint{bToNew ? m_nNewList : m_nOldList, bToNew ? m_nNewIndex : m_nOldIndex};
    ApplyTextRelation(object, bToNew ? m_byNewRelation : m_byOldRelation, &hint, nullptr);
    root->m_bRedraw = true;
}

void CMacroObjectTextRelation::Undo() { Apply(false); }
void CMacroObjectTextRelation::Redo() { Apply(true); }

CMacroTableConversion::CMacroTableConversion(CDXTypesetArea* pArea, CDrawObject_Geometry_TableBox* pBox,
                                             long nTextPos, int nRows, bool bBoxOut, int nList, long nIndex)
    : CMacroBase(pArea, -1, 2, true), m_nTextPos(qint32(nTextPos)), m_nRows(nRows), m_nList(nList),
      m_nIndex(nIndex), m_bBoxOut(bBoxOut)
{
    if (bBoxOut)
        m_pBox = pBox;
    else
        CDXAreaPath::Locate(pArea, pBox, m_nList, m_nIndex);
}

CMacroTableConversion::~CMacroTableConversion()
{
    if (m_bBoxOut)
        delete m_pBox;
}

void CMacroTableConversion::Toggle()
{
    auto* A = dynamic_cast<CDXParaTypesetArea*>(m_pTypesetArea);
    CDXDraTypesetArea* root = A ? A->GetRoot() : nullptr;
    if (!root)
        return;
    root->RemoveTempCombo();
    root->m_pSelectTable = nullptr;
    root->m_nBlockStart = -1;
    if (!m_bBoxOut) {
        auto* box = dynamic_cast<CDrawObject_Geometry_TableBox*>(CDXAreaPath::ObjectAt(A, m_nList, m_nIndex));
        const QVector<CTable*> rows = box ? RowsOfBox(box) : QVector<CTable*>();
        if (rows.size() != m_nRows)
            return;
        const bool wrapped = IsWrapKind(box->GetTextRelation());
        const QRect boxRect = box->GetRect();
        Place place;
        if (!TakeBoxOut(A, box, place))
            return;
        LeaveBox(root, A, box, m_nTextPos);
        const long line = A->GetLineNo(unsigned(m_nTextPos));
        RowsOutOfBox(A, box, rows, m_nTextPos, line);
        if (root->m_pCurTypesetArea == A && A->m_nCaretPos >= m_nTextPos)
            A->m_nCaretPos += 2 * rows.size();
        RelayoutJoinedLine(A, line, wrapped ? AreaYOf(A, boxRect) : -1);
        m_pBox = box;
        m_bBoxOut = true;
    } else {
        if (!m_pBox || m_nTextPos < 0 || m_nTextPos >= A->GetTextLength())
            return;
        const long first = A->GetLineNo(unsigned(m_nTextPos));
        if (A->GetLineStart(first) != m_nTextPos)
            return;
        const QPoint P = A->GetLineRect(first).topLeft();
        if (!RowsIntoBox(A, first, m_nRows, m_pBox))
            return;
        if (root->m_pCurTypesetArea == A && A->m_nCaretPos > m_nTextPos)
            A->m_nCaretPos = std::max<qint64>(m_nTextPos, A->m_nCaretPos - 2 * m_nRows);
        const Place hint{m_nList, m_nIndex};
        PutBoxIn(A, m_pBox, P, &hint);
        RelayoutAfterBox(A, first, m_pBox, IsWrapKind(m_pBox->GetTextRelation()));
        m_pBox->GetFloatTypesetArea()->Typeset(DX_TYPESET_ALL, -1);
        root->m_pFocusDrawObject = m_pBox;
        CDXAreaPath::Locate(A, m_pBox, m_nList, m_nIndex);
        m_pBox = nullptr;
        m_bBoxOut = false;
    }
    root->m_bRedraw = true;
}
