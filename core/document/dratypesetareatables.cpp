#include "document/dratypesetarea.h"

#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"

#include <QPainter>


CDXDraTypesetArea::~CDXDraTypesetArea()
{
    // CDXDocumentRoot releases the font and paragraph tables.
    ReleaseView();
    ReleaseItemTables();
}

void CDXDraTypesetArea::SelectFont(QPainter& painter, CFontDescr* descr)
{
    if (!descr)
        return;
    QFont font = descr->m_Font;
    if (descr->m_nDnOff == CFontDescr::kSubscript || descr->m_nDnOff == CFontDescr::kSuperscript)
        font.setPointSizeF(descr->m_Font.pointSizeF() * 3.0 / 5.0);
    painter.setFont(font);
    painter.setPen(QPen(QColor::fromRgba(descr->m_nColor)));
}

void CDXDraTypesetArea::SelectFont(QPainter& painter, int fontId)
{
    SelectFont(painter, GetFontDescr(fontId));
}
