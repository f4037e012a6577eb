#include "document/dratypesetarea.h"

#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "foundation/paradescr.h"

#include <QPainter>


CDXDraTypesetArea::~CDXDraTypesetArea()
{
    // CDXDocumentRoot releases the font and paragraph tables. An object
    // waiting to be placed belongs to no area yet (once placed, its area
    // holds it).
    if (m_pInsertDrawObject && static_cast<CDrawObject*>(m_pInsertDrawObject) != m_pFocusDrawObject)
        delete m_pInsertDrawObject;
    m_pInsertDrawObject = nullptr;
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
