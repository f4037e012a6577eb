#include "document/dratypesetarea.h"

// Bullet, numbering and contents levels and the hyperlink media. The item
// tables stay empty until their descriptor records are built.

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

