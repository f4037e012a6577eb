// Undo records of typing and of objects put in or taken out.

#include "layout/editmacros.h"

#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "foundation/hyperlink.h"
#include "layout/documentroot.h"
#include "layout/paratypesetarea.h"

#include <algorithm>
#include <numeric>

using namespace DXMacroText;

namespace {

CDXDocumentRoot *RootOf(CDXTypesetArea *pArea)
{
    return pArea ? pArea->GetDocumentRoot() : nullptr;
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
    auto *pPara = nKind == 1 ? dynamic_cast<CDXParaTypesetArea *>(pArea) : nullptr;
    if (pPara && pPara->m_arrdwEndCharOfPara.value(int(pPara->GetParaNo(nPos))) == nPos + 1) {
        m_arrwParaDsr = pPara->m_arrwParaDsr;
        m_arrdwEndCharOfPara = pPara->m_arrdwEndCharOfPara;
    }
    // A deleted character that began or ended a text link: the link list
    // still holds the ranges of before the deletion.
    auto *pText = nKind == 1 ? dynamic_cast<CDXParaTypesetArea *>(pArea) : nullptr;
    const CDXTextLinks *pLinks =
            pText && pText->m_listHyperLink.MayHaveEdgeAt(nPos) ? &pText->m_listHyperLink : nullptr;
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
    if (CDXDocumentRoot *pRoot = RootOf(m_pTypesetArea))
        pRoot->m_pFocusDrawObject = nullptr;
    m_pTypesetArea->DeleteChar(false);
    m_pTypesetArea->RelayoutAtCaret();
}

void CMacroChar::Redo()
{
    if (!m_pTypesetArea)
        return;
    if (CDXDocumentRoot *pRoot = RootOf(m_pTypesetArea))
        pRoot->m_pFocusDrawObject = nullptr;
    m_pTypesetArea->InsertCharAtCaret(m_ch, m_wFontID);
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (pPara && !m_arrwParaDsr.isEmpty() && m_arrwParaDsr.size() == m_arrdwEndCharOfPara.size()
        && m_arrdwEndCharOfPara.last() == pPara->m_strText.size())
        PutBackParaRuns(pPara, m_arrwParaDsr, m_arrdwEndCharOfPara);
    if (m_nLinkIndex != -1) {
        const int k = m_nLinkIndex >= 0 ? m_nLinkIndex : -2 - m_nLinkIndex;
        if (RestoreLinkRange(m_pTypesetArea, k, m_nLinkStart, m_nLinkEnd))
            MarkRedraw(m_pTypesetArea);
    }
    m_pTypesetArea->RelayoutAtCaret();
}

// --- an object -------------------------------------------------------------------------

CMacroDrawObject::CMacroDrawObject(CDXTypesetArea *pArea, short nKind, CDrawObject *pObject,
                                   bool bStepStart)
    : CMacroBase(pArea, pArea ? int(pArea->m_nCaretPos) : -1, nKind, bStepStart),
      m_pDrawObject(pObject), m_bOwnObject(nKind == 1)
{
    // An object in this area's text is found again by its character; put
    // back, it returns to the same place.
    if (pArea && pObject && CDXAreaPath::Locate(pArea, pObject, m_nObjectList, m_nObjectIndex, m_nPart)
        && m_nObjectList < 0 && m_nPart < 0)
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
        // Put back, an object stands last in its list: it is looked for
        // from the end (an undo of a deletion of many objects puts back as
        // many, each at the end of a list as long).
        const int nFrom = pList ? pList->lastIndexOf(place.pObject) : -1;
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
    CDrawObject *pNow = CDXAreaPath::ObjectAt(m_pTypesetArea, m_nObjectList, m_nObjectIndex, m_nPart);
    if (!pNow)
        return false;
    m_pDrawObject = pNow;
    return true;
}

void CMacroDrawObject::GotoPosition()
{
    CMacroBase::GotoPosition();
}

void CMacroDrawObject::FrameGroupsOf(const QVector<CDrawObject *> &objects)
{
    QVector<CGeometryCombo *> groups;
    for (CDrawObject *pObject : objects)
        if (auto *pGeom = dynamic_cast<CGeometryObject *>(pObject))
            for (CGeometryObject *pParent : qAsConst(pGeom->m_arrDeriveParent))
                if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pParent); pGroup && !groups.contains(pGroup))
                    groups.append(pGroup);
    for (CGeometryCombo *pGroup : qAsConst(groups))
        pGroup->CalcSize();
}

void CMacroDrawObject::Undo()
{
    // Take the object out of the document.
    CDXDocumentRoot *pRoot = RootOf(m_pTypesetArea);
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
    CDXDocumentRoot *pRoot = RootOf(m_pTypesetArea);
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
    // A part goes back to its place among its owner's parts.
    if (CDrawObject *pOwner = m_nPart >= 0 ? m_pDrawObject->m_pParent : nullptr) {
        pOwner->MovePart(pOwner->GetPartIndex(m_pDrawObject), m_nPart);
        pOwner->RecalcSize();
    }
    QVector<Place> places = m_arrChildPlace;
    if (m_nObjectList >= 0 && m_nPart < 0)
        places.append({m_pDrawObject, m_nObjectList, m_nObjectIndex});
    RestoreOrder(places);
    // The groups they are members of again frame them again: their frames
    // shrank as they left.
    FrameGroupsOf(restored);
    long nLine = -1, nYLimit = -1;
    CDXParaTypesetArea::ChangeWrapBlocks(restored, 0, nullptr, nLine, nYLimit);
    if (dynamic_cast<CGeometryObject *>(m_pDrawObject))
        pRoot->m_pFocusDrawObject = m_pDrawObject;
    m_bOwnObject = !m_bOwnObject;
    pRoot->m_bRedraw = true;
}

// --- objects a box took over -----------------------------------------------------------

CMacroTakeOverObjects::CMacroTakeOverObjects(CDXTypesetArea *pHome, int nBoxList, long nBoxBefore,
                                             long nBoxAfter, const QVector<Move> &moves)
    : CMacroBase(pHome, pHome ? int(pHome->m_nCaretPos) : -1, 0, false), m_nBoxList(nBoxList),
      m_nBoxBefore(nBoxBefore), m_nBoxAfter(nBoxAfter), m_moves(moves)
{
}

bool CMacroTakeOverObjects::ResolveTarget()
{
    return CMacroBase::ResolveTarget() && m_pTypesetArea->GetObjectListAt(m_nBoxList);
}

bool CMacroTakeOverObjects::Find(long nBoxIndex, CDrawObject *&pBox, CDXTypesetArea *&pBoxArea)
{
    pBox = CDXAreaPath::ObjectAt(m_pTypesetArea, m_nBoxList, nBoxIndex);
    auto *pGeom = dynamic_cast<CGeometryObject *>(pBox);
    pBoxArea = pGeom ? pGeom->GetFloatTypesetArea() : nullptr;
    if (!pBoxArea)
        return false;
    for (const Move &m : qAsConst(m_moves))
        if (!m_pTypesetArea->GetObjectListAt(m.nFromList) || !pBoxArea->GetObjectListAt(m.nToList))
            return false;
    return true;
}

void CMacroTakeOverObjects::MoveBox(CDrawObject *pBox, long nTo)
{
    QVector<CDrawObject *> *pList = m_pTypesetArea->GetObjectListAt(m_nBoxList);
    const int nFrom = pList->indexOf(pBox);
    if (nFrom >= 0)
        pList->move(nFrom, int(std::clamp<long>(nTo, 0, pList->size() - 1)));
}

void CMacroTakeOverObjects::Undo()
{
    CDrawObject *pBox = nullptr;
    CDXTypesetArea *pBoxArea = nullptr;
    auto *pHome = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (!pHome || !Find(m_nBoxAfter, pBox, pBoxArea))
        return;
    QVector<CDrawObject *> objects;
    for (const Move &m : qAsConst(m_moves)) {
        CDrawObject *pObject = CDXAreaPath::ObjectAt(pBoxArea, m.nToList, m.nToIndex);
        if (!pObject)
            return;
        objects.append(pObject);
    }
    // Back at their entries with the box where it stood then, lowest entry
    // first, so that each lands where it was; the box's record then finds
    // the box at the entry it keeps.
    QVector<CDrawObject *> *pBoxList = pHome->GetObjectListAt(m_nBoxList);
    pBoxList->removeAll(pBox);
    QVector<int> order(m_moves.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return m_moves.at(a).nFromIndex < m_moves.at(b).nFromIndex; });
    bool bBoxIn = false;
    for (int k : qAsConst(order)) {
        const Move &m = m_moves.at(k);
        if (!bBoxIn && m.nFromList == m_nBoxList && m_nBoxBefore < m.nFromIndex) {
            pBoxList->insert(int(std::clamp<long>(m_nBoxBefore, 0, pBoxList->size())), pBox);
            bBoxIn = true;
        }
        CDrawObject *pObject = objects.at(k);
        const QPoint topLeft = pObject->GetRect().topLeft();
        pBoxArea->GetObjectListAt(m.nToList)->removeAll(pObject);
        QVector<CDrawObject *> *pList = pHome->GetObjectListAt(m.nFromList);
        pList->insert(int(std::clamp<long>(m.nFromIndex, 0, pList->size())), pObject);
        pObject->m_pParent = pHome;
        pHome->SetDrawObjectPos(topLeft, pObject);
    }
    if (!bBoxIn)
        pBoxList->insert(int(std::clamp<long>(m_nBoxBefore, 0, pBoxList->size())), pBox);
    MoveBox(pBox, m_nBoxAfter);
    if (CDXDocumentRoot *pRoot = RootOf(pHome))
        pRoot->m_bRedraw = true;
}

void CMacroTakeOverObjects::Redo()
{
    CDrawObject *pBox = nullptr;
    CDXTypesetArea *pBoxArea = nullptr;
    auto *pHome = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (!pHome || !Find(m_nBoxAfter, pBox, pBoxArea))
        return;
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pBoxArea);
    if (!pArea)
        return;
    // The home area as the box found it when it was drawn.
    MoveBox(pBox, m_nBoxBefore);
    QVector<CDrawObject *> objects;
    for (const Move &m : qAsConst(m_moves)) {
        CDrawObject *pObject = CDXAreaPath::ObjectAt(pHome, m.nFromList, m.nFromIndex);
        if (!pObject || pObject == pBox) {
            MoveBox(pBox, m_nBoxAfter);
            return;
        }
        objects.append(pObject);
    }
    QVector<int> order(m_moves.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return m_moves.at(a).nToIndex < m_moves.at(b).nToIndex; });
    for (int k : qAsConst(order)) {
        const Move &m = m_moves.at(k);
        CDrawObject *pObject = objects.at(k);
        const QPoint topLeft = pObject->GetRect().topLeft();
        pHome->GetObjectListAt(m.nFromList)->removeAll(pObject);
        QVector<CDrawObject *> *pList = pArea->GetObjectListAt(m.nToList);
        pList->insert(int(std::clamp<long>(m.nToIndex, 0, pList->size())), pObject);
        pObject->m_pParent = pArea;
        pArea->SetDrawObjectPos(topLeft, pObject);
    }
    if (CDXDocumentRoot *pRoot = RootOf(pHome))
        pRoot->m_bRedraw = true;
}
