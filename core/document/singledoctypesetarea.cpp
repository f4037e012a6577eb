/*
 * Sets up a root with 11000 by 11000 pages without gaps or margins, and counts pages from the
 * height of its body text.
 */
#include "document/singledoctypesetarea.h"

#include <algorithm>

CDXSingleDocTypesetArea::CDXSingleDocTypesetArea(CDXDocument* document) : CDXDraTypesetArea(document)
{
    m_nPageLeftGap = 0;
    m_nPageGap = 0;
    m_nPageWidth = 11000;
    m_nPageHeight = 11000;
    m_nScrollX = 0;
    m_nScrollY = 0;
    m_nLeftMargin = m_nRightMargin = m_nTopMargin = m_nBottomMargin = 0;
}

long CDXSingleDocTypesetArea::GetPageCount()
{
    CDXTypesetArea* text = GetRootTextArea();
    if (!text || text == AsTypesetArea() || m_nPageHeight <= 0)
        return CDXDraTypesetArea::GetPageCount();
    // The body lays its text out as one strip: as many pages as it fills.
    const long last = text->GetLineCount() - 1;
    const long bottom = last >= 0 ? text->GetLineYPos(last) + text->GetLineHeight(last) : 0;
    // Rounds up: a bottom of 25000 gives 35999 / 11000 = 3 pages, and an empty body still gives 1.
    return std::max(1L, (bottom + m_nPageHeight - 1) / m_nPageHeight);
}
