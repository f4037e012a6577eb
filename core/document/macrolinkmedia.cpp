/*
 * Captures an object's place and a copy of its link's entry in the root's media list, then on
 * replay rebuilds that entry for whichever object stands at the place.
 */
#include "document/macrolinkmedia.h"

#include "document/dratypesetarea.h"
#include "foundation/geometryobject.h"
#include "foundation/hyperlink.h"
#include "layout/typesetarea.h"

CMacroObjectLinkMedia::CMacroObjectLinkMedia(CDXTypesetArea *pArea, CDrawObject *pObject, bool bOnUndo)
    : CMacroBase(pArea, pArea ? int(pArea->m_nCaretPos) : -1, 2, true), m_bOnUndo(bOnUndo)
{
    CDXAreaPath::Locate(pArea, pObject, m_nObjectList, m_nObjectIndex);
    auto *pGeometry = dynamic_cast<CGeometryObject *>(pObject);
    CDXDraTypesetArea *pRoot = pArea ? pArea->GetRoot() : nullptr;
    const int i = pRoot && pGeometry ? pRoot->GetEmbedHyperLinkMedia(pGeometry->m_pHyperLink) : -1;
    // With no root, no geometry object or no entry, m_bMedia stays false and a replay only
    // removes.
    if (i >= 0) {
        m_bMedia = true;
        m_baMedia = pRoot->m_listEmbedHyperLinkMedia.at(i).m_Data;
        m_strMediaName = pRoot->m_listEmbedHyperLinkMedia.at(i).m_strName;
    }
}

void CMacroObjectLinkMedia::Apply()
{
    CDXDraTypesetArea *pRoot = m_pTypesetArea ? m_pTypesetArea->GetRoot() : nullptr;
    // Looked up anew, since another replay may have replaced the object.
    auto *pGeometry = dynamic_cast<CGeometryObject *>(CDXAreaPath::ObjectAt(m_pTypesetArea, m_nObjectList, m_nObjectIndex));
    if (!pRoot || !pGeometry || !pGeometry->m_pHyperLink)
        return;
    tagHyperLink *pLink = pGeometry->m_pHyperLink;
    // Removed even when nothing was kept, so a state without a target gets its link back unlisted.
    pRoot->RemoveEmbedHyperLinkMedia(pLink);
    if (m_bMedia && pLink->m_nKind == tagHyperLink::EmbeddedLink)
        pRoot->AttachEmbedHyperLinkData(pLink, m_baMedia, m_strMediaName);
}
