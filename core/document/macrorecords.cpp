// Undo records of the root's commands.

#include "document/macrorecords.h"

#include "document/dratypesetarea.h"
#include "foundation/activeitem.h"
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

using namespace DXMacroText;

namespace {

CDXDraTypesetArea *RootOf(CDXTypesetArea *pArea)
{
    return pArea ? pArea->GetRoot() : nullptr;
}

// The selection is no part of an object's state, and it may be gone by the
// next replay: a kept copy holds no link to it.
void DropSelectionLink(CDrawObject *pCopy, CGeometryCombo *pSelection)
{
    auto *pGeom = dynamic_cast<CGeometryObject *>(pCopy);
    if (pGeom && pSelection)
        pGeom->m_arrDeriveParent.removeAll(pSelection);
}

// Gives pLive the state of pCopy and pCopy that of pNow (pLive's state
// before), the object keeping the link to the selection it has now.
void SwapState(CDrawObject *pLive, CDrawObject *pCopy, CDrawObject *pNow, CGeometryCombo *pSelection)
{
    auto *pGeom = dynamic_cast<CGeometryObject *>(pLive);
    const bool bSelected = pGeom && pSelection && pGeom->m_arrDeriveParent.contains(pSelection);
    pLive->Assign(pCopy);
    pCopy->Assign(pNow);
    DropSelectionLink(pCopy, pSelection);
    DropSelectionLink(pLive, pSelection);
    if (bSelected)
        pGeom->m_arrDeriveParent.append(pSelection);
}

// The object and, for a group, its members: what Assign gives back whole.
QVector<CGeometryObject *> ObjectWithMembers(CGeometryObject *pGeom)
{
    QVector<CGeometryObject *> kept{pGeom};
    if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pGeom))
        kept += pGroup->Members();
    return kept;
}

// The objects that follow a change of pGeom: those derived from it and the
// partners joined to it; not the object itself nor a group's members, whose
// state comes whole with the group's.
QVector<CGeometryObject *> FollowersOf(CGeometryObject *pGeom)
{
    const QVector<CGeometryObject *> kept = ObjectWithMembers(pGeom);
    QVector<CGeometryObject *> related, followers;
    pGeom->GetPosRelObject(related);
    for (CGeometryObject *pRelated : qAsConst(related))
        if (pRelated && !kept.contains(pRelated))
            followers.append(pRelated);
    return followers;
}

} // namespace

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
    // A format change leaves the paragraph runs as they are; taking the
    // range out and putting it back would join the runs it crosses.
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    const QVector<quint16> ids = pPara ? pPara->m_arrwParaDsr : QVector<quint16>();
    const QVector<qint32> ends = pPara ? QVector<qint32>(pPara->m_arrdwEndCharOfPara) : QVector<qint32>();
    const int nLength = m_pTypesetArea ? m_pTypesetArea->m_strText.size() : 0;
    if (!DeleteRange(m_pTypesetArea, m_nCaretPos, m_nEndPos))
        return;
    InsertImage(m_pTypesetArea, *m_pOldMem);
    std::swap(m_pOldMem, m_pNewMem);
    if (pPara && pPara->m_strText.size() == nLength)
        RestoreParaRuns(pPara, ids, ends, std::min<qint64>(m_nCaretPos, m_nEndPos));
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

QByteArray DXWrittenRecord(CDrawObject *pObject)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pObject->Write(&buffer);
    return buffer.data();
}

CMacroModifyDrawObject::CMacroModifyDrawObject(CDXTypesetArea *pArea, CDrawObject *pOldCopy,
                                               CDrawObject *pObject, bool bStepStart)
    : CMacroModifyBase(pArea, pArea ? int(pArea->m_nCaretPos) : -1, 2, bStepStart),
      m_pOldObject(pOldCopy), m_pDrawObject(pObject)
{
    CDXAreaPath::Locate(pArea, pObject, m_nObjectList, m_nObjectIndex, m_nPart);
    if (CDXDraTypesetArea *pRoot = RootOf(pArea))
        DropSelectionLink(m_pOldObject, pRoot->m_pTempCombo);
}

CMacroModifyDrawObject::~CMacroModifyDrawObject()
{
    delete m_pOldObject;
    for (const Follower &follower : qAsConst(m_followers))
        delete follower.pCopy;
}

CMacroModifyDrawObject::Followers::Followers(CDrawObject *pObject)
{
    auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
    if (!pGeom)
        return;
    for (CGeometryObject *pFollower : FollowersOf(pGeom)) {
        CDrawObject *pCopy = DXCloneDrawObject(pFollower);
        if (pCopy && pCopy->GetClass() == pFollower->GetClass())
            m_copies.append(qMakePair(pFollower, pCopy));
        else
            delete pCopy;
    }
}

CMacroModifyDrawObject::Followers::~Followers()
{
    for (const auto &copy : qAsConst(m_copies))
        delete copy.second;
}

void CMacroModifyDrawObject::KeepFollowers(Followers &followers)
{
    for (const auto &copy : qAsConst(followers.m_copies)) {
        Follower follower;
        CDXTypesetArea *pArea = copy.first->GetParentTypesetArea();
        if (!pArea || !CDXAreaPath::Locate(pArea, copy.first, follower.nList, follower.nIndex)) {
            delete copy.second;
            continue;
        }
        follower.pCopy = copy.second;
        if (CDXDraTypesetArea *pRoot = RootOf(pArea))
            DropSelectionLink(follower.pCopy, pRoot->m_pTempCombo);
        follower.path = CDXAreaPath(pArea);
        m_followers.append(follower);
    }
    followers.m_copies.clear();
}

QVector<QPair<CGeometryObject *, CDrawObject *>> CMacroModifyDrawObject::FollowersNow() const
{
    QVector<QPair<CGeometryObject *, CDrawObject *>> now;
    if (!dynamic_cast<CGeometryObject *>(m_pDrawObject))
        return now;
    now.resize(m_followers.size());
    for (int i = 0; i < m_followers.size(); ++i) {
        const Follower &follower = m_followers.at(i);
        CDrawObject *pLive = CDXAreaPath::ObjectAt(follower.path.Resolve(), follower.nList, follower.nIndex);
        auto *pGeom = dynamic_cast<CGeometryObject *>(pLive);
        if (!pGeom || pGeom->GetClass() != follower.pCopy->GetClass())
            continue;
        if (CDrawObject *pScratch = DXCloneDrawObject(pGeom))
            now[i] = qMakePair(pGeom, pScratch);
    }
    return now;
}

QVector<CGeometryObject *>
CMacroModifyDrawObject::PutFollowersBack(const QVector<QPair<CGeometryObject *, CDrawObject *>> &now)
{
    QVector<CGeometryObject *> restored;
    for (int i = 0; i < now.size() && i < m_followers.size(); ++i) {
        CGeometryObject *pLive = now.at(i).first;
        CDrawObject *pScratch = now.at(i).second;
        if (!pLive || !pScratch)
            continue;
        CDXDraTypesetArea *pRoot = RootOf(m_pTypesetArea);
        SwapState(pLive, m_followers.at(i).pCopy, pScratch, pRoot ? pRoot->m_pTempCombo : nullptr);
        delete pScratch;
        pLive->InitPt1();
        restored.append(pLive);
    }
    return restored;
}

bool CMacroModifyDrawObject::ResolveTarget()
{
    if (!CMacroBase::ResolveTarget() || !m_pOldObject)
        return false;
    // Found at its place; a replay of another record may have made it anew.
    CDrawObject *pNow = CDXAreaPath::ObjectAt(m_pTypesetArea, m_nObjectList, m_nObjectIndex, m_nPart);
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
    if (m_nPart < 0 && (!pFrom || !pFrom->contains(m_pDrawObject)))
        return;
    CDrawObject *pScratch = DXCloneDrawObject(m_pDrawObject);
    if (!pScratch)
        return;
    // The followers' state of now, for the next replay, before anything
    // follows the object's state of before.
    const auto followersNow = FollowersNow();
    auto *pLeft = dynamic_cast<CDXParaTypesetArea *>(m_pDrawObject->GetParentTypesetArea());
    SwapState(m_pDrawObject, m_pOldObject, pScratch, pRoot->m_pTempCombo);
    delete pScratch;
    if (m_nPart >= 0) {
        // A part stays in its owner, which lays itself out around the part's
        // state again.
        if (auto *pGeom = dynamic_cast<CGeometryObject *>(m_pDrawObject))
            pGeom->InitPt1();
        m_pDrawObject->ResetSubAreaPos();
        pRoot->m_pFocusDrawObject = m_pDrawObject;
        pRoot->m_bRedraw = true;
        return;
    }
    // The simulation item's page values go back with the object; its body
    // takes them as the page's OK gives them.
    if (Engine_Active_Item *pItem = m_pDrawObject->m_pPhysicsItem) {
        if (!m_baOldItemValues.isEmpty()) {
            const QByteArray now = pItem->PageValues();
            pItem->SetPageValues(m_baOldItemValues);
            m_baOldItemValues = now;
            m_pDrawObject->adjustshape();
        }
    }
    QVector<CDrawObject *> *pTo = m_pDrawObject->GetDrawObjectArray();
    if (pTo && pTo != pFrom) {
        // The text of the area it leaves or joins wraps around it no more,
        // or again.
        auto *pJoined = dynamic_cast<CDXParaTypesetArea *>(m_pDrawObject->GetParentTypesetArea());
        const bool bUnwrap = pLeft && pFrom == &pLeft->m_arrAroundObject;
        const bool bWrap = pJoined && pTo == &pJoined->m_arrAroundObject;
        if (bUnwrap)
            pLeft->ChangeAroundBlock(m_pDrawObject, 1);
        pFrom->removeAll(m_pDrawObject);
        pTo->append(m_pDrawObject);
        if (bWrap)
            pJoined->ChangeAroundBlock(m_pDrawObject, 0);
        for (CDXParaTypesetArea *pArea : {bUnwrap ? pLeft : nullptr, bWrap ? pJoined : nullptr})
            if (pArea)
                pArea->Typeset(0, -1);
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
        // group's members) has its state of before whole from Assign, and
        // so has each follower the record kept: committing their points
        // again would size them anew. Only a follower it did not keep (one
        // made by no recorder of it) is followed.
        QVector<CGeometryObject *> kept = ObjectWithMembers(pGeom);
        const QVector<CGeometryObject *> restored = PutFollowersBack(followersNow);
        for (CGeometryObject *pFollower : FollowersOf(pGeom))
            if (!restored.contains(pFollower))
                pFollower->ChangePos();
        kept += restored;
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
