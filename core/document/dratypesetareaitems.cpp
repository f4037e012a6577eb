// Bullet, numbering and contents levels, paragraph ids and the hyperlink
// media of the document.
#include "document/dratypesetarea.h"

#include "foundation/paradescr.h"
#include "layout/hyperlinkopen.h"

namespace {

// The largest media index a link may name; the list grows to it with empty
// entries.
constexpr int kMaxMediaIndex = 32767;

} // namespace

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

int CDXDraTypesetArea::GetItemDsrID(CItemDescr* descr, bool add)
{
    if (!descr)
        return -1;
    for (int i = 0; i < m_arrItemDescr.size(); ++i) {
        if (m_arrItemDescr[i] && *m_arrItemDescr[i] == *descr)
            return i;
    }
    if (!add)
        return -1;
    m_arrItemDescr.append(new CItemDescr(*descr));
    return m_arrItemDescr.size() - 1;
}

int CDXDraTypesetArea::GetEmbedHyperLinkMedia(tagHyperLink* link)
{
    if (!link)
        return -1;
    for (int i = 0; i < m_listEmbedHyperLinkMedia.size(); ++i) {
        if (m_listEmbedHyperLinkMedia[i].m_listLinks.contains(link))
            return i;
    }
    return -1;
}

void CDXDraTypesetArea::AddHyperLinkToMedia(tagHyperLink* link, int index)
{
    if (!link || index < 0 || index > kMaxMediaIndex)
        return;
    while (m_listEmbedHyperLinkMedia.size() <= index)
        m_listEmbedHyperLinkMedia.append(tagEmbedHyperLinkMedia());
    m_listEmbedHyperLinkMedia[index].m_listLinks.append(link);
}

void CDXDraTypesetArea::RemoveHyperLinkFromMedia(tagHyperLink* link)
{
    for (tagEmbedHyperLinkMedia& media : m_listEmbedHyperLinkMedia)
        media.m_listLinks.removeAll(link);
}

int CDXDraTypesetArea::GetEmbedHyperLinkMediaCount() const { return m_listEmbedHyperLinkMedia.size(); }

void CDXDraTypesetArea::ShellLink(tagHyperLink* link)
{
    if (link)
        DXOpenHyperLink(*link);
}
