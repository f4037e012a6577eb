// Bullet, numbering and contents levels of the document.
#include "document/dratypesetarea.h"

void CDXDraTypesetArea::InitLevelSlots()
{
    for (int i = 0; i < kLevelCount; ++i) {
        m_arrListLevel[i].m_nKind = CItemDescr::FreeEntry;
        m_arrContentLevel[i].m_nKind = CItemDescr::FreeEntry;
    }
}

void CDXDraTypesetArea::ReleaseItemTables()
{
    qDeleteAll(m_arrItemDescr);
    m_arrItemDescr.clear();
}
