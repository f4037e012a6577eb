/*
 * Climbs from an object along m_pParent and asks at each step whether the parent really holds the
 * child, because a parent pointer alone does not prove that. DXIsInDocument does the climbing and
 * holds() answers for one link. A link that fails, or a chain that ends before the root, makes the
 * answer false.
 */
#include "document/documentmembership.h"

#include "document/dratypesetarea.h"
#include "layout/macrobase.h"
#include "foundation/geometrycombo.h"
#include "layout/typesetarea.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtCore/Qt>

namespace {

// Bounds the walks; owner chains and area lists are built by code.
constexpr int kMaxSteps = 4096;

bool holds(CDrawObject *pParent, CDrawObject *pChild)
{
    if (CDXTypesetArea *pArea = pParent->AsTypesetArea()) {
        int nList = -1;
        long nIndex = -1;
        if (CDXAreaPath::Locate(pArea, pChild, nList, nIndex))
            return true;
    }
    if (pParent->GetClass() == 9700) {
        const auto &cells = static_cast<CTable *>(pParent)->m_ppCell;
        for (auto *pCell : cells)
            if (static_cast<CDrawObject *>(pCell) == pChild)
                return true;
        // A row answers from its cells alone; the group and owned-area tests below are not tried.
        return false;
    }
    if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pParent))
        for (CGeometryObject *pMember : pGroup->Members())
            if (static_cast<CDrawObject *>(pMember) == pChild)
                return true;
    if (CDXTypesetArea *pChildArea = pChild->AsTypesetArea()) {
        // The walk starts from null and feeds each answer back in to get the next; the step bound
        // ends it if the areas form a ring.
        CDXTypesetArea *pOwned = pParent->GetActiveTypesetArea(Qt::Key_Right, nullptr);
        for (int i = 0; pOwned && i < kMaxSteps; ++i) {
            if (pOwned == pChildArea)
                return true;
            pOwned = pParent->GetActiveTypesetArea(Qt::Key_Right, pOwned);
        }
    }
    return false;
}

} // namespace

bool DXIsInDocument(CDXDraTypesetArea *pRoot, CDrawObject *pObject)
{
    CDrawObject *pCur = pObject;
    for (int i = 0; pCur && pRoot && i < kMaxSteps; ++i) {
        if (pCur == pRoot)
            return true;
        CDrawObject *pParent = pCur->m_pParent;
        if (!pParent || pParent == pCur)
            return false;
        // An area hung on the root without standing in its lists is a top
        // area of its own, as undo records take it.
        if (pParent == pRoot && pCur->AsTypesetArea())
            return true;
        // An object that is not an area needs a real entry even directly under the root.
        if (!holds(pParent, pCur))
            return false;
        pCur = pParent;
    }
    return false;
}
