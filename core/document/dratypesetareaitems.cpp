#include "document/dratypesetarea.h"

// Bullet, numbering and contents levels and the hyperlink media. Their
// descriptor records come with their own headers; until those are in the
// tree the tables stay empty.
#if __has_include("foundation/itemdescr.h") && __has_include("foundation/hyperlink.h")
#  define DX_HAVE_ITEMDESCR 1
#endif

#ifndef DX_HAVE_ITEMDESCR

#include "foundation/paradescr.h"

void CDXDraTypesetArea::ReleaseItemTables() {}
int CDXDraTypesetArea::GetItemDsrID(CItemDescr*, bool) { return -1; }

CParaDescr* CDXDraTypesetArea::GetParaDescr(int id)
{
    return id >= 0 && id < 30000 && id < m_arrParaDescr.size() ? m_arrParaDescr[id] : nullptr;
}

int CDXDraTypesetArea::GetEmbedHyperLinkMedia(tagHyperLink*) { return -1; }
void CDXDraTypesetArea::AddHyperLinkToMedia(tagHyperLink*, int) {}
int CDXDraTypesetArea::GetEmbedHyperLinkMediaCount() const { return 0; }

#endif
