// Undo records of text and object edits.

#include "document/macrorecords.h"

#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "foundation/hyperlink.h"
#include "layout/linetypesetarea.h"
#include "layout/objectlinks.h"
#include "layout/paratypesetarea.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <algorithm>

namespace {

CDXDraTypesetArea *RootOf(CDXTypesetArea *pArea)
{
    return pArea ? pArea->GetRoot() : nullptr;
}

// A selection image of the area; images are always native (see
// CDXFlavourScope), whatever file is open.
void WriteImage(CDXTypesetArea *pArea, QIODevice *pDevice, int nFrom, int nTo, bool bWithFloating)
{
    const CDXNativeFlavour native;
    pArea->WriteSelection(pDevice, nFrom, nTo, bWithFloating);
}

// Puts a selection image back at the area's caret.
void InsertImage(CDXTypesetArea *pArea, QBuffer &buffer)
{
    if (!pArea || !buffer.isOpen())
        return;
    buffer.seek(0);
    CDXLineTypesetArea scratch(pArea);
    scratch.m_bFragment = true;
    {
        const CDXNativeFlavour native;
        scratch.Read(&buffer);
    }
    pArea->InsertArea(&scratch, false);
}

// The indexes in the area's embedded-object list of the objects whose
// characters lie in [from, to) (either order), in text order.
QVector<int> ObjectIndexes(CDXTypesetArea *pArea, long nFrom, long nTo)
{
    QVector<int> indexes;
    const long lo = std::max(0L, std::min(nFrom, nTo));
    const long hi = std::min<long>(std::max(nFrom, nTo), pArea->m_arrwFontDsr.size());
    for (long i = lo; i < hi; ++i) {
        const quint16 w = pArea->m_arrwFontDsr.at(int(i));
        if ((w & 0x8000) && w != 0x7FFF && int(w & 0x7FFF) < pArea->m_arrEmbedObject.size())
            indexes.append(w & 0x7FFF);
    }
    return indexes;
}

// Objects of an image put back come at the end of the area's embedded list,
// in text order, from index nBefore on: each goes back to the index it had
// when the image was written, so the document is as it was.
void RestoreObjectIndexes(CDXTypesetArea *pArea, int nBefore, const QVector<int> &indexes)
{
    QVector<CDrawObject *> &list = pArea->m_arrEmbedObject;
    if (list.size() - nBefore != indexes.size())
        return;
    QVector<QPair<int, CDrawObject *>> moves;
    for (int k = 0; k < indexes.size(); ++k)
        moves.append({indexes.at(k), list.at(nBefore + k)});
    std::sort(moves.begin(), moves.end(),
              [](const QPair<int, CDrawObject *> &a, const QPair<int, CDrawObject *> &b) { return a.first < b.first; });
    for (const auto &m : qAsConst(moves))
        pArea->MoveEmbedObject(list.indexOf(m.second), m.first);
}

// Removes the area's range [pos, end) (either order) as a selection.
bool DeleteRange(CDXTypesetArea *pArea, qint64 nPos, qint64 nEnd)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    if (!pRoot)
        return false;
    pArea->m_nCaretPos = nPos;
    pRoot->m_nBlockStart = nEnd;
    pArea->DeleteSelection();
    return true;
}

QList<tagHyperLink *> *LinksOf(CDXTypesetArea *pArea)
{
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(pArea);
    return pPara ? &pPara->m_listHyperLink : nullptr;
}

// Puts link k back on the range it had before a deletion. Insertion of the
// removed text moves a link that starts where the text goes back and never
// widens one that ends there, so the range is set rather than shifted.
bool RestoreLinkRange(CDXTypesetArea *pArea, int k, qint32 nStart, qint32 nEnd)
{
    QList<tagHyperLink *> *pLinks = LinksOf(pArea);
    if (!pLinks || k < 0 || k >= pLinks->size() || nStart < 0 || nEnd < nStart)
        return false;
    tagHyperLink *pLink = pLinks->at(k);
    pLink->m_nStart = nStart;
    pLink->m_nEnd = nEnd;
    return true;
}

void Repaint(CDXTypesetArea *pArea)
{
    if (CDXDraTypesetArea *pRoot = RootOf(pArea))
        pRoot->m_bRedraw = true;
}

} // namespace

// --- one character -------------------------------------------------------------

CMacroChar::CMacroChar(QChar ch, CDXTypesetArea *pArea, int nPos, short nKind, bool bStepStart,
                       int nFontID)
    : CMacroBase(pArea, nPos, nKind, bStepStart), m_ch(ch)
{
    if (nFontID >= 0)
        m_wFontID = quint16(nFontID);
    else if (pArea)
        m_wFontID = pArea->GetCharFontID(nPos);
    // A deleted character that began or ended a text link: the link list
    // still holds the ranges of before the deletion.
    const QList<tagHyperLink *> *pLinks = nKind == 1 ? LinksOf(pArea) : nullptr;
    for (int k = 0; pLinks && k < pLinks->size(); ++k) {
        const tagHyperLink *pLink = pLinks->at(k);
        if (pLink->m_nStart == nPos)
            m_nLinkIndex = k;
        else if (pLink->m_nEnd == nPos + 1)
            m_nLinkIndex = -2 - k;
        else
            continue;
        m_nLinkStart = pLink->m_nStart;
        m_nLinkEnd = pLink->m_nEnd;
        break;
    }
}

void CMacroChar::Undo()
{
    if (!m_pTypesetArea)
        return;
    if (CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea))
        pRoot->m_pFocusDrawObject = nullptr;
    m_pTypesetArea->DeleteChar(false);
    m_pTypesetArea->RelayoutAtCaret();
}

void CMacroChar::Redo()
{
    if (!m_pTypesetArea)
        return;
    if (CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea))
        pRoot->m_pFocusDrawObject = nullptr;
    m_pTypesetArea->InsertCharAtCaret(m_ch, m_wFontID);
    if (m_nLinkIndex != -1) {
        const int k = m_nLinkIndex >= 0 ? m_nLinkIndex : -2 - m_nLinkIndex;
        if (RestoreLinkRange(m_pTypesetArea, k, m_nLinkStart, m_nLinkEnd))
            Repaint(m_pTypesetArea);
    }
    m_pTypesetArea->RelayoutAtCaret();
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
    if (nKind == 1) {
        const long lo = std::max(0, std::min(nFrom, nTo));
        const long hi = std::min<long>(std::max(nFrom, nTo), pArea->m_arrwFontDsr.size());
        m_arrObjectIndex = ObjectIndexes(pArea, lo, hi);
        bool bRows = false;
        for (int nIndex : qAsConst(m_arrObjectIndex))
            bRows = bRows || DXIsTableRow(pArea->m_arrEmbedObject.at(nIndex));
        if (auto *pPara = bRows ? dynamic_cast<CDXParaTypesetArea *>(pArea) : nullptr) {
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
            for (long l = nFirst - 1; l >= 0 && keep(l); --l) {
            }
            for (long l = nFirst; l <= nLast; ++l)
                keep(l);
            for (long l = nLast + 1; l < pPara->GetLineCount() && keep(l); ++l) {
            }
        }
        // Every link the range touches: the deletion narrows, moves or
        // drops it, and putting the range back restores it as it was.
        if (const QList<tagHyperLink *> *pLinks = LinksOf(pArea)) {
            for (int k = 0; k < pLinks->size(); ++k) {
                const tagHyperLink *pLink = pLinks->at(k);
                if (lo < pLink->m_nEnd && hi >= pLink->m_nStart)
                    m_arrLinkRange << k << pLink->m_nStart << pLink->m_nEnd;
            }
        }
    }
}

void CMacroSelection::MakeCellCurrent(CDXTypesetArea *pArea, qint32 nLine, qint32 nCol)
{
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(pArea);
    CDXDraTypesetArea *pRoot = RootOf(pArea);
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
    m_pTypesetArea->m_nCaretPos = std::min<qint64>(m_nCaretPos, m_nEndPos);
    const int nBefore = m_pTypesetArea->m_arrEmbedObject.size();
    InsertImage(m_pTypesetArea, m_buffer);
    RestoreObjectIndexes(m_pTypesetArea, nBefore, m_arrObjectIndex);
    m_pTypesetArea->m_nCaretPos =
            std::clamp<qint64>(m_nCaretPos, 0, std::max(0L, m_pTypesetArea->GetTextLength() - 1));
    for (int i = 0; i + 2 < m_arrLinkRange.size(); i += 3)
        RestoreLinkRange(m_pTypesetArea, m_arrLinkRange.at(i), m_arrLinkRange.at(i + 1),
                         m_arrLinkRange.at(i + 2));
    if (!m_arrLinkRange.isEmpty())
        Repaint(m_pTypesetArea);
    for (int i = 0; i + 2 < m_arrMergeCell.size(); i += 3) {
        auto *pRow = dynamic_cast<CTable *>(m_pTypesetArea->GetDrawObject(m_arrMergeCell.at(i)));
        if (CTableCell *pCell = pRow ? pRow->m_ppCell.value(m_arrMergeCell.at(i + 1), nullptr) : nullptr)
            pCell->m_nMerge = qint16(m_arrMergeCell.at(i + 2));
    }
    MakeCellCurrent(m_pTypesetArea, m_nRedoCellLine, m_nRedoCellCol);
}

// --- a format change of a range ------------------------------------------------------

CMacroModifySelection::CMacroModifySelection(CDXTypesetArea *pArea, int nPos, int nTo, bool bStepStart)
    : CMacroModifyBase(pArea, nPos, 2, bStepStart), m_pOldMem(new QBuffer), m_pNewMem(new QBuffer),
      m_nEndPos(nTo)
{
}

CMacroModifySelection::~CMacroModifySelection()
{
    delete m_pOldMem;
    delete m_pNewMem;
}

void CMacroModifySelection::CopyOldMem()
{
    if (m_pTypesetArea)
        WriteImage(m_pTypesetArea, m_pOldMem, -1, -1, false);
}

void CMacroModifySelection::CopyNewMem()
{
    if (m_pTypesetArea)
        WriteImage(m_pTypesetArea, m_pNewMem, -1, -1, false);
}

void CMacroModifySelection::Undo()
{
    if (!DeleteRange(m_pTypesetArea, m_nCaretPos, m_nEndPos))
        return;
    InsertImage(m_pTypesetArea, *m_pOldMem);
    std::swap(m_pOldMem, m_pNewMem);
}

// --- a structural change of a table ----------------------------------------------------

CMacroModifyTableSelection::CMacroModifyTableSelection(CDXTypesetArea *pArea, int nPos, int nStart,
                                                       int nOldEnd, int nNewEnd, bool bStepStart)
    : CMacroModifyBase(pArea, nPos, 2, bStepStart), m_pOldMem(new QBuffer), m_pNewMem(new QBuffer),
      m_nStartPos(nStart), m_nOldEndPos(nOldEnd), m_nNewEndPos(nNewEnd)
{
}

CMacroModifyTableSelection::~CMacroModifyTableSelection()
{
    delete m_pOldMem;
    delete m_pNewMem;
}

void CMacroModifyTableSelection::CopyMem(QBuffer *pBuffer, qint32 nEnd, CDXTypesetArea *&pCurArea,
                                         qint32 &nLine, qint32 &nCol, QVector<int> &indexes)
{
    if (!m_pTypesetArea)
        return;
    CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea);
    CDXTypesetArea *pCur = pRoot ? pRoot->m_pCurTypesetArea : nullptr;
    auto *pCell = dynamic_cast<CDXTableTypesetArea *>(pCur);
    if (CTable *pRow = pCell ? pCell->GetTable() : nullptr) {
        nLine = pRow->m_nAnchorLine;
        nCol = pRow->GetCol(pCell);
        pCurArea = nullptr;
    } else {
        pCurArea = pCur;
        nLine = nCol = -1;
    }
    pBuffer->close();
    pBuffer->setData(QByteArray());
    WriteImage(m_pTypesetArea, pBuffer, m_nStartPos, nEnd, false);
    indexes = ObjectIndexes(m_pTypesetArea, m_nStartPos, nEnd);
}

void CMacroModifyTableSelection::CopyOldMem()
{
    CopyMem(m_pOldMem, m_nOldEndPos, m_pOldCurArea, m_nOldCellLine, m_nOldCellCol, m_arrOldObjectIndex);
}

void CMacroModifyTableSelection::CopyNewMem()
{
    CopyMem(m_pNewMem, m_nNewEndPos, m_pNewCurArea, m_nNewCellLine, m_nNewCellCol, m_arrNewObjectIndex);
}

void CMacroModifyTableSelection::Undo()
{
    CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea);
    if (!pRoot || !DeleteRange(m_pTypesetArea, m_nStartPos, m_nNewEndPos))
        return;
    const int nBefore = m_pTypesetArea->m_arrEmbedObject.size();
    InsertImage(m_pTypesetArea, *m_pOldMem);
    RestoreObjectIndexes(m_pTypesetArea, nBefore, m_arrOldObjectIndex);
    std::swap(m_pOldMem, m_pNewMem);
    std::swap(m_arrOldObjectIndex, m_arrNewObjectIndex);
    std::swap(m_nOldEndPos, m_nNewEndPos);
    m_pTypesetArea->m_nCaretPos =
            std::clamp<qint64>(m_nCaretPos, 0, std::max(0L, m_pTypesetArea->GetTextLength() - 1));
    pRoot->m_nBlockStart = -1;
    pRoot->m_pSelectTable = nullptr;
    pRoot->m_pMouseTable = nullptr;
    // A remembered area other than a cell is only trusted while it is still
    // the record's own area or the root: anything else may have been
    // replaced by the replays in between.
    if (m_pOldCurArea && (m_pOldCurArea == m_pTypesetArea || m_pOldCurArea == pRoot))
        pRoot->m_pCurTypesetArea = m_pOldCurArea;
    else
        CMacroSelection::MakeCellCurrent(m_pTypesetArea, m_nOldCellLine, m_nOldCellCol);
    std::swap(m_pOldCurArea, m_pNewCurArea);
    std::swap(m_nOldCellLine, m_nNewCellLine);
    std::swap(m_nOldCellCol, m_nNewCellCol);
}

// --- an object -------------------------------------------------------------------------

CMacroDrawObject::CMacroDrawObject(CDXTypesetArea *pArea, short nKind, CDrawObject *pObject,
                                   bool bStepStart)
    : CMacroBase(pArea, pArea ? int(pArea->m_nCaretPos) : -1, nKind, bStepStart),
      m_pDrawObject(pObject), m_bOwnObject(nKind == 1)
{
    // An object in this area's text is found again by its character; put
    // back, it returns to the same place.
    if (pArea && pObject && CDXAreaPath::Locate(pArea, pObject, m_nObjectList, m_nObjectIndex)
        && m_nObjectList < 0)
        m_nCaretPos = m_nObjectIndex;
    if (auto *pGeom = dynamic_cast<CGeometryObject *>(pObject)) {
        pGeom->GetAllChildren(m_arrChildren);
        for (CGeometryObject *pParent : qAsConst(pGeom->m_arrDeriveParent))
            m_arrParentIndex.append(pParent ? pParent->m_arrDeriveChild.indexOf(pGeom) : -1);
        if (auto *pSelf = dynamic_cast<CGeometryCombo *>(pGeom))
            m_arrMembers = pSelf->Members();
        if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pGeom->GetComboParent())) {
            auto involved = [&](CGeometryObject *p) { return p == pGeom || m_arrChildren.contains(p); };
            for (const CHotJoin *pJoin : qAsConst(pGroup->m_listHotJoin))
                if (pJoin && (involved(pJoin->m_pContainer) || involved(pJoin->m_pActor)))
                    m_listHotJoin.append(*pJoin);
        }
    }
    for (CGeometryObject *pChild : qAsConst(m_arrChildren))
        m_arrChildPlace.append(PlaceOf(pChild));
}

CMacroDrawObject::~CMacroDrawObject()
{
    if (!m_bOwnObject)
        return;
    for (CGeometryObject *pChild : qAsConst(m_arrChildren))
        if (pChild != m_pDrawObject)
            delete pChild;
    delete m_pDrawObject;
    for (const Dissolved &d : qAsConst(m_arrDissolved))
        delete d.pGroup;
}

CMacroDrawObject::Place CMacroDrawObject::PlaceOf(CDrawObject *pObject)
{
    Place place;
    place.pObject = pObject;
    CDXAreaPath::Locate(pObject ? pObject->GetParentTypesetArea() : nullptr, pObject, place.nList, place.nIndex);
    return place;
}

void CMacroDrawObject::KeepChildren(const QVector<CGeometryObject *> &gone)
{
    for (int i = m_arrChildren.size() - 1; i >= 0; --i) {
        if (gone.contains(m_arrChildren.at(i)))
            continue;
        m_arrChildren.removeAt(i);
        m_arrChildPlace.removeAt(i);
    }
}

void CMacroDrawObject::AddDissolvedGroup(CGeometryCombo *pGroup, CGeometryObject *pLast, int nList, long nIndex)
{
    m_arrDissolved.append({pGroup, pLast, nList, nIndex});
}

void CMacroDrawObject::RestoreOrder(QVector<Place> places)
{
    std::sort(places.begin(), places.end(), [](const Place &a, const Place &b) { return a.nIndex < b.nIndex; });
    for (const Place &place : qAsConst(places)) {
        // Objects in the text are put back at their characters.
        if (!place.pObject || place.nList < 1)
            continue;
        CDXTypesetArea *pArea = place.pObject->GetParentTypesetArea();
        QVector<CDrawObject *> *pList = pArea ? pArea->GetObjectListAt(place.nList) : nullptr;
        const int nFrom = pList ? pList->indexOf(place.pObject) : -1;
        if (nFrom < 0)
            continue;
        const int nTo = int(std::clamp<long>(place.nIndex, 0, pList->size() - 1));
        if (nFrom != nTo)
            pList->move(nFrom, nTo);
    }
}

bool CMacroDrawObject::ResolveTarget()
{
    if (!CMacroBase::ResolveTarget())
        return false;
    if (m_bOwnObject)
        return m_pDrawObject != nullptr;
    // In the document: the object at the stored place, which replays of
    // other records may have re-created.
    CDrawObject *pNow = CDXAreaPath::ObjectAt(m_pTypesetArea, m_nObjectList, m_nObjectIndex);
    if (!pNow)
        return false;
    m_pDrawObject = pNow;
    return true;
}

void CMacroDrawObject::GotoPosition()
{
    CMacroBase::GotoPosition();
}

void CMacroDrawObject::Undo()
{
    // Take the object out of the document.
    CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea);
    if (!pRoot || !m_pDrawObject)
        return;
    // The record takes out its one object, never a selection around it.
    pRoot->RemoveTempCombo();
    pRoot->m_pFocusDrawObject = m_pDrawObject;
    auto *pGeom = dynamic_cast<CGeometryObject *>(m_pDrawObject);
    // A group is its own combo parent; only the group an object belongs to
    // can be left with one member.
    auto *pOwnGroup = pGeom ? dynamic_cast<CGeometryCombo *>(pGeom->GetComboParent()) : nullptr;
    if (pOwnGroup == pGeom)
        pOwnGroup = nullptr;
    const bool bFirstTakeOut = m_arrDissolved.isEmpty();
    CDXTypesetArea *pParent = m_pDrawObject->GetParentTypesetArea();
    if (!pParent)
        pParent = m_pTypesetArea;
    pRoot->m_pCurTypesetArea = pParent;
    pParent->Char(QChar(0), 14);
    pRoot->m_pFocusDrawObject = nullptr;
    // The groups the first removal dissolved go again.
    for (const Dissolved &d : qAsConst(m_arrDissolved)) {
        if (d.pLast)
            d.pLast->m_arrDeriveParent.removeAll(d.pGroup);
        d.pGroup->m_arrDeriveChild.clear();
        if (CDXTypesetArea *pHome = d.pGroup->GetParentTypesetArea())
            pHome->DeleteDrawObject(d.pGroup);
    }
    // Taking out an object that joined a group as it was placed (a line
    // snapped onto another object, a bond of a ring) can leave the group
    // with one member: the group goes too, with this record, as a removal
    // by the user would take it.
    if (bFirstTakeOut && pOwnGroup && pOwnGroup->Members().size() <= 1) {
        int nList = -1;
        long nIndex = -1;
        CDXTypesetArea *pHome = pOwnGroup->GetParentTypesetArea();
        if (pHome && CDXAreaPath::Locate(pHome, pOwnGroup, nList, nIndex)) {
            CGeometryObject *pLast = pOwnGroup->Members().value(0, nullptr);
            if (pLast)
                pLast->m_arrDeriveParent.removeAll(pOwnGroup);
            pOwnGroup->m_arrDeriveChild.clear();
            pHome->DeleteDrawObject(pOwnGroup);
            if (pRoot->m_pFocusDrawObject == pOwnGroup)
                pRoot->m_pFocusDrawObject = nullptr;
            AddDissolvedGroup(pOwnGroup, pLast, nList, nIndex);
        }
    }
    m_bOwnObject = !m_bOwnObject;
    pRoot->m_bRedraw = true;
}

void CMacroDrawObject::Redo()
{
    // Put the object back where it was.
    CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea);
    if (!pRoot || !m_pDrawObject)
        return;
    pRoot->RemoveTempCombo();
    // Dissolved groups first, as they were when the object left them.
    for (int i = m_arrDissolved.size() - 1; i >= 0; --i) {
        const Dissolved &d = m_arrDissolved.at(i);
        CDXTypesetArea *pHome = d.pGroup->GetParentTypesetArea();
        QVector<CDrawObject *> *pList = pHome ? pHome->GetObjectListAt(d.nList) : nullptr;
        if (pList && !pList->contains(d.pGroup))
            pList->insert(int(std::clamp<long>(d.nIndex, 0, pList->size())), d.pGroup);
        if (d.pLast && !d.pGroup->m_arrDeriveChild.contains(d.pLast)) {
            d.pGroup->m_arrDeriveChild.append(d.pLast);
            d.pLast->m_arrDeriveParent.append(d.pGroup);
        }
    }
    QVector<CDrawObject *> restored{m_pDrawObject};
    if (auto *pGeom = dynamic_cast<CGeometryObject *>(m_pDrawObject)) {
        for (int i = 0; i < pGeom->m_arrDeriveParent.size(); ++i) {
            CGeometryObject *pParent = pGeom->m_arrDeriveParent.at(i);
            if (!pParent || pParent->m_arrDeriveChild.contains(pGeom))
                continue;
            const int nAt = m_arrParentIndex.value(i, -1);
            pParent->m_arrDeriveChild.insert(nAt < 0 ? pParent->m_arrDeriveChild.size()
                                                     : std::min(nAt, pParent->m_arrDeriveChild.size()),
                                             pGeom);
        }
        for (CGeometryObject *pChild : qAsConst(m_arrChildren)) {
            pChild->AddRedoChild();
            restored.append(pChild);
        }
        auto *pSelf = dynamic_cast<CGeometryCombo *>(pGeom);
        if (pSelf && !m_arrMembers.isEmpty() && pSelf->m_arrDeriveChild.size() == m_arrMembers.size()
            && std::is_permutation(m_arrMembers.begin(), m_arrMembers.end(), pSelf->m_arrDeriveChild.begin())) {
            pSelf->m_arrDeriveChild = m_arrMembers;
            // Its frame shrank as its members left with it: it is the
            // frame around them again.
            pSelf->CalcSize();
        }
        if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pGeom->GetComboParent()))
            for (const CHotJoin &join : qAsConst(m_listHotJoin))
                pGroup->m_listHotJoin.append(new CHotJoin(join));
        pGeom->CreatePhysicsWorldItem();
        if (pGeom->m_pPhysicsItem)
            pGeom->CreateB2Body();
    }
    if (!m_pDrawObject->GetParentTypesetArea())
        m_pDrawObject->m_pParent = m_pTypesetArea;
    m_pDrawObject->AddRedoObject();
    QVector<Place> places = m_arrChildPlace;
    if (m_nObjectList >= 0)
        places.append({m_pDrawObject, m_nObjectList, m_nObjectIndex});
    RestoreOrder(places);
    long nLine = -1, nYLimit = -1;
    CDXParaTypesetArea::ChangeWrapBlocks(restored, 0, nullptr, nLine, nYLimit);
    if (dynamic_cast<CGeometryObject *>(m_pDrawObject))
        pRoot->m_pFocusDrawObject = m_pDrawObject;
    m_bOwnObject = !m_bOwnObject;
    pRoot->m_bRedraw = true;
}

// --- the typing font -----------------------------------------------------------------

CMacroChangeFont::CMacroChangeFont(CDXTypesetArea *pArea, unsigned short wRestoreID,
                                   unsigned short wOtherID)
    : CMacroModifyBase(pArea, pArea ? int(pArea->m_nCaretPos) : -1, 2, false),
      m_nFontID(wRestoreID), m_nOtherFontID(wOtherID)
{
}

void CMacroChangeFont::Undo()
{
    if (CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea))
        pRoot->m_wCaretFontID = m_nFontID;
    std::swap(m_nFontID, m_nOtherFontID);
}

// --- an object's properties -----------------------------------------------------------

CMacroModifyDrawObject::CMacroModifyDrawObject(CDXTypesetArea *pArea, CDrawObject *pOldCopy,
                                               CDrawObject *pObject, bool bStepStart)
    : CMacroModifyBase(pArea, pArea ? int(pArea->m_nCaretPos) : -1, 2, bStepStart),
      m_pOldObject(pOldCopy), m_pDrawObject(pObject)
{
    CDXAreaPath::Locate(pArea, pObject, m_nObjectList, m_nObjectIndex);
}

CMacroModifyDrawObject::~CMacroModifyDrawObject()
{
    delete m_pOldObject;
}

bool CMacroModifyDrawObject::ResolveTarget()
{
    if (!CMacroBase::ResolveTarget() || !m_pOldObject)
        return false;
    // Found at its place; a replay of another record may have made it anew.
    CDrawObject *pNow = CDXAreaPath::ObjectAt(m_pTypesetArea, m_nObjectList, m_nObjectIndex);
    if (!pNow || pNow->GetClass() != m_pOldObject->GetClass())
        return false;
    m_pDrawObject = pNow;
    return true;
}

void CMacroModifyDrawObject::Undo()
{
    CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea);
    if (!pRoot || !m_pDrawObject || !m_pOldObject)
        return;
    QVector<CDrawObject *> *pFrom = m_pDrawObject->GetDrawObjectArray();
    if (!pFrom || !pFrom->contains(m_pDrawObject))
        return;
    CDrawObject *pScratch = DXCloneDrawObject(m_pDrawObject);
    if (!pScratch)
        return;
    m_pDrawObject->Assign(m_pOldObject);
    m_pOldObject->Assign(pScratch);
    delete pScratch;
    QVector<CDrawObject *> *pTo = m_pDrawObject->GetDrawObjectArray();
    if (pTo && pTo != pFrom) {
        pFrom->removeAll(m_pDrawObject);
        pTo->append(m_pDrawObject);
        // Back in the area it left: bound to that area's world again.
        m_pDrawObject->CreatePhysicsWorldItem();
        m_pDrawObject->CreateB2Body();
    }
    // The record follows the object into the area that now holds it, where
    // the next replay finds it.
    CDXTypesetArea *pHome = m_pDrawObject->GetParentTypesetArea();
    if (pHome && pHome != m_pTypesetArea) {
        m_pTypesetArea = pHome;
        m_areaPath = CDXAreaPath(pHome);
    }
    CDXAreaPath::Locate(m_pTypesetArea, m_pDrawObject, m_nObjectList, m_nObjectIndex);
    pRoot->m_pFocusDrawObject = m_pDrawObject;
    if (auto *pGeom = dynamic_cast<CGeometryObject *>(m_pDrawObject)) {
        pGeom->InitPt1();
        const qint32 nOldDrag = CGeometryObject::m_nDragType;
        CGeometryObject::m_nDragType = -5;
        pGeom->ChangingRelatePos(0, 0);
        // The objects derived from it follow. The object itself (and a
        // group's members) has its state of before whole from Assign:
        // committing its points again would size it anew.
        QVector<CGeometryObject *> kept{pGeom};
        if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pGeom))
            kept += pGroup->Members();
        QVector<CGeometryObject *> related;
        pGeom->GetPosRelObject(related);
        for (CGeometryObject *pRelated : qAsConst(related))
            if (!kept.contains(pRelated))
                pRelated->ChangePos();
        // A body in a simulation world stands in it where it stands again,
        // as the commit of a drag puts it.
        for (CGeometryObject *pKept : qAsConst(kept))
            pKept->ActiveAdjustCDrawObject();
        for (CGeometryObject *pParent : qAsConst(pGeom->m_arrDeriveParent))
            if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pParent))
                pGroup->CalcSize();
        CGeometryObject::m_nDragType = nOldDrag;
    }
    // An object in a line of text: the line is laid out for its size again.
    if (m_pDrawObject->IsEmbedObject())
        m_pTypesetArea->Typeset(0, -1);
    pRoot->m_bRedraw = true;
}

// --- stacking order ----------------------------------------------------------------------

CMacroObjectOrder::CMacroObjectOrder(CGeometryObject *pObject, int nOldIndex, int nNewIndex)
    : CMacroBase(pObject ? pObject->GetParentTypesetArea() : nullptr, -1, 2, true),
      m_nOldIndex(nOldIndex), m_nNewIndex(nNewIndex)
{
    // The list that holds the object, inline objects included.
    for (int i = 0; m_pTypesetArea && i < m_pTypesetArea->GetObjectListCount(); ++i) {
        QVector<CDrawObject *> *pList = m_pTypesetArea->GetObjectListAt(i);
        if (pList && pList->contains(pObject)) {
            m_nObjectList = i;
            break;
        }
    }
}

bool CMacroObjectOrder::ResolveTarget()
{
    return CMacroBase::ResolveTarget() && m_nObjectList >= 0;
}

void CMacroObjectOrder::MoveEntry(int nFrom, int nTo)
{
    QVector<CDrawObject *> *pList = m_pTypesetArea ? m_pTypesetArea->GetObjectListAt(m_nObjectList) : nullptr;
    if (!pList || nFrom < 0 || nTo < 0 || nFrom >= pList->size() || nTo >= pList->size())
        return;
    if (m_bExchange && m_nObjectList != 0)
        pList->swapItemsAt(nFrom, nTo);
    else if (m_nObjectList == 0)
        m_pTypesetArea->MoveEmbedObject(nFrom, nTo);
    else
        pList->move(nFrom, nTo);
    if (CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea))
        pRoot->m_bRedraw = true;
}

void CMacroObjectOrder::Undo() { MoveEntry(m_nNewIndex, m_nOldIndex); }
void CMacroObjectOrder::Redo() { MoveEntry(m_nOldIndex, m_nNewIndex); }

// --- page setup --------------------------------------------------------------------------

void CMacroPageSetup::Capture(CDXDraTypesetArea *pRoot, int nSlot)
{
    m_pDraTypesetArea = pRoot;
    if (!pRoot)
        return;
    m_nPageWidth[nSlot] = pRoot->m_nPageWidth;
    m_nPageHeight[nSlot] = pRoot->m_nPageHeight;
    m_nLeftMargin[nSlot] = pRoot->m_nLeftMargin;
    m_nRightMargin[nSlot] = pRoot->m_nRightMargin;
    m_nTopMargin[nSlot] = pRoot->m_nTopMargin;
    m_nBottomMargin[nSlot] = pRoot->m_nBottomMargin;
    m_bMirrorMargins[nSlot] = pRoot->m_bMirrorMargins;
    m_bLandscape[nSlot] = pRoot->m_bLandscape;
    m_byPaperType[nSlot] = pRoot->m_byPaperType;
}

void CMacroPageSetup::CaptureOld(CDXDraTypesetArea *pRoot) { Capture(pRoot, 1); }
void CMacroPageSetup::CaptureNew(CDXDraTypesetArea *pRoot) { Capture(pRoot, 0); }

void CMacroPageSetup::Apply(bool bNew)
{
    CDXDraTypesetArea *pRoot = m_pDraTypesetArea;
    if (!pRoot)
        return;
    const int k = bNew ? 0 : 1;
    pRoot->m_nPageWidth = m_nPageWidth[k];
    pRoot->m_nPageHeight = m_nPageHeight[k];
    pRoot->m_nLeftMargin = m_nLeftMargin[k];
    pRoot->m_nRightMargin = m_nRightMargin[k];
    pRoot->m_nTopMargin = m_nTopMargin[k];
    pRoot->m_nBottomMargin = m_nBottomMargin[k];
    pRoot->m_bMirrorMargins = m_bMirrorMargins[k];
    pRoot->m_bLandscape = m_bLandscape[k];
    pRoot->m_byPaperType = m_byPaperType[k];
    // The document body lays out again under the page it now has.
    CDXTypesetArea *pTop = pRoot->m_pCurTypesetArea;
    for (int n = 0; pTop && pTop->GetParentTypesetArea() && pTop->GetParentTypesetArea() != pRoot && n < 4096;
         ++n)
        pTop = pTop->GetParentTypesetArea();
    if (pTop && pTop != pRoot)
        pTop->Typeset(DX_TYPESET_ALL, -1);
    pRoot->Typeset(DX_TYPESET_ALL, -1);
    if (!pRoot->AdjustViewport())
        pRoot->m_bRedraw = true;
}
