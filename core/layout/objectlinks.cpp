// Links of the text engine to object families it does not own.

#include "layout/objectlinks.h"

#include "layout/documentroot.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "layout/chartypesetarea.h"
#include "layout/linetypesetarea.h"
#include "layout/paratypesetarea.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace {

// The engine's own areas, which the object factory does not make but which
// may stand in text as objects.
struct AreaClass
{
    // Class id as GetClass() reports it; DXCreateEngineArea and DXCopyListObject both look areas
    // up by it.
    int nClass;
    CDrawObject *(*create)();
};

// The lambdas capture nothing, so they convert to plain function pointers. Each area starts with a
// null parent.
const AreaClass kAreaClasses[] = {
    {9801, [] { return static_cast<CDrawObject *>(new CDXCharTypesetArea(nullptr)); }},
    {9802, [] { return static_cast<CDrawObject *>(new CDXLineTypesetArea(nullptr)); }},
    {9803, [] { return static_cast<CDrawObject *>(new CDXParaTypesetArea(nullptr)); }},
};

} // namespace

CDrawObject *DXCreateEngineArea(int nClass)
{
    for (const AreaClass &c : kAreaClasses)
        if (c.nClass == nClass)
            return c.create();
    return nullptr;
}

CDrawObject *DXCreateListObject(int nClass)
{
    // Engine areas come first because the factory does not make them; any other id goes on to the
    // factory.
    if (CDrawObject *pArea = DXCreateEngineArea(nClass))
        return pArea;
    return DXCreateDrawObject(nClass);
}

CDrawObject *DXCopyListObject(CDrawObject *pSource)
{
    if (!pSource)
        return nullptr;
    if (CDrawObject *pArea = DXCreateEngineArea(pSource->GetClass())) {
        pArea->Assign(pSource);
        return pArea;
    }
    return DXCloneDrawObject(pSource);
}

QVector<CDrawObject *> DXDeriveChildrenOf(CDrawObject *pObject)
{
    QVector<CDrawObject *> out;
    // The pointers are copied into a list of their own, so a caller can change links while walking
    // the result. qAsConst keeps the loop from detaching the shared vector.
    if (auto *pGeom = dynamic_cast<CGeometryObject *>(pObject))
        for (CGeometryObject *pChild : qAsConst(pGeom->m_arrDeriveChild))
            out.append(pChild);
    return out;
}

bool DXLinkDeriveChild(CDrawObject *pParent, CDrawObject *pChild, bool bNotListed)
{
    auto *pP = dynamic_cast<CGeometryObject *>(pParent);
    auto *pC = dynamic_cast<CGeometryObject *>(pChild);
    // A cast of null gives null, so null objects and objects outside the geometry family are
    // refused here too.
    if (!pP || !pC || !CGeometryObject::CanDeriveFrom(pC, pP))
        return false;
    // With bNotListed wrongly set, the child would be listed twice, as the search is skipped. The
    // parent side below is searched in either case.
    if (bNotListed || !pP->m_arrDeriveChild.contains(pC))
        pP->m_arrDeriveChild.append(pC);
    if (!pC->m_arrDeriveParent.contains(pP)) {
        // A group stays the last parent.
        QVector<CGeometryObject *> &parents = pC->m_arrDeriveParent;
        // With parents [A, group], adding B inserts at index 1 and gives [A, B, group].
        if (!parents.isEmpty() && dynamic_cast<CGeometryCombo *>(parents.last()))
            parents.insert(parents.size() - 1, pP);
        else
            parents.append(pP);
    }
    return true;
}

void DXUnlinkDeriveRelations(CDrawObject *pObject)
{
    auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
    if (!pGeom)
        return;
    for (CGeometryObject *pParent : qAsConst(pGeom->m_arrDeriveParent)) {
        if (!pParent || pParent == pGeom)
            continue;
        // removeAll also takes out repeated entries, which a link made with bNotListed can leave.
        pParent->m_arrDeriveChild.removeAll(pGeom);
        if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pParent))
            pGroup->RemoveJoinsOf(pGeom);
    }
    for (CGeometryObject *pChild : qAsConst(pGeom->m_arrDeriveChild)) {
        if (pChild && pChild != pGeom)
            pChild->m_arrDeriveParent.removeAll(pGeom);
    }
    // Cleared only now, as both loops walk these lists. This also drops the null and self entries
    // the loops skipped.
    pGeom->m_arrDeriveParent.clear();
    pGeom->m_arrDeriveChild.clear();
}

void DXResolveGroupJoins(CDrawObject *pObject)
{
    if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pObject))
        pGroup->ResolveJoinMembers();
}

void DXRestoreDeriveParentOrder(CDrawObject *pObject)
{
    auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
    if (pGeom && pGeom->IsDeriveChild())
        pGeom->RestoreDeriveParentOrder();
}

bool DXIsGroup(CDrawObject *pObject) { return dynamic_cast<CGeometryCombo *>(pObject) != nullptr; }
// The frame tests (DXIsHeaderFooterBox, ...) come with the frame family, in
// shapes/framelinks.cpp.
bool DXIsTableRow(CDrawObject *pObject) { return pObject && pObject->GetClass() == 9700; }

namespace {

struct LiveRows
{
    // Guards rows; held for the whole of each insert, erase and scan.
    std::mutex lock;
    std::unordered_set<CDrawObject *> rows;
};

LiveRows &liveRows()
{
    // Built on the first call, so a row made during static initialisation already finds it.
    static LiveRows live;
    return live;
}

} // namespace

// The set holds plain pointers and owns nothing. A row has to be taken out through DXTableRowGone
// before its memory goes, since DXAnyTableRowOf reads m_pParent of the rows in the set.
void DXTableRowMade(CDrawObject *pRow)
{
    LiveRows &live = liveRows();
    std::lock_guard<std::mutex> hold(live.lock);
    live.rows.insert(pRow);
}

void DXTableRowGone(CDrawObject *pRow)
{
    LiveRows &live = liveRows();
    std::lock_guard<std::mutex> hold(live.lock);
    live.rows.erase(pRow);
}

int DXAnyTableRowOf(const CDrawObject *pArea, int nAtMost)
{
    LiveRows &live = liveRows();
    std::lock_guard<std::mutex> hold(live.lock);
    // With nAtMost 5, six live rows answer -1 without a scan, while five are searched. A negative
    // limit counts as 0, so the answer is then 0 with no rows alive and -1 otherwise.
    if (live.rows.size() > size_t(std::max(0, nAtMost)))
        return -1;
    return std::any_of(live.rows.cbegin(), live.rows.cend(),
                       [pArea](const CDrawObject *pRow) { return pRow->m_pParent == pArea; })
            ? 1 : 0;
}

CDrawObject *DXRootTempCombo(CDXDocumentRoot *pRoot)
{
    return pRoot ? pRoot->m_pTempCombo : nullptr;
}
